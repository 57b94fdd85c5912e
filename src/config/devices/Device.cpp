#include "config/devices/Device.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/DeviceAddresses.h"
#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/Level.h"
#include "config/devices/LevelKeys.h"
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IUserGroup.h"
#include "config/tools/EnumHelper.h"
#include "config/tools/SortingHelper.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/EnumNames.h"
#include "strings/ApplicationStrings.h"

#include <QMetaObject>

#include <algorithm>
#include <array>
#include <stdexcept>

// Resources of a static library must be registered by name from code that is linked in.
static void registerDeviceImages()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(DeviceImages);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;
using Tools::IPv4Address;

namespace {

const QString kEmptyIP = QString::fromLatin1(DeviceAddresses::EmptyIP);

bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

/// Sets a flag for the lifetime of the guard; `entered` is false when it was set already.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~ReentryGuard()
    {
        if (m_entered)
            m_flag = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

QString controllerAddress(Controllers::IController& controller) { return controller.IP().value_or(kEmptyIP); }

/// An address text that stands for an address: neither none, empty nor "0.0.0.0".
bool isSet(const QString& address) { return !address.isEmpty() && address != kEmptyIP; }

/// A getter's answer for a slot: "0.0.0.0" for none or empty.
QString orEmptyIP(const QString& address) { return address.isEmpty() ? kEmptyIP : address; }

struct CobraNetSlot {
    const char* Property;
    std::array<std::optional<DeviceTypes>, 4> Types;
    /// The address list is padded with "0.0.0.0" to this size before the slot is read or written.
    qsizetype Size;
    qsizetype Index;
};

// Where the CobraNet addresses of the types that have them live in the address list. The backup
// pair of the CobraNet bridge is kept apart: clearing it shortens the list.
const CobraNetSlot cobraNetSlots[] = {
    {"LocalCobraNetIP", {DeviceTypes::AudioBridgeCobranet}, 1, 0},
    {"GlobalCobraNetIP", {DeviceTypes::AudioBridgeCobranet}, 2, 1},
    {"CobraNetIP", {DeviceTypes::TouchStationM61, DeviceTypes::CardAmpFrameB, DeviceTypes::DuskoCobranet, DeviceTypes::StationM36Cobranet}, 2, 1},
    {"CobraNetIP", {DeviceTypes::AudioBridgeCobranetDante}, 1, 0},
    {"BackupCobranetIP", {DeviceTypes::AudioBridgeCobranetDante}, 4, 2},
};

const CobraNetSlot* cobraNetSlot(std::optional<DeviceTypes> type, const QString& property)
{
    for (const auto& slot : cobraNetSlots) {
        if (type && property == QLatin1String(slot.Property) &&
            std::find(slot.Types.begin(), slot.Types.end(), type) != slot.Types.end())
            return &slot;
    }
    return nullptr;
}

GUI::DataAnnotations::IpAddressAttribute addressMayBeUnset()
{
    GUI::DataAnnotations::IpAddressAttribute rule;
    rule.AllowEmptyIp = true;
    return rule;
}

using GUI::DataAnnotations::AnnotationRegistration;
using GUI::DataAnnotations::AnnotationTable;
using GUI::DataAnnotations::IpAddressAttribute;
using GUI::DataAnnotations::Rules;

// The primary address and the backups may stay unset; a CobraNet address a type has may not.
const AnnotationRegistration<Device> annotations{AnnotationTable{{
    {"IP", {.Rules = Rules(addressMayBeUnset())}},
    {"BackupCobranetIP", {.Rules = Rules(addressMayBeUnset())}},
    {"BackupLocalCobraNetIP", {.Rules = Rules(addressMayBeUnset())}},
    {"BackupGlobalCobraNetIP", {.Rules = Rules(addressMayBeUnset())}},
    {"CobraNetIP", {.Rules = Rules(IpAddressAttribute())}},
    {"LocalCobraNetIP", {.Rules = Rules(IpAddressAttribute())}},
    {"GlobalCobraNetIP", {.Rules = Rules(IpAddressAttribute())}},
}}};

template <class T>
void appendOwned(GUI::ViewModelList& owned, const T& items)
{
    for (const auto& item : items) {
        if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(item))
            owned.append(object);
    }
}

} // namespace

// ---- Construction ----

Device::Device(IMorv* parentSystem) : m_parentSystem(parentSystem)
{
    watchLocalSystem();
    watchEffectiveActions();
    // An extension that goes may have been the last one allowed to call out.
    m_sipExtensions.Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<Interfaces::ISipExtension>>& change) {
        if (change.Phase == GUI::ListChangePhase::After && change.Action == GUI::ListChangeAction::Remove && m_parentSystem)
            m_parentSystem->ValidateOutgoing();
    });
    // The slots decide which zones of a card frame are in use.
    m_ampSlots.Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<Interfaces::IAmpSlot>>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            InvalidateZones();
    });
}

Device::Device(IMorv* parentSystem, Types::DeviceTypes type) : Device(parentSystem) { SetType(type); }

Device::~Device() = default;

void Device::watchLocalSystem()
{
    const auto local = localSystem();
    auto* controller = dynamic_cast<GUI::QivViewModelBase*>(local.get());
    if (!controller)
        return;
    connect(controller, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("Netmask") || name == QLatin1String("SystemNumber"))
            TrackPropertyChanged(true, name);
    });
}

void Device::watchEffectiveActions()
{
    // The action text is announced on the UI thread after the change, not inside it. The job and
    // the watches on the new actions have this device as their context: once it is gone they are
    // dropped.
    m_effectiveActions.Subscribe(this, [this](const GUI::ListChange<ActionPtr>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        const bool addsItems = change.Action == GUI::ListChangeAction::Insert || change.Action == GUI::ListChangeAction::Replace;
        const QList<ActionPtr> added = addsItems ? change.Items : QList<ActionPtr>();
        QMetaObject::invokeMethod(
            this,
            [this, added] {
                emit PropertyChanged(QStringLiteral("ActionString"));
                for (const auto& action : added) {
                    if (!action)
                        continue;
                    connect(action.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
                        if (name == QLatin1String("Type"))
                            emit PropertyChanged(QStringLiteral("ActionString"));
                    });
                }
            },
            Qt::QueuedConnection);
    });
}

std::shared_ptr<Controllers::ILocalMorvController> Device::localSystem() const
{
    return m_parentSystem ? m_parentSystem->LocalSystem() : nullptr;
}

// ---- Static data ----

const QList<Types::DeviceTypes>& Device::IPOnlyDeviceTypes()
{
    static const QList<DeviceTypes> types = DeviceTypeCatalogue::TypesIn(DeviceTypeSet::IPOnly);
    return types;
}

const QList<Types::DeviceTypes>& Device::CobranetDeviceTypes()
{
    static const QList<DeviceTypes> types = DeviceTypeCatalogue::TypesIn(DeviceTypeSet::Cobranet);
    return types;
}

const QList<Types::DeviceTypes>& Device::DanteDeviceTypes()
{
    static const QList<DeviceTypes> types = DeviceTypeCatalogue::TypesIn(DeviceTypeSet::Dante);
    return types;
}

const QList<Types::DeviceTypes>& Device::SingleDanteModuleDevices()
{
    static const QList<DeviceTypes> types = DeviceTypeCatalogue::TypesIn(DeviceTypeSet::SingleDanteModule);
    return types;
}

std::optional<QString> Device::GetDeviceCategory(Types::DeviceTypes type, Types::SoundcardTypes soundcard)
{
    return DeviceTypeCatalogue::CategoryText(type, soundcard);
}

QString Device::MicModelImage::MicModelName() const { return Types::EnumNames::toName(m_micModel); }

const QList<Device::MicModelImage>& Device::MicModelImagesM33()
{
    // The pictures are compiled in: loading them is quick and cannot wait on anything.
    static const QList<MicModelImage> images = [] {
        registerDeviceImages();
        QList<MicModelImage> list;
        for (const auto& [model, resource] : {std::pair{Types::MicModels::HDTG, ":/Qiv.Calderix.Orn.Resources.M33HDTG.png"},
                                              std::pair{Types::MicModels::HFM, ":/Qiv.Calderix.Orn.Resources.M33HFM.png"},
                                              std::pair{Types::MicModels::VFM, ":/Qiv.Calderix.Orn.Resources.M33VFM.png"}})
            list.append(MicModelImage(model, QImage(QString::fromLatin1(resource))));
        return list;
    }();
    return images;
}

// ---- Identity and type ----

qint32 Device::ID()
{
    if (m_id == 0) {
        // -1 while the root scans keeps this device out of its count.
        m_id = -1;
        m_id = m_parentSystem ? m_parentSystem->NextDeviceID() : 0;
    }
    return m_id;
}

void Device::SetID(qint32 value) { SetProperty(m_id, value, QStringLiteral("ID")); }

std::optional<Types::DeviceTypes> Device::Type()
{
    if (m_type != DeviceTypes::BroadcastGroup || !m_parentSystem)
        return m_type;
    const ReentryGuard guard(m_resolvingType);
    if (!guard.entered())
        return m_type;
    bool cobranet = false;
    bool ipSpeakers = false;
    const auto* self = static_cast<Interfaces::IDevice*>(this);
    const QList<DevicePtr> devices = m_parentSystem->DeviceList().items();
    for (const auto& device : devices) {
        if (!device || device.get() == self || device->OwnerDevice().get() != self)
            continue;
        const auto memberType = device->Type();
        if (memberType == DeviceTypes::YAVIK || memberType == DeviceTypes::TEBRO) {
            cobranet = true;
            break;
        }
        ipSpeakers = ipSpeakers || device->IsIpSpeaker();
    }
    // Written straight into the field: the group was always of this kind.
    if (cobranet)
        m_type = DeviceTypes::CobraNetGroup;
    else if (ipSpeakers)
        m_type = DeviceTypes::IPEndpointGroup;
    return m_type;
}

void Device::SetType(const std::optional<Types::DeviceTypes>& value)
{
    if (m_type == value)
        return;
    m_type = value;
    // A backup amplifier has no zones.
    if (isOneOf(value, {DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpB}))
        m_zones.Clear();
    m_builtActionSlots = false;
    TrackPropertyChanged(false, QStringLiteral("FrameInputs"));
    TrackPropertyChanged(false, QStringLiteral("FirstBGMFrameInput"));
    TrackPropertyChanged(true, QStringLiteral("Type"));
    TrackPropertyChanged(false, QStringLiteral("DeviceTypeName"));
    TrackPropertyChanged(false, QStringLiteral("DisplayString"));
    TrackPropertyChanged(false, QStringLiteral("AmpSlots"));
}

QString Device::DeviceTypeName()
{
    const auto type = Type();
    if (!type || !Types::EnumNames::isMember(*type))
        return QStringLiteral("Unknown");
    if (*type == DeviceTypes::TelephoneInterface && m_ownerDeviceID)
        return QStringLiteral("SIP Telephone Interface");
    const QString name = Types::EnumDisplayNames::friendlyName(*type);
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString Device::DisplayString()
{
    if (m_type == DeviceTypes::InternalAudioDevice) {
        const ReentryGuard guard(m_computingDisplayString);
        std::optional<QString> ownerName;
        if (guard.entered()) {
            const auto local = localSystem();
            if (const auto owner = OwnerDevice())
                ownerName = owner->DisplayString();
            else if (m_ownerDeviceID.value_or(0) == -1 && local)
                ownerName = local->DisplayString();
            else if (m_ownerDeviceID.value_or(0) == -2 && local) {
                if (const auto standby = local->SkerritSystem())
                    ownerName = standby->DisplayString();
            }
        }
        if (ownerName)
            return *ownerName + QStringLiteral(" (Internal:") + m_deviceName.value_or(QString()) + QLatin1Char(')');
    }
    if (m_Description && !m_Description->isEmpty())
        return *m_Description;
    qint32 number = 0;
    if (const auto frame = FrameNumber())
        number = *frame;
    else if (const auto mic = GetMicNumber(1))
        number = *mic;
    else
        number = ID();
    return QStringLiteral("%1 %2").arg(DeviceTypeName()).arg(number);
}

std::optional<QString> Device::DeviceCategory()
{
    const auto type = Type();
    if (!type)
        return QStringLiteral("Unknown");
    return GetDeviceCategory(*type, m_parentSystem ? m_parentSystem->SoundcardType() : Types::SoundcardTypes::None);
}

Device::DiscoveryStates Device::DiscoveryState() { return Type() ? DiscoveryStates::Discovered : DiscoveryStates::Unreachable; }

// ---- Capabilities by type ----

bool Device::IsDigitalMicStation() { return DeviceTypeCatalogue::Has(Type(), Capability::DigitalMicStation); }
bool Device::IsLogicDevice() { return DeviceTypeCatalogue::Has(Type(), Capability::LogicDevice); }
bool Device::IsBrantisBridgeDevice() { return DeviceTypeCatalogue::Has(Type(), Capability::BrantisBridgeDevice); }
bool Device::IsBrantisPowerAmpUnit() { return DeviceTypeCatalogue::Has(Type(), Capability::BrantisPowerAmpUnit); }
bool Device::IsBrantisDsp() { return DeviceTypeCatalogue::Has(Type(), Capability::BrantisDsp); }
bool Device::IsPelkoAmp() { return DeviceTypeCatalogue::Has(Type(), Capability::PelkoAmp); }
bool Device::IsCrovelDerivative() { return DeviceTypeCatalogue::Has(Type(), Capability::CrovelDerivative); }
bool Device::IsIpSpeaker() { return DeviceTypeCatalogue::Has(Type(), Capability::IpSpeaker); }
bool Device::IsWEMBOSpeaker() { return DeviceTypeCatalogue::Has(Type(), Capability::WEMBOSpeaker); }
bool Device::IsDisplay() { return DeviceTypeCatalogue::Has(Type(), Capability::Display); }
bool Device::IsBackupDevice() { return DeviceTypeCatalogue::Has(Type(), Capability::BackupDevice); }
bool Device::HasAmpSlots() { return DeviceTypeCatalogue::Has(Type(), Capability::AmpSlots); }
bool Device::HasInputLevels() { return DeviceTypeCatalogue::Has(Type(), Capability::InputLevels); }
std::optional<bool> Device::HasPhantomPower() { return DeviceTypeCatalogue::Has(Type(), Capability::PhantomPower); }
bool Device::CanBeDisabled() { return !DeviceTypeCatalogue::Has(Type(), Capability::CannotBeDisabled); }
bool Device::HasMultipleZones() { return m_zones.size() > 1; }

std::optional<qint32> Device::LogicInputSlotCount()
{
    const DeviceTypeInfo* info = DeviceTypeCatalogue::Find(Type());
    if (!info)
        return std::nullopt;
    switch (info->LogicInputs) {
    case LogicInputRule::None:
        break;
    case LogicInputRule::Fixed:
        return info->LogicInputCount;
    case LogicInputRule::SharedWithRelayZones: {
        // Whole blocks of eight channels that the relay zones leave free.
        const qint64 free = qint64(info->LogicInputCount) - Total().value_or(0);
        return qint32(free - free % 8);
    }
    case LogicInputRule::DoubledByExpansion:
        return HasExpansion().value_or(false) ? 2 * info->LogicInputCount : info->LogicInputCount;
    }
    return std::nullopt;
}

// ---- Type-gated settings ----

std::optional<QString> Device::Model()
{
    if (!DeviceTypeCatalogue::Carries(Type(), GatedSetting::Model))
        return std::nullopt;
    if (!m_model)
        m_model = Types::EnumNames::toName(Types::MicModels::VFM);
    return m_model;
}

void Device::SetModel(const std::optional<QString>& value) { SetProperty(m_model, value, QStringLiteral("Model")); }

std::optional<Types::PalloType> Device::palloType(std::optional<Types::PalloType>& field)
{
    if (!DeviceTypeCatalogue::Carries(Type(), GatedSetting::PalloTypes))
        return std::nullopt;
    if (!field)
        field = Types::PalloType::None;
    return field;
}

void Device::setPalloType(std::optional<Types::PalloType>& field, const std::optional<Types::PalloType>& value, const QString& name)
{
    if (field == value)
        return;
    field = value;
    // The accessory on a port decides which key actions the station has.
    m_builtActionSlots = false;
    BuildActionSlots();
    TrackPropertyChanged(true, name);
}

std::optional<Types::PalloType> Device::PalloType1() { return palloType(m_palloType1); }
void Device::SetPalloType1(const std::optional<Types::PalloType>& value) { setPalloType(m_palloType1, value, QStringLiteral("PalloType1")); }
std::optional<Types::PalloType> Device::PalloType2() { return palloType(m_palloType2); }
void Device::SetPalloType2(const std::optional<Types::PalloType>& value) { setPalloType(m_palloType2, value, QStringLiteral("PalloType2")); }
std::optional<Types::PalloType> Device::PalloType3() { return palloType(m_palloType3); }
void Device::SetPalloType3(const std::optional<Types::PalloType>& value) { setPalloType(m_palloType3, value, QStringLiteral("PalloType3")); }

std::optional<Types::WEMBOType> Device::WEMBOType()
{
    if (!DeviceTypeCatalogue::Carries(Type(), GatedSetting::WEMBOType))
        return std::nullopt;
    // The stored size when it is one, the smallest otherwise; nothing is stored.
    const QList<Types::WEMBOType> sizes = WEMBOTypes();
    return m_wemboType && sizes.contains(*m_wemboType) ? *m_wemboType : sizes.first();
}

void Device::SetWEMBOType(const std::optional<Types::WEMBOType>& value) { SetProperty(m_wemboType, value, QStringLiteral("WEMBOType")); }

QList<Types::WEMBOType> Device::WEMBOTypes() const { return Tools::EnumHelper::GetValues<Types::WEMBOType>(); }

bool Device::WEMBOTypeFilter(const QVariant& candidate) { return candidate.metaType() == QMetaType::fromType<Types::WEMBOType>(); }

std::optional<bool> Device::IsHorizontal()
{
    if (!DeviceTypeCatalogue::Carries(Type(), GatedSetting::IsHorizontal))
        return std::nullopt;
    if (!m_isHorizontal)
        m_isHorizontal = true;
    return m_isHorizontal;
}

void Device::SetIsHorizontal(const std::optional<bool>& value) { SetProperty(m_isHorizontal, value, QStringLiteral("IsHorizontal")); }

std::optional<bool> Device::IsOutputDevice()
{
    if (!DeviceTypeCatalogue::Carries(Type(), GatedSetting::IsOutputDevice))
        return std::nullopt;
    if (!m_isOutputDevice)
        m_isOutputDevice = false;
    return m_isOutputDevice;
}

void Device::SetIsOutputDevice(const std::optional<bool>& value)
{
    if (m_isOutputDevice == value)
        return;
    m_isOutputDevice = value;
    // An output station has exactly one zone; the zones are fitted again on the next read.
    m_filledZones = false;
    m_Total = value == true ? 1 : 0;
    TrackPropertyChanged(false, QStringLiteral("Start"));
    TrackPropertyChanged(false, QStringLiteral("Total"));
    TrackPropertyChanged(true, QStringLiteral("IsOutputDevice"));
    TrackPropertyChanged(false, QStringLiteral("Zones"));
    InvalidateZones();
}

std::optional<bool> Device::HasExpansion()
{
    if (!DeviceTypeCatalogue::Carries(Type(), GatedSetting::HasExpansion))
        return std::nullopt;
    return m_hasExpansion.value_or(false);
}

void Device::SetHasExpansion(const std::optional<bool>& value)
{
    if (m_hasExpansion == value)
        return;
    m_hasExpansion = value;
    // The expansion board doubles the logic inputs, and so the action slots.
    m_builtActionSlots = false;
    BuildActionSlots();
    TrackPropertyChanged(false, QStringLiteral("LogicInputSlotCount"));
    TrackPropertyChanged(true, QStringLiteral("HasExpansion"));
}

// ---- Addresses ----

void Device::storePrimaryAddress(const QString& address)
{
    if (m_ipAddresses.isEmpty())
        m_ipAddresses.append(address);
    else
        m_ipAddresses[0] = address;
}

QString& Device::paddedSlot(qsizetype size, qsizetype index)
{
    while (m_ipAddresses.size() < size)
        m_ipAddresses.append(kEmptyIP);
    return m_ipAddresses[index];
}

QString Device::danteModuleAddress(qsizetype index)
{
    const auto& modules = DanteModules();
    if (index < 0 || index >= modules.size() || !modules.at(index))
        return kEmptyIP;
    return orEmptyIP(modules.at(index)->IpAddress());
}

std::optional<QString> Device::soundcardAddress(const QString& candidate)
{
    const auto* self = static_cast<Interfaces::IDevice*>(this);
    const auto local = localSystem();
    const auto firstCard = [self](QList<DevicePtr> devices, std::initializer_list<DeviceTypes> cardTypes) {
        std::stable_sort(devices.begin(), devices.end(), [](const DevicePtr& a, const DevicePtr& b) { return a->ID() < b->ID(); });
        for (const auto& device : devices) {
            if (device && isOneOf(device->Type(), cardTypes))
                return device.get() == self;
        }
        return false;
    };
    const auto next = [](const QString& address) -> std::optional<QString> {
        if (const auto parsed = IPv4Address::TryParse(address))
            return DeviceAddresses::NextSoundcardAddress(*parsed).ToString();
        return std::nullopt;
    };
    if (m_ownerDeviceID == -1) {
        // The first sound card of the controller sits on the address after the controller's.
        if (!candidate.isNull() || !local || !firstCard(local->DeviceList(), {DeviceTypes::PCI_1, DeviceTypes::USB_1}))
            return std::nullopt;
        const auto address = local->IP();
        return address && isSet(*address) ? next(*address) : std::nullopt;
    }
    if (m_ownerDeviceID == -2) {
        const auto standby = local ? local->SkerritSystem() : nullptr;
        auto* owner = dynamic_cast<Controllers::IDeviceOwner*>(standby.get());
        if (!candidate.isNull() || !owner || !firstCard(owner->DeviceList(), {DeviceTypes::USB_1}))
            return std::nullopt;
        const auto address = standby->IP();
        return address ? next(*address) : std::nullopt;
    }
    if (const auto owner = OwnerDevice(); owner && candidate.isNull()) {
        const QString address = owner->IP();
        if (address != kEmptyIP)
            return next(address);
    }
    return std::nullopt;
}

void Device::CalculateIP()
{
    const auto type = Type();
    const auto local = localSystem();
    // A null text is no candidate; an empty text is one that still gets derived.
    QString candidate;

    // 1. The address the device starts from.
    if (type == DeviceTypes::LIR) {
        candidate = QString::fromLatin1(DeviceAddresses::LoopbackIP);
        storePrimaryAddress(candidate);
    } else if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::Display, DeviceTypes::QivIPSpeaker,
                              DeviceTypes::NetSpeaker, DeviceTypes::TEBRO, DeviceTypes::YAVIK})) {
        if (!m_ipAddresses.isEmpty())
            candidate = m_ipAddresses.first();
    } else if (const auto owner = OwnerDevice()) {
        candidate = owner->IP();
        storePrimaryAddress(candidate);
    } else if (m_ownerDeviceID == -1) {
        if (local) {
            candidate = controllerAddress(*local);
            storePrimaryAddress(candidate);
        }
    } else if (m_ownerDeviceID == -2) {
        if (const auto standby = local ? local->SkerritSystem() : nullptr) {
            candidate = controllerAddress(*standby);
            storePrimaryAddress(candidate);
        }
    } else if (!m_ipAddresses.isEmpty()) {
        candidate = m_ipAddresses.first();
    }

    // 2. The addresses of the Dante modules that the amplifiers list after their own. A module
    // that is missing (a new device, or one read from a record) reads as no address.
    if (isOneOf(type, {DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB})) {
        const qsizetype modules = DanteModules().size();
        while (m_ipAddresses.size() < modules + 1)
            m_ipAddresses.append(QStringLiteral(""));
        m_ipAddresses.resize(modules + 1);
        for (qsizetype i = 0; i < modules; ++i)
            m_ipAddresses[i + 1] = danteModuleAddress(i);
        candidate = m_ipAddresses.first();
    } else if (type == DeviceTypes::CardAmpFrame) {
        paddedSlot(2, 1) = danteModuleAddress(0);
    }

    // 3. Derived once, while the device has no address yet, and kept afterwards.
    bool store = true;
    if (candidate.isEmpty()) {
        if (isOneOf(type, {DeviceTypes::SignGroup, DeviceTypes::BroadcastGroup, DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup})) {
            candidate = local ? local->Broadcast() : QString();
        } else if (type == DeviceTypes::TelephoneInterface) {
            if (m_ownerDeviceID == -1)
                candidate = local ? controllerAddress(*local) : QString();
            else if (const auto owner = OwnerDevice())
                candidate = owner->IP();
            else
                candidate = QString();
        } else if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1})) {
            if (const auto derived = soundcardAddress(candidate))
                candidate = *derived;
        } else if (isOneOf(type, {DeviceTypes::ExtM920, DeviceTypes::ExtBrantisZone, DeviceTypes::ExtBrantisSource})) {
            store = false;
        }
    }

    // 4.
    if (store && !candidate.isNull())
        storePrimaryAddress(candidate);

    // 5. Every slot holds an address text.
    if (m_ipAddresses.isEmpty())
        m_ipAddresses.append(kEmptyIP);
    for (auto& address : m_ipAddresses) {
        if (address.isEmpty())
            address = kEmptyIP;
    }
}

QString Device::IP()
{
    const auto type = Type();
    if (DeviceTypeCatalogue::InSet(type, DeviceTypeSet::SingleDanteModule) && !DanteModules().isEmpty())
        return danteModuleAddress(0);
    if (type == DeviceTypes::AudioBridgeDante)
        return danteModuleAddress(0);
    if (type == DeviceTypes::AudioBridgeCobranetDante)
        return CobraNetIP().value_or(kEmptyIP);
    if (type == DeviceTypes::AudioBridgeCobranet)
        return LocalCobraNetIP().value_or(kEmptyIP);
    // An owner chain that comes back here (a malformed configuration) ends at the stored address.
    const ReentryGuard guard(m_computingIP);
    if (guard.entered())
        CalculateIP();
    return m_ipAddresses.isEmpty() ? kEmptyIP : orEmptyIP(m_ipAddresses.first());
}

void Device::SetIP(const QString& value)
{
    if (DeviceTypeCatalogue::InSet(Type(), DeviceTypeSet::SingleDanteModule) && !DanteModules().isEmpty() && DanteModules().at(0))
        DanteModules().at(0)->SetIpAddress(value);
    else
        storePrimaryAddress(value);
    TrackPropertyChanged(true, QStringLiteral("IP"));
    TrackPropertyChanged(false, QStringLiteral("DeviceStatusGlyph"));
}

QStringList Device::IPAddresses()
{
    const auto type = Type();
    if (DeviceTypeCatalogue::InSet(type, DeviceTypeSet::SingleDanteModule)) {
        const QString address = danteModuleAddress(0);
        return {address, address};
    }
    if (type == DeviceTypes::AudioBridgeDante) {
        QStringList addresses;
        for (qsizetype i = 0; i < DanteModules().size(); ++i)
            addresses.append(danteModuleAddress(i));
        return addresses;
    }
    if (type == DeviceTypes::AudioBridgeCobranetDante) {
        // The bridge's modules 1 and 2 may not exist yet: they read as no address.
        return {CobraNetIP().value_or(kEmptyIP), danteModuleAddress(0), BackupCobranetIP().value_or(kEmptyIP), danteModuleAddress(1)};
    }
    if (type == DeviceTypes::AudioBridgeCobranet) {
        QStringList addresses{LocalCobraNetIP().value_or(kEmptyIP), GlobalCobraNetIP().value_or(kEmptyIP)};
        const auto backupLocal = BackupLocalCobraNetIP();
        const auto backupGlobal = BackupGlobalCobraNetIP();
        if (backupLocal && backupGlobal)
            addresses << *backupLocal << *backupGlobal;
        return addresses;
    }
    if (type == DeviceTypes::WEMBO) {
        // A line without an address yet has no further addresses either.
        QStringList addresses = m_ipAddresses;
        const std::optional<QString> first = m_ipAddresses.isEmpty() ? std::nullopt : std::optional(m_ipAddresses.first());
        addresses.append(GetIpAddressRange(first, DeviceAddresses::WemboExtraAddressCount(WEMBOType())));
        return addresses;
    }
    if (m_ownerDeviceID) {
        const ReentryGuard guard(m_computingIP);
        if (guard.entered())
            CalculateIP();
    }
    for (auto& address : m_ipAddresses) {
        if (address.isEmpty())
            address = kEmptyIP;
    }
    return m_ipAddresses;
}

void Device::SetIPAddresses(const QStringList& value)
{
    m_ipAddresses = value;
    {
        const ReentryGuard guard(m_computingIP);
        if (guard.entered())
            CalculateIP();
    }
    TrackPropertyChanged(true, QStringLiteral("IPAddresses"));
}

std::optional<QString> Device::LocalCobraNetIP() { return cobraNetAddress(QStringLiteral("LocalCobraNetIP")); }
void Device::SetLocalCobraNetIP(const std::optional<QString>& value) { setCobraNetAddress(QStringLiteral("LocalCobraNetIP"), value); }
std::optional<QString> Device::GlobalCobraNetIP() { return cobraNetAddress(QStringLiteral("GlobalCobraNetIP")); }
void Device::SetGlobalCobraNetIP(const std::optional<QString>& value) { setCobraNetAddress(QStringLiteral("GlobalCobraNetIP"), value); }
std::optional<QString> Device::CobraNetIP() { return cobraNetAddress(QStringLiteral("CobraNetIP")); }
void Device::SetCobraNetIP(const std::optional<QString>& value) { setCobraNetAddress(QStringLiteral("CobraNetIP"), value); }
std::optional<QString> Device::BackupCobranetIP() { return cobraNetAddress(QStringLiteral("BackupCobranetIP")); }
void Device::SetBackupCobranetIP(const std::optional<QString>& value) { setCobraNetAddress(QStringLiteral("BackupCobranetIP"), value); }

std::optional<QString> Device::cobraNetAddress(const QString& property)
{
    const auto slot = cobraNetSlot(Type(), property);
    if (!slot)
        return std::nullopt;
    return orEmptyIP(paddedSlot(slot->Size, slot->Index));
}

void Device::setCobraNetAddress(const QString& property, const std::optional<QString>& value)
{
    const auto slot = cobraNetSlot(Type(), property);
    if (!slot)
        return;
    paddedSlot(slot->Size, slot->Index) = value.value_or(kEmptyIP);
    TrackPropertyChanged(true, property);
    TrackPropertyChanged(false, QStringLiteral("IP"));
}

std::optional<QString> Device::BackupLocalCobraNetIP()
{
    if (Type() != DeviceTypes::AudioBridgeCobranet || m_ipAddresses.size() < 3 || !isSet(m_ipAddresses[2]))
        return std::nullopt;
    return m_ipAddresses[2];
}

std::optional<QString> Device::BackupGlobalCobraNetIP()
{
    if (Type() != DeviceTypes::AudioBridgeCobranet || m_ipAddresses.size() < 4 || !isSet(m_ipAddresses[3]))
        return std::nullopt;
    return m_ipAddresses[3];
}

void Device::setBackupCobraNetSlot(qsizetype slot, const std::optional<QString>& value)
{
    if (Type() != DeviceTypes::AudioBridgeCobranet)
        return;
    // The backups come as a pair: clearing one clears both.
    if (!value || value->isEmpty()) {
        while (m_ipAddresses.size() > 2)
            m_ipAddresses.removeLast();
    } else {
        paddedSlot(4, slot) = *value;
    }
    TrackPropertyChanged(true, QStringLiteral("BackupLocalCobraNetIP"));
    TrackPropertyChanged(false, QStringLiteral("BackupGlobalCobraNetIP"));
    TrackPropertyChanged(false, QStringLiteral("IP"));
}

void Device::SetBackupLocalCobraNetIP(const std::optional<QString>& value) { setBackupCobraNetSlot(2, value); }
void Device::SetBackupGlobalCobraNetIP(const std::optional<QString>& value) { setBackupCobraNetSlot(3, value); }

QList<Tools::IPv4Address> Device::AllTypedIpAddresses()
{
    QList<IPv4Address> addresses;
    // The controller's own devices answer for the controller, which lists its address itself.
    if (m_ownerDeviceID == -1 && !isOneOf(Type(), {DeviceTypes::PCI_1, DeviceTypes::USB_1}))
        return addresses;
    for (const auto& text : IPAddresses()) {
        if (const auto address = IPv4Address::TryParse(text))
            addresses.append(*address);
    }
    return addresses;
}

QStringList Device::AllIpAddresses()
{
    QStringList texts;
    for (const auto& address : AllTypedIpAddresses())
        texts.append(address.ToString());
    return texts;
}

QString Device::SortableIPAddress() { return Tools::SortingHelper::Sortify(IP()); }

std::optional<QString> Device::Netmask()
{
    const auto local = localSystem();
    return local ? local->Netmask() : std::nullopt;
}

std::optional<QString> Device::Gateway()
{
    const auto local = localSystem();
    return local ? local->Gateway() : std::nullopt;
}

qint32 Device::SystemNumber()
{
    const auto local = localSystem();
    return local ? local->SystemNumber() : 1;
}

bool Device::IsDynamicIP()
{
    const auto type = Type();
    if (type == DeviceTypes::QivIPSpeaker)
        return true;
    return isOneOf(type, {DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::NetSpeaker}) && m_isDynamicIP;
}

void Device::SetIsDynamicIP(bool value) { SetProperty(m_isDynamicIP, value, QStringLiteral("IsDynamicIP")); }

QString Device::WEMBOIPs()
{
    const qint32 count = DeviceAddresses::WemboExtraAddressCount(WEMBOType());
    const std::optional<QString> first = m_ipAddresses.isEmpty() ? std::nullopt : std::optional(m_ipAddresses.first());
    const QStringList further = GetIpAddressRange(first, count);
    if (further.isEmpty())
        return QString();
    if (further.size() == 1)
        return QStringLiteral("Also uses ") + further.first();
    return QStringLiteral("Also uses ") + further.first() + QStringLiteral(" ... ") + further.last();
}

QStringList Device::GetIpAddressRange(const std::optional<QString>& start, qint32 count)
{
    return DeviceAddresses::GetIpAddressRange(start, count);
}

std::optional<QString> Device::MACAddress()
{
    const auto type = Type();
    const QString virtualAddress = QStringLiteral("Virtual");
    if (isOneOf(type, {DeviceTypes::TelephoneInterface, DeviceTypes::InternalAudioDevice}))
        return virtualAddress;
    if (isOneOf(type, {DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::AudioBridgeDante}))
        return std::nullopt;
    if (m_ownerDeviceID) {
        // Owned devices share their owner's interface, except the ones with a network port of
        // their own.
        if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::QivIPSpeaker,
                           DeviceTypes::NetSpeaker, DeviceTypes::WEMBO}))
            return m_macAddress.value_or(QString());
        return virtualAddress;
    }
    if (!m_macAddress)
        m_macAddress = QString();
    return m_macAddress;
}

void Device::SetMACAddress(const std::optional<QString>& value)
{
    if (value == m_macAddress)
        return;
    m_macAddress = DeviceAddresses::NormalizeMacAddress(value);
    TrackPropertyChanged(true, QStringLiteral("MACAddress"));
}

bool Device::IsValidMacAddress(const std::optional<QString>& mac, bool required)
{
    return DeviceAddresses::IsValidMacAddress(mac, required);
}

// ---- Owner relation ----

void Device::SetOwnerDeviceID(const std::optional<qint32>& value)
{
    if (value == m_ownerDeviceID || value == ID())
        return;
    if (auto* oldOwner = dynamic_cast<Device*>(OwnerDevice().get()))
        oldOwner->InvalidateZones();
    m_ownerDeviceID = value;
    TrackPropertyChanged(true, QStringLiteral("OwnerDeviceID"));
    TrackPropertyChanged(false, QStringLiteral("OwnerDevice"));
    if (m_parentSystem) {
        const QList<DevicePtr> devices = m_parentSystem->DeviceList().items();
        for (const auto& device : devices) {
            if (auto* other = dynamic_cast<Device*>(device.get()))
                other->InvalidateDeviceList();
        }
    }
    if (auto* newOwner = dynamic_cast<Device*>(OwnerDevice().get()))
        newOwner->InvalidateZones();
}

Device::DevicePtr Device::OwnerDevice()
{
    if (!m_ownerDeviceID || !m_parentSystem)
        return nullptr;
    // Cached weakly, a miss as well, until the owner ID changes.
    using Cached = std::optional<std::weak_ptr<Interfaces::IDevice>>;
    const QString key = QStringLiteral("OwnerDevice");
    if (HasCachedValue(key))
        return GetCachedValue<Cached>(key).value_or(std::weak_ptr<Interfaces::IDevice>()).lock();
    DevicePtr owner = deviceById(m_ownerDeviceID);
    SetCachedValue(key, Cached(std::weak_ptr<Interfaces::IDevice>(owner)));
    return owner;
}

void Device::SetOwnerDevice(const DevicePtr& value) { SetOwnerDeviceID(idOf(value)); }

QList<Device::DevicePtr> Device::DeviceList()
{
    using Cached = QList<std::weak_ptr<Interfaces::IDevice>>;
    const QString key = QStringLiteral("DeviceList");
    QList<DevicePtr> owned;
    if (HasCachedValue(key)) {
        for (const auto& weak : GetCachedValue<Cached>(key)) {
            if (auto device = weak.lock())
                owned.append(device);
        }
        return owned;
    }
    if (!m_parentSystem)
        return owned;
    const qint32 id = ID();
    const QList<DevicePtr> devices = m_parentSystem->DeviceList().items();
    Cached cached;
    for (const auto& device : devices) {
        if (device && device->OwnerDeviceID() == id) {
            owned.append(device);
            cached.append(device);
        }
    }
    if (!cached.isEmpty())
        SetCachedValue(key, cached);
    return owned;
}

void Device::InvalidateDeviceList()
{
    InvalidateZones();
    InvalidateCache(QStringLiteral("DeviceList"));
}

Device::DevicePtr Device::deviceById(const std::optional<qint32>& id)
{
    if (!id || !m_parentSystem)
        return nullptr;
    const QList<DevicePtr> devices = m_parentSystem->DeviceList().items();
    for (const auto& device : devices) {
        if (device && device->ID() == *id)
            return device;
    }
    return nullptr;
}

std::optional<qint32> Device::idOf(const DevicePtr& device) { return device ? std::optional(device->ID()) : std::nullopt; }

// ---- Identity settings ----

void Device::SetDeviceName(const std::optional<QString>& value)
{
    if (value == m_deviceName)
        return;
    m_deviceName = value;
    TrackPropertyChanged(false, QStringLiteral("DisplayString"));
    TrackPropertyChanged(true, QStringLiteral("DeviceName"));
}

std::optional<QString> Device::Location()
{
    if (!m_location)
        m_location = QString();
    return m_location;
}

void Device::SetLocation(const std::optional<QString>& value) { SetProperty(m_location, value, QStringLiteral("Location")); }

std::optional<QString> Device::Version() { return m_version.value_or(QString()); }

void Device::SetVersion(const std::optional<QString>& value)
{
    // Reported by the device itself: not a change of the configuration.
    SetViewState(m_version, value, QStringLiteral("Version"));
}

std::optional<qint32> Device::AccessCode()
{
    if (!isOneOf(Type(), {DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker, DeviceTypes::TEBRO, DeviceTypes::YAVIK}))
        return std::nullopt;
    return m_accessCode;
}

void Device::SetAccessCode(const std::optional<qint32>& value)
{
    if (SetProperty(m_accessCode, std::clamp(value.value_or(0), 0, 32767), QStringLiteral("AccessCode")))
        TrackPropertyChanged(false, QStringLiteral("ExtraInfo"));
}

void Device::SetIsDefault(bool value) { SetViewState(m_isDefault, value, QStringLiteral("IsDefault")); }

// ---- Levels ----

const Interfaces::LevelDictionary& Device::LevelsDictionary()
{
    // An IP loudspeaker always has its microphone level.
    if (IsIpSpeaker() && !m_levelsDictionary.contains(QString::fromLatin1(LevelKeys::LevelMic)))
        m_levelsDictionary.insert(QString::fromLatin1(LevelKeys::LevelMic), CreateLevel(QString::fromLatin1(LevelKeys::LevelMic)));
    return m_levelsDictionary;
}

QList<Interfaces::LevelPtr> Device::Levels()
{
    const Interfaces::LevelDictionary& levels = LevelsDictionary();
    QList<Interfaces::LevelPtr> ordered;
    for (const auto& key : LevelKeys::Ordered()) {
        if (const auto* level = levels.get(key); level && *level)
            ordered.append(*level);
    }
    return ordered;
}

std::shared_ptr<Level> Device::CreateLevel(const QString& key)
{
    auto* owner = static_cast<GUI::QivViewModelBase*>(this);
    if (IsIpSpeaker()) {
        auto level = std::make_shared<Level>(owner, GetLevelName(Type(), key), 0, 9);
        level->SetCurrentValue(7);
        return level;
    }
    return std::make_shared<Level>(owner, GetLevelName(Type(), key), -60, 10);
}

QString Device::GetLevelName(std::optional<Types::DeviceTypes> type, const QString& key) { return LevelKeys::Caption(type, key); }

// ---- Child lists ----

void Device::InvalidateZones()
{
    m_filledZones = false;
    TrackPropertyChanged(false, QStringLiteral("Zones"));
}

void Device::AddZone(const std::shared_ptr<Interfaces::IZone>& zone)
{
    if (!zone || m_zones.contains(zone))
        return;
    m_zones.Append(zone);
    MarkDirty();
}

void Device::AddDanteModule(const std::shared_ptr<Interfaces::IDanteModule>& module)
{
    if (!module || m_danteModules.contains(module))
        return;
    m_danteModules.Append(module);
    MarkDirty();
}

std::optional<QList<std::shared_ptr<Interfaces::IDanteModule>>> Device::BackupDanteModules()
{
    const auto switcher = TovekDevice();
    const auto backup = switcher ? switcher->BackupPelkoDevice() : nullptr;
    if (!backup)
        return std::nullopt;
    return backup->DanteModules().items();
}

void Device::SetMonTest(const std::shared_ptr<Interfaces::IMonitorTest>& value)
{
    if (value == m_monTest)
        return;
    m_monTest = value;
    TrackPropertyChanged(true, QStringLiteral("MonTest"));
}

GUI::ViewModelList Device::OwnedObjects()
{
    GUI::ViewModelList owned;
    appendOwned(owned, AmpSlots());
    appendOwned(owned, AlertImagePlaylistMappings());
    appendOwned(owned, AudioFeeds());
    if (const auto backup = BackupDanteModules())
        appendOwned(owned, *backup);
    appendOwned(owned, ButtonActions());
    appendOwned(owned, CoControllers());
    appendOwned(owned, DanteModules());
    appendOwned(owned, ExtM920Zones());
    for (const auto& entry : LevelsDictionary().entries()) {
        if (auto level = std::dynamic_pointer_cast<GUI::QivViewModelBase>(entry.second))
            owned.append(level);
    }
    appendOwned(owned, LogicInputs());
    appendOwned(owned, NoiseSensorGroups());
    appendOwned(owned, SIPExtensions());
    appendOwned(owned, RawTransmitters());
    appendOwned(owned, Receivers());
    appendOwned(owned, VisScreens());
    appendOwned(owned, Zones());
    if (const auto test = std::dynamic_pointer_cast<GUI::QivViewModelBase>(MonTest()))
        owned.append(test);
    return owned;
}

// ---- Actions ----

void Device::BuildActionSlots()
{
    // The slot actions a type needs are made by the action rules; this marks the layout as current.
    m_builtActionSlots = true;
}

void Device::AddAction(const ActionPtr& action)
{
    if (!action)
        return;
    if (!m_actions.contains(action))
        m_actions.Append(action);
    if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_parentSystem))
        root->AddAction(action);
}

void Device::RemoveAction(const ActionPtr& action)
{
    if (!action)
        return;
    m_actions.Remove(action);
    if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_parentSystem))
        root->RemoveAction(action);
}

// ---- Plain values of the device's other parts ----

std::optional<qint32> Device::GetMicNumber(qint32 index)
{
    if (index < 1 || index > qint32(m_micNumbers.size()))
        return std::nullopt;
    return m_micNumbers[std::size_t(index - 1)];
}

void Device::SetMicNumber(qint32 index, const std::optional<qint32>& value)
{
    if (index < 1 || index > qint32(m_micNumbers.size()))
        throw std::out_of_range("index: a mic number belongs to input 1 to 32, not " + std::to_string(index));
    auto& slot = m_micNumbers[std::size_t(index - 1)];
    if (slot != value) {
        slot = value;
        if (value) {
            for (std::size_t i = 0; i < m_micNumbers.size(); ++i) {
                if (i != std::size_t(index - 1) && m_micNumbers[i] == value)
                    m_micNumbers[i].reset();
            }
        }
    }
    TrackPropertyChanged(false, QStringLiteral("DisplayString"));
    TrackPropertyChanged(true, QStringLiteral("MicNumber"));
    TrackPropertyChanged(false, QStringLiteral("MicDescription"));
    TrackPropertyChanged(false, QStringLiteral("ExtraInfo"));
    if (m_parentSystem)
        m_parentSystem->InvalidateInputs();
}

bool Device::HasMicNumber(qint32 number)
{
    return std::find(m_micNumbers.begin(), m_micNumbers.end(), std::optional<qint32>(number)) != m_micNumbers.end();
}

QString Device::MicDescription()
{
    using Strings = Types::ApplicationStrings;
    if (isOneOf(Type(), {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return Strings::LogicMicNumber1C();
    if (IsLogicDevice() && !IsDigitalMicStation())
        return Strings::LogicInputMicNumberC();
    return Strings::MicNumberC();
}

std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> Device::IntercomRequestPrompt()
{
    if (!m_IntercomRequestPromptID || !m_parentSystem)
        return nullptr;
    for (const auto& prompt : m_parentSystem->TelephonePrompts()) {
        if (prompt && prompt->ID() == *m_IntercomRequestPromptID)
            return prompt;
    }
    return nullptr;
}

void Device::SetIntercomRequestPrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& value)
{
    SetIntercomRequestPromptID(value ? std::optional(value->ID()) : std::nullopt);
}

std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup> Device::UserGroup()
{
    if (!m_UserGroupID || !m_parentSystem)
        return nullptr;
    for (const auto& group : m_parentSystem->GroupList()) {
        if (group && group->ID() == *m_UserGroupID)
            return group;
    }
    return nullptr;
}

void Device::SetUserGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>& value)
{
    SetUserGroupID(value ? std::optional(value->ID()) : std::nullopt);
}

void Device::MergeFrom(Interfaces::IDevice& other)
{
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(&other))
        GUI::QivViewModelBase::MergeFrom(*object);
}

} // namespace ConfigurationObjects::Devices
