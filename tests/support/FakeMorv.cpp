#include "support/FakeMorv.h"

#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "config/interfaces/IUserGroup.h"
#include "config/stations/IActionButton.h"
#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/IButtonPageIntercomMonitor.h"
#include "config/stations/IFixedActionButton.h"

#include "config/devices/Device.h"
#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/interfaces/ICobranetTransmitterOwner.h"
#include "config/telephone/ISipConfiguration.h"
#include "core/Messages.h"
#include "strings/ApplicationStrings.h"
#include "support/FakeDevice.h"

#include <algorithm>
#include <limits>

namespace TestSupport {

namespace {

template <class List>
qint32 largestId(const List& list)
{
    qint32 largest = 0;
    for (const auto& item : list)
        largest = std::max(largest, item->ID());
    return largest;
}

} // namespace

FakeMorv::FakeMorv() : Sip(std::make_shared<FakeSipConfiguration>()) {}
FakeMorv::~FakeMorv() = default;

QList<Types::ScheduleMode> FakeMorv::ScheduleModeList()
{
    return {Types::ScheduleMode::Daily, Types::ScheduleMode::Weekly, Types::ScheduleMode::Monthly,
            Types::ScheduleMode::Relative, Types::ScheduleMode::Yearly};
}

QList<ConfigurationObjects::EntryCodeRangeEntry> FakeMorv::EntryCodeRanges()
{
    return {{10, 1000}, {1801, 10999}, {12000, 32767}, {32801, 65535}};
}

void FakeMorv::AddMicPassword(const std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword>& login)
{
    if (!MicPasswordStore.contains(login))
        MicPasswordStore.Append(login);
}

qint32 FakeMorv::NextDeviceID() { return largestId(DeviceStore) + 1; }
qint32 FakeMorv::NextEventID()
{
    qint32 largest = 0;
    for (const auto& object : EventList) {
        if (auto* event = dynamic_cast<ConfigurationObjects::Interfaces::IEvent*>(object.get()))
            largest = std::max(largest, event->ID());
    }
    return largest + 1;
}
qint32 FakeMorv::NextGlobalActionID() { return largestId(GlobalActionStore) + 1; }
qint32 FakeMorv::NextScheduledActionID() { return largestId(ScheduledActionStore) + 1; }

qint32 FakeMorv::NextAnnouncementClassID(const ConfigurationObjects::Interfaces::IAnnouncementClass* cls)
{
    for (qint32 candidate = 1; candidate <= 254; ++candidate) {
        const bool used = std::any_of(AnnouncementClassStore.begin(), AnnouncementClassStore.end(),
                                      [&](const auto& other) { return other.get() != cls && other->ID() == candidate; });
        if (!used)
            return candidate;
    }
    return 1;
}

qint32 FakeMorv::NextZoneGroupID()
{
    // The built-in groups (all-call and the four local-microphone groups) do not count.
    qint32 largest = 0;
    for (const auto& group : ZoneGroupStore) {
        const qint32 id = group->ID();
        if (id != 12345 && (id < 65532 || id > 65535))
            largest = std::max(largest, id);
    }
    return largest + 1;
}
qint32 FakeMorv::NextTakeID() { return std::max({largestId(TakeStore), largestId(ChimeStore), largestId(TelephonePromptStore)}) + 1; }
qint32 FakeMorv::NextEmailListID() { return largestId(EmailListStore) + 1; }
qint32 FakeMorv::NextPasswordID() { return largestId(MicPasswordStore) + 1; }
qint32 FakeMorv::NextImageID() { return largestId(AlertImageStore) + 1; }
qint32 FakeMorv::NextTemplateID() { return largestId(MicTemplateM33Store) + 1; }
// Touch-screen station templates.
qint32 FakeMorv::NextTouchMicTemplateID() { return largestId(TouchMicTemplateStore) + 1; }
void FakeMorv::AddController(const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller)
{
    auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(controller);
    if (object && !ControllerList.contains(object))
        ControllerList.append(object);
    // The first local controller added is the system's own, as on the real root.
    if (!Local)
        Local = std::dynamic_pointer_cast<ConfigurationObjects::Controllers::ILocalMorvController>(controller);
}

void FakeMorv::RemoveController(const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller)
{
    if (auto* owner = dynamic_cast<ConfigurationObjects::Controllers::IDeviceOwner*>(controller.get())) {
        for (const auto& device : owner->DeviceList())
            DeviceStore.Remove(device);
    }
    ControllerList.removeAll(std::dynamic_pointer_cast<GUI::QivViewModelBase>(controller));
}

qint32 FakeMorv::NextSystemID()
{
    qint32 largest = 0;
    for (const auto& object : ControllerList) {
        if (auto* controller = dynamic_cast<ConfigurationObjects::Controllers::IController*>(object.get()))
            largest = std::max(largest, controller->ID());
    }
    return largest + 1;
}

qint32 FakeMorv::NextAlertImageCategoryID()
{
    // The reserved category 999 does not count.
    qint32 largest = 0;
    for (const auto& category : AlertImageCategoryStore) {
        if (const qint32 id = category->ID(); id != 999)
            largest = std::max(largest, id);
    }
    return largest + 1;
}

// Devices, by the root's rules.

using Types::DeviceTypes;
using Types::SoundcardTypes;

void FakeMorv::AddDevice(const std::shared_ptr<IDevice>& device)
{
    if (!device)
        return;
    if (!DeviceStore.contains(device)) {
        device->SetParentSystem(this);
        DeviceStore.Append(device);
        if (const auto owner = device->OwnerDevice()) {
            owner->TrackPropertyChanged(false, QStringLiteral("Zones"));
            owner->TrackPropertyChanged(false, QStringLiteral("DeviceList"));
        }
    }
    device->ID();
}

bool FakeMorv::IsDante() { return ConfigurationObjects::Devices::DeviceTypeCatalogue::IsDanteSoundcard(Soundcard); }

QList<std::shared_ptr<FakeMorv::IDevice>> FakeMorv::LocalSoundcards()
{
    QList<std::shared_ptr<IDevice>> cards;
    if (!Local)
        return cards;
    const DeviceTypes wanted = IsCobranet() ? DeviceTypes::PCI_1 : DeviceTypes::USB_1;
    for (const auto& device : Local->DeviceList()) {
        if (device && device->Type() == wanted)
            cards.append(device);
    }
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return cards;
}

bool FakeMorv::BundleExists(qint32 bundle, qint32 systemNumber)
{
    for (const auto& device : DeviceStore) {
        if (device->Type() == DeviceTypes::TelephoneInterface || device->SystemNumber() != systemNumber)
            continue;
        auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::ICobranetTransmitterOwner*>(device.get());
        if (!owner)
            continue;
        for (const auto& transmitter : owner->RawTransmitters()) {
            if (transmitter->Bundle() == bundle)
                return true;
        }
    }
    return false;
}

qint32 FakeMorv::NextBundleNumber(IDevice& device)
{
    const qint32 base = device.SystemNumber() * 1000;
    for (const auto& [first, last] : {std::pair{801, 900}, std::pair{241, 400}, std::pair{640, 799}}) {
        for (qint32 n = first; n <= last; ++n) {
            if (!BundleExists(base + n, device.SystemNumber()))
                return base + n;
        }
    }
    return 0;
}

QSet<qint32> FakeMorv::micNumbersInUse()
{
    QSet<qint32> numbers;
    for (const auto& device : DeviceStore) {
        if (auto* real = dynamic_cast<ConfigurationObjects::Devices::Device*>(device.get())) {
            for (const auto& number : real->StoredMicNumbers()) {
                if (number)
                    numbers.insert(*number);
            }
        } else if (auto* fake = dynamic_cast<FakeDevice*>(device.get()); fake && fake->Mic) {
            numbers.insert(*fake->Mic);
        }
    }
    return numbers;
}

std::optional<qint32> FakeMorv::NextMicNumber()
{
    const QSet<qint32> used = micNumbersInUse();
    const qint32 limit = Numbering == Types::CalderixNumberingScheme::sm16Group ? 400 : 240;
    for (qint32 number = 1; number <= limit; ++number) {
        if (!used.contains(number))
            return number;
    }
    return std::nullopt;
}

std::optional<qint32> FakeMorv::NextVirtualMicNumber()
{
    const QSet<qint32> used = micNumbersInUse();
    for (qint32 number = 255; number <= 2096; ++number) {
        if (!used.contains(number))
            return number;
    }
    return std::nullopt;
}

std::optional<qint32> FakeMorv::nextFrameNumber(qint32 id, bool bridgeFrames)
{
    const qint32 limit = Numbering == Types::CalderixNumberingScheme::sm16Group || IsDante() ? 64 : 32;
    QSet<qint32> used;
    for (const auto& device : DeviceStore) {
        if (device->ID() == id || device->IsBrantisBridgeDevice() != bridgeFrames)
            continue;
        if (const auto frame = device->FrameNumber())
            used.insert(*frame);
    }
    for (qint32 number = 1; number <= limit; ++number) {
        if (!used.contains(number))
            return number;
    }
    return std::nullopt;
}

std::optional<qint32> FakeMorv::NextBrantisAmpFrameNumber(qint32 id) { return nextFrameNumber(id, false); }
std::optional<qint32> FakeMorv::NextBrantisBridgeFrameNumber(qint32 id) { return nextFrameNumber(id, true); }

qint32 FakeMorv::NextZoneNumber(qint32 start, qint32 count, const IDevice* asking)
{
    QSet<qint32> used;
    for (const auto& device : DeviceStore) {
        if (device.get() == asking)
            continue;
        if (auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IZoneOwner*>(device.get())) {
            for (const auto& zone : owner->Zones())
                used.insert(zone->ZoneNumber());
        }
    }
    if (count <= 0)
        return start + 1;
    constexpr qint32 largest = std::numeric_limits<qint32>::max();
    for (qint64 first = qint64(start) + 1; first < largest; ++first) {
        bool free = true;
        for (qint64 n = first; n < first + count && free; ++n)
            free = n > largest || !used.contains(qint32(n));
        if (free)
            return qint32(first);
    }
    return used.isEmpty() ? 1 : *std::max_element(used.begin(), used.end()) + 1;
}

bool FakeMorv::ValidateOutgoing()
{
    bool dialsOut = false;
    bool mayCallOut = false;
    for (const auto& device : DeviceStore) {
        for (const auto& button : device->ButtonActions())
            dialsOut = dialsOut || button->ActionType() == Types::IntercomButtonActionType::DialNumber;
        if (auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner*>(device.get())) {
            for (const auto& extension : owner->SIPExtensions())
                mayCallOut = mayCallOut || extension->AllowOutgoingCalls();
        }
    }
    if (dialsOut && !mayCallOut) {
        GUI::Messages::SendError(Types::ApplicationStrings::Error_AtLeastOneSipExtensionWithOutgoingCallsMustBeDefined());
        return false;
    }
    return true;
}

qint32 FakeMorv::NextSIPExtensionID()
{
    qint32 largest = 0;
    for (const auto& device : DeviceStore) {
        if (auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner*>(device.get())) {
            for (const auto& extension : owner->SIPExtensions())
                largest = std::max(largest, extension->ID().value_or(0));
        }
    }
    return largest + 1;
}

qint32 FakeMorv::NextTelephoneTemplateID()
{
    // The built-in templates (990 to 999) do not count.
    qint32 largest = 0;
    for (const auto& telephoneTemplate : TelephoneTemplateStore) {
        if (const qint32 id = telephoneTemplate->ID(); id < 900)
            largest = std::max(largest, id);
    }
    return largest + 1;
}

FakeMorv::DevicePtr FakeMorv::LocalTelephoneInterface()
{
    for (const auto& device : DeviceStore) {
        if (device->Type() == Types::DeviceTypes::TelephoneInterface)
            return device;
    }
    return nullptr;
}

} // namespace TestSupport

namespace TestSupport {

qint32 FakeMorv::GetNextToneTemplateID()
{
    qint32 highest = 0;
    for (const auto& tmpl : ToneTemplateStore.items())
        highest = std::max(highest, tmpl->ID());
    return highest + 1;
}

// Built-in defaults

std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> FakeMorv::TelephoneAnnouncementClass()
{
    if (TelephoneClass)
        return TelephoneClass;
    for (const auto& cls : AnnouncementClassStore)
        if (cls && cls->ID() == 255)
            return cls;
    return nullptr;
}

void FakeMorv::RemoveDevice(const std::shared_ptr<IDevice>& device)
{
    if (DeviceStore.Remove(device))
        AddDeletedObject(std::dynamic_pointer_cast<GUI::QivViewModelBase>(device));
}

} // namespace TestSupport

// Root lists and selections.
namespace TestSupport {

void FakeMorv::AddLanguage(const std::shared_ptr<ConfigurationObjects::Interfaces::ILanguageEntry>& language)
{
    if (!language)
        return;
    for (const auto& existing : LanguageStore) {
        if (existing == language || existing->LangCode() == language->LangCode())
            return;
    }
    LanguageStore.Append(language);
}

} // namespace TestSupport
