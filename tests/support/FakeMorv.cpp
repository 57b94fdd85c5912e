/*
 * Implements the configuration root in memory: objects live in one observable store per kind, and
 * tests can steer some answers through members such as StandingNumbers and BundlesExhausted.
 * Lookups scan the stores in order. The number and address methods keep no logic of their own but
 * pass the root to MorvNumbering, which works on its contents. Adding a device also sets its
 * parent and notifies its owner, and removing one records it as deleted, while the other lists are
 * changed without such side effects.
 */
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
#include "config/root/MorvNumbering.h"

#include <algorithm>
#include <limits>

namespace TestSupport {

namespace {
// The root's list rule: an item is listed once.
template <class T> void addOnce(GUI::ObservableList<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    // Null and an item already in the list are both ignored, so the Add methods built on this can
    // be called repeatedly. Nothing here looks at IDs: two different objects with the same ID are
    // both kept.
    if (item && !list.contains(item))
        list.Append(item);
}
} // namespace

std::shared_ptr<FakeMorv> FakeMorv::Create() { return std::shared_ptr<FakeMorv>(new FakeMorv()); }

// Starts with a SIP configuration in place and the default entry code ranges. EntryCodeRanges()
// returns whatever Ranges holds when it is called, so changing the member changes the answer.
FakeMorv::FakeMorv()
    : Sip(std::make_shared<FakeSipConfiguration>()), Ranges(ConfigurationObjects::MorvNumbering::DefaultEntryCodeRanges())
{
}
FakeMorv::~FakeMorv() = default;

// Returns the first match in store order, so of two devices sharing an ID the one added earlier is
// found. Null means there is no such device.
FakeMorv::DevicePtr FakeMorv::DeviceByID(qint32 id)
{
    for (const auto& device : DeviceStore)
        if (device && device->ID() == id)
            return device;
    return nullptr;
}

// Reads the groups through ZoneGroups() and, as in DeviceByID, skips null entries and returns the
// first match.
std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> FakeMorv::ZoneGroupByID(qint32 id)
{
    for (const auto& group : ZoneGroups())
        if (group && group->ID() == id)
            return group;
    return nullptr;
}

QList<FakeMorv::DevicePtr> FakeMorv::DevicesOfOwner(qint32 owner)
{
    // A device without an owner counts as owned by 0. With devices owned by 4, by nobody and by 4,
    // asking for 4 gives the first and third, and asking for 0 gives the second. The result keeps
    // store order.
    QList<DevicePtr> owned;
    for (const auto& device : DeviceStore)
        if (device && device->OwnerDeviceID().value_or(0) == owner)
            owned.append(device);
    return owned;
}

QList<Types::ScheduleMode> FakeMorv::ScheduleModeList()
{
    return {Types::ScheduleMode::Daily, Types::ScheduleMode::Weekly, Types::ScheduleMode::Monthly,
            Types::ScheduleMode::Relative, Types::ScheduleMode::Yearly};
}

QList<ConfigurationObjects::EntryCodeRangeEntry> FakeMorv::EntryCodeRanges() { return Ranges; }

void FakeMorv::AddMicPassword(const std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword>& login)
{
    if (!MicPasswordStore.contains(login))
        MicPasswordStore.Append(login);
}

using Rules = ConfigurationObjects::MorvNumbering;
using Kind = ConfigurationObjects::MorvNumbering::Kind;

// The allocators: the root's own rules over the lists above.
qint32 FakeMorv::NextActionID() { return Rules::NextActionID(*this); }
// The Kind argument tells the shared rule which sort of object the number is for. These methods
// hold no counter; a new kind of object needs its own Kind here, because passing another's would
// number it by the wrong objects.
qint32 FakeMorv::NextDeviceID() { return Rules::NextID(*this, Kind::Device); }
qint32 FakeMorv::NextEventID() { return Rules::NextID(*this, Kind::Event); }
qint32 FakeMorv::NextGlobalActionID() { return Rules::NextID(*this, Kind::GlobalAction); }
qint32 FakeMorv::NextScheduledActionID() { return Rules::NextID(*this, Kind::ScheduledAction); }
// Passes on the class the number is wanted for, so the rule can take it into account; the other ID
// allocators have no such argument.
qint32 FakeMorv::NextAnnouncementClassID(const ConfigurationObjects::Interfaces::IAnnouncementClass* cls)
{
    return Rules::NextAnnouncementClassID(*this, cls);
}
qint32 FakeMorv::NextZoneGroupID() { return Rules::NextID(*this, Kind::ZoneGroup); }
qint32 FakeMorv::NextTakeID() { return Rules::NextID(*this, Kind::Take); }
qint32 FakeMorv::NextEmailListID() { return Rules::NextID(*this, Kind::EmailList); }
qint32 FakeMorv::NextPasswordID() { return Rules::NextID(*this, Kind::Password); }
qint32 FakeMorv::NextGroupID() { return Rules::NextID(*this, Kind::Group); }
qint32 FakeMorv::NextImageID() { return Rules::NextID(*this, Kind::Image); }
qint32 FakeMorv::NextAlertImageCategoryID() { return Rules::NextID(*this, Kind::AlertImageCategory); }
qint32 FakeMorv::NextTemplateID() { return Rules::NextID(*this, Kind::Template); }
qint32 FakeMorv::NextTouchMicTemplateID() { return Rules::NextID(*this, Kind::TouchMicTemplate); }
qint32 FakeMorv::NextSystemID() { return Rules::NextID(*this, Kind::System); }
qint32 FakeMorv::NextTelephoneTemplateID() { return Rules::NextID(*this, Kind::TelephoneTemplate); }
qint32 FakeMorv::NextSIPExtensionID() { return Rules::NextID(*this, Kind::SIPExtension); }
qint32 FakeMorv::GetNextToneTemplateID() { return Rules::NextID(*this, Kind::ToneTemplate); }
qint32 FakeMorv::NextEntryCode() { return Rules::NextEntryCode(*this); }
qint32 FakeMorv::NextPromptEntryCode() { return Rules::NextPromptEntryCode(*this); }
qint32 FakeMorv::NextZoneNumber(qint32 start, qint32 count, const IDevice* asking)
{
    return Rules::NextZoneNumber(*this, start, count, asking);
}
std::optional<qint32> FakeMorv::NextMicNumber()
{
    // When StandingNumbers is set it answers instead of the static rule. The virtual mic and frame
    // number methods below make the same choice, so setting the one member switches all of them
    // together.
    return StandingNumbers ? StandingNumbers->NextMicNumber(*this) : Rules::NextMicNumber(*this);
}
std::optional<qint32> FakeMorv::NextVirtualMicNumber()
{
    return StandingNumbers ? StandingNumbers->NextVirtualMicNumber(*this) : Rules::NextVirtualMicNumber(*this);
}
std::optional<qint32> FakeMorv::NextBrantisAmpFrameNumber(qint32 id)
{
    // The last argument is what separates the two frame number methods: false here for amplifiers,
    // true for bridges. It has to be the same in both branches, or the answer would depend on
    // whether StandingNumbers is set.
    return StandingNumbers ? StandingNumbers->NextFrameNumber(*this, id, false) : Rules::NextFrameNumber(*this, id, false);
}
std::optional<qint32> FakeMorv::NextBrantisBridgeFrameNumber(qint32 id)
{
    return StandingNumbers ? StandingNumbers->NextFrameNumber(*this, id, true) : Rules::NextFrameNumber(*this, id, true);
}
bool FakeMorv::BundleExists(qint32 bundle, qint32 systemNumber) { return Rules::BundleExists(*this, bundle, systemNumber); }
// BundlesExhausted makes this return 0 without asking the rules, so a test can produce the
// exhausted case without filling up the bundles first.
qint32 FakeMorv::NextBundleNumber(IDevice& device) { return BundlesExhausted ? 0 : Rules::NextBundleNumber(*this, device); }
bool FakeMorv::IpExists(const QString& address) { return Rules::IpExists(*this, address); }
std::optional<QString> FakeMorv::NextIPAddress() { return Rules::NextIPAddress(*this); }
void FakeMorv::ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress)
{
    // Logged before the rule runs, so AddressChanges holds every request in call order, whatever
    // effect the rule has.
    AddressChanges.append({oldAddress, newAddress});
    Rules::ChangeLocalSystemIpAddress(*this, oldAddress, newAddress);
}
bool FakeMorv::ValidateOutgoing() { return Rules::ValidateOutgoing(*this); }

void FakeMorv::AddController(const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller)
{
    // The list holds view models, so a controller that is not one casts to null and is left out of
    // it, though it can still become Local below. A null controller changes nothing, as both casts
    // give null.
    auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(controller);
    if (object && !ControllerList.contains(object))
        ControllerList.append(object);
    // The first local controller added is the system's own, as on the real root.
    if (!Local)
        Local = std::dynamic_pointer_cast<ConfigurationObjects::Controllers::ILocalMorvController>(controller);
}

void FakeMorv::RemoveController(const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller)
{
    // The cast gives null for a null controller and for one that owns no devices, and the device
    // step is then skipped. Devices leave the store directly, not through RemoveDevice, so they
    // are not recorded as deleted objects.
    if (auto* owner = dynamic_cast<ConfigurationObjects::Controllers::IDeviceOwner*>(controller.get())) {
        for (const auto& device : owner->DeviceList())
            DeviceStore.Remove(device);
    }
    ControllerList.removeAll(std::dynamic_pointer_cast<GUI::QivViewModelBase>(controller));
}

// Devices, by the root's rules.

using Types::DeviceTypes;
using Types::SoundcardTypes;

// Returns the device's ID, or 0 for null. Adding a device a second time returns the same ID but
// sets no parent, appends nothing and notifies nobody.
qint32 FakeMorv::AddDevice(const std::shared_ptr<IDevice>& device)
{
    if (!device)
        return 0;
    if (!DeviceStore.contains(device)) {
        // The parent is set before the device enters the store, so whatever reacts to the append
        // finds a device that already knows its system.
        device->SetParentSystem(this);
        DeviceStore.Append(device);
        // The owner is notified after the append, so a reaction that looks through the store for
        // its devices finds the new one. A device without an owner skips this.
        if (const auto owner = device->OwnerDevice()) {
            owner->TrackPropertyChanged(false, QStringLiteral("Zones"));
            owner->TrackPropertyChanged(false, QStringLiteral("DeviceList"));
        }
    }
    return device->ID();
}

bool FakeMorv::IsDante() { return ConfigurationObjects::Devices::DeviceTypeCatalogue::IsDanteSoundcard(Soundcard); }

// Lists the local controller's sound cards in ascending ID order. It reads that controller's own
// device list rather than DeviceStore, so cards under other controllers do not appear, and without
// a local controller the result is empty.
QList<std::shared_ptr<FakeMorv::IDevice>> FakeMorv::LocalSoundcards()
{
    QList<std::shared_ptr<IDevice>> cards;
    if (!Local)
        return cards;
    // Only one card type is collected, depending on the system: PCI_1 when IsCobranet() is true,
    // otherwise USB_1. Cards of the other type are left out even if present.
    const DeviceTypes wanted = IsCobranet() ? DeviceTypes::PCI_1 : DeviceTypes::USB_1;
    for (const auto& device : Local->DeviceList()) {
        if (device && device->Type() == wanted)
            cards.append(device);
    }
    // Cards held as 7, 3, 5 come back as 3, 5, 7; the stable sort keeps cards with equal IDs in
    // their original order.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return cards;
}

// Returns the first telephone interface anywhere in DeviceStore, whichever controller it belongs
// to. It relies on the store holding no null pointer, which AddDevice upholds by returning early
// on null.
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

// Built-in defaults

std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> FakeMorv::TelephoneAnnouncementClass()
{
    // A class set in TelephoneClass takes precedence. Otherwise the stored class with ID 255 is
    // used, and null is returned when there is neither.
    if (TelephoneClass)
        return TelephoneClass;
    for (const auto& cls : AnnouncementClassStore)
        if (cls && cls->ID() == 255)
            return cls;
    return nullptr;
}

void FakeMorv::RemoveDevice(const std::shared_ptr<IDevice>& device)
{
    // A device is recorded as deleted only when Remove reports success, so removing the same
    // device twice leaves one record, not two.
    if (DeviceStore.Remove(device))
        AddDeletedObject(std::dynamic_pointer_cast<GUI::QivViewModelBase>(device));
}

} // namespace TestSupport

// Root lists and selections.
namespace TestSupport {

// Languages are unique by code, not just by object: if an entry with code "en" is stored, a second
// object with "en" is dropped and the first one stays. That is why addOnce, which does not compare
// codes, is not used here.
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

// Root lists: plain appends and removes on the stores, nothing recorded.
void FakeMorv::AddToneScheduleDay(const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>& day)
{
    addOnce(ToneScheduleDayStore, day);
}

void FakeMorv::AddTake(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& take)
{
    addOnce(TakeStore, take);
}

void FakeMorv::RemoveTake(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& take)
{
    TakeStore.Remove(take);
}

void FakeMorv::AddChime(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& chime)
{
    // Chimes, takes and telephone prompts share the type IMorvTake but have separate stores. One
    // object may be added to several of them, and removing it from one leaves it in the others.
    addOnce(ChimeStore, chime);
}

void FakeMorv::RemoveChime(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& chime)
{
    ChimeStore.Remove(chime);
}

void FakeMorv::AddTelephonePrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& prompt)
{
    addOnce(TelephonePromptStore, prompt);
}

void FakeMorv::RemoveTelephonePrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& prompt)
{
    TelephonePromptStore.Remove(prompt);
}

void FakeMorv::AddZoneGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>& group)
{
    addOnce(ZoneGroupStore, group);
}

void FakeMorv::RemoveZoneGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>& group)
{
    ZoneGroupStore.Remove(group);
}

void FakeMorv::AddAnnouncementClass(const std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>& cls)
{
    // A class with ID 255 added here becomes the answer of TelephoneAnnouncementClass(), provided
    // TelephoneClass is unset and no earlier entry has that ID.
    addOnce(AnnouncementClassStore, cls);
}

void FakeMorv::RemoveAnnouncementClass(const std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>& cls)
{
    // Touches the store alone; a class that is also set in TelephoneClass is still returned as the
    // telephone class afterwards.
    AnnouncementClassStore.Remove(cls);
}

void FakeMorv::AddAlertImage(const std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImage>& image)
{
    addOnce(AlertImageStore, image);
}

void FakeMorv::RemoveAlertImage(const std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImage>& image)
{
    AlertImageStore.Remove(image);
}

void FakeMorv::AddEmailList(const std::shared_ptr<ConfigurationObjects::Interfaces::IEmailList>& list)
{
    // Takes any implementation of the interface, FakeEmailList included. The ID is not checked, so
    // a test that needs distinct IDs has to choose them itself or ask NextEmailListID().
    addOnce(EmailListStore, list);
}

void FakeMorv::RemoveEmailList(const std::shared_ptr<ConfigurationObjects::Interfaces::IEmailList>& list)
{
    EmailListStore.Remove(list);
}

void FakeMorv::AddGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& action)
{
    addOnce(GlobalActionStore, action);
}

void FakeMorv::RemoveGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& action)
{
    GlobalActionStore.Remove(action);
}

void FakeMorv::AddTelephoneTemplate(const std::shared_ptr<ConfigurationObjects::Telephone::ITelephoneTemplate>& value)
{
    addOnce(TelephoneTemplateStore, value);
}

void FakeMorv::AddToneTemplate(const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>& value)
{
    addOnce(ToneTemplateStore, value);
}

void FakeMorv::RemoveToneTemplate(const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>& value)
{
    ToneTemplateStore.Remove(value);
}

void FakeMorv::AddTouchMicTemplate(const std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate>& value)
{
    // Touch mic templates and the M33 templates below are different types in different stores, so
    // adding or removing one never affects the other list.
    addOnce(TouchMicTemplateStore, value);
}

void FakeMorv::RemoveTouchMicTemplate(const std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate>& value)
{
    TouchMicTemplateStore.Remove(value);
}

void FakeMorv::AddMicM33Template(const std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>& value)
{
    addOnce(MicTemplateM33Store, value);
}

void FakeMorv::RemoveMicM33Template(const std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>& value)
{
    MicTemplateM33Store.Remove(value);
}

} // namespace TestSupport

#include "moc_FakeMorv.cpp"
