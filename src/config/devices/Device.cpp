/*
 * Implements one configured device of a site: its type, name, addresses, owner, zones, inputs,
 * actions and references to other devices. Most getters first ask Type(), follow that type's rule
 * from a table or helper object, and may fill in an unset value on the way, so a read can write
 * fields. Setters store and then announce through TrackPropertyChanged(), which also drops
 * remembered addresses. Names and addresses derive from the chain of owners; what is remembered of
 * them is tied to the change count, the controller and the device list, so a change that is not
 * announced leaves old answers standing.
 */
#include "config/devices/Device.h"

#include "config/devices/endpoints/SipExtension.h"
#include "config/devices/endpoints/SipOwnerSettings.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/DeviceAddresses.h"
#include "config/devices/DeviceChannels.h"
// Audio inputs and background music.
#include "config/devices/DeviceAudioInputs.h"
#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/DeviceZoneRules.h"
#include "config/devices/AmpSlot.h"
#include "config/devices/DeviceActionSlots.h"
#include "config/devices/DeviceNumbering.h"
#include "config/devices/LogicInput.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/AudioZone.h"
#include "config/devices/DisplayZone.h"
#include "config/devices/RelayZone.h"
#include "config/devices/monitor/MonitorTestDefaults.h"
#include "config/devices/interfaces/IDeviceListBatchHost.h"
#include "config/devices/interfaces/IDisplayZone.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/actions/ZoneGroup.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/tools/enums/EnumHelper.h"
#include "config/tools/ipv4/SortingHelper.h"
#include "config/tools/lists/ListExtensions.h"
#include "config/tools/lists/SelectedItemRemoval.h"
#include "core/AsyncExtensions.h"
#include "core/CachedCast.h"
#include "core/ChangeCount.h"
#include "core/Messages.h"
#include "config/devices/ExtM920Zone.h"
#include "config/devices/Level.h"
#include "config/devices/LevelKeys.h"
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IUserGroup.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/EnumNames.h"
#include "strings/ApplicationStrings.h"

#include <QMetaObject>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

// Resources of a static library must be registered by name from code that is linked in.
static void registerDeviceImages()
{
    // The initializer of a function-local static runs once, however often the function is called.
    // The function itself stands outside the namespaces because Q_INIT_RESOURCE declares the
    // resource function in the scope it is used in and does not work inside a namespace.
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

// The one text for "no address". isSet() and soundcardAddress() compare with it literally, and
// orEmptyIP() turns an empty slot into it, so another spelling of the same address would count as
// a set one.
const QString kEmptyIP = QString::fromLatin1(DeviceAddresses::EmptyIP);

/// Whether the device list's follow-up is left to an open batch of the root (load speed).
bool followUpDeferred(IMorv* root)
{
    // The root is asked for the batch interface by a cross-cast: a null root, or one that is no
    // batch host, gives null here and so never defers.
    auto* host = dynamic_cast<Interfaces::IDeviceListBatchHost*>(root);
    return host && host->DeferDeviceListFollowUp();
}

bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    // An unset type matches no list, so callers can pass Type() on without a test of their own.
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

/// Sets a flag for the lifetime of the guard; `entered` is false when it was set already.
class ReentryGuard {
public:
    // m_entered is taken from the flag before the body sets it: members are initialized in the
    // order of their declaration and the body runs last. A second guard on the same flag finds it
    // set and reports entered() as false.
    explicit ReentryGuard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~ReentryGuard()
    {
        // Just the guard that set the flag clears it. If an inner one did so, the outer
        // calculation would go on unprotected and could be entered again.
        if (m_entered)
            m_flag = false;
    }
    // A copy would clear the flag a second time, perhaps while another guard holds it.
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool entered() const { return m_entered; }

private:
    // Bound to a member of the device, so the device has to outlive the guard.
    bool& m_flag;
    bool m_entered;
};

QString controllerAddress(Controllers::IController& controller) { return controller.IP().value_or(kEmptyIP); }

/// An address text that stands for an address: neither none, empty nor "0.0.0.0".
bool isSet(const QString& address) { return !address.isEmpty() && address != kEmptyIP; }

/// A getter's answer for a slot: "0.0.0.0" for none or empty.
QString orEmptyIP(const QString& address) { return address.isEmpty() ? kEmptyIP : address; }

// One row says where an address property lives in the address list for up to four device types.
// Unused places in Types are nullopt; that is why cobraNetSlot() turns away a device without a
// type first, as its nullopt would match them.
struct CobraNetSlot {
    const char* Property;
    std::array<std::optional<DeviceTypes>, 4> Types;
    /// The address list is padded with "0.0.0.0" to this size before the slot is read or written.
    qsizetype Size;
    // Counted from 0 and below Size in each row: paddedSlot() pads the list to Size and then
    // indexes it without a further test.
    qsizetype Index;
};

// Where the CobraNet addresses of the types that have them live in the address list. The backup
// pair of the CobraNet bridge is kept apart: clearing it shortens the list.
const CobraNetSlot cobraNetSlots[] = {
    {Device::LocalCobraNetIPProperty.Latin1(), {DeviceTypes::AudioBridgeCobranet}, 1, 0},
    {Device::GlobalCobraNetIPProperty.Latin1(), {DeviceTypes::AudioBridgeCobranet}, 2, 1},
    {Device::CobraNetIPProperty.Latin1(),
     {DeviceTypes::TouchStationM61, DeviceTypes::CardAmpFrameB, DeviceTypes::DuskoCobranet, DeviceTypes::StationM36Cobranet}, 2, 1},
    {Device::CobraNetIPProperty.Latin1(), {DeviceTypes::AudioBridgeCobranetDante}, 1, 0},
    {Device::BackupCobranetIPProperty.Latin1(), {DeviceTypes::AudioBridgeCobranetDante}, 4, 2},
};

// Name and type must both match, since one property can have several rows: CobraNetIP is slot 1
// for a DuskoCobranet and slot 0 for an AudioBridgeCobranetDante. Null means that the type has no
// such address; the getter then answers nullopt and the setter changes nothing.
const CobraNetSlot* cobraNetSlot(std::optional<DeviceTypes> type, const QString& property)
{
    for (const auto& slot : cobraNetSlots) {
        if (type && property == QLatin1String(slot.Property) &&
            std::find(slot.Types.begin(), slot.Types.end(), type) != slot.Types.end())
            return &slot;
    }
    return nullptr;
}

// The table takes finished rule objects, so the relaxed form is made here by setting the switch on
// a default one. A plain IpAddressAttribute() in the table keeps the default.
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
    {Device::IPProperty, {.Rules = Rules(addressMayBeUnset())}},
    {Device::BackupCobranetIPProperty, {.Rules = Rules(addressMayBeUnset())}},
    {Device::BackupLocalCobraNetIPProperty, {.Rules = Rules(addressMayBeUnset())}},
    {Device::BackupGlobalCobraNetIPProperty, {.Rules = Rules(addressMayBeUnset())}},
    {Device::CobraNetIPProperty, {.Rules = Rules(IpAddressAttribute())}},
    {Device::LocalCobraNetIPProperty, {.Rules = Rules(IpAddressAttribute())}},
    {Device::GlobalCobraNetIPProperty, {.Rules = Rules(IpAddressAttribute())}},
    // Amplifier slots.
    {Device::BackupAmpInstalledProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue(QStringLiteral("BackupAmpInstalled"))}},
    // Editor collections: every co-controller and every screen must be valid.
    {Device::CoControllersProperty, {.Rules = Rules(GUI::DataAnnotations::AllValidAttribute())}},
    {Device::VisScreensProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue(QStringLiteral("Screens")),
                    .Rules = Rules(GUI::DataAnnotations::AllValidAttribute())}},
}}};

// Takes any range of pointers, observable lists as well as plain ones. An item whose cast to the
// view-model base gives nothing is left out, so the result holds no null entries.
template <class T>
void appendOwned(GUI::ViewModelList& owned, const T& items)
{
    for (const auto& item : items) {
        if (auto object = GUI::TypePointerCast<GUI::QivViewModelBase>(item))
            owned.append(object);
    }
}

/// The name of an internal device last built, with the change count (GUI::ChangeCount) and local
/// system it was built at: while neither moved, it is still the name. A chain's names are asked
/// for from the top down, each after its owner's, so the walk stops at the name built just before.
struct KeptDisplayString {
    // Compared by address and never followed. ~Device() has to reset the entry, because a new
    // device could be created at the same address and would then answer with the old one's name.
    const Device* device = nullptr;
    quint64 at = 0;
    const void* with = nullptr;
    QString name;
};
thread_local KeptDisplayString lastBuiltName;
// The walks for the names of internal devices under way on this thread. A walk inside another one
// meets the devices the outer one marked, and its name is that of no walk alone: it neither uses
// nor keeps a name.
thread_local int namesUnderWay = 0;

} // namespace

// ---- Construction ----

Device::Device(IMorv* parentSystem) : m_parentSystem(parentSystem), m_actionSlots(std::make_unique<DeviceActionSlots>(*this)),
      m_numbering(std::make_unique<DeviceNumbering>(*this)), m_channels(std::make_unique<DeviceChannels>(*this, m_transmitters, m_receivers, m_danteModules))
{
    m_ControlWidth_Level1 = 125;
    m_ControlWidth_Level2 = 300;
    watchLocalSystem();
    // An extension that goes may have been the last one allowed to call out.
    m_sipExtensions.List().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<Interfaces::ISipExtension>>& change) {
        if (change.Phase == GUI::ListChangePhase::After && change.Action == GUI::ListChangeAction::Remove && m_parentSystem)
            m_parentSystem->ValidateOutgoing();
    });
    // The slots decide which zones of a card frame are in use.
    m_ampSlots.List().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<Interfaces::IAmpSlot>>& change) {
        // m_creatingSlots is set while AmpSlots() puts in the default slots. Those appear on a
        // first read and change nothing about the zones; reacting to them would announce Zones and
        // reach up to the root in the middle of a getter.
        if (change.Phase == GUI::ListChangePhase::After && !m_creatingSlots)
            InvalidateZones();
    });
}

// Goes through SetType(), so a type given at construction is stored and announced like a later
// one. The delegated constructor has finished by then, so the helper objects SetType() uses exist.
Device::Device(IMorv* parentSystem, Types::DeviceTypes type) : Device(parentSystem) { SetType(type); }

// Takes back what others may still hold of this device: the addresses derived from it, the kept
// name and the owner pointer in its zones.
Device::~Device()
{
    // Runs while the list of followers is still alive, so that devices whose address came from
    // this one work it out anew on their next read.
    forgetKeptAddress();
    if (lastBuiltName.device == this)
        lastBuiltName = {};
    // A sub-unit shows zones its owner holds: they must not keep pointing at a device that is gone.
    auto* self = static_cast<Interfaces::IZoneOwner*>(this);
    for (const auto& zone : m_zones) {
        // A borrowed zone may have been handed to another device in the meantime. Its owner
        // pointer must then stay, so the zone is released just when it still names this device.
        if (zone && zone->Owner() == self)
            zone->SetOwner(nullptr);
    }
}

// Subscribes to the local system that exists at construction. The two remembered pointers let
// keepAddress() and ipIsKept() tell whether the controller in place now is the one being heard.
// Without a controller to hear, no address is kept this way and IP() has to rely on the change
// count.
void Device::watchLocalSystem()
{
    const auto local = localSystem();
    auto* controller = dynamic_cast<GUI::QivViewModelBase*>(local.get());
    if (!controller)
        return;
    // Used for comparison, not ownership. It is taken from the same interface pointer as in the
    // later comparisons: with several base classes, one object can have a different address
    // through each of them.
    m_watchedLocal = static_cast<const void*>(local.get());
    m_watchedController = controller;
    connect(controller, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        // The controller's address, or what its devices' addresses derive from, may have moved.
        forgetKeptAddress();
        // Netmask() and SystemNumber() read these two from the controller, so a change there is a
        // change of this device's properties too. They are passed on as changes that mark the
        // device dirty; other controller properties just drop the remembered addresses.
        if (name == NetmaskProperty || name == SystemNumberProperty)
            TrackPropertyChanged(true, name);
    });
}

std::shared_ptr<Controllers::ILocalMorvController> Device::localSystem() const
{
    return m_parentSystem ? m_parentSystem->LocalSystem() : nullptr;
}

// ---- Static data ----

const QList<Types::DeviceTypes>& Device::IPOnlyDeviceTypes()
{
    // This list and the three after it are made from the catalogue on first use and then shared.
    // Callers get a reference to a list that lives until the program ends.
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
        // Has to run before the QImage constructors below: a resource path that is not registered
        // yet loads as a null image, and the static list would keep it.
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
    // A default device is no device of the site: it is never listed, saved or looked up by ID,
    // so it takes no number, which the next device added or read would then share.
    if (m_ID == 0 && !m_IsDefault) {
        // -1 while the root scans keeps this device out of its count.
        m_ID = -1;
        // 0 stands for "no number yet". Without a root the number falls back to 0, so a later read
        // tries again.
        m_ID = m_parentSystem ? m_parentSystem->NextDeviceID() : 0;
    }
    return m_ID;
}

// Most kinds answer with the stored field. A BroadcastGroup is looked at more closely: a YAVIK or
// TEBRO member makes it a CobraNetGroup, otherwise an IP loudspeaker among its members makes it an
// IPEndpointGroup, and the result is stored, so later reads are direct. A listed group found to be
// plain is remembered under its ID in m_plainGroupFor until the device list or the type of a
// member changes.
std::optional<Types::DeviceTypes> Device::Type()
{
    // Members are found in the device list, which holds no default device: a default group owns
    // nothing and keeps its kind without a walk (every device of the list reads its default's type).
    if (m_type != DeviceTypes::BroadcastGroup || !m_parentSystem || m_IsDefault || m_plainGroupFor == m_ID)
        return m_type;
    // Asking members for their owner or type can lead back to this group. The inner call then
    // answers with the stored kind instead of starting the search again.
    const ReentryGuard guard(m_resolvingType);
    if (!guard.entered())
        return m_type;
    bool cobranet = false;
    bool ipSpeakers = false;
    const auto* self = static_cast<Interfaces::IDevice*>(this);
    // A numbered group's members name its number: its own device list holds them, kept until the
    // root's list changes; an unnumbered group looks through the whole list.
    const QList<DevicePtr> devices = m_ID > 0 ? DeviceList() : m_parentSystem->DeviceList().items();
    for (const auto& device : devices) {
        // The owner ID is compared before the owner pointer, which may need a lookup. The pointer
        // still decides: the root may answer that ID with another object than this one.
        if (!device || device.get() == self || (m_ID > 0 && device->OwnerDeviceID() != m_ID) || device->OwnerDevice().get() != self)
            continue;
        const auto memberType = device->Type();
        if (memberType == DeviceTypes::YAVIK || memberType == DeviceTypes::TEBRO) {
            // One such member settles the kind, so the search ends. An IP loudspeaker does not
            // settle it, because a YAVIK or TEBRO further down the list still wins.
            cobranet = true;
            break;
        }
        // The member's type once: asking a member group twice doubled the work at every level.
        const bool ipSpeaker = dynamic_cast<Device*>(device.get()) ? DeviceTypeCatalogue::Has(memberType, Capability::IpSpeaker)
                                                                   : device->IsIpSpeaker();
        ipSpeakers = ipSpeakers || ipSpeaker;
    }
    // Written straight into the field: the group was always of this kind.
    if (cobranet)
        m_type = DeviceTypes::CobraNetGroup;
    else if (ipSpeakers)
        m_type = DeviceTypes::IPEndpointGroup;
    else if (m_ID > 0 && deviceById(m_ID).get() == self)
        m_plainGroupFor = m_ID; // only a listed group hears of every change of the list
    return m_type;
}

void Device::SetType(const std::optional<Types::DeviceTypes>& value)
{
    if (m_type == value)
        return;
    // A member of another kind may make its group another kind of group. Looked up without
    // remembering the owner: a device being read may not be listed yet.
    if (m_type && m_ownerDeviceID) {
        // Just the group's verdict "plain" is dropped here; its next Type() looks at the members
        // again and finds this device with its new type.
        if (auto* group = dynamic_cast<Device*>(deviceById(m_ownerDeviceID).get()))
            group->m_plainGroupFor.reset();
    }
    m_type = value;
    // The verdict belonged to the old kind. Without this reset, a device that becomes a
    // BroadcastGroup again would answer without a look at its members.
    m_plainGroupFor.reset();
    // A backup amplifier has no zones.
    if (isOneOf(value, {DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpB}))
        m_zones.Mutable().Clear();
    // Comes after the new type is stored and before the announcements, so that a listener that
    // reads the actions back does not get those of the old type.
    m_actionSlots->ResetActionStatus();
    // Just the type itself is announced as a change that marks the device dirty. The other names
    // are values that follow from it.
    TrackPropertyChanged(false, FrameInputsProperty);
    TrackPropertyChanged(false, FirstBGMFrameInputProperty);
    TrackPropertyChanged(true, TypeProperty);
    TrackPropertyChanged(false, DeviceTypeNameProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
    TrackPropertyChanged(false, AmpSlotsProperty);
}

QString Device::DeviceTypeName() { return DeviceTypeNameOf(Type(), m_ownerDeviceID); }

QString Device::DeviceTypeNameOf(std::optional<Types::DeviceTypes> type, const std::optional<qint32>& ownerDeviceID)
{
    // A number that is no member of the enumeration, as a record may hold, is named like an unset
    // type.
    if (!type || !Types::EnumNames::isMember(*type))
        return QStringLiteral("Unknown");
    // The mere presence of an owner ID counts, so an interface owned by the controller (-1) gets
    // this name as well.
    if (*type == DeviceTypes::TelephoneInterface && ownerDeviceID)
        return QStringLiteral("SIP Telephone Interface");
    const QString name = Types::EnumDisplayNames::friendlyName(*type);
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

// Answers the name last built, if it was built for this device and nothing was announced since,
// else null. It is refused inside a nested walk and while this device is marked, because a name
// built there ends early at a marked device. The pointer leads into the thread's one entry and
// holds until the next name is kept, so callers copy it at once.
const QString* Device::keptDisplayString() const
{
    const auto& kept = lastBuiltName;
    if (kept.device != this || m_computingDisplayString || namesUnderWay > 1 || kept.at != GUI::ChangeCount()
        || kept.with != static_cast<const void*>(localSystem().get()))
        return nullptr;
    return &kept.name;
}

// Other kinds answer with their own name. An internal device takes its owner's name and adds its
// own in brackets, level by level: with a frame "Frame 1", an internal device "A" below it and "B"
// below that, B reads "Frame 1 (Internal:A) (Internal:B)".
QString Device::DisplayString()
{
    if (m_type != DeviceTypes::InternalAudioDevice)
        return ownDisplayString();
    // Counted before the kept name is looked up: keptDisplayString() allows one walk under way,
    // which is this one. The guard takes the count back on each way out, exceptions included.
    ++namesUnderWay;
    const auto underWay = qScopeGuard([] { --namesUnderWay; });
    if (const QString* kept = keptDisplayString())
        return *kept;
    // A getter on the way may hand out a number or store a default and announce it. The count is
    // compared again at the end, and a name built across such a change is not kept.
    const quint64 changesBefore = GUI::ChangeCount();
    // Kept only when the walk ends at the controller, or at the name kept for an owner, through
    // internal devices alone.
    bool keep = false;
    // An internal device is named after its owner, which may be internal too: the chain is walked
    // here, not by recursion, and a chain that comes back names the device it came back to as
    // that device names itself alone.
    QList<Device*> chain;
    // Every device of the chain is marked while its owner's name is built, so that a name that
    // asks back (through an owner that is not one of these devices) ends there.
    QList<Device*> marked;
    // The marks have a list of their own because the chain may lose its last device below. A mark
    // left behind would make that device's next name end at the device itself.
    const auto unmark = qScopeGuard([&marked] {
        for (Device* device : marked)
            device->m_computingDisplayString = false;
    });
    QSet<const Device*> visited;
    std::optional<QString> name;
    for (Device* device = this;;) {
        // Marked by a walk further up the call stack that is asking back. The device names itself
        // alone, and the result is not kept.
        if (device->m_computingDisplayString) {
            name = device->ownDisplayString();
            break;
        }
        chain.append(device);
        visited.insert(device);
        marked.append(device);
        device->m_computingDisplayString = true;
        const auto owner = device->OwnerDevice();
        auto* next = dynamic_cast<Device*>(owner.get());
        // An owner that is no internal device supplies its whole name and ends the walk. The
        // stored type is enough for this test: Type() works out another kind for broadcast groups
        // alone.
        if (owner && (!next || next->m_type != DeviceTypes::InternalAudioDevice)) {
            name = owner->DisplayString();
            break;
        }
        if (next) {
            // A ring of owners. If A is owned by B and B by A, the walk from A collects A and B,
            // meets A again and gives A's own name followed by " (Internal:B) (Internal:A)".
            if (visited.contains(next)) {
                name = next->ownDisplayString();
                break;
            }
            // The owner's name is kept: the walk from there would build it again.
            if (const QString* kept = next->keptDisplayString()) {
                name = *kept;
                keep = true;
                break;
            }
            device = next;
            continue;
        }
        const auto local = device->localSystem();
        // Reached when OwnerDevice() found no device. Owner ID -1 then stands for the local
        // controller and -2 for its stand-by system; value_or(0) lets a device without an owner
        // match neither.
        if (device->m_ownerDeviceID.value_or(0) == -1 && local)
            name = local->DisplayString();
        else if (device->m_ownerDeviceID.value_or(0) == -2 && local) {
            if (const auto standby = local->SkerritSystem())
                name = standby->DisplayString();
        }
        keep = name.has_value();
        if (!name) {
            // Nobody above gave a name, so the device supplies the base name itself. It leaves the
            // chain, or its name would appear a second time in brackets.
            name = device->ownDisplayString();
            chain.removeLast();
        }
        break;
    }
    // Built once at its full length: each part is copied once, however long the chain.
    static constexpr QLatin1StringView opening(" (Internal:");
    QString built = std::move(*name);
    qsizetype length = built.size();
    // Each part is the opening, the device name and one closing bracket. A device without a name
    // still adds its empty brackets.
    for (const Device* device : chain)
        length += opening.size() + (device->m_deviceName ? device->m_deviceName->size() : 0) + 1;
    built.reserve(length);
    // The chain was collected from this device upwards, so it is written backwards: the part next
    // to the owner comes first and this device's own part last.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        built += opening;
        if ((*it)->m_deviceName)
            built += *(*it)->m_deviceName;
        built += QLatin1Char(')');
    }
    // Building it announced nothing: it stands until something does.
    if (keep && namesUnderWay == 1 && GUI::ChangeCount() == changesBefore) {
        auto& kept = lastBuiltName;
        kept = {this, changesBefore, localSystem().get(), built};
    }
    return built;
}

// The description wins when there is one. Otherwise the type name is followed by the first number
// that exists, in the order frame number, number of the first microphone, ID: a frame with number
// 3 and microphone number 12 shows 3. ID() may take a number from the root, so asking an
// unnumbered device for its name can number it.
QString Device::ownDisplayString()
{
    // The description as read: a sound card or interface shows the name it takes from its owner.
    if (const auto description = Description(); description && !description->isEmpty())
        return *description;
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

// No connection is tried here: the state tells whether the type is known.
Device::DiscoveryStates Device::DiscoveryState() { return Type() ? DiscoveryStates::Discovered : DiscoveryStates::Unreachable; }

// ---- Capabilities by type ----

bool Device::IsDigitalMicStation() { return DeviceTypeCatalogue::Has(Type(), Capability::DigitalMicStation); }
// This line and the ones below ask the catalogue with Type(), not with the stored field, so a
// broadcast group is judged by the kind its members give it.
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
// The optional holds a value in each case here, false for a type without phantom power.
std::optional<bool> Device::HasPhantomPower() { return DeviceTypeCatalogue::Has(Type(), Capability::PhantomPower); }
// The catalogue marks the exceptions, so a type without that mark can be disabled.
bool Device::CanBeDisabled() { return !DeviceTypeCatalogue::Has(Type(), Capability::CannotBeDisabled); }
// Counts the zones held at the moment and does not fill them, as Zones() would.
bool Device::HasMultipleZones() { return m_zones.size() > 1; }

// Nullopt stands for a type without logic inputs, or one that the catalogue does not know.
// LogicInputs() takes both as zero.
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
        // With a count of 32 and 5 relay zones, 27 channels are free and 27 - 27 % 8 = 24 are
        // used. More zones than channels give zero or a negative count, which LogicInputs() raises
        // to zero. The 64-bit difference cannot overflow.
        return qint32(free - free % 8);
    }
    case LogicInputRule::DoubledByExpansion:
        // An expansion setting that is unset counts as no board. On a type with 8 inputs a fitted
        // board gives 16.
        return HasExpansion().value_or(false) ? 2 * info->LogicInputCount : info->LogicInputCount;
    }
    return std::nullopt;
}

// ---- Type-gated settings ----

QString Device::defaultMicModel() { return Types::EnumNames::toName(Types::MicModels::VFM); }

// One setter for the accessory of each port. The slots are rebuilt after the field is stored and
// before the announcement, so a listener that reads the actions finds those of the new accessory.
void Device::storePalloType(std::optional<Types::PalloType>& field, const std::optional<Types::PalloType>& value, const QString& name,
                            std::initializer_list<QString>)
{
    if (field == value)
        return;
    field = value;
    // The accessory on a port decides which key actions the station has.
    m_actionSlots->ResetActionStatus();
    BuildActionSlots();
    TrackPropertyChanged(true, name);
}

// Hands out the field itself, so callers can write through the reference. A port outside 1 to 3
// throws instead of reaching a field that belongs to another port.
std::optional<Types::PalloType>& Device::PalloTypeStore(qint32 port)
{
    switch (port) {
    case 1:
        return m_PalloType1;
    case 2:
        return m_PalloType2;
    case 3:
        return m_PalloType3;
    }
    throw std::out_of_range("port");
}

std::optional<Types::WEMBOType> Device::WEMBOType()
{
    // A snapshot keeps the size as stored, so a cancel brings back a size hidden by a type change.
    if (ReadingStoredValues())
        return m_WEMBOType;
    if (!carries(Carrier::WEMBOType))
        return std::nullopt;
    // The stored size when it is one, the smallest otherwise; nothing is stored.
    const QList<Types::WEMBOType> sizes = WEMBOTypes();
    // A stored number that is no member of the enumeration is treated like no size at all. The
    // field keeps it; just the answer changes.
    return m_WEMBOType && sizes.contains(*m_WEMBOType) ? *m_WEMBOType : sizes.first();
}

QList<Types::WEMBOType> Device::WEMBOTypes() const { return Tools::EnumHelper::GetValues<Types::WEMBOType>(); }

// Looks at the type held in the variant, not at its value: a plain integer with the number of a
// size does not pass.
bool Device::WEMBOTypeFilter(const QVariant& candidate) { return candidate.metaType() == QMetaType::fromType<Types::WEMBOType>(); }

void Device::storeIsOutputDevice(std::optional<bool>& field, const std::optional<bool>& value, const QString& name, std::initializer_list<QString>)
{
    if (field == value)
        return;
    field = value;
    // An output station has exactly one zone; the zones are fitted again on the next read.
    m_filledZones = false;
    // Written to the field and not through SetTotal(), so that the total is announced once,
    // together with the flag and the start below. False and unset both give 0.
    m_total = value == true ? 1 : 0;
    TrackPropertyChanged(false, StartProperty);
    TrackPropertyChanged(false, TotalProperty);
    TrackPropertyChanged(true, name);
    TrackPropertyChanged(false, ZonesProperty);
    InvalidateZones();
}

// The slots are rebuilt before the announcements, because the number of logic inputs and the
// actions on them both follow the stored flag.
void Device::storeHasExpansion(std::optional<bool>& field, const std::optional<bool>& value, const QString& name, std::initializer_list<QString>)
{
    if (field == value)
        return;
    field = value;
    // The expansion board doubles the logic inputs, and so the action slots.
    m_actionSlots->ResetActionStatus();
    BuildActionSlots();
    TrackPropertyChanged(false, LogicInputSlotCountProperty);
    TrackPropertyChanged(true, name);
}

// ---- Addresses ----

void Device::storePrimaryAddress(const QString& address)
{
    // Slot 0 is the primary address. Replacing it leaves the further addresses of the list in
    // place; an empty list gets its first entry.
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

// Derives a sound card's address from whoever carries the card: the controller (-1), its stand-by
// system (-2) or an owner device. Each of the three ways wants a null candidate, which says that
// nothing is stored. A candidate that is set but empty derives nothing here.
std::optional<QString> Device::soundcardAddress(const QString& candidate)
{
    const auto* self = static_cast<Interfaces::IDevice*>(this);
    const auto local = localSystem();
    // Tells whether this device is the card with the lowest ID among the given types. Just that
    // card takes the address after its carrier's; a second card would otherwise be given the same
    // one.
    const auto firstCard = [self](QList<DevicePtr> devices, std::initializer_list<DeviceTypes> cardTypes) {
        // The list was passed by value, so sorting leaves the carrier's own order alone. Sorting
        // by ID makes the answer independent of the order in which the cards were added.
        std::stable_sort(devices.begin(), devices.end(), [](const DevicePtr& a, const DevicePtr& b) { return a->ID() < b->ID(); });
        for (const auto& device : devices) {
            if (device && isOneOf(device->Type(), cardTypes))
                return device.get() == self;
        }
        return false;
    };
    // An address that cannot be parsed has no successor, and the card then stays without an
    // address.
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
        // The stand-by system comes through the local one, so without a local system there is none
        // either.
        const auto standby = local ? local->SkerritSystem() : nullptr;
        auto* owner = dynamic_cast<Controllers::IDeviceOwner*>(standby.get());
        // A stand-by system that owns no devices fails the cast and ends here like a card that is
        // not the first.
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

// Works the address out in five steps and stores it in slot 0, announcing nothing itself; IP()
// compares the change count to learn whether anything else was changed on the way. Callers set
// m_computingIP first, by a guard or in the walk of IP(), so that a chain of owners that leads
// back here ends at the stored address.
void Device::CalculateIP()
{
    const auto type = Type();
    const auto local = localSystem();
    // A null text is no candidate; an empty text is one that still gets derived.
    QString candidate;

    // 1. The address the device starts from.
    if (type == DeviceTypes::LIR) {
        // This kind has a fixed address, so whatever was stored is overwritten at each
        // calculation.
        candidate = QString::fromLatin1(DeviceAddresses::LoopbackIP);
        storePrimaryAddress(candidate);
    } else if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::Display, DeviceTypes::QivIPSpeaker,
                              DeviceTypes::NetSpeaker, DeviceTypes::TEBRO, DeviceTypes::YAVIK})) {
        // These kinds keep the address they were given, even when they have an owner. The same
        // list stands in asksOwnerForIP().
        if (!m_ipAddresses.isEmpty())
            candidate = m_ipAddresses.first();
    } else if (const auto owner = OwnerDevice()) {
        // An owned device follows its owner: slot 0 is replaced by the owner's address each time.
        // When the walk in IP() leads here, the owner has been worked out already and answers at
        // once.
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
        // The list becomes the amplifier's own address followed by one per module: with two
        // modules it has exactly three entries, and module i sits in slot i + 1. Missing entries
        // are added and surplus ones cut off.
        const qsizetype modules = DanteModules().size();
        while (m_ipAddresses.size() < modules + 1)
            m_ipAddresses.append(QStringLiteral(""));
        m_ipAddresses.resize(modules + 1);
        for (qsizetype i = 0; i < modules; ++i)
            m_ipAddresses[i + 1] = danteModuleAddress(i);
        // Read again, because the padding above may just have created slot 0, after the candidate
        // was chosen in step 1.
        candidate = m_ipAddresses.first();
    } else if (type == DeviceTypes::CardAmpFrame) {
        // The right side of the assignment is evaluated first (since C++17), so whatever the
        // module lookup does to the list happens before the reference to the slot is taken.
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

// For the kinds whose address lives in a Dante module or a CobraNet slot instead of following the
// owner. IP() answers with it before any calculation, and a walk coming up from an owned device
// ends here. Nullopt sends IP() on to its usual way.
std::optional<QString> Device::addressOfItsOwn()
{
    const auto type = Type();
    // A device of this set that has no modules yet goes on to the tests below, and from there to
    // the usual calculation.
    if (DeviceTypeCatalogue::InSet(type, DeviceTypeSet::SingleDanteModule) && !DanteModules().isEmpty())
        return danteModuleAddress(0);
    if (type == DeviceTypes::AudioBridgeDante)
        return danteModuleAddress(0);
    if (type == DeviceTypes::AudioBridgeCobranetDante)
        return CobraNetIP().value_or(kEmptyIP);
    if (type == DeviceTypes::AudioBridgeCobranet)
        return LocalCobraNetIP().value_or(kEmptyIP);
    return std::nullopt;
}

// Has to agree with step 1 of CalculateIP() and with soundcardAddress(): the walk in IP() goes up
// to an owner just where the calculation would ask it. A kind changed in one place alone would
// either be walked for nothing or make the calculation climb the chain by recursion.
bool Device::asksOwnerForIP()
{
    const auto type = Type();
    if (isOneOf(type, {DeviceTypes::LIR, DeviceTypes::Display, DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker,
                       DeviceTypes::TEBRO, DeviceTypes::YAVIK}))
        return false;
    // A sound card with an address list keeps what it has. Without one, its address is counted up
    // from the owner's.
    if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1}))
        return m_ipAddresses.isEmpty();
    return true;
}

// Whatever the property, the kept address goes before the listeners run, so one that reads IP()
// from its notification gets a new calculation. Dropping it for a property that has no part in the
// address costs no more than that.
void Device::TrackPropertyChanged(bool makeDirty, const QString& propertyName)
{
    forgetKeptAddress();
    QivViewModelBase::TrackPropertyChanged(makeDirty, propertyName);
}

// Ends the kept address of this device and of the devices whose address was derived from it,
// directly or through others. ipIsKept() trusts the flag without a look at the owner, so no
// follower may be left out.
void Device::forgetKeptAddress()
{
    // The cheap way out matters, as this runs at each announcement of the device.
    if (!m_ipKept && m_ipFollowers.isEmpty())
        return;
    // Down every chain that follows this device, each device once: a chain that comes back meets
    // a device already forgotten.
    QList<Device*> pending{this};
    // A list of devices still to visit takes the place of recursion, so a long chain of owners
    // does not deepen the call stack.
    while (!pending.isEmpty()) {
        Device* device = pending.takeLast();
        device->m_ipKept = false;
        // The followers are taken out before they are visited, which also ends a ring of devices.
        // Each of them signs up again in keepAddress() when its address is next kept.
        const QList<QPointer<Device>> followers = std::exchange(device->m_ipFollowers, {});
        for (const QPointer<Device>& follower : followers) {
            // A follower that was destroyed leaves a null pointer here. One that has since been
            // given another owner is told by that one and is passed over.
            if (!follower || follower->m_ipFollowing != device)
                continue;
            follower->m_ipFollowing = nullptr;
            pending.append(follower.data());
        }
    }
}

void Device::keepAddress()
{
    // Kept only where every change the address derives from is announced by this device, by the
    // owner device it is worked out from (itself kept) or by the controller this device hears: not
    // for the kinds whose address comes from their sub-units, the controller's list, its stand-by
    // system or their group members.
    const auto local = localSystem();
    // The stored type is tested before Type() is called below: for a broadcast group, Type() could
    // walk all members just to have the kind turned away here.
    if (m_ipKept || !m_watchedController || m_watchedLocal != static_cast<const void*>(local.get())
        || m_type == DeviceTypes::BroadcastGroup)
        return;
    // Names the kinds for which CalculateIP() reads something whose changes do not reach this
    // device. A new kind with such a source belongs in this list, or its address would go stale
    // unnoticed.
    if (isOneOf(Type(), {DeviceTypes::LIR, DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::Display, DeviceTypes::QivIPSpeaker,
                          DeviceTypes::NetSpeaker, DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::PelkoAmpB,
                          DeviceTypes::BackupPelkoAmpB, DeviceTypes::CardAmpFrame, DeviceTypes::SignGroup,
                          DeviceTypes::BroadcastGroup, DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup,
                          DeviceTypes::TelephoneInterface, DeviceTypes::ExtM920, DeviceTypes::ExtBrantisZone,
                          DeviceTypes::ExtBrantisSource}))
        return;
    Device* owner = nullptr;
    if (const auto ownerDevice = OwnerDevice()) {
        owner = dynamic_cast<Device*>(ownerDevice.get());
        // An owner whose own address is not kept could change without telling this device, so
        // nothing is kept here either. That is why IP() calls this from the far end of the chain,
        // owners first.
        if (!owner || !owner->ipIsKept())
            return;
    } else if (m_ownerDeviceID == -2) {
        return;
    }
    m_ipKept = true;
    m_ipKeptWith = static_cast<const void*>(local.get());
    // m_ipFollowing tells that this device is in the owner's list already, so it is not added
    // twice. forgetKeptAddress() resets it when it empties that list.
    if (owner && m_ipFollowing != owner) {
        m_ipFollowing = owner;
        owner->m_ipFollowers.append(QPointer<Device>(this));
    }
}

bool Device::ipIsKept() const
{
    // A controller that went is not heard, whatever comes at its place.
    return m_ipKept && m_watchedController && m_ipKeptWith == static_cast<const void*>(localSystem().get());
}

// The weaker of the two ways to remember: the address holds until the change count moves, whatever
// moved it. A kept address outlives changes elsewhere but is open to fewer kinds.
bool Device::ipIsCurrent() const
{
    return m_ipWorkedOutAt == GUI::ChangeCount() && m_ipWorkedOutWith == static_cast<const void*>(localSystem().get());
}

// Answers from the cheapest source that still holds: an address of its own, then a remembered one,
// then a calculation up the chain of owners. Reading can therefore write the address lists of this
// device and its owners. For a unit inside a unit inside a frame, the frame is worked out first,
// then the middle unit, then this one, each taking over the address above it.
QString Device::IP()
{
    if (auto own = addressOfItsOwn())
        return *own;
    // A function rather than a value, because slot 0 may be written between here and the last
    // return.
    const auto stored = [this] { return m_ipAddresses.isEmpty() ? kEmptyIP : orEmptyIP(m_ipAddresses.first()); };
    // Worked out before and nothing announced a change since: working it out again would store
    // and answer the same address.
    if (m_ipSettled || ipIsCurrent() || ipIsKept())
        return stored();
    // An owner chain that comes back here (a malformed configuration) ends at the stored address.
    const ReentryGuard guard(m_computingIP);
    if (!guard.entered())
        return stored();
    // Taken before the first owner is asked. If a number is handed out or a default announced
    // during the walk, the count moves and none of the addresses found is remembered.
    const quint64 changesBefore = GUI::ChangeCount();
    // The address derives from the owner's, which may derive from its owner's: the chain is
    // walked first and its addresses worked out from the far end, each once, so that the depth of
    // the calls stays the same however long the chain. Each device of the chain is marked as its
    // search would have marked it, so that a chain that comes back meets the same stored address.
    // The walk ends at an owner whose address is current.
    QList<Device*> chain;
    // Takes the marks off the owners; this device's own mark belongs to the guard above. An owner
    // left marked or settled would go on answering with its stored address after later changes.
    const auto unmark = qScopeGuard([&chain] {
        for (Device* device : chain) {
            device->m_computingIP = false;
            device->m_ipSettled = false;
        }
    });
    // Remembered only when every owner on the way tells of its changes (an owner of another kind
    // may not) and the chain does not come back.
    bool remembered = true;
    // Kept only when the chain does not come back: the search marks made the addresses on it.
    bool comesBack = false;
    for (Device* device = this; device->asksOwnerForIP();) {
        const auto ownerDevice = device->OwnerDevice();
        auto* owner = dynamic_cast<Device*>(ownerDevice.get());
        if (ownerDevice && !owner)
            remembered = false;
        // A marked owner means that the chain comes back, to this device, to one already on the
        // chain, or to a calculation further up the call stack. The device below then takes that
        // owner's stored address as it is.
        if (owner && owner->m_computingIP) {
            remembered = false;
            comesBack = true;
        }
        // Nothing is left to work out beyond such an owner: its IP() answers at once, from a mark,
        // from something remembered or from an address of its own. The device below can ask it
        // without deepening the calls.
        if (!owner || owner->m_computingIP || owner->m_ipSettled || owner->ipIsCurrent() || owner->ipIsKept()
            || owner->addressOfItsOwn())
            break;
        owner->m_computingIP = true;
        chain.append(owner);
        device = owner;
    }
    // Backwards from the far end, so that each CalculateIP() finds its owner settled and gets the
    // new address. From the near end, each would copy what its owner had stored before.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->CalculateIP();
        (*it)->m_ipSettled = true;
    }
    CalculateIP();
    // Keeping starts after the last calculation and needs an unmoved count, since a change on the
    // way may concern an address already worked out. keepAddress() judges each owner by itself, so
    // the flag for owners of another kind is not asked here.
    if (!comesBack && GUI::ChangeCount() == changesBefore) {
        // From the far end, each after the owner it was worked out from.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            (*it)->keepAddress();
        keepAddress();
    }
    // Working the addresses out announced nothing: each stands until something does.
    if (remembered && GUI::ChangeCount() == changesBefore) {
        for (Device* device : chain) {
            device->m_ipWorkedOutAt = changesBefore;
            device->m_ipWorkedOutWith = device->localSystem().get();
        }
        m_ipWorkedOutAt = changesBefore;
        m_ipWorkedOutWith = localSystem().get();
    }
    return stored();
}

// Announces on each call, also for the address already held. Where the address is stored depends
// on the type, and has to be the place IP() reads it from.
void Device::SetIP(const QString& value)
{
    // For this set of types addressOfItsOwn() answers with module 0, so an address written to the
    // list would never be shown. Without a first module the list is the place.
    if (DeviceTypeCatalogue::InSet(Type(), DeviceTypeSet::SingleDanteModule) && !DanteModules().isEmpty() && DanteModules().at(0))
        DanteModules().at(0)->SetIpAddress(value);
    else
        storePrimaryAddress(value);
    TrackPropertyChanged(true, IPProperty);
    TrackPropertyChanged(false, DeviceStatusGlyphProperty);
}

// The layout of the result depends on the type: module 0 twice for the single-module types, one
// entry per module for an AudioBridgeDante, and CobraNet, module 0, backup CobraNet, module 1 for
// the bridge between both networks. The remaining kinds answer with their own list.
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
        // The backups are listed as a pair or not at all. One alone would take the third place and
        // could not be told from the other.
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
    // An owned device follows its owner, so its list is brought up to date first. Inside a running
    // calculation the guard is not entered and the list is answered as it stands.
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

// Takes the list as it is, with no calculation and no property announced, unlike SetIPAddresses().
void Device::StoreIPAddresses(const QStringList& value)
{
    m_ipAddresses = value;
    forgetKeptAddress();
    // Nothing was announced, so the count is moved by hand. Otherwise addresses and names
    // remembered at the old count would still pass as current.
    GUI::CountChange();
}

void Device::SetIPAddresses(const QStringList& value)
{
    m_ipAddresses = value;
    {
        // The list is completed before it is announced, so listeners see module addresses and
        // fillers in place. The inner scope gives the mark back before the announcement: a
        // listener that asks for IP() must be able to calculate.
        const ReentryGuard guard(m_computingIP);
        if (guard.entered())
            CalculateIP();
    }
    TrackPropertyChanged(true, IPAddressesProperty);
}

// These eight only name their property. Where its address sits, and whether the type has one at
// all, is settled by cobraNetSlots.
std::optional<QString> Device::LocalCobraNetIP() { return cobraNetAddress(LocalCobraNetIPProperty); }
void Device::SetLocalCobraNetIP(const std::optional<QString>& value) { setCobraNetAddress(LocalCobraNetIPProperty, value); }
std::optional<QString> Device::GlobalCobraNetIP() { return cobraNetAddress(GlobalCobraNetIPProperty); }
void Device::SetGlobalCobraNetIP(const std::optional<QString>& value) { setCobraNetAddress(GlobalCobraNetIPProperty, value); }
std::optional<QString> Device::CobraNetIP() { return cobraNetAddress(CobraNetIPProperty); }
void Device::SetCobraNetIP(const std::optional<QString>& value) { setCobraNetAddress(CobraNetIPProperty, value); }
std::optional<QString> Device::BackupCobranetIP() { return cobraNetAddress(BackupCobranetIPProperty); }
void Device::SetBackupCobranetIP(const std::optional<QString>& value) { setCobraNetAddress(BackupCobranetIPProperty, value); }

std::optional<QString> Device::cobraNetAddress(const QString& property)
{
    const auto slot = cobraNetSlot(Type(), property);
    if (!slot)
        return std::nullopt;
    // Read without padding the list: a read changes nothing (the padding would become sub-units).
    return slot->Index < m_ipAddresses.size() ? orEmptyIP(m_ipAddresses[slot->Index]) : kEmptyIP;
}

// On a type without this address the value is dropped and nothing is announced. IP is announced
// along, because for the CobraNet bridges the primary address is one of these slots.
void Device::setCobraNetAddress(const QString& property, const std::optional<QString>& value)
{
    const auto slot = cobraNetSlot(Type(), property);
    if (!slot)
        return;
    paddedSlot(slot->Size, slot->Index) = value.value_or(kEmptyIP);
    TrackPropertyChanged(true, property);
    TrackPropertyChanged(false, IPProperty);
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

// Serves both backup setters, with slot 2 for the local and slot 3 for the global address. Both
// properties are announced whichever was set, because clearing one takes the other with it.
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
    TrackPropertyChanged(true, BackupLocalCobraNetIPProperty);
    TrackPropertyChanged(false, BackupGlobalCobraNetIPProperty);
    TrackPropertyChanged(false, IPProperty);
}

void Device::SetBackupLocalCobraNetIP(const std::optional<QString>& value) { setBackupCobraNetSlot(2, value); }
void Device::SetBackupGlobalCobraNetIP(const std::optional<QString>& value) { setBackupCobraNetSlot(3, value); }

// Sound cards are the exception among the controller's own devices, as they have an address apart
// from the controller's. Of the rest, each text that parses is taken over in order, duplicates
// included.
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

// Taken from the controller at each call; the device stores no netmask. watchLocalSystem()
// announces a change of it as this device's own.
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
    // A device outside any local system counts as part of system 1.
    return local ? local->SystemNumber() : 1;
}

// A QivIPSpeaker is dynamic whatever the flag says, three further kinds follow the flag, and the
// others are static even if the flag is still set from an earlier type.
bool Device::IsDynamicIP()
{
    const auto type = Type();
    if (type == DeviceTypes::QivIPSpeaker)
        return true;
    return isOneOf(type, {DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::NetSpeaker}) && m_IsDynamicIP;
}

// With the further addresses a, b and c the text is "Also uses a ... c". A single one is named
// alone, and none gives an empty text.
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

// Gives "Virtual" for a device that has no network port of its own, nullopt for the two Dante
// bridges, and the stored address otherwise, as an empty text when none is stored.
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
    // The comparison above is with the text as it was given, the store with the normalized one.
    // The same address in another spelling is therefore stored and announced again.
    m_macAddress = DeviceAddresses::NormalizeMacAddress(value);
    TrackPropertyChanged(true, MACAddressProperty);
}

bool Device::IsValidMacAddress(const std::optional<QString>& mac, bool required)
{
    return DeviceAddresses::IsValidMacAddress(mac, required);
}

// ---- Owner relation ----

void Device::SetOwnerDeviceID(const std::optional<qint32>& value)
{
    // A device is not its own owner. An unnumbered one is compared as it is: reading ID() here would
    // number a device before it is listed, and devices made together would share one number.
    if (value == m_ownerDeviceID || (value && m_ID > 0 && *value == m_ID))
        return;
    // While the root fills its list in a batch, it refreshes every device once at the end: walking
    // them here, once per owned device read, made a load quadratic.
    const bool deferred = followUpDeferred(m_parentSystem);
    // Runs before the new ID is stored, while OwnerDevice() still answers with the old owner: its
    // zones were fitted with this device in mind.
    if (!deferred) {
        if (auto* oldOwner = dynamic_cast<Device*>(OwnerDevice().get()))
            oldOwner->InvalidateZones();
    }
    // What the change touches: this device and what it owns, and the owners above it before and
    // after. Found through the root's indexes, each device once (a ring of owners ends the walk).
    QSet<const Device*> touched;
    // Result and work list in one: the loop further down walks it by index while touch() adds to
    // it.
    QList<Device*> pending;
    const auto touchDevice = [&touched, &pending](Device* device) {
        if (device && !touched.contains(device)) {
            touched.insert(device);
            pending.append(device);
        }
    };
    const auto touch = [&touchDevice](const DevicePtr& device) { touchDevice(dynamic_cast<Device*>(device.get())); };
    // Called once the new owner ID is stored. If the caches were dropped earlier, a read in
    // between could fill them with the old relation again.
    const auto invalidateAll = [&pending] {
        while (!pending.isEmpty())
            pending.takeFirst()->InvalidateDeviceList();
    };
    // The owners met on the way up have a set of their own. A device already touched as an owned
    // one must not end the climb, as the owners above it are still to come.
    const auto touchOwners = [&touch](DevicePtr owner, QSet<const Interfaces::IDevice*>& seen) {
        for (; owner && !seen.contains(owner.get()); owner = owner->OwnerDevice()) {
            seen.insert(owner.get());
            touch(owner);
        }
    };
    QSet<const Interfaces::IDevice*> seen;
    if (!deferred) {
        // A device without a number owns nothing and is not listed yet: asking its number here
        // would give it one.
        if (m_ID > 0) {
            if (deviceById(m_ID).get() == static_cast<Interfaces::IDevice*>(this))
                touchDevice(this);
            for (const auto& owned : DeviceList())
                touch(owned);
            // The list grows while it is walked, so each level of owned devices brings in the next
            // until no new one appears. An index is used because appending can invalidate
            // iterators. This device is passed over, its own devices having been added just
            // before.
            for (qsizetype next = 0; next < pending.size(); ++next) {
                Device* device = pending.at(next);
                if (device == this || device->m_ID <= 0)
                    continue;
                for (const auto& owned : device->DeviceList())
                    touch(owned);
            }
        }
        touchOwners(OwnerDevice(), seen);
    }
    m_ownerDeviceID = value;
    TrackPropertyChanged(true, OwnerDeviceIDProperty);
    // OwnerDevice() is cached, so its announcement has to come before the lookup further down,
    // which must find the new owner.
    TrackPropertyChanged(false, OwnerDeviceProperty);
    if (deferred)
        return;
    // The old and the new chain may share owners, and the new one is climbed in full. Devices
    // already touched are still listed once.
    seen.clear();
    const DevicePtr newOwner = OwnerDevice();
    touchOwners(newOwner, seen);
    invalidateAll();
    if (auto* full = dynamic_cast<Device*>(newOwner.get()))
        full->InvalidateZones();
}

Device::DevicePtr Device::OwnerDevice()
{
    if (!m_ownerDeviceID || !m_parentSystem)
        return nullptr;
    // Cached weakly, a miss as well, until the owner ID changes.
    using Cached = std::optional<std::weak_ptr<Interfaces::IDevice>>;
    const QString key = OwnerDeviceProperty;
    // An owner destroyed since then gives null without another lookup. The entry stands until the
    // owner ID changes or InvalidateDeviceList() drops it.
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
    const QString key = DeviceListProperty;
    QList<DevicePtr> owned;
    if (HasCachedValue(key)) {
        for (const auto& weak : GetCachedValue<Cached>(key)) {
            // Held weakly, so the cache keeps no device alive; those destroyed in the meantime
            // drop out of the answer.
            if (auto device = weak.lock())
                owned.append(device);
        }
        return owned;
    }
    if (!m_parentSystem)
        return owned;
    // Numbers a device that has no number yet. Type() and SetOwnerDeviceID() therefore test m_ID
    // before they ask for this list.
    const qint32 id = ID();
    // From the root's index by owner: every group and controller asks at every load.
    const QList<DevicePtr> devices = m_parentSystem->DevicesOfOwner(id);
    Cached cached;
    for (const auto& device : devices) {
        // The index is checked against the device itself, so one that has changed its owner since
        // is not listed here.
        if (device && device->OwnerDeviceID() == id) {
            owned.append(device);
            cached.append(device);
        }
    }
    // An empty result is not remembered, so the next read looks again and finds devices that were
    // added in the meantime.
    if (!cached.isEmpty())
        SetCachedValue(key, cached);
    return owned;
}

// Drops what this device remembers about others: kept address, the verdict on its kind, fitted
// zones, owned devices and resolved references. Nothing is looked up here; each getter does so on
// its next read. A new cached device reference whose misses are remembered has to be added to the
// keys below.
void Device::InvalidateDeviceList()
{
    forgetKeptAddress();
    m_plainGroupFor.reset();
    InvalidateZones();
    InvalidateCache(DeviceListProperty);
    // Devices remembered by ID may have gone, or arrived after a miss was remembered; the IDs stay.
    for (const GUI::PropertyName& key :
         {OwnerDeviceProperty, TovekDeviceProperty, BackupPelkoDeviceProperty, MasterDeviceProperty, ExternalBrantisSourceProperty})
        InvalidateCache(key);
}

Device::DevicePtr Device::deviceById(const std::optional<qint32>& id)
{
    return id && m_parentSystem ? m_parentSystem->DeviceByID(*id) : nullptr;
}

// Asking a device for its ID can number it, so naming an unnumbered device as a reference gives it
// its number.
std::optional<qint32> Device::idOf(const DevicePtr& device) { return device ? std::optional(device->ID()) : std::nullopt; }

// ---- Identity settings ----

void Device::SetDeviceName(const std::optional<QString>& value)
{
    if (value == m_deviceName)
        return;
    m_deviceName = value;
    TrackPropertyChanged(false, DisplayStringProperty);
    TrackPropertyChanged(true, DeviceNameProperty);
}

std::optional<QString> Device::Location()
{
    if (!m_Location)
        m_Location = QString();
    return m_Location;
}

std::optional<QString> Device::Version() { return m_Version.value_or(QString()); }

std::optional<qint32> Device::AccessCode()
{
    // Other kinds hide the stored code instead of losing it, so it is back when the type is.
    if (!isOneOf(Type(), {DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker, DeviceTypes::TEBRO, DeviceTypes::YAVIK}))
        return std::nullopt;
    return m_accessCode;
}

void Device::SetAccessCode(const std::optional<qint32>& value)
{
    // No value is stored as 0, and numbers are brought into range: 40000 becomes 32767 and -5
    // becomes 0. The summary is announced only when the stored code changed.
    if (SetProperty(m_accessCode, std::clamp(value.value_or(0), 0, 32767), AccessCodeProperty))
        TrackPropertyChanged(false, ExtraInfoProperty);
}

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
    // The order comes from this list of keys, not from the dictionary. A level stored under
    // another key is left out here, though OwnedObjects() still reports it.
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
        // An IP loudspeaker's level has the steps 0 to 9 and starts at 7. The other kinds run from
        // -60 to 10 and keep the starting value that Level gives them.
        auto level = std::make_shared<Level>(owner, GetLevelName(Type(), key), 0, 9);
        level->SetCurrentValue(7);
        return level;
    }
    return std::make_shared<Level>(owner, GetLevelName(Type(), key), -60, 10);
}

QString Device::GetLevelName(std::optional<Types::DeviceTypes> type, const QString& key) { return LevelKeys::Caption(type, key); }

// ---- Child lists ----

// ---- Zones ----

namespace {

/// A 64-bit result brought back into the range of a zone number.
qint32 clampToInt(qint64 value)
{
    // Positions and IDs are calculated in 64 bits and brought back here: 1000 times 3 000 000 ends
    // at 2 147 483 647 instead of wrapping to a negative number.
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool containsIgnoringCase(const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); }

template <class Zone>
std::shared_ptr<Zone> zoneOf(const GUI::ViewModelPtr& item)
{
    return std::dynamic_pointer_cast<Zone>(item);
}

} // namespace

qint32 Device::MaxZones() { return DeviceZoneRules::MaxZones(Type()); }

// Asks the root for a free block of MaxZones() numbers from base on, stores its first number and
// returns it. Once a start is stored, or without a root, the stored value is the answer and
// nothing is searched.
std::optional<qint32> Device::startInFreeBlock(qint32 base)
{
    if (m_start || !m_parentSystem)
        return m_start;
    // 0 first: a device the search asks meanwhile sees this one's zones numbered from 0, not unset,
    // and so does not search on its own behalf.
    if (MaxZones() > 0 || !m_zones.isEmpty()) {
        SetStart(0);
        SetStart(m_parentSystem->NextZoneNumber(base, MaxZones(), this));
        return m_start;
    }
    // Without zones, the start of this device is no part of any other device's numbers or
    // address: the values kept by the change count stand (the search itself counts as ever).
    {
        const GUI::UncountedChanges uncounted;
        SetStart(0);
    }
    const qint32 start = m_parentSystem->NextZoneNumber(base, MaxZones(), this);
    const GUI::UncountedChanges uncounted;
    SetStart(start);
    return m_start;
}

// The first half of the search in Start(), for a caller that picks the number itself. It marks the
// device as choosing and answers the base and the size of the block wanted; EndStartSearch() has
// to follow with the result. Nullopt means that there is nothing to choose and no mark was set, so
// nothing has to be ended.
std::optional<std::pair<qint32, qint32>> Device::BeginStartSearch()
{
    // As reading the zones would: only a fill that reads Start, with zones to number, and only
    // the rules that search.
    if (!m_parentSystem || m_start || m_choosingStart || ReadingStoredValues() || HasCachedValue(ZonesProperty))
        return std::nullopt;
    const ZoneFill fill = DeviceZoneRules::FillOf(Type());
    if (fill == ZoneFill::Group || fill == ZoneFill::Borrowed || Total().value_or(0) < 1)
        return std::nullopt;
    const DeviceZoneInfo* info = DeviceZoneRules::Find(Type());
    if (!info)
        return std::nullopt;
    switch (info->Start) {
    case ZoneStartRule::OutputStation:
        if (IsOutputDevice() != true)
            return std::nullopt;
        [[fallthrough]];
    case ZoneStartRule::FreeBlock:
        // As startInFreeBlock: numbered from 0 while the numbers are chosen.
        m_choosingStart = true;
        SetStart(0);
        // An output station searches from 0, as in Start(); the base of the table belongs to the
        // FreeBlock rule.
        return std::pair{info->Start == ZoneStartRule::FreeBlock ? info->StartBase : 0, MaxZones()};
    case ZoneStartRule::WhileTotal:
        // Start stays unset during the search under this rule, just as in Start(), where no 0 is
        // stored beforehand either.
        m_choosingStart = true;
        return std::pair{0, MaxZones()};
    case ZoneStartRule::None:
    case ZoneStartRule::Stored:
    case ZoneStartRule::SignGroupPosition:
    case ZoneStartRule::IntercomGroupPosition:
        break;
    }
    return std::nullopt;
}

// Until this runs, Start() answers with the stored value instead of starting a search of its own.
// Storing the number announces it and has the zones fitted anew.
void Device::EndStartSearch(qint32 start)
{
    m_choosingStart = false;
    SetStart(start);
}

// Counts from 0 in list order: the second sign group has position 1. Nullopt for a device that is
// not listed, which lets Start() wait until it is.
std::optional<qint64> Device::positionAmong(std::initializer_list<Types::DeviceTypes> types)
{
    if (!m_parentSystem)
        return std::nullopt;
    const auto* self = static_cast<Interfaces::IDevice*>(this);
    // Every group asks once: the root's positions save a walk of the list per group.
    if (const auto* positions = m_parentSystem->GroupPositions()) {
        const auto found = positions->constFind(self);
        // An entry of another kind is turned away: its position was counted in a different row of
        // groups and would lead to another group's block.
        if (found == positions->constEnd() || !isOneOf(found->Type, types))
            return std::nullopt;
        return found->Position;
    }
    qint64 position = 0;
    for (const auto& device : m_parentSystem->DeviceList()) {
        // Asks Type() and not for the stored field, so a broadcast group that its members turn
        // into an intercom group is counted as one.
        if (!device || !isOneOf(device->Type(), types))
            continue;
        if (device.get() == self)
            return position;
        ++position;
    }
    return std::nullopt;
}

// A getter with a lasting effect: under the rules that search or count, the first successful read
// chooses the number of the first zone and stores it, and later reads return it. While stored
// values are read, the bare field is answered, so taking a snapshot starts no search.
std::optional<qint32> Device::Start()
{
    if (ReadingStoredValues())
        return m_start;
    const DeviceZoneInfo* info = DeviceZoneRules::Find(Type());
    if (!info)
        return std::nullopt;
    if (info->Start == ZoneStartRule::None)
        return std::nullopt;
    // An output station that was switched back hides its number but keeps it in the field, so it
    // has the same block when it is switched on again.
    if (info->Start == ZoneStartRule::Stored || m_start)
        return info->Start == ZoneStartRule::OutputStation && IsOutputDevice() != true ? std::nullopt : m_start;
    // While the number is being chosen, a device asking back sees it unset.
    const ReentryGuard guard(m_choosingStart);
    if (!guard.entered())
        return m_start;
    switch (info->Start) {
    case ZoneStartRule::SignGroupPosition:
    case ZoneStartRule::IntercomGroupPosition: {
        // A group not yet in the root's list has no position: it takes its block once it is added.
        const bool sign = info->Start == ZoneStartRule::SignGroupPosition;
        const auto position = sign ? positionAmong({DeviceTypes::SignGroup})
                                   : positionAmong({DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup});
        if (!position)
            return std::nullopt;
        // Sign groups start at 500, 1500, 2500 and intercom groups at 1000, 2000, 3000, by their
        // position. The field is written without an announcement, since this is a read and the
        // block follows from the list.
        m_start = clampToInt(sign ? 1000 * *position + 500 : 1000 * (*position + 1));
        return m_start;
    }
    case ZoneStartRule::OutputStation:
        if (IsOutputDevice() != true)
            return std::nullopt;
        return startInFreeBlock(0);
    case ZoneStartRule::WhileTotal:
        // Without zones no number is needed, so none is searched and none is taken from the
        // others.
        if (Total().value_or(0) <= 0 || !m_parentSystem)
            return m_start;
        SetStart(m_parentSystem->NextZoneNumber(0, MaxZones(), this));
        return m_start;
    case ZoneStartRule::FreeBlock:
        return startInFreeBlock(info->StartBase);
    case ZoneStartRule::None:
    case ZoneStartRule::Stored:
        break;
    }
    return m_start;
}

void Device::SetStart(const std::optional<qint32>& value)
{
    if (m_start == value)
        return;
    m_start = value;
    TrackPropertyChanged(true, StartProperty);
    TrackPropertyChanged(false, TotalProperty);
    TrackPropertyChanged(false, ExtraInfoProperty);
    // A copy of the list, since a listener told of a new number may change the zones while they
    // are walked.
    const QList<ZonePtr> zones = m_zones.items();
    for (const auto& zone : zones) {
        // A zone's number is counted from this start, so each zone has to announce its own number
        // as changed.
        if (auto* object = dynamic_cast<GUI::IQivViewModelBase*>(zone.get()))
            object->TrackPropertyChanged(true, Zone::ZoneNumberProperty);
    }
    InvalidateZones();
}

// The total of a sign group is the highest zone that a screen of a member display names, and at
// least 1.
std::optional<qint32> Device::signGroupTotal()
{
    if (m_total.value_or(0) < 1)
        SetTotal(1);
    // The member displays' screens name the zones they show; the count only grows.
    qint32 highest = 1;
    for (const auto& member : DeviceList()) {
        if (!member || member->Type() != DeviceTypes::Display)
            continue;
        auto* screens = dynamic_cast<Interfaces::IVisScreenOwner*>(member.get());
        if (!screens)
            continue;
        for (const auto& screen : screens->VisScreens()) {
            if (screen)
                highest = std::max(highest, screen->ZoneID().value_or(1));
        }
    }
    // Screens that name zones 2 and 5 give a total of 5, and a screen without a zone counts as
    // zone 1. When the screen for zone 5 goes, the total stays 5, so zones that others may refer
    // to do not vanish.
    SetTotal(std::max(highest, m_total.value_or(1)));
    return m_total;
}

std::optional<qint32> Device::Total()
{
    if (ReadingStoredValues())
        return m_total;
    const DeviceZoneInfo* info = DeviceZoneRules::Find(Type());
    if (!info)
        return std::nullopt;
    switch (info->Total) {
    case ZoneTotalRule::None:
        return std::nullopt;
    case ZoneTotalRule::Constant:
        return info->TotalValue;
    case ZoneTotalRule::OutputStation:
        return IsOutputDevice() == true ? 1 : 0;
    case ZoneTotalRule::StoredWithDefault:
        // The default is stored and announced on the first read, so it becomes part of the device
        // like an entered value.
        if (!m_total)
            SetTotal(info->TotalValue);
        return m_total;
    case ZoneTotalRule::WhileStartStored:
        // Looks at the field and not at Start(), which asks Total() under one of its rules; a read
        // of the total also must not choose a number.
        return m_start ? std::optional<qint32>(info->TotalValue) : std::nullopt;
    case ZoneTotalRule::SignGroup:
        return signGroupTotal();
    case ZoneTotalRule::DanteReceivers: {
        qint64 receivers = 0;
        for (const auto& module : m_channels->StoredDanteModules()) {
            // A negative count, as a record may hold, adds nothing. Taken as it is, it would eat
            // up the receivers of the other modules.
            if (module)
                receivers += std::max(0, module->DanteReceiverCount());
        }
        return clampToInt(receivers);
    }
    }
    return std::nullopt;
}

void Device::SetTotal(const std::optional<qint32>& value)
{
    if (m_total == value)
        return;
    m_total = value;
    // The relay zones of a logic unit share its channels with the logic inputs.
    if (Type() == DeviceTypes::BrantisLogicIo && m_actionSlots->SlotsBuilt()) {
        // Needed after the new total is stored, as the slot count is worked out from it: with 32
        // channels, going from 5 to 9 relay zones takes the logic inputs from 24 to 16. Slots that
        // were never built are left to their first use.
        m_actionSlots->ResetActionStatus();
        BuildActionSlots();
    }
    TrackPropertyChanged(false, StartProperty);
    TrackPropertyChanged(true, TotalProperty);
    TrackPropertyChanged(false, ExtraInfoProperty);
    TrackPropertyChanged(false, ZonesProperty);
    InvalidateZones();
}

// The cache entry is a mere flag that says m_zones fits the present type, start and total. While
// it stands, the list is answered as it is; after InvalidateZones() the next read fits it again.
// Fitting keeps the zone objects that still belong, so their settings survive.
QList<Device::ZonePtr> Device::Zones()
{
    if (HasCachedValue(ZonesProperty))
        return m_zones.items();
    if (DeviceZoneRules::FillOf(Type()) == ZoneFill::Borrowed) {
        const QList<ZonePtr> borrowed = borrowedZones();
        // An empty answer is not remembered, because the owner may still be getting its zones.
        if (!borrowed.isEmpty())
            SetCachedValue(ZonesProperty, true);
        return borrowed;
    }
    if (!m_filledZones)
        FillZones();
    // A fit that could not finish (no Start yet, a group without members) is tried again.
    if (m_filledZones)
        SetCachedValue(ZonesProperty, true);
    return m_zones.items();
}

// For a sub-unit that shows zones of its owner: the ones whose ID is the node ID less the owner's
// offset. With node ID 259 and offset 256 that is zone 3. The zone objects are shared, so a change
// made through the sub-unit is seen at the owner.
QList<Device::ZonePtr> Device::borrowedZones()
{
    auto* owner = dynamic_cast<Interfaces::IZoneOwner*>(OwnerDevice().get());
    if (!owner) {
        // What was borrowed from an earlier owner must not stay behind.
        ClearZones();
        return {};
    }
    const auto ownerDevice = OwnerDevice();
    const auto nodeID = NodeID();
    const auto offset = ownerDevice->NodeIDOffset();
    QList<ZonePtr> borrowed;
    // When either number is unset nothing is borrowed, and the last loop then empties the list.
    if (nodeID && offset) {
        const qint64 id = qint64(*nodeID) - *offset;
        for (const auto& zone : owner->Zones()) {
            if (zone && zone->ID() == id)
                borrowed.append(zone);
        }
    }
    auto* self = static_cast<Interfaces::IZoneOwner*>(this);
    for (const auto& zone : borrowed) {
        // Numbered from the owner's Start still, but this sub-unit is its device now.
        zone->SetOwner(self);
        if (!m_zones.contains(zone))
            AddZone(zone);
    }
    // Over a copy: removing changes the list.
    const QList<ZonePtr> held = m_zones.items();
    for (const auto& zone : held) {
        if (!borrowed.contains(zone))
            m_zones.Mutable().Remove(zone);
    }
    return m_zones.items();
}

// Fits the list to the wanted count by trimming or adding at the end, so the zones that stay keep
// their IDs and settings. m_filledZones is set last: after an early return Zones() tries again on
// its next read.
void Device::FillZones()
{
    const auto type = Type();
    const ZoneFill fill = DeviceZoneRules::FillOf(type);
    if (fill == ZoneFill::Group) {
        fillGroupZones();
        return;
    }
    qint64 count = Total().value_or(0);
    // A limit below 1 sets no limit; otherwise a larger total, as a record may hold, is cut down
    // to it.
    if (const qint32 limit = MaxZones(); limit >= 1 && count > limit)
        count = limit;
    while (!m_zones.isEmpty() && m_zones.size() > count)
        m_zones.Mutable().RemoveAt(m_zones.size() - 1);
    // Trimming comes first, so a device whose total fell to 0 is empty by now. Start() is asked
    // for its effect as well: it chooses the numbers the new zones are counted from.
    if (count < 1 || !Start())
        return;
    while (m_zones.size() < count) {
        // IDs run from 1 without gaps, so the zone at position k has ID k + 1, and a trimmed
        // zone's ID is given again when the list grows.
        auto zone = GenerateZone(qint32(m_zones.size() + 1), std::nullopt);
        // Without a zone the list would not grow and the loop would never end. The error has been
        // reported by then, and as the device still counts as filled, it is not reported again at
        // each read.
        if (!zone)
            break;
        m_zones.Mutable().Append(zone);
    }
    if (type == DeviceTypes::ExtM920) {
        // One external zone per zone, carrying its ID.
        while (m_extM920Zones.size() < m_zones.size()) {
            m_extM920Zones.Mutable().Append(std::make_shared<ExtM920Zone>(this));
        }
        while (m_extM920Zones.size() > m_zones.size())
            m_extM920Zones.Mutable().RemoveAt(m_extM920Zones.size() - 1);
        // Both lists have the same length here, so position k of one belongs to position k of the
        // other.
        for (qsizetype k = 0; k < m_extM920Zones.size(); ++k) {
            if (const auto& external = m_extM920Zones.at(k))
                external->SetID(m_zones.at(k)->ID());
        }
    }
    m_filledZones = true;
}

void Device::fillGroupZones()
{
    // Members take the zones of the group's block, offset + 1 to offset + 256; a node ID outside it
    // gives no zone.
    constexpr qint64 blockSize = 256;
    const qint64 offset = NodeIDOffset().value_or(0);
    const QList<DevicePtr> members = DeviceList();
    QList<ZonePtr> kept;
    for (const auto& member : members) {
        const auto nodeID = member ? member->NodeID() : std::nullopt;
        if (!nodeID)
            continue;
        // With offset 1024, node ID 1027 takes zone 3. Node IDs 1024 and 1281 give 0 and 257, both
        // outside the block, and so no zone.
        const qint64 id = qint64(*nodeID) - offset;
        if (id < 1 || id > blockSize)
            continue;
        // A zone that exists for this member is taken over as it is; a new one would lose its
        // settings.
        const auto existing = std::find_if(m_zones.begin(), m_zones.end(), [&](const ZonePtr& zone) { return zone && zone->ID() == id; });
        if (existing != m_zones.end()) {
            kept.append(*existing);
            continue;
        }
        if (auto zone = GenerateZone(qint32(id), member->DisplayString())) {
            m_zones.Mutable().Append(zone);
            kept.append(zone);
        }
    }
    // A group without members keeps its zones and stays unfilled, so a read made before the
    // members are there does not throw the zones away.
    if (members.isEmpty())
        return;
    const QList<ZonePtr> held = m_zones.items();
    for (const auto& zone : held) {
        if (!kept.contains(zone))
            m_zones.Mutable().Remove(zone);
    }
    m_filledZones = true;
}

Device::ZonePtr Device::GenerateZone(qint32 id, const std::optional<QString>& description)
{
    const auto type = Type();
    auto* owner = static_cast<Interfaces::IZoneOwner*>(this);
    ZonePtr zone;
    // The kind is asked per zone number, because one device can have zones of more than one kind.
    switch (DeviceZoneRules::KindOf(type, id)) {
    case ZoneKind::Audio:
        zone = std::make_shared<AudioZone>(owner, id, description);
        break;
    case ZoneKind::Display:
        zone = std::make_shared<DisplayZone>(owner, id, description);
        break;
    case ZoneKind::Relay:
        zone = std::make_shared<RelayZone>(owner, id, description);
        break;
    // AudioThenRelay describes a whole device. Should it come back for a single number, there is
    // no zone class for it, and it is reported like None.
    case ZoneKind::None:
    case ZoneKind::AudioThenRelay:
        break;
    }
    if (!zone) {
        const QString name = type ? Types::EnumNames::toName(*type) : QString();
        GUI::Messages::SendError(QStringLiteral("Unknown zone type for device type: %1.  Can't generate zone").arg(name));
    }
    return zone;
}

// Called for whatever may change which zones there are. Nothing is rebuilt here: the next read of
// Zones() does that, so several changes in a row cost one fit.
void Device::InvalidateZones()
{
    m_filledZones = false;
    TrackPropertyChanged(false, ZonesProperty);
    // A batch of the root raises the all-call group and GroupedOutputsList once when it closes.
    if (!m_parentSystem || followUpDeferred(m_parentSystem))
        return;
    // The root may have no such group yet, for instance while it is being filled.
    if (const auto group = m_parentSystem->ZoneGroupByID(ZoneGroup::AllCall))
        group->TrackPropertyChanged(true, ZoneGroup::ZoneNumbersProperty);
    if (auto* root = dynamic_cast<GUI::IQivViewModelBase*>(m_parentSystem))
        root->TrackPropertyChanged(false, IMorv::GroupedOutputsListProperty);
}

void Device::followSingleZone(const ZonePtr& zone)
{
    // Runs as the zone enters the list: an empty list is about to hold this zone alone.
    if (!m_zones.isEmpty())
        return;
    // A device with one zone is named after it.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(zone.get())) {
        // Held weakly, because the connection lives inside the zone object: a shared pointer in it
        // would keep the zone alive for good.
        const std::weak_ptr<Interfaces::IZone> watched = zone;
        connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this, watched](const QString& name) {
            // The number of zones is tested at each change and not when connecting, so the
            // description stops following once a second zone has joined.
            const auto changed = watched.lock();
            if (name == Interfaces::IZone::DescriptionProperty && changed && m_zones.size() == 1)
                SetDescription(changed->Description());
        });
    }
}

Device::ZonePtr Device::RepresentativeZone()
{
    for (const auto& zone : Zones()) {
        if (zone && zone->IsEnabled())
            return zone;
    }
    return nullptr;
}

std::shared_ptr<Interfaces::IAudioZone> Device::RepresentativeAudioZone()
{
    for (const auto& zone : Zones()) {
        if (auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone); audio && audio->IsEnabled())
            return audio;
    }
    return nullptr;
}

bool Device::matchesZoneText(Interfaces::IZone& zone, const QString& text)
{
    auto* object = dynamic_cast<GUI::IQivViewModelBase*>(&zone);
    // A name matches on a part and in either case, a number as a whole only: "12" finds zone 12
    // and one named "Hall 12", but not zone 112 by its number.
    return (object && containsIgnoringCase(object->DisplayString(), text)) || QString::number(zone.ZoneNumber()) == text;
}

Device::ListFilter Device::ZonesFilter()
{
    // The filter holds a plain pointer to this device and must not be used after the device is
    // gone. The same goes for the audio and display filters below.
    return [this](const GUI::ViewModelPtr& item) {
        const auto zone = zoneOf<Interfaces::IZone>(item);
        if (!zone)
            return false;
        // Read at each call and not when the filter is made, so one filter follows the text as it
        // is typed.
        const QString text = ZoneFilter();
        if (text.isEmpty() || matchesZoneText(*zone, text))
            return true;
        // Zones of the selected group stay in view even when the text does not match them, so
        // members of a group cannot be hidden by searching.
        const auto selected = m_parentSystem ? m_parentSystem->CurrentlySelectedZoneGroup() : nullptr;
        return selected && selected->ZoneNumbers().contains(zone->ZoneNumber());
    };
}

Device::ListFilter Device::AudioZones_Filter()
{
    return [this](const GUI::ViewModelPtr& item) {
        const auto zone = zoneOf<Interfaces::IAudioZone>(item);
        if (!zone || !zone->IsEnabled())
            return false;
        const QString text = AudioZonesFilter();
        if (text.isEmpty() || matchesZoneText(*zone, text))
            return true;
        // Audio inputs: a zone is also found by the name of the BGM channel it plays.
        const auto channel = zone->BGMChannel();
        return channel && channel->DisplayString().contains(text, Qt::CaseInsensitive);
    };
}

Device::ListFilter Device::DisplayZones_Filter()
{
    return [this](const GUI::ViewModelPtr& item) {
        const auto zone = zoneOf<Interfaces::IDisplayZone>(item);
        if (!zone || !zone->IsEnabled())
            return false;
        const QString text = DisplayZonesFilter();
        return text.isEmpty() || matchesZoneText(*zone, text);
    };
}

const Device::ListFilter& Device::AudioZoneFilter()
{
    // Asks nothing of a particular device, so one filter is made on first use and shared by all.
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) { return bool(zoneOf<Interfaces::IAudioZone>(item)); };
    return filter;
}

const Device::ListFilter& Device::RelayZonesFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) { return bool(zoneOf<Interfaces::IRelayZone>(item)); };
    return filter;
}

void Device::SetCurrentlySelectedAudioZone(const std::shared_ptr<Interfaces::IAudioZone>& value)
{
    SetViewState(m_currentlySelectedAudioZone, value, CurrentlySelectedAudioZoneProperty);
}

const GUI::ReadOnlyObservableList<Device::ExtM920ZonePtr>& Device::ExtM920Zones()
{
    // Takes away what an earlier type left behind. Adding is left to FillZones(), which pairs
    // these with the zones.
    if (Type() != DeviceTypes::ExtM920 && !m_extM920Zones.isEmpty())
        m_extM920Zones.Mutable().Clear();
    return m_extM920Zones.view();
}

// IDs 1, 2 and 7 give 8: gaps are not filled. The sum is made in 64 bits, so at the largest ID the
// answer stays there instead of wrapping.
qint32 Device::NextExtM920ZoneID()
{
    qint64 largest = 0;
    for (const auto& zone : ExtM920Zones()) {
        if (zone)
            largest = std::max<qint64>(largest, zone->ID());
    }
    return clampToInt(largest + 1);
}

GUI::RelayCommand& Device::AddExtM920ZoneCommand()
{
    if (!m_addExtM920ZoneCommand) {
        // Made on first use. The plain pointer it holds is good for as long as the command, which
        // is a member and goes with the device.
        m_addExtM920ZoneCommand = std::make_unique<GUI::RelayCommand>([this] {
            auto zone = std::make_shared<ExtM920Zone>(this);
            zone->SetDescription(QStringLiteral("New External M920 Zone"));
            AddExtM920Zone(zone);
            SetCurrentlySelectedExtM920Zone(zone);
        });
    }
    return *m_addExtM920ZoneCommand;
}

GUI::RelayCommand& Device::RemoveExtM920ZoneCommand()
{
    if (!m_removeExtM920ZoneCommand) {
        // The first function starts the removal and does not wait for it. The second keeps the
        // command disabled while nothing is selected; SetCurrentlySelectedExtM920Zone() has it
        // asked again.
        m_removeExtM920ZoneCommand = std::make_unique<GUI::RelayCommand>(
            [this] { Extensions::AsyncExtensions::Forget(RemoveSelectedExtM920ZoneAsync()); },
            [this] { return bool(m_currentlySelectedExtM920Zone); });
    }
    return *m_removeExtM920ZoneCommand;
}

void Device::SetCurrentlySelectedExtM920Zone(const ExtM920ZonePtr& value)
{
    if (!SetViewState(m_currentlySelectedExtM920Zone, value, CurrentlySelectedExtM920ZoneProperty))
        return;
    // The command exists only after it was asked for. One made later asks for the selection itself
    // and needs no notice.
    if (m_removeExtM920ZoneCommand)
        m_removeExtM920ZoneCommand->RaiseCanExecuteChanged();
}

QCoro::Task<> Device::RemoveSelectedExtM920ZoneAsync()
{
    const Tools::SelectedItemRemoval<Interfaces::IExtM920Zone> removal{
        [this] { return m_extM920Zones.items(); },
        [this](const ExtM920ZonePtr& zone) { RemoveExtM920Zone(zone); },
        [this](const ExtM920ZonePtr& zone) { SetCurrentlySelectedExtM920Zone(zone); },
        QStringLiteral("Error removing External M920 Zone"),
    };
    // The selection is read once, so the zone and the name handed on belong together even if
    // another zone is selected while the removal is under way. For a device not held by a shared
    // pointer, the locked pointer is null.
    const ExtM920ZonePtr asked = m_currentlySelectedExtM920Zone;
    return Tools::SelectedItemRemoval<Interfaces::IExtM920Zone>::RunAsync(removal, weak_from_this().lock(), asked,
                                                                          asked ? asked->DisplayString() : QString());
}

const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAmpSlot>>& Device::AmpSlots()
{
    const QString key = AmpSlotsProperty;
    // A type change can leave slots behind, so a type without slots gives back an empty list. This
    // test comes before the cache, which may still say that the slots are in place.
    if (!HasAmpSlots()) {
        if (!m_ampSlots.isEmpty())
            m_ampSlots.Mutable().Clear();
        return m_ampSlots.view();
    }
    if (HasCachedValue(key))
        return m_ampSlots.view();
    if (m_ampSlots.isEmpty()) {
        const bool cardFrame = isOneOf(Type(), {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB});
        // The card frames have six slots with low-power cards, the other types eight with two
        // channels. The defaults are made only into an empty list, so slots read from a record
        // stay.
        const qint32 count = cardFrame ? 6 : 8;
        const auto kind = cardFrame ? Types::AmpTypes::AmpCardLow : Types::AmpTypes::DualChannel;
        QList<std::shared_ptr<Interfaces::IAmpSlot>> created;
        for (qint32 number = 1; number <= count; ++number)
            created.append(std::make_shared<AmpSlot>(this, number, kind, true));
        // Holds the constructor's subscription off while the defaults go in. They are added in one
        // step, so listeners hear of one change and not of eight.
        const ReentryGuard creating(m_creatingSlots);
        m_ampSlots.Mutable().AppendRange(created);
    }
    SetCachedValue(key, true);
    return m_ampSlots.view();
}

// ---- end of zones ----

std::optional<QList<std::shared_ptr<Interfaces::IDanteModule>>> Device::BackupDanteModules()
{
    // The backup is reached in two steps: this amplifier names a switcher, and the switcher names
    // the backup amplifier. If either is unset the answer is nullopt, which is not the same as a
    // backup that has no modules.
    const auto switcher = TovekDevice();
    const auto backup = switcher ? switcher->BackupPelkoDevice() : nullptr;
    if (!backup)
        return std::nullopt;
    return backup->DanteModules().items();
}

std::shared_ptr<Interfaces::IMonitorTest> Device::MonTest()
{
    // The rules for the defaults work on the field itself. While stored values are read they are
    // left out, so a snapshot holds what was there and not what a read would make of it.
    if (!ReadingStoredValues())
        MonitorTestDefaults::Apply(*this, m_monTest);
    return m_monTest;
}

void Device::SetMonTest(const std::shared_ptr<Interfaces::IMonitorTest>& value)
{
    if (value == m_monTest)
        return;
    m_monTest = value;
    TrackPropertyChanged(true, MonTestProperty);
}

// Goes through the getters, so lists that are made on first read exist before they are reported.
// This can therefore create slots, inputs and zones, and must not be called from within one of
// these getters.
GUI::ViewModelList Device::OwnedObjects()
{
    GUI::ViewModelList owned;
    appendOwned(owned, AmpSlots());
    appendOwned(owned, AlertImagePlaylistMappings());
    appendOwned(owned, AudioFeeds());
    // The modules of the backup amplifier are reported too, although that amplifier holds them.
    if (const auto backup = BackupDanteModules())
        appendOwned(owned, *backup);
    appendOwned(owned, ButtonActions());
    appendOwned(owned, CoControllers());
    appendOwned(owned, DanteModules());
    appendOwned(owned, ExtM920Zones());
    for (const auto& entry : LevelsDictionary().entries()) {
        if (auto level = GUI::TypePointerCast<GUI::QivViewModelBase>(entry.second))
            owned.append(level);
    }
    appendOwned(owned, LogicInputs());
    appendOwned(owned, NoiseSensorGroups());
    appendOwned(owned, SIPExtensions());
    // Taken as stored, through RawTransmitters() and not Transmitters().
    appendOwned(owned, RawTransmitters());
    appendOwned(owned, Receivers());
    appendOwned(owned, VisScreens());
    appendOwned(owned, Zones());
    if (const auto test = std::dynamic_pointer_cast<GUI::QivViewModelBase>(MonTest()))
        owned.append(test);
    return owned;
}

// ---- Actions (rules in DeviceActionSlots) ----

void Device::BuildActionSlots() { m_actionSlots->BuildActionSlots(); }
const GUI::ReadOnlyObservableList<Device::ActionPtr>& Device::Actions() { return m_actionSlots->Actions(); }
void Device::AddAction(const ActionPtr& action) { m_actionSlots->AddAction(action); }
void Device::RemoveAction(const ActionPtr& action) { m_actionSlots->RemoveAction(action); }
void Device::BuildActionList() { m_actionSlots->BuildActionList(); }
void Device::BuildEffectiveActions() { m_actionSlots->BuildEffectiveActions(); }
QList<Device::ActionPtr> Device::EffectiveActions() { return m_actionSlots->EffectiveActions(); }
void Device::SetEffectiveActions(const QList<ActionPtr>& value) { m_actionSlots->SetEffectiveActions(value); }
void Device::ResetActionStatus() { m_actionSlots->ResetActionStatus(); }
bool Device::HasLogicIdAndState(qint32 logicId, Types::LogicStates state) { return m_actionSlots->HasLogicIdAndState(logicId, state); }
QString Device::ActionString() { return m_actionSlots->ActionString(); }
bool Device::HasDeviceActions() { return DeviceActionSlots::HasDeviceActions(Type()); }
bool Device::HasActionSlots() { return IsLogicDevice() || DeviceActionSlots::HasStationSlots(Type()); }
// A telephone interface is ruled out first, whatever the other two tests would say.
bool Device::HasActions() { return Type() != DeviceTypes::TelephoneInterface && (IsDigitalMicStation() || HasDeviceActions()); }
bool Device::LogicSlotSupervised(qint32 slot) { return DeviceActionSlots::LogicSlotSupervised(Type(), slot); }
// No device is handed over here or in the setter below: the switch is one for all devices.
bool Device::RefreshActionList() { return DeviceActionSlots::RefreshActionList(); }
void Device::SetRefreshActionList(bool value) { DeviceActionSlots::SetRefreshActionList(value); }

// Fixed to false for an AudioIoRelay and true for the two logic kinds until something else is set.
// Nullopt says that the type has no such setting.
std::optional<bool> Device::PullUpResistor()
{
    const auto type = Type();
    if (type == DeviceTypes::AudioIoRelay)
        return false;
    if (!isOneOf(type, {DeviceTypes::BrantisLogicIo, DeviceTypes::BrantisNoiseLogicRelay}))
        return std::nullopt;
    if (!m_PullUpResistor)
        m_PullUpResistor = true;
    return m_PullUpResistor;
}

std::optional<qint32> Device::PollRate()
{
    if (Type() != DeviceTypes::LIR)
        return std::nullopt;
    // The default is written to the field on the first read, without an announcement.
    if (!m_PollRate)
        m_PollRate = 30;
    return m_PollRate;
}

namespace {

Device::ListFilter palloFilter(Device& device, const std::array<qint32, 4>& codes)
{
    const qint32 id = device.ID();
    // The ID is copied into the filter, but the codes are held by reference, so the array has to
    // outlive the filter. A filter made before the device changes its ID goes on comparing with
    // the old one.
    return [id, &codes](const GUI::ViewModelPtr& candidate) {
        const auto* action = dynamic_cast<const MorvAction*>(candidate.get());
        if (!action)
            return false;
        // The getters of the action are not const, which is what the casts are for; nothing is
        // changed through them on purpose.
        const auto owner = const_cast<MorvAction*>(action)->DeviceID();
        const qint32 code = const_cast<MorvAction*>(action)->EntryCode().value_or(0);
        return owner == id && std::find(codes.begin(), codes.end(), code) != codes.end();
    };
}

} // namespace

Device::ListFilter Device::Pallo1ActionsFilter() { return palloFilter(*this, Pallo1EntryCodes); }
Device::ListFilter Device::Pallo2ActionsFilter() { return palloFilter(*this, Pallo2EntryCodes); }
Device::ListFilter Device::Pallo3ActionsFilter() { return palloFilter(*this, Pallo3EntryCodes); }

const Device::ListFilter& Device::FilteredSupervisedLogicInputsFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& candidate) {
        auto* input = dynamic_cast<LogicInput*>(candidate.get());
        // Tests that supervision has a value at all, not that it is switched on: inputs that can
        // be supervised but are not also pass.
        return input && input->IsSupervised().has_value();
    };
    return filter;
}

const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ILogicInput>>& Device::LogicInputs()
{
    // A logic device has one input per logic slot, numbered from 1.
    auto& inputs = m_logicInputs.Mutable();
    if (!IsLogicDevice()) {
        if (!inputs.isEmpty())
            inputs.Clear();
        return m_logicInputs.view();
    }
    // An unset or negative count is taken as zero, and the trimming at the end then empties the
    // list.
    const qint32 count = std::max(0, LogicInputSlotCount().value_or(0));
    const auto type = Type();
    for (qint32 id = 1; id <= count; ++id) {
        const bool present = std::any_of(inputs.begin(), inputs.end(), [id](const auto& input) {
            const auto* logic = dynamic_cast<const LogicInput*>(input.get());
            return logic && logic->ID() == id;
        });
        if (present)
            continue;
        auto input = std::make_shared<LogicInput>(this, DeviceActionSlots::LogicSlotSupervised(type, id));
        input->SetID(id);
        // Inputs that exist are kept with their settings and gaps are filled in place: with inputs
        // 1 and 3 held and a count of 3, input 2 goes in at index 1. The limit to the size covers
        // a list that is still shorter than that.
        inputs.Insert(std::min<qsizetype>(id - 1, inputs.size()), input);
    }
    // Comes after the filling, when the wanted inputs stand in front, so the ones taken off the
    // end are those beyond the count.
    while (inputs.size() > count)
        inputs.RemoveAt(inputs.size() - 1);
    return m_logicInputs.view();
}

const Device::View<Interfaces::IIntercomButtonAction>& Device::ButtonActions()
{
    // An intercom group starts with four button actions.
    if (isOneOf(Type(), {DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup}) && m_buttonActions.isEmpty()) {
        // Collected first and added in one step, so listeners hear of one change. An empty list is
        // the sign that the defaults are due, so a group whose buttons were all taken away gets
        // them again.
        QList<std::shared_ptr<Interfaces::IIntercomButtonAction>> buttons;
        for (qint32 number = 1; number <= 4; ++number)
            buttons.append(std::make_shared<IntercomButtonAction>(this, number));
        m_buttonActions.Mutable().AppendRange(buttons);
    }
    return m_buttonActions.view();
}

// ---- Numbering (rules in DeviceNumbering) ----

std::optional<qint32> Device::FrameNumber() { return m_numbering->FrameNumber(); }
void Device::SetFrameNumber(const std::optional<qint32>& value) { m_numbering->SetFrameNumber(value); }
std::optional<qint32> Device::StoredFrameNumber() const { return m_numbering->StoredFrameNumber(); }
std::optional<qint32> Device::NodeIDOffset() { return m_numbering->NodeIDOffset(); }
std::optional<qint32> Device::NextNodeIDOffset() { return m_numbering->NextNodeIDOffset(); }
std::optional<qint32> Device::NodeID() { return m_numbering->NodeID(); }
void Device::SetNodeID(const std::optional<qint32>& value) { m_numbering->SetNodeID(value); }
std::optional<qint32> Device::NextNodeID() { return m_numbering->NextNodeID(); }
std::optional<quint16> Device::DeviceHandle() { return m_numbering->DeviceHandle(); }
std::optional<qint32> Device::GetMicNumber(qint32 index) { return m_numbering->GetMicNumber(index); }
bool Device::HasMicNumber(qint32 number) { return m_numbering->HasMicNumber(number); }

// A microphone number belongs to one input of the device: giving input 3 the number 12 takes it
// away from the input that had it. An index outside the inputs throws. The properties are
// announced in each case, even when the number stays the same.
void Device::SetMicNumber(qint32 index, const std::optional<qint32>& value)
{
    if (index < 1 || index > qint32(m_micNumbers.size()))
        throw std::out_of_range("index: a mic number belongs to input 1 to 32, not " + std::to_string(index));
    auto& slot = m_micNumbers[std::size_t(index - 1)];
    if (slot != value) {
        slot = value;
        // "No number" is nothing to fight over, so clearing an input leaves the others alone;
        // several may be without one.
        if (value) {
            for (std::size_t i = 0; i < m_micNumbers.size(); ++i) {
                if (i != std::size_t(index - 1) && m_micNumbers[i] == value)
                    m_micNumbers[i].reset();
            }
            numberingMicNumberChanged(index);
        }
    }
    TrackPropertyChanged(false, DisplayStringProperty);
    TrackPropertyChanged(true, MicNumberProperty);
    TrackPropertyChanged(false, MicDescriptionProperty);
    TrackPropertyChanged(false, ExtraInfoProperty);
    if (m_parentSystem)
        m_parentSystem->InvalidateInputs();
}

QString Device::MicDescription()
{
    using Strings = Types::ApplicationStrings;
    // For the two Dusko kinds the caption depends on whether the device is a background-music
    // source, so setIsBGMSource() announces this description as well.
    if (isOneOf(Type(), {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}))
        return NumberingSeesBgmSource() ? Strings::LogicInputMicNumberC() : Strings::LogicMicNumber1C();
    if (IsLogicDevice() && !IsDigitalMicStation())
        return Strings::LogicInputMicNumberC();
    return Strings::MicNumberC();
}

// The audio inputs (their feeds and background-music roles) answer these; until a device has
// them, it is no background-music source and its inputs are plain inputs.
bool Device::NumberingSeesBgmSource() { return IsBGMSource().value_or(false); }
std::optional<qint32> Device::NumberingAnalogInputs() { return NumberOfAnalogIns(); }

namespace {

/// The device's analog input with `index`; none when the device has no such input.
std::shared_ptr<Interfaces::IAudioSource> analogInput(Device& device, qint32 index)
{
    // The index alone is not enough, as a feed of another sort may carry the same one; the flag
    // makes sure that it is an analog input.
    for (const auto& feed : device.AudioFeeds())
        if (feed && feed->DeviceIndex() == index && feed->FeedType().testFlag(Types::AudioFeedType::AnalogIn))
            return feed;
    return nullptr;
}

} // namespace

bool Device::NumberingInputIsBgm(qint32 index)
{
    const auto input = analogInput(*this, index);
    return input && input->FeedType().testFlag(Types::AudioFeedType::BGM);
}

void Device::numberingMicNumberChanged(qint32 index)
{
    // The number is stored in the device but shown by the input as its own property, so the input
    // has to announce it. A device without such an input has nobody to tell.
    if (const auto input = analogInput(*this, index))
        input->TrackPropertyChanged(true, Interfaces::IAudioSource::MicNumberProperty);
}

// ---- Amplifier slots and external Brantis sources ----

std::optional<bool> Device::OptionalBackupAmpInstalled()
{
    if (!HasAmpSlots())
        return std::nullopt;
    // Unset becomes false on the first read and is stored that way, without an announcement.
    if (!m_backupAmpInstalled)
        m_backupAmpInstalled = false;
    return m_backupAmpInstalled;
}

void Device::SetBackupAmpInstalled(const std::optional<bool>& value)
{
    if (!SetProperty(m_backupAmpInstalled, value, BackupAmpInstalledProperty))
        return;
    // A slot's backup follows the frame's backup amplifier.
    for (const auto& slot : AmpSlots()) {
        if (!slot)
            continue;
        slot->TrackPropertyChanged(true, Interfaces::IAmpSlot::BackupEnabledProperty);
        slot->TrackPropertyChanged(true, AmpSlot::CanBeBackedUpProperty);
    }
}

std::optional<qint32> Device::SubUnit()
{
    if (!isOneOf(Type(), {DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisTransitFrame, DeviceTypes::BrantisAmpFrameMonPointsA,
                          DeviceTypes::BrantisZoneOutput})
        && !IsBrantisBridgeDevice())
        return std::nullopt;
    // Sub-units count from 1, so an unset one becomes 1. The bridge kinds are tested by
    // capability, the others by name.
    if (!m_subUnit)
        m_subUnit = 1;
    return m_subUnit;
}

void Device::SetSubUnit(const std::optional<qint32>& value)
{
    if (m_subUnit == value)
        return;
    m_subUnit = value;
    TrackPropertyChanged(false, FrameNumberProperty);
    TrackPropertyChanged(false, DeviceHandleProperty);
    TrackPropertyChanged(true, SubUnitProperty);
}

// Offers an external zone the sources that share its master device; two devices without a master
// count as equal here. The held list is adjusted and not rebuilt, so entries that stay keep their
// place and a view bound to it sees the differences alone.
const GUI::ReadOnlyObservableList<std::weak_ptr<Interfaces::IDevice>>& Device::PotentialBrantisSources()
{
    QList<DevicePtr> candidates;
    if (Type() == DeviceTypes::ExtBrantisZone && m_parentSystem) {
        const auto master = MasterDeviceID();
        for (const auto& device : m_parentSystem->DeviceList()) {
            if (device && device.get() != this && device->Type() == DeviceTypes::ExtBrantisSource && device->MasterDeviceID() == master)
                candidates.append(device);
        }
    }
    auto& held = m_potentialExternalBrantisSources;
    // Runs backwards, so that taking one out does not shift the entries still to be looked at.
    // Pointers to destroyed devices go here as well.
    for (qsizetype i = held.size() - 1; i >= 0; --i) {
        const auto device = held.at(i).lock();
        if (!device || !candidates.contains(device))
            held.RemoveAt(i);
    }
    for (const auto& candidate : candidates) {
        const bool listed = std::any_of(held.begin(), held.end(), [&](const auto& weak) { return weak.lock() == candidate; });
        if (!listed)
            held.Append(candidate);
    }
    return m_potentialExternalBrantisSourcesView;
}

std::optional<qint32> Device::ExternalSourceID()
{
    if (Type() != DeviceTypes::ExtBrantisZone)
        return std::nullopt;
    if (!m_ExternalSourceID)
        m_ExternalSourceID = 0;
    return m_ExternalSourceID;
}

Device::DevicePtr Device::ExternalBrantisSource()
{
    const auto id = ExternalSourceID();
    if (!id)
        return nullptr;
    const QString key = ExternalBrantisSourceProperty;
    if (HasCachedValue(key))
        return GetCachedValue<std::weak_ptr<Interfaces::IDevice>>(key).lock();
    DevicePtr found = deviceById(id);
    // Held weakly: devices name each other. A miss is remembered as well.
    SetCachedValue(key, std::weak_ptr<Interfaces::IDevice>(found));
    return found;
}

void Device::SetExternalBrantisSource(const DevicePtr& value) { SetExternalSourceID(value ? std::optional<qint32>(value->ID()) : std::nullopt); }

std::optional<Types::QUELMChannelNumber> Device::InputOutputChannel()
{
    if (!isOneOf(Type(), {DeviceTypes::ExtBrantisZone, DeviceTypes::ExtBrantisSource}))
        return std::nullopt;
    return m_InputOutputChannel;
}

// ---- References and settings ----

namespace {

/// How a resolved reference is remembered.
enum class ReferenceCache : quint8 {
    /// Looked up on every read.
    None,
    /// Found or not, until the root's device list changes.
    UntilDeviceListChanges,
    /// A target found is checked against its list before it is answered; a miss is looked up again.
    CheckedAgainstList,
};

// Which types carry a reference is part of its declaration (Device.h).
struct ReferenceRow {
    const char* Id;
    /// The root list the ID is looked up in (for readers of the table).
    const char* List;
    ReferenceCache Cache;
    /// Announced after the ID itself, in this order.
    std::array<const char*, 4> Announces;
};

// setReferenceID() takes the names to announce from here; places left empty are null and skipped.
// SetTovekDeviceID() and SetBackupPelkoDeviceID() do not go through it and announce in an order of
// their own, so a change to their rows has to be made there too.
const ReferenceRow referenceRows[] = {
    {Device::TovekDeviceIDProperty.Latin1(), "DeviceList", ReferenceCache::UntilDeviceListChanges,
     {Device::ExtraInfoProperty.Latin1(), Device::TovekDeviceProperty.Latin1()}},
    {Device::BackupPelkoDeviceIDProperty.Latin1(), "DeviceList", ReferenceCache::UntilDeviceListChanges,
     {Device::BackupPelkoDeviceProperty.Latin1(), Device::ExtraInfoProperty.Latin1()}},
    {Device::MasterDeviceIDProperty.Latin1(), "DeviceList", ReferenceCache::UntilDeviceListChanges,
     {Device::PotentialBrantisSourcesProperty.Latin1(), Device::MasterDeviceProperty.Latin1()}},
    {Device::UserGroupIDProperty.Latin1(), "GroupList", ReferenceCache::CheckedAgainstList, {Device::UserGroupProperty.Latin1()}},
    {Device::MicLocal1IDProperty.Latin1(), "ZoneGroups", ReferenceCache::CheckedAgainstList, {Device::MicLocal1Property.Latin1()}},
    {Device::MicLocal2IDProperty.Latin1(), "ZoneGroups", ReferenceCache::CheckedAgainstList, {Device::MicLocal2Property.Latin1()}},
    {Device::MicLocal3IDProperty.Latin1(), "ZoneGroups", ReferenceCache::CheckedAgainstList, {Device::MicLocal3Property.Latin1()}},
    {Device::MicLocal4IDProperty.Latin1(), "ZoneGroups", ReferenceCache::CheckedAgainstList, {Device::MicLocal4Property.Latin1()}},
    {Device::IntercomToneIDProperty.Latin1(), "Chimes", ReferenceCache::None, {Device::IntercomToneProperty.Latin1()}},
    {Device::IntercomChimeIDProperty.Latin1(), "Chimes", ReferenceCache::None, {Device::IntercomChimeProperty.Latin1()}},
    {Device::IntercomAnnouncementClassIDProperty.Latin1(), "AnnouncementClasses", ReferenceCache::None,
     {Device::IntercomAnnouncementClassProperty.Latin1()}},
    {Device::IntercomRequestAcknowledgementToneIDProperty.Latin1(), "Chimes", ReferenceCache::None,
     {Device::IntercomRequestAcknowledgementToneProperty.Latin1()}},
    {Device::IntercomRequestPromptIDProperty.Latin1(), "TelephonePrompts", ReferenceCache::CheckedAgainstList,
     {Device::IntercomRequestPromptProperty.Latin1()}},
    {Device::MicTemplateIDProperty.Latin1(), "MicTemplatesM33, TouchMicTemplates", ReferenceCache::CheckedAgainstList,
     {Device::ExtraInfoProperty.Latin1(), Device::ButtonTemplateProperty.Latin1(), Device::TouchMicTemplateProperty.Latin1()}},
    {Device::DefaultPlaylistIdProperty.Latin1(), "AvailablePlaylists", ReferenceCache::None,
     {Device::DefaultPlaylistProperty.Latin1(), Device::DefaultSignTextProperty.Latin1(),
      Device::DefaultDirectionProperty.Latin1(), Device::DefaultVisualDirectionProperty.Latin1()}},
};

const ReferenceRow* referenceRow(const char* id)
{
    for (const auto& row : referenceRows) {
        // Compares the texts and not the pointers, so a name from elsewhere with the same letters
        // finds its row.
        if (qstrcmp(row.Id, id) == 0)
            return &row;
    }
    return nullptr;
}

// An initializer list just points at its elements. At namespace scope these live as long as the
// list itself, so it can be kept and passed around.
const std::initializer_list<DeviceTypes> intercomGroups{DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup};
const std::initializer_list<DeviceTypes> touchStations{DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                                                       DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};

template <class Items>
auto findByID(const Items& items, const std::optional<qint32>& id)
{
    return Helpers::ListExtensions::FindByID(items, id);
}

/// A cached target still in `list` under `id`, else the target found there now; only a found one is
/// remembered, so a target that arrives later is seen at once.
template <class T>
std::shared_ptr<T> checkedReference(GUI::QivViewModelBase& owner, const QString& key, const GUI::ReadOnlyObservableList<std::shared_ptr<T>>& list,
                                    const std::optional<qint32>& id)
{
    if (!id)
        return nullptr;
    using Cached = std::weak_ptr<T>;
    if (owner.HasCachedValue(key)) {
        // The cached target counts only while it is alive, still in the list and still under the
        // wanted ID. An item can be removed, or the stored ID changed, without this cache hearing
        // of it.
        if (auto cached = owner.GetCachedValue<Cached>(key).lock(); cached && list.contains(cached) && cached->ID() == *id)
            return cached;
        // Dropped before the new search, so that a search without a result leaves no outdated
        // entry behind.
        owner.InvalidateCache(key);
    }
    auto found = findByID(list, id);
    if (found)
        owner.SetCachedValue(key, Cached(found));
    return found;
}

// Goes through UCS-4 because the diagonal arrows lie above U+FFFF: they take two UTF-16 units, and
// a single QChar cannot hold them.
QString glyphText(char32_t glyph) { return QString::fromUcs4(&glyph, 1); }

} // namespace

// The order here is the order in which PotentialDirections() offers the arrows. The keys are what
// gets stored; the glyphs are for display.
const std::array<Device::Direction, 8>& Device::Directions()
{
    static constexpr std::array<Direction, 8> directions{{
        {"N", U'\u2191'},
        {"S", U'\u2193'},
        {"E", U'\u2192'},
        {"W", U'\u2190'},
        {"NE", U'\U0001F855'},
        {"NW", U'\U0001F854'},
        {"SE", U'\U0001F856'},
        {"SW", U'\U0001F857'},
    }};
    return directions;
}

// The common setter for references stored as plain IDs. It stores the ID, announces it as a change
// that marks the device dirty, and then the values that follow from it as ones that do not. A
// property without a row in the table announces itself alone.
void Device::setReferenceID(std::optional<qint32>& field, const std::optional<qint32>& value, const char* property)
{
    if (field == value)
        return;
    field = value;
    TrackPropertyChanged(true, QString::fromLatin1(property));
    if (const auto* row = referenceRow(property)) {
        for (const char* name : row->Announces) {
            if (name)
                TrackPropertyChanged(false, QString::fromLatin1(name));
        }
    }
}

// A miss is remembered like a hit, so an ID that leads nowhere is looked up once. The key has to
// be one that InvalidateDeviceList() drops, or a device added later would never be found.
Device::DevicePtr Device::cachedDevice(const QString& key, const std::optional<qint32>& id)
{
    if (!id)
        return nullptr;
    using Cached = std::optional<std::weak_ptr<Interfaces::IDevice>>;
    if (HasCachedValue(key))
        return GetCachedValue<Cached>(key).value_or(std::weak_ptr<Interfaces::IDevice>()).lock();
    DevicePtr found = deviceById(id);
    SetCachedValue(key, Cached(std::weak_ptr<Interfaces::IDevice>(found)));
    return found;
}

// A flag left over from another type has no effect on a type that cannot be disabled, but stays
// stored.
bool Device::Disabled() { return CanBeDisabled() && m_Disabled; }

Device::DevicePtr Device::MasterDevice() { return cachedDevice(MasterDeviceProperty, MasterDeviceID()); }
void Device::SetMasterDevice(const DevicePtr& value) { SetMasterDeviceID(idOf(value)); }

// On a type that carries no switcher the ID is hidden, not erased. While stored values are read
// the bare field is answered, so a snapshot loses nothing.
std::optional<qint32> Device::TovekDeviceID()
{
    return ReadingStoredValues() || carries(Carrier::PelkoAmps) ? m_tovekDeviceID : std::nullopt;
}

// A switcher serves one amplifier: choosing it here takes it away from the other devices that name
// it.
void Device::SetTovekDeviceID(const std::optional<qint32>& value)
{
    if (m_tovekDeviceID == value)
        return;
    m_tovekDeviceID = value;
    // Asked through the getter, which is empty on a type that carries no switcher. An ID stored
    // there has no effect and must not take the switcher away from an amplifier that uses it.
    const auto mine = TovekDeviceID();
    if (value && mine && m_parentSystem) {
        const qint32 id = ID();
        // Copied first, as the announcements of the other devices may reach code that changes the
        // root's list.
        const QList<DevicePtr> devices = m_parentSystem->DeviceList().items();
        for (const auto& device : devices) {
            // The other device gets an empty value, which skips this loop in its own call, so two
            // amplifiers cannot go on clearing each other.
            if (device && device->ID() != id && device->TovekDeviceID() == mine)
                device->SetTovekDeviceID(std::nullopt);
        }
    }
    TrackPropertyChanged(true, TovekDeviceIDProperty);
    TrackPropertyChanged(false, ExtraInfoProperty);
    TrackPropertyChanged(false, TovekDeviceProperty);
}

Device::DevicePtr Device::TovekDevice() { return cachedDevice(TovekDeviceProperty, TovekDeviceID()); }
void Device::SetTovekDevice(const DevicePtr& value) { SetTovekDeviceID(idOf(value)); }

std::optional<qint32> Device::BackupPelkoDeviceID()
{
    return ReadingStoredValues() || carries(Carrier::TovekSwitcher) ? m_backupPelkoDeviceID : std::nullopt;
}

void Device::SetBackupPelkoDeviceID(const std::optional<qint32>& value)
{
    if (m_backupPelkoDeviceID == value)
        return;
    m_backupPelkoDeviceID = value;
    // The resolved amplifier and the summary first, the ID itself last.
    TrackPropertyChanged(false, BackupPelkoDeviceProperty);
    TrackPropertyChanged(false, ExtraInfoProperty);
    TrackPropertyChanged(true, BackupPelkoDeviceIDProperty);
}

Device::DevicePtr Device::BackupPelkoDevice() { return cachedDevice(BackupPelkoDeviceProperty, BackupPelkoDeviceID()); }
void Device::SetBackupPelkoDevice(const DevicePtr& value) { SetBackupPelkoDeviceID(idOf(value)); }

std::optional<QString> Device::TovekIPAddress()
{
    const auto switcher = TovekDevice();
    return switcher ? std::optional<QString>(switcher->IP()) : std::nullopt;
}

std::optional<QString> Device::BackupPelkoIPAddress()
{
    const auto switcher = TovekDevice();
    const auto backup = switcher ? switcher->BackupPelkoDevice() : nullptr;
    return backup ? std::optional<QString>(backup->IP()) : std::nullopt;
}

Device::UserGroupPtr Device::UserGroup()
{
    return m_parentSystem ? checkedReference(*this, UserGroupProperty, m_parentSystem->GroupList(), UserGroupID()) : nullptr;
}

void Device::SetUserGroup(const UserGroupPtr& value) { SetUserGroupID(value ? std::optional(value->ID()) : std::nullopt); }

// The index counts from 0 while the property names count from 1: index 0 is MicLocal1ID. An index
// out of range and a type without these groups both read as nullopt.
std::optional<qint32> Device::micLocalID(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_micLocalIDs.size()) || !(ReadingStoredValues() || carries(Carrier::DigitalMicStations)))
        return std::nullopt;
    return m_micLocalIDs[std::size_t(index)];
}

void Device::setMicLocalID(qsizetype index, const std::optional<qint32>& value)
{
    static const char* const names[] = {MicLocal1IDProperty.Latin1(), MicLocal2IDProperty.Latin1(), MicLocal3IDProperty.Latin1(),
                                        MicLocal4IDProperty.Latin1()};
    // An index out of range is ignored without an announcement. The test also protects names,
    // which has one entry per ID.
    if (index >= 0 && index < qsizetype(m_micLocalIDs.size()))
        setReferenceID(m_micLocalIDs[std::size_t(index)], value, names[index]);
}

Device::ZoneGroupPtr Device::MicLocal(qsizetype index)
{
    if (!m_parentSystem || index < 0 || index >= qsizetype(m_micLocalIDs.size()))
        return nullptr;
    return checkedReference(*this, QStringLiteral("MicLocal%1").arg(index + 1), m_parentSystem->ZoneGroups(), micLocalID(index));
}

void Device::SetMicLocal(qsizetype index, const ZoneGroupPtr& value) { setMicLocalID(index, value ? std::optional(value->ID()) : std::nullopt); }

Device::TakePtr Device::IntercomTone() { return m_parentSystem ? findByID(m_parentSystem->Chimes(), IntercomToneID()) : nullptr; }
void Device::SetIntercomTone(const TakePtr& value) { SetIntercomToneID(value ? std::optional(value->ID()) : std::nullopt); }

Device::TakePtr Device::IntercomChime() { return m_parentSystem ? findByID(m_parentSystem->Chimes(), IntercomChimeID()) : nullptr; }
void Device::SetIntercomChime(const TakePtr& value) { SetIntercomChimeID(value ? std::optional(value->ID()) : std::nullopt); }

Device::DevicePtr Device::intercomGroupOwner()
{
    // A group inside a group takes the outer one's settings: the last intercom group up the chain
    // of owners, which ends where it would come back.
    QSet<const Interfaces::IDevice*> visited{static_cast<const Interfaces::IDevice*>(this)};
    DevicePtr group;
    // Climbs as long as the owner is an intercom group and remembers the last one. For a
    // loudspeaker in group B that lies in group A the answer is A; if B lies in something that is
    // no intercom group, it is B.
    for (DevicePtr owner = OwnerDevice(); owner && !visited.contains(owner.get()) && isOneOf(owner->Type(), intercomGroups);) {
        visited.insert(owner.get());
        group = owner;
        // An owner of another implementation cannot be followed further through this class, so it
        // is taken as the outermost group.
        auto* full = dynamic_cast<Device*>(owner.get());
        if (!full)
            break;
        owner = full->OwnerDevice();
    }
    return group;
}

// Inside an intercom group the group's value counts and the device's own is ignored, though it
// stays stored. Without one, just a device that is an intercom group itself has an announcement
// class.
std::optional<qint32> Device::IntercomAnnouncementClassID()
{
    if (ReadingStoredValues())
        return m_IntercomAnnouncementClassID;
    if (const auto group = intercomGroupOwner()) {
        // The group's own value: asking the group would walk its owners again.
        if (auto* full = dynamic_cast<Device*>(group.get()))
            return full->m_IntercomAnnouncementClassID;
        return group->IntercomAnnouncementClassID();
    }
    return isOneOf(Type(), intercomGroups) ? m_IntercomAnnouncementClassID : std::nullopt;
}

Device::AnnouncementClassPtr Device::IntercomAnnouncementClass()
{
    return m_parentSystem ? findByID(m_parentSystem->AnnouncementClasses(), IntercomAnnouncementClassID()) : nullptr;
}

void Device::SetIntercomAnnouncementClass(const AnnouncementClassPtr& value)
{
    SetIntercomAnnouncementClassID(value ? std::optional(value->ID()) : std::nullopt);
}

std::optional<qint32> Device::IntercomRequestAcknowledgementToneID()
{
    if (ReadingStoredValues())
        return m_IntercomRequestAcknowledgementToneID;
    if (const auto group = intercomGroupOwner()) {
        if (auto* full = dynamic_cast<Device*>(group.get()))
            return full->m_IntercomRequestAcknowledgementToneID;
        return group->IntercomRequestAcknowledgementToneID();
    }
    // Outside a group the stored value is answered whatever the type, unlike for the announcement
    // class.
    return m_IntercomRequestAcknowledgementToneID;
}

Device::TakePtr Device::IntercomRequestAcknowledgementTone()
{
    return m_parentSystem ? findByID(m_parentSystem->Chimes(), IntercomRequestAcknowledgementToneID()) : nullptr;
}

void Device::SetIntercomRequestAcknowledgementTone(const TakePtr& value)
{
    SetIntercomRequestAcknowledgementToneID(value ? std::optional(value->ID()) : std::nullopt);
}

Device::TakePtr Device::IntercomRequestPrompt()
{
    return m_parentSystem ? checkedReference(*this, IntercomRequestPromptProperty, m_parentSystem->TelephonePrompts(),
                                             IntercomRequestPromptID())
                          : nullptr;
}

void Device::SetIntercomRequestPrompt(const TakePtr& value) { SetIntercomRequestPromptID(value ? std::optional(value->ID()) : std::nullopt); }

std::shared_ptr<MicTemplates::IMicM33Template> Device::ButtonTemplate()
{
    if (!m_parentSystem || Type() != DeviceTypes::StationM33)
        return nullptr;
    // One ID field serves both kinds of template, and the type decides which list it is looked up
    // in. The two getters use cache keys of their own, so one never answers with the other's
    // template.
    return checkedReference(*this, ButtonTemplateProperty, m_parentSystem->MicTemplatesM33(), m_MicTemplateID);
}

void Device::SetButtonTemplate(const std::shared_ptr<MicTemplates::IMicM33Template>& value)
{
    SetMicTemplateID(value ? std::optional(value->ID()) : std::nullopt);
}

std::shared_ptr<MicTemplates::ITouchMicTemplate> Device::TouchMicTemplate()
{
    if (!m_parentSystem || !isOneOf(Type(), touchStations))
        return nullptr;
    return checkedReference(*this, TouchMicTemplateProperty, m_parentSystem->TouchMicTemplates(), m_MicTemplateID);
}

void Device::SetTouchMicTemplate(const std::shared_ptr<MicTemplates::ITouchMicTemplate>& value)
{
    SetMicTemplateID(value ? std::optional(value->ID()) : std::nullopt);
}

std::optional<bool> Device::NonQivDdc()
{
    if (ReadingStoredValues())
        return m_NonQivDdc;
    if (!carries(Carrier::SignGroup))
        return std::nullopt;
    // Unset reads as false on a sign group, but the field stays unset.
    return m_NonQivDdc.value_or(false);
}

std::optional<Types::ExternalPointsConfiguration> Device::ExternalPointsConfiguration()
{
    const auto type = Type();
    if (type == DeviceTypes::BrantisAmpFrameMonPointsA)
        return Types::ExternalPointsConfiguration::MonPointsA;
    if (isOneOf(type, {DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisTransitFrame}))
        return Types::ExternalPointsConfiguration::None;
    return std::nullopt;
}


std::optional<GlimsyPlaylist> Device::DefaultPlaylist()
{
    // A plain value, so nothing is remembered: the list is short and the playlist may arrive later.
    const auto id = DefaultPlaylistId();
    if (!id)
        return std::nullopt;
    for (const auto& playlist : m_availablePlaylists) {
        if (playlist.ID == *id)
            return playlist;
    }
    return std::nullopt;
}

void Device::SetDefaultPlaylist(const std::optional<GlimsyPlaylist>& value)
{
    SetDefaultPlaylistId(value ? std::optional(value->ID) : std::nullopt);
}

std::optional<QString> Device::DefaultSignText()
{
    const auto playlist = DefaultPlaylist();
    // Answered only while the chosen playlist makes use of a text. The stored text outlasts a
    // change of playlist and is back when one with text is chosen again.
    return playlist && playlist->HasText ? m_DefaultSignText : std::nullopt;
}

std::optional<QString> Device::DefaultDirection()
{
    const auto playlist = DefaultPlaylist();
    return playlist && playlist->HasDirection ? m_DefaultDirection : std::nullopt;
}

std::optional<QString> Device::DefaultVisualDirection()
{
    const auto key = DefaultDirection();
    if (!key)
        return std::nullopt;
    for (const auto& direction : Directions()) {
        if (*key == QLatin1String(direction.Key))
            return glyphText(direction.Glyph);
    }
    return std::nullopt;
}

// The way back from arrow to key: the up arrow is stored as "N". An arrow that is not in the table
// clears the direction, as does an empty value.
void Device::SetDefaultVisualDirection(const std::optional<QString>& value)
{
    std::optional<QString> key;
    for (const auto& direction : Directions()) {
        if (value && *value == glyphText(direction.Glyph)) {
            key = QString::fromLatin1(direction.Key);
            break;
        }
    }
    SetDefaultDirection(key);
}

QStringList Device::PotentialDirections() const
{
    QStringList glyphs;
    for (const auto& direction : Directions())
        glyphs.append(glyphText(direction.Glyph));
    return glyphs;
}

const GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& Device::AlertImagePlaylistMappings()
{
    // Without a root there are no categories to compare with, so the mappings stay as they are
    // instead of being taken for outdated.
    if (!m_parentSystem)
        return m_alertImagePlaylistMappingsView;
    // One mapping per category of the root, in the root's order for new ones; mappings of
    // categories that went are dropped.
    QList<qint32> categories;
    for (const auto& category : m_parentSystem->AlertImageCategories()) {
        if (category)
            categories.append(category->ID());
    }
    for (const qint32 id : categories) {
        const bool mapped = std::any_of(m_alertImagePlaylistMappings.begin(), m_alertImagePlaylistMappings.end(),
                                        [&](const auto& mapping) { return mapping && mapping->AlertImageCategoryID() == id; });
        if (mapped)
            continue;
        auto mapping = std::make_shared<GlimsyPlaylistMapping>(this, id);
        // Playlist and direction of a category that was not known earlier wait in this map. They
        // go into the new mapping and are then erased, so they are used once and a mapping made
        // again later starts empty.
        if (const auto kept = m_unmatchedAlertImageMaps.find(id); kept != m_unmatchedAlertImageMaps.end()) {
            mapping->SetPlaylistID(kept->PlaylistID);
            mapping->SetRawDirection(kept->Direction);
            m_unmatchedAlertImageMaps.erase(kept);
        }
        m_alertImagePlaylistMappings.Append(mapping);
    }
    // Collected first and removed afterwards, because removing from the list while it is walked
    // would disturb the loop.
    QList<std::shared_ptr<GlimsyPlaylistMapping>> stale;
    for (const auto& mapping : m_alertImagePlaylistMappings) {
        if (!mapping || !categories.contains(mapping->AlertImageCategoryID()))
            stale.append(mapping);
    }
    for (const auto& mapping : stale)
        m_alertImagePlaylistMappings.Remove(mapping);
    return m_alertImagePlaylistMappingsView;
}

void Device::SetCurrentlySelectedDevice(const DevicePtr& value)
{
    SetViewState(m_currentlySelectedDevice, value, CurrentlySelectedDeviceProperty);
}

Device::ListFilter Device::MyDevicesFilter()
{
    return [this](const GUI::ViewModelPtr& item) {
        auto* device = dynamic_cast<Interfaces::IDevice*>(item.get());
        // The ID is asked at each call, so the filter still fits after the device has been given
        // its number.
        return device && device->OwnerDeviceID() && *device->OwnerDeviceID() == ID();
    };
}

const Device::ListFilter& Device::QuelmDeviceFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        auto* device = dynamic_cast<Interfaces::IDevice*>(item.get());
        return device && device->IsBrantisPowerAmpUnit();
    };
    return filter;
}

const Device::ListFilter& Device::TovekDevicesFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        auto* device = dynamic_cast<Device*>(item.get());
        return device && device->Type() == DeviceTypes::TovekSwitcher;
    };
    return filter;
}

const Device::ListFilter& Device::BackupPelkoDevicesFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        auto* device = dynamic_cast<Device*>(item.get());
        return device && isOneOf(device->Type(), {DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpB});
    };
    return filter;
}

const Device::ListFilter& Device::FilteredZoneGroupsFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        auto* group = dynamic_cast<ConfigurationObjects::Interfaces::IZoneGroup*>(item.get());
        if (!group)
            return false;
        const qint32 id = group->ID();
        return id != ZoneGroup::MicLocal1 && id != ZoneGroup::MicLocal2 && id != ZoneGroup::MicLocal3 && id != ZoneGroup::MicLocal4;
    };
    return filter;
}

// ---- end of references and settings ----

// ---- Network audio ----

std::optional<qint32> Device::InputTransmitter()
{
    if (Type() != DeviceTypes::ExtBrantisSource)
        return std::nullopt;
    // A frame has transmitters 0 to 2; anything else read from a record is brought into range.
    m_InputTransmitter = std::clamp(m_InputTransmitter.value_or(0), 0, 2);
    return m_InputTransmitter;
}

std::optional<qint32> Device::Bus()
{
    // A zone answers with the bus as stored, unset included. A source has one in each case: unset
    // becomes 1, and 12 is brought down to 8 and written back.
    const auto type = Type();
    if (type == DeviceTypes::ExtBrantisZone)
        return m_Bus;
    if (type != DeviceTypes::ExtBrantisSource)
        return std::nullopt;
    m_Bus = std::clamp(m_Bus.value_or(1), 1, 8);
    return m_Bus;
}

std::optional<QString> Device::BusManagerIP()
{
    if (Type() != DeviceTypes::ExtBrantisZone)
        return std::nullopt;
    if (!m_BusManagerIP)
        m_BusManagerIP = kEmptyIP;
    return m_BusManagerIP;
}

const GUI::ReadOnlyObservableList<Device::TransmitterPtr>& Device::Transmitters() { return m_channels->Transmitters(); }

const GUI::ReadOnlyObservableList<Device::ReceiverPtr>& Device::Receivers() { return m_channels->Receivers(); }

const Device::View<Interfaces::IDanteModule>& Device::DanteModules() { return m_channels->DanteModules(); }

std::optional<qint32> Device::MonitorBundle() { return m_channels->MonitorBundle(); }

namespace {

template <class Channel>
qint32 nextChannelID(const GUI::ReadOnlyObservableList<std::shared_ptr<Channel>>& channels)
{
    qint32 largest = 0;
    for (const auto& channel : channels)
        if (channel)
            largest = std::max(largest, channel->StoredID());
    // IDs 1 and 4 give 5; an empty list gives 1. At the largest number that number itself is the
    // answer, because adding 1 would overflow.
    return largest == std::numeric_limits<qint32>::max() ? largest : largest + 1;
}

} // namespace

qint32 Device::NextTransmitterID() { return nextChannelID(Transmitters()); }

qint32 Device::NextReceiverID() { return nextChannelID(Receivers()); }

const GUI::ReadOnlyObservableList<Device::TransmitterPtr>& Device::RawTransmitters() { return m_channels->StoredTransmitters(); }


// ---- end of network audio ----

// ---- SIP extensions (owner side) ----

Device::LocationPtr Device::Proxy() { return SipOwnerSettings::Location(m_parentSystem, Type(), &Telephone::ISipConfiguration::Proxy); }
// All four locations are read by one helper, and the member pointer says which field of the SIP
// configuration is meant. The type is handed over so that the helper can decide by it.
Device::LocationPtr Device::BackupProxy() { return SipOwnerSettings::Location(m_parentSystem, Type(), &Telephone::ISipConfiguration::BackupProxy); }
Device::LocationPtr Device::StunServer() { return SipOwnerSettings::Location(m_parentSystem, Type(), &Telephone::ISipConfiguration::StunServer); }
Device::LocationPtr Device::OutboundProxy() { return SipOwnerSettings::Location(m_parentSystem, Type(), &Telephone::ISipConfiguration::OutboundProxy); }
quint32 Device::NextSIPPort() { return SipExtension::NextSipPort(m_sipExtensions.items()); }
quint32 Device::NextRTPPort() { return SipExtension::NextRtpPort(m_sipExtensions.items()); }

// ---- Audio inputs and background music ----

const GUI::ReadOnlyObservableList<Device::FeedPtr>& Device::AudioFeeds()
{
    static const QString key = AudioFeedsProperty;
    // The entry is a flag that says the list has been fitted. It is set after Rebuild(), and
    // setIsBGMSource() drops it when the feeds have to be worked out anew.
    if (!HasCachedValue(key)) {
        DeviceAudioInputs::Rebuild(*this, m_audioFeeds.Mutable());
        SetCachedValue(key, true);
    }
    return m_audioFeeds.view();
}

std::optional<qint32> Device::NumberOfAnalogIns() { return DeviceAudioInputs::NumberOfAnalogIns(*this); }

std::optional<qint32> Device::NumChannels()
{
    if (ReadingStoredValues())
        return m_numChannels;
    return DeviceAudioInputs::NumChannels(*this, m_numChannels);
}

void Device::SetNumChannels(const std::optional<qint32>& value)
{
    // Brought into 0 to 16 before the comparison, so entering 20 on a device that has 16 changes
    // and announces nothing. Unset stays unset.
    const auto stored = value ? std::optional<qint32>(std::clamp(*value, 0, 16)) : std::nullopt;
    if (stored == m_numChannels)
        return;
    m_numChannels = stored;
    TrackPropertyChanged(true, NumChannelsProperty);
    TrackPropertyChanged(false, AudioFeedsProperty);
    TrackPropertyChanged(false, ExtraInfoProperty);
    TrackPropertyChanged(false, TransmittersProperty);
    for (const auto& feed : AudioFeeds().items()) {
        feed->TrackPropertyChanged(true, Interfaces::IAudioSource::MicNumberProperty);
        feed->TrackPropertyChanged(false, Interfaces::IAudioSource::IsExternalBgmProperty);
    }
    if (m_parentSystem)
        m_parentSystem->InvalidateInputs();
}

bool Device::CanBeBgmSource() { return DeviceAudioInputs::CanBeBgmSource(*this); }

std::optional<bool> Device::IsBGMSource()
{
    if (ReadingStoredValues())
        return m_isBGMSource;
    return DeviceAudioInputs::IsBGMSource(*this, m_isBGMSource);
}

void Device::SetIsBGMSource(const std::optional<bool>& value) { setIsBGMSource(value, true); }

// The public setter passes true for releaseListeners. With false, devices that listen to this one
// go on naming it as their source.
void Device::setIsBGMSource(const std::optional<bool>& value, bool releaseListeners)
{
    if (value == m_isBGMSource)
        return;
    if (releaseListeners && value != true && m_parentSystem) {
        // The listeners lose this device as their BGM device, and their zones its channels.
        const QList<DevicePtr> devices = m_parentSystem->DeviceList().items();
        const qint32 id = ID();
        for (const auto& device : devices) {
            // value_or(-1) stands for a listener without a source, so that one is passed over.
            if (!device || device->BGMDeviceID().value_or(-1) != id)
                continue;
            device->SetBGMDeviceID(std::nullopt);
            auto* owner = dynamic_cast<Interfaces::IZoneOwner*>(device.get());
            if (!owner)
                continue;
            for (const auto& zone : owner->Zones()) {
                auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
                if (audio && audio->BGMChannelIndex().value_or(0) > 0)
                    audio->SetBGMChannelIndex(0);
            }
        }
    }
    if (m_isBGMSource) {
        for (const auto& transmitter : m_channels->StoredTransmitters().items())
            transmitter->SetBundle(0);
    }
    // A source has at least one channel: 0 or unset becomes 1, and a larger count stays. A device
    // that is no source has none. The field is written directly, because the announcement comes
    // below together with the rest.
    if (value == true) {
        if (m_numChannels.value_or(0) == 0)
            m_numChannels = 1;
    } else {
        m_numChannels = 0;
    }
    m_isBGMSource = value;
    // What the feeds are depends on the flag, so they are worked out again on the next read. This
    // comes before the announcements, as a listener may read them at once.
    InvalidateCache(AudioFeedsProperty);
    TrackPropertyChanged(true, IsBGMSourceProperty);
    for (const GUI::PropertyName& name : {FirstBGMFrameInputProperty, FirstBGMInputProperty, MicNumberProperty, MicDescriptionProperty,
                                          NumChannelsProperty, TransmittersProperty, ExtraInfoProperty})
        TrackPropertyChanged(false, name);
    // Takes the feeds as held and does not rebuild them here: the objects that listeners know
    // already are the ones that have to speak up. The last one is told first.
    const QList<FeedPtr> feeds = m_audioFeeds.items();
    for (auto it = feeds.crbegin(); it != feeds.crend(); ++it) {
        (*it)->TrackPropertyChanged(true, Interfaces::IAudioSource::MicNumberProperty);
        (*it)->TrackPropertyChanged(true, Interfaces::IAudioSource::IsExternalBgmProperty);
    }
    if (m_parentSystem)
        m_parentSystem->InvalidateInputs();
    TrackPropertyChanged(false, HasAlternateSourceProperty);
    TrackPropertyChanged(false, CanBeBgmSourceProperty);
}

std::optional<qint32> Device::FirstBGMInput()
{
    if (ReadingStoredValues())
        return m_firstBGMInput;
    return DeviceAudioInputs::FirstBGMInput(*this, m_firstBGMInput);
}

void Device::SetFirstBGMInput(const std::optional<qint32>& value)
{
    if (value == m_firstBGMInput)
        return;
    // Inputs count from 1, so no value, 0 and negative numbers all become 1.
    // SetFirstBGMFrameInput() leans on this: for a name that is not in the list indexOf() gives
    // -1.
    m_firstBGMInput = std::max(value.value_or(1), 1);
    // The inputs' numbers follow once the notifications below have run; a device gone by then is
    // left alone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The feeds are fetched when the queued call runs, not when it is queued, so these are
            // the ones held after the listeners have finished.
            const QList<FeedPtr> feeds = m_audioFeeds.items();
            for (const auto& feed : feeds) {
                feed->TrackPropertyChanged(true, Interfaces::IAudioSource::MicNumberProperty);
                feed->TrackPropertyChanged(true, Interfaces::IAudioSource::IsExternalBgmProperty);
            }
            if (m_parentSystem)
                m_parentSystem->InvalidateInputs();
        },
        Qt::QueuedConnection);
    TrackPropertyChanged(false, AudioFeedsProperty);
    TrackPropertyChanged(true, FirstBGMInputProperty);
    TrackPropertyChanged(false, FirstBGMFrameInputProperty);
}

std::optional<QStringList> Device::FrameInputs() { return DeviceAudioInputs::FrameInputs(Type()); }

std::optional<QString> Device::FirstBGMFrameInput()
{
    const auto first = FirstBGMInput();
    const auto names = FrameInputs();
    // The input number serves directly as a position counted from 0, so 1 names the second entry;
    // SetFirstBGMFrameInput() uses the same count. A number beyond the names, as after a type
    // change, gives nullopt.
    if (!first || !names || *first < 0 || *first >= names->size())
        return std::nullopt;
    return names->at(*first);
}

void Device::SetFirstBGMFrameInput(const std::optional<QString>& value)
{
    const auto names = FrameInputs();
    if (!value || !names) {
        SetFirstBGMInput(std::nullopt);
        return;
    }
    SetFirstBGMInput(qint32(names->indexOf(*value)));
}

bool Device::HasAlternateSource() { return DeviceAudioInputs::HasAlternateSource(*this); }

bool Device::ListensToBgm() { return DeviceAudioInputs::ListensToBgm(Type()); }

std::optional<qint32> Device::BGMDeviceID()
{
    if (ReadingStoredValues())
        return m_bgmDeviceID;
    const auto type = Type();
    if (DeviceAudioInputs::CarriesBgmDevice(type)) {
        // For these kinds 0 stands for "no source chosen" and is stored on the first read, without
        // an announcement.
        if (!m_bgmDeviceID)
            m_bgmDeviceID = 0;
        return m_bgmDeviceID;
    }
    if (DeviceAudioInputs::TakesSoundcardBgm(type)) {
        // A kind that gets its music from the sound card looks for one itself: the first internal
        // audio device of the controller that is a source. It is stored through the setter and so
        // announced. If there is none the field stays unset, and the next read looks again.
        if (!m_bgmDeviceID) {
            if (const auto local = localSystem()) {
                for (const auto& device : local->DeviceList()) {
                    auto* source = dynamic_cast<Interfaces::IAudioSourceDevice*>(device.get());
                    if (source && device->Type() == DeviceTypes::InternalAudioDevice && source->IsBGMSource() == true) {
                        SetBGMDeviceID(device->ID());
                        break;
                    }
                }
            }
        }
        return m_bgmDeviceID;
    }
    return std::nullopt;
}

void Device::SetBGMDeviceID(const std::optional<qint32>& value)
{
    if (value == m_bgmDeviceID)
        return;
    const auto type = Type();
    // True for a Dante device in a Dante system that is told to listen to itself. While stored
    // values are written back the test is left out, so restoring a record or a snapshot raises no
    // message and changes no value.
    const bool danteSelf = !WritingStoredValues() && m_parentSystem && m_parentSystem->IsDante() && type
                        && DanteDeviceTypes().contains(*type) && value == ID();
    if (danteSelf) {
        // The choice is cleared and not just refused, and the announcements follow before the
        // message, so an editor that shows the refused device is brought back first.
        m_bgmDeviceID = std::nullopt;
        TrackPropertyChanged(true, BGMDeviceIDProperty);
        TrackPropertyChanged(false, ZonesProperty);
        TrackPropertyChanged(false, BGMDeviceProperty);
        GUI::Messages::SendError(QStringLiteral("Dante Devices cannot listen to their own audio streams"));
        return;
    }
    m_bgmDeviceID = value;
    // A zone's channel is found through the source, so zones with a channel chosen announce it
    // when the source goes. Their channel number is left as it is here; setIsBGMSource() is the
    // one that resets it.
    if (!value) {
        for (const auto& zone : m_zones.items()) {
            auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
            auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(zone);
            if (audio && object && audio->BGMChannelIndex().value_or(0) > 0)
                object->TrackPropertyChanged(false, Interfaces::IAudioZone::BGMChannelProperty);
        }
    }
    if (value.value_or(0) <= 0) {
        // The controller's sound card re-applies its transmitter rules on its next read.
        if (const auto local = localSystem()) {
            for (const auto& device : local->DeviceList()) {
                if (device && device->Type() == DeviceTypes::PCI_1) {
                    device->TrackPropertyChanged(true, TransmittersProperty);
                    break;
                }
            }
        }
    }
    TrackPropertyChanged(true, BGMDeviceIDProperty);
    TrackPropertyChanged(false, ZonesProperty);
    TrackPropertyChanged(false, BGMDeviceProperty);
}

Device::DevicePtr Device::BGMDevice()
{
    static const QString key = BGMDeviceProperty;
    const auto id = BGMDeviceID();
    if (!id)
        return nullptr;
    // Only a target that is still alive is taken from the cache. After a miss, or when the device
    // was destroyed, it is looked up again, so a source added later is found at once.
    if (HasCachedValue(key)) {
        if (auto held = GetCachedValue<std::weak_ptr<Interfaces::IDevice>>(key).lock())
            return held;
    }
    auto device = deviceById(id);
    if (device)
        SetCachedValue(key, std::weak_ptr<Interfaces::IDevice>(device));
    return device;
}

Device::ListFilter Device::BgmDevicesFilter()
{
    // Worked out when the filter is made, which frees the filter from this device. After a change
    // of the device's type the filter has to be fetched anew.
    const Types::AudioFeedTypes required = DeviceAudioInputs::RequiredBgmFlags(*this);
    return [required](const GUI::ViewModelPtr& item) {
        auto* candidate = dynamic_cast<Interfaces::IAudioSourceDevice*>(item.get());
        if (!candidate)
            return false;
        const auto& feeds = candidate->AudioFeeds();
        // All the required flags have to be present in one feed. Two feeds that have them between
        // them do not make a source.
        return std::any_of(feeds.begin(), feeds.end(), [required](const FeedPtr& feed) {
            return feed && (feed->FeedType() & required) == required;
        });
    };
}

const Device::ListFilter& Device::FilteredAudioFeedsFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        // Feeds with index 0 or below do not stand for an input of the device and are left out; a
        // null item fails the cast and is left out too.
        auto* feed = dynamic_cast<Interfaces::IAudioSource*>(item.get());
        return feed && feed->DeviceIndex() > 0;
    };
    return filter;
}
// ---- end of audio inputs ----


} // namespace ConfigurationObjects::Devices

#include "moc_Device.cpp"
