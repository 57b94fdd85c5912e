// The root's reference clean-up over one real site: a case per repair, each checked again after a
// second run (which must change nothing); the removal of a device tree; the list handlers.
#include "config/actions/Event.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/ZoneGroup.h"
#include "config/faults/DisplayFault.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/devices/interfaces/IZone.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneChange.h"
#include "config/schedules/ToneTemplate.h"
#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "config/telephone/SipConfiguration.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "config/telephone/sip/InboundTrunkConfiguration.h"
#include "config/telephone/sip/OutboundTrunkConfiguration.h"
#include "config/telephone/sip/TrunkConfiguration.h"
#include "core/Messages.h"
#include "core/tools/IpLocation.h"
#include "logging/LocatedException.h"
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/RealRoot.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Interfaces::IActionOwner;
using Types::ActionTypes;
using Types::DeviceTypes;
namespace Touch = ConfigurationObjects::MicTemplates::Touch;
using ActionPtr = std::shared_ptr<MorvAction>;

/// A type with zones of its own.
constexpr auto ZonedType = DeviceTypes(4);

// Gives the numbers in list order with commas between and none at the ends, so the list 7, 12345
// reads "7,12345" and an empty list reads as an empty string. Cases compare whole strings, so a
// wrong order fails just as a wrong number does.
QString joined(const QList<qint32>& numbers)
{
    QStringList parts;
    for (const qint32 number : numbers)
        parts.append(QString::number(number));
    return parts.join(u',');
}

// Keeps an unset value apart from zero: no value reads "none", while a stored 0 reads "0". The
// cases need the difference, because a reference that was cleared is expected to have no value at
// all.
QString text(const std::optional<qint32>& value) { return value ? QString::number(*value) : QStringLiteral("none"); }

/// A station (ID 1) and a device with zones (ID 2) in a root whose default devices have built their
/// slots, as after a load.
struct Site {
    // The members below are initialised before this body runs, so the root is already built here.
    // Asking each default device for its actions makes it build its slots now; otherwise they
    // could first appear in the middle of a case and change the action list. Marking the root
    // clean afterwards keeps this preparation out of what a case later reads as dirty or deleted.
    Site()
    {
        for (const auto& device : root.DefaultDeviceList())
            owner(device)->Actions();
        root.MarkClean();
    }

    // Yields null for a null device or for one that owns no actions. The callers use the result
    // unchecked, so they have to pass a device that does own actions.
    static IActionOwner* owner(const ConfigurationObjects::Morv::DevicePtr& device) { return dynamic_cast<IActionOwner*>(device.get()); }

    // Returns the first default device of the type, or null when the root has none. A type handed
    // to onDefault must therefore have a default device: null would pass through owner and be
    // dereferenced in actionOf.
    ConfigurationObjects::Morv::DevicePtr defaultOf(DeviceTypes type)
    {
        for (const auto& device : root.DefaultDeviceList()) {
            if (device->Type() == type)
                return device;
        }
        return nullptr;
    }

    // Adds the action through its owner, not through the root, and the cases then look for it in
    // the root's list. The entry code is set first, so the action already carries it when the
    // owner receives it. The parent must not be null, and since it is passed as a plain pointer
    // the caller has to see that it lives long enough.
    ActionPtr actionOf(IActionOwner* parent, std::optional<qint32> entryCode)
    {
        auto action = std::make_shared<MorvAction>(&root, parent);
        action->SetEntryCode(entryCode);
        parent->AddAction(action);
        return action;
    }
    ActionPtr onDefault(DeviceTypes type, std::optional<qint32> entryCode) { return actionOf(owner(defaultOf(type)), entryCode); }
    ActionPtr onStation(std::optional<qint32> entryCode) { return actionOf(station.get(), entryCode); }

    /// Whether each action is still in the root's list, as "1 0 ...".
    QString kept(std::initializer_list<ActionPtr> actions)
    {
        // The flags follow the order of the arguments, so an expected string is read by position:
        // "1 0" means the first action is still listed and the second is not. Actions are looked
        // up by pointer, which is why a case has to hold on to those it wants to ask about.
        QStringList flags;
        for (const auto& action : actions)
            flags.append(root.ActionList().contains(action) ? QStringLiteral("1") : QStringLiteral("0"));
        return flags.join(u' ');
    }

    std::shared_ptr<Touch::TouchMicTemplate> touchTemplate()
    {
        auto made = std::make_shared<Touch::TouchMicTemplate>(&root);
        root.AddTouchMicTemplate(made);
        return made;
    }
    template <class Kind>
    std::shared_ptr<Kind> page(const std::shared_ptr<Touch::TouchMicTemplate>& owner)
    {
        // The page gets its template as a plain pointer and is then added to that same template,
        // which keeps it. Cases read buttons and icons from the returned page straight away, so a
        // page must have its objects by the time this returns.
        auto made = Touch::TouchMicTemplatePage::New<Kind>(owner.get());
        owner->AddTemplatePage(made);
        return made;
    }
    // Picks by the object's real type and returns the earliest match on the page, or null when
    // there is none. Some callers dereference the result directly and so rely on the page kind
    // bringing such an object along.
    template <class Object>
    static std::shared_ptr<Object> first(const Touch::TouchMicTemplatePage& on)
    {
        for (const auto& object : on.ObjectList()) {
            if (auto found = std::dynamic_pointer_cast<Object>(object))
                return found;
        }
        return nullptr;
    }

    /// A device of the root that is not in its list yet.
    std::shared_ptr<Device> device(DeviceTypes type, qint32 id, std::optional<qint32> ownerID = std::nullopt)
    {
        // The device gets its number before its owner, and nothing here lists it. A case can thus
        // add it alone, add it in a batch, or leave it outside the list to stand for a device that
        // is gone.
        auto made = std::make_shared<Device>(&root, type);
        made->SetID(id);
        if (ownerID)
            made->SetOwnerDeviceID(ownerID);
        return made;
    }

    // Chimes and takes go into separate lists, chosen by the type. The number has to be set before
    // the add, because the root compares take numbers on entry and refuses a second take with the
    // same one.
    std::shared_ptr<ConfigurationObjects::MorvTake> take(qint32 id, Types::TakeTypes type)
    {
        auto made = std::make_shared<ConfigurationObjects::MorvTake>(&root, type);
        made->SetID(id);
        if (type == Types::TakeTypes::Chime)
            root.AddChime(made);
        else
            root.AddTake(made);
        return made;
    }

    // Must stay the first data member: root, station and zoned are initialised from it in the
    // order of declaration. Members are destroyed in reverse, so observe, declared last, lets go
    // of the actions and devices it captured while the real site still exists.
    TestSupport::RealSite real = TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 5, std::nullopt}, {ZonedType, std::nullopt, std::nullopt}});
    ConfigurationObjects::Morv& root = *real.Root;
    std::shared_ptr<Device> station = real.Devices[0];
    std::shared_ptr<Device> zoned = real.Devices[1];
    /// What a case keeps to look at after the clean-up.
    std::function<QString()> observe;
};

// One row of the table. The text from observe is compared with expected twice, after the first
// clean-up and after the second, so observe has to read the live state when called and must give
// the same answer both times.
struct Case {
    const char* name;
    /// Builds the situation and sets `observe`; the clean-up runs after it.
    std::function<void(Site&)> setUp;
    // A fixed string, known before any site exists. A case whose numbers come from the site has to
    // turn its result into fixed words first, as the zone case does.
    const char* expected;
};

// Each row runs on a fresh Site, so rows cannot influence one another and may use the same codes
// and IDs. A set-up is a lambda returning void: an ASSERT that fails inside it leaves that lambda
// alone, and the test body then stops because observe was not set.
const Case cases[] = {
    {"touch-screen default actions stay while a button or an icon uses them, or their code is 0",
     [](Site& s) {
         const auto touch = s.touchTemplate();
         const auto buttons = s.page<Touch::ButtonPage2>(touch);
         const auto icons = s.page<Touch::IconPanelPage>(touch);
         const auto button = Site::first<Touch::ActionButton>(*buttons)->ButtonAction();
         const auto icon = Site::first<Touch::TouchMicTemplateIconPanel>(*icons)->Icons().at(0)->LiveAction();
         // The four default actions below are used by no button or icon. Of the touch types, the
         // one with code 7 goes, the one with code 0 stays and the one without a code goes. The
         // StationM33 action has code 7 as well but stays, so it is the device type, not the code,
         // that exposes an action to this step.
         const auto unusedOtherTouchType = s.onDefault(DeviceTypes::NomraTouchStation, 7);
         const auto codeZero = s.onDefault(DeviceTypes::TouchStationM61, 0);
         const auto noCode = s.onDefault(DeviceTypes::TouchStationM61, std::nullopt);
         const auto notATouchStation = s.onDefault(DeviceTypes::StationM33, 7);
         s.observe = [=, &s] { return s.kept({button, icon, unusedOtherTouchType, codeZero, noCode, notATouchStation}); };
     },
     "1 1 0 1 0 1"},
    {"the action of a deleted button goes, its neighbour's stays",
     [](Site& s) {
         const auto buttons = s.page<Touch::ButtonPage2>(s.touchTemplate());
         // Both actions are fetched from this copy of the page's objects before the button is
         // removed. Reading the page afterwards would find the neighbour at position 0. The
         // observer captures the two actions and not the buttons.
         const auto objects = buttons->ObjectList().items();
         const auto gone = std::dynamic_pointer_cast<Touch::ActionButton>(objects.at(0))->ButtonAction();
         const auto stays = std::dynamic_pointer_cast<Touch::ActionButton>(objects.at(1))->ButtonAction();
         buttons->RemoveObject(objects.at(0));
         s.observe = [=, &s] { return s.kept({gone, stays}); };
     },
     "0 1"},
    {"an action a station or an event owns is theirs, whatever input type it also names",
     [](Site& s) {
         // A controller's record may carry both a device ID and an input type; the device owns it.
         const auto ofStation = s.onStation(7);
         ofStation->SetInputType(DeviceTypes::TouchStationM61);
         const auto phoneOfStation = s.onStation(501);
         phoneOfStation->SetInputType(DeviceTypes::TelephoneInterface);
         const auto event = std::make_shared<ConfigurationObjects::Event>(&s.root);
         s.root.AddEvent(event);
         const auto ofEvent = s.actionOf(event.get(), 8);
         ofEvent->SetInputType(DeviceTypes::StationM36Dante);
         // The control for this case: it names the same type as the input type given to ofStation,
         // but a default device owns it and nothing uses it. It goes while ofStation stays, which
         // shows that ownership is looked at before the input type.
         const auto unusedDefault = s.onDefault(DeviceTypes::TouchStationM61, 9);
         s.observe = [=, &s] { return s.kept({ofStation, phoneOfStation, ofEvent, unusedDefault}); };
     },
     "1 1 1 0"},
    {"telephone defaults: the dial-out codes and the actions of menu nodes at any depth stay",
     [](Site& s) {
         using ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode;
         const auto menu = std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(&s.root, 5);
         s.root.AddTelephoneTemplate(menu);
         // The tree is menu, submenu, deep, with leaf directly under menu. The submenu has no
         // action ID, so a walk that stopped at nodes without an action would miss deep and
         // wrongly drop code 500.
         const auto submenu = std::make_shared<TelephoneTemplateNode>(&s.root, menu.get());
         menu->AddTemplateNode(submenu);
         const auto deep = std::make_shared<TelephoneTemplateNode>(&s.root, submenu.get());
         submenu->AddTemplateNode(deep);
         const auto leaf = std::make_shared<TelephoneTemplateNode>(&s.root, menu.get());
         menu->AddTemplateNode(leaf);
         const auto deepAction = s.onDefault(DeviceTypes::TelephoneInterface, 500);
         const auto leafAction = s.onDefault(DeviceTypes::TelephoneInterface, 502);
         const auto unused = s.onDefault(DeviceTypes::TelephoneInterface, 501);
         const auto dialOut = s.onDefault(DeviceTypes::TelephoneInterface, 114);
         // Nodes refer to an action by its ID, not by its entry code. Codes 500 and 502 are thus
         // held by nodes, 501 has no node and goes, and 114 stays without a node because it is a
         // dial-out code.
         deep->SetActionID(deepAction->ID());
         leaf->SetActionID(leafAction->ID());
         s.observe = [=, &s] { return s.kept({deepAction, leafAction, unused, dialOut}); };
     },
     "1 1 0 1"},
    {"orphans: an action without an owner, or owned by the root without an input type",
     [](Site& s) {
         const auto noOwner = std::make_shared<MorvAction>(&s.root);
         s.root.AddAction(noOwner);
         // The owner here is the root itself, so the action is not without an owner, yet with no
         // input type nothing tells which default device it belongs to. The next action differs
         // from it in the input type alone, and that one stays.
         const auto untyped = std::make_shared<MorvAction>(&s.root, &s.root);
         s.root.AddAction(untyped);
         const auto typed = std::make_shared<MorvAction>(&s.root, &s.root);
         typed->SetInputType(DeviceTypes::StationM33);
         s.root.AddAction(typed);
         s.observe = [=, &s] { return s.kept({noOwner, untyped, typed}); };
     },
     "0 0 1"},
    {"accessory ports: only a fitted port keeps its button actions",
     [](Site& s) {
         s.station->SetPalloType2(Types::PalloType::Pallo);
         // Port 1 is left as it was built, port 2 gets Pallo and port 3 gets JENO. Code 32760 on
         // port 2 survives while 32756 and 32767 go, so a port set to JENO does not keep button
         // actions either. Code 100 belongs to no port and is not touched.
         s.station->SetPalloType3(Types::PalloType::JENO);
         const auto port1 = s.onStation(32756);
         const auto port2 = s.onStation(32760);
         const auto port3 = s.onStation(32767);
         const auto ordinary = s.onStation(100);
         s.observe = [=, &s] { return s.kept({port1, port2, port3, ordinary}); };
     },
     "0 1 0 1"},
    {"accessory ports: a port switched off loses its actions at the next clean-up",
     [](Site& s) {
         s.station->SetPalloType2(Types::PalloType::Pallo);
         const auto port2 = s.onStation(32761);
         // This case needs a clean-up of its own before the one the test runs. The answer is
         // stored as text at once, so the leading "1" records the state while the port was fitted;
         // the second flag is read later, after the port was set to None, and gives "0".
         s.root.CleanupReferences();
         const QString before = s.kept({port2});
         s.station->SetPalloType2(Types::PalloType::None);
         s.observe = [=, &s] { return before + u' ' + s.kept({port2}); };
     },
     "1 0"},
    {"a bridge device that is gone is cleared; one that exists stays",
     [](Site& s) {
         const auto gone = std::make_shared<ConfigurationObjects::Controllers::RemoteMorvController>(&s.root);
         // No device has the number 99, while 2 is the site's zoned device. The reference is
         // cleared rather than the controller removed, which is why the case reads the IDs and not
         // the controller list.
         gone->SetBridgeDeviceID(99);
         s.root.AddController(gone);
         const auto present = std::make_shared<ConfigurationObjects::Controllers::RemoteMorvController>(&s.root);
         present->SetBridgeDeviceID(2);
         s.root.AddController(present);
         s.observe = [=] { return text(gone->BridgeDeviceID()) + u' ' + text(present->BridgeDeviceID()); };
     },
     "none 2"},
    {"actions of deleted events and global actions go; those of a listed event stay",
     [](Site& s) {
         const auto listed = std::make_shared<ConfigurationObjects::Event>(&s.root);
         const auto deleted = std::make_shared<ConfigurationObjects::Event>(&s.root);
         s.root.AddEvent(listed);
         s.root.AddEvent(deleted);
         const auto ofListed = s.actionOf(listed.get(), 400);
         const auto ofDeleted = s.actionOf(deleted.get(), 401);
         // Taking an event out of the list leaves its action in the root's list; the next clean-up
         // collects it. The global action further down is treated the same way.
         s.root.RemoveEvent(deleted);
         const auto global = std::make_shared<ConfigurationObjects::GlobalAction>(&s.root);
         s.root.AddGlobalAction(global);
         const auto ofGlobal = std::make_shared<MorvAction>(&s.root, global.get());
         s.root.AddAction(ofGlobal);
         s.root.RemoveGlobalAction(global);
         s.observe = [=, &s] { return s.kept({ofListed, ofDeleted, ofGlobal}); };
     },
     "1 0 0"},
    {"zone numbers no device has leave actions and zone groups; the others stay",
     [](Site& s) {
         const auto zones = s.zoned->Zones();
         // Two different zones are needed below. If the device had fewer, this would return from
         // the lambda with observe unset, and the test would stop there instead of running a
         // half-built case.
         ASSERT_GE(zones.size(), 2);
         const qint32 z1 = zones.at(0)->ZoneNumber();
         const qint32 z2 = zones.at(1)->ZoneNumber();
         const auto action = s.onStation(200);
         action->SetType(ActionTypes::Live);
         // The unknown number stands between two real ones, so the repair has to take out a middle
         // entry and keep the order of the rest: z1, 99999, z2 becomes z1, z2.
         for (const qint32 number : {z1, 99999, z2})
             action->AddZone(number);
         const auto group = std::make_shared<ConfigurationObjects::ZoneGroup>(&s.root, 7, QStringLiteral("Lobby"));
         group->AddZone(99999);
         group->AddZone(z2);
         s.root.AddZoneGroup(group);
         // Zone numbers come from the site, so the wanted lists are worked out here and the
         // observer turns a match into the fixed words of the table. On a mismatch it returns the
         // real lists instead, which puts the wrong numbers into the failure message.
         const QString expected = joined({z1, z2}) + u' ' + joined({z2});
         s.observe = [=] {
             return joined(action->ZoneNumbers().items()) + u' ' + joined(group->ZoneNumbers().items()) == expected
                        ? QStringLiteral("only the existing zones")
                        : joined(action->ZoneNumbers().items()) + u' ' + joined(group->ZoneNumbers().items());
         };
     },
     "only the existing zones"},
    {"a zone-group picker loses the ID of a deleted group and keeps the others",
     [](Site& s) {
         const auto touch = s.touchTemplate();
         const auto picker = Site::first<Touch::ZoneGroupPicker>(*s.page<Touch::ButtonPage4ZoneGroupPicker>(touch));
         ASSERT_TRUE(picker);
         const auto kept = std::make_shared<ConfigurationObjects::ZoneGroup>(&s.root, 7, QStringLiteral("Lobby"));
         const auto deleted = std::make_shared<ConfigurationObjects::ZoneGroup>(&s.root, 8, QStringLiteral("Hall"));
         s.root.AddZoneGroup(kept);
         // Groups 7 and 8 are added here, while 12345 is the ID of the all-call group the root
         // already has. After group 8 is removed the picker's 7, 8, 12345 must become 7, 12345, so
         // the built-in group has to count as existing.
         s.root.AddZoneGroup(deleted);
         for (const quint16 id : {7, 8, 12345})
             picker->AddObjectId(id);
         s.root.RemoveZoneGroup(deleted);
         s.observe = [=] {
             // Copied into 32-bit numbers because joined takes a list of that type and the picker
             // keeps 16-bit IDs.
             QList<qint32> ids;
             for (const quint16 id : picker->ObjectIDs())
                 ids.append(id);
             return joined(ids);
         };
     },
     "7,12345"},
    {"actions of a device that left the list go; a default device's stay",
     [](Site& s) {
         // Made but never added, so its number 50 stands for no listed device. Default devices are
         // not in the device list either, so absence from that list alone cannot decide: the
         // clean-up has to tell the two apart, and ofDefault checks that it does.
         const auto ghost = s.device(DeviceTypes::StationM33, 50);
         const auto ofGhost = std::make_shared<MorvAction>(&s.root, ghost.get());
         ofGhost->SetDeviceID(50);
         s.root.AddAction(ofGhost);
         const auto ofDefault = s.onDefault(DeviceTypes::StationM33, 7);
         // The observer holds the device, as the root's deleted objects hold a removed one.
         s.observe = [=, &s] { return ghost ? s.kept({ofGhost, ofDefault}) : QString(); };
     },
     "0 1"},
    {"takes and chimes that are gone: a custom take list keeps its IDs, a chime slot is emptied",
     [](Site& s) {
         s.take(1, Types::TakeTypes::Take);
         s.take(2, Types::TakeTypes::Take);
         s.take(10, Types::TakeTypes::Chime);
         const auto plain = s.onStation(300);
         plain->SetType(ActionTypes::Prerecorded);
         const auto custom = s.onStation(301);
         custom->SetType(ActionTypes::PrerecordedCustom);
         // Both actions hold take 1, which exists, and take 3, which does not. The plain one drops
         // 3 and the custom one keeps 1,3. Chime 11 does not exist, so that slot falls back to 0,
         // its empty value; chime 10 does, so the other slot is unchanged. Together this reads
         // "1/0 1,3/10".
         for (const auto& action : {plain, custom}) {
             action->AddTakeId(1);
             action->AddTakeId(3);
         }
         plain->ChimeSlot()->SetItemID(11);
         custom->ChimeSlot()->SetItemID(10);
         s.observe = [=] {
             return joined(plain->TakeIDs().items()) + u'/' + QString::number(plain->ChimeSlot()->ItemID()) + u' '
                    + joined(custom->TakeIDs().items()) + u'/' + QString::number(custom->ChimeSlot()->ItemID());
         };
     },
     "1/0 1,3/10"},
    {"tone changes and tones lose a chime that is gone and keep one that exists",
     [](Site& s) {
         namespace Tones = ConfigurationObjects::ToneSchedules;
         s.take(10, Types::TakeTypes::Chime);
         const auto day = std::make_shared<Tones::DaySchedule>(&s.root);
         const auto dayTemplate = std::make_shared<Tones::DayTemplate>(day.get());
         // Chime 10 exists and 11 does not. A change is reached through its day and that day's
         // template, a tone through its tone template, so the clean-up has to follow both paths.
         // The silent tone never had a chime and must still read "none".
         const auto goneChange = std::make_shared<Tones::ToneChange>(dayTemplate.get());
         goneChange->SetChimeID(11);
         const auto keptChange = std::make_shared<Tones::ToneChange>(dayTemplate.get());
         keptChange->SetChimeID(10);
         dayTemplate->AddToneChange(goneChange);
         dayTemplate->AddToneChange(keptChange);
         day->AddDayTemplate(dayTemplate);
         s.root.AddToneScheduleDay(std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>(day));
         const auto tones = std::make_shared<Tones::ToneTemplate>(&s.root);
         s.root.AddToneTemplate(tones);
         const auto goneTone = std::make_shared<Tones::Tone>(tones.get());
         goneTone->SetChimeID(11);
         const auto silentTone = std::make_shared<Tones::Tone>(tones.get());
         tones->AddTone(goneTone);
         tones->AddTone(silentTone);
         s.observe = [=] {
             return text(goneChange->ChimeID()) + u' ' + text(keptChange->ChimeID()) + u' ' + text(goneTone->ChimeID()) + u' '
                    + text(silentTone->ChimeID());
         };
     },
     "none 10 none none"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct. It must stay in the same namespace as Case to be found.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Holds no state; it ties the parameter type to the tests. Each test body builds its own Site.
class CleanupCases : public ::testing::TestWithParam<Case> {};

// Runs one row: build, clean up, compare, then clean up again from a clean state and compare once
// more. The second half checks four things, since a repair could leave the observed text alone and
// still reorder the list, record a deletion or mark the root as changed.
TEST_P(CleanupCases, RepairsAndASecondRunChangesNothing)
{
    Site site;
    GetParam().setUp(site);
    // Also catches a set-up that gave up half-way. Calling an empty std::function would throw, so
    // the check has to come before the first use of observe.
    ASSERT_TRUE(site.observe) << "the case set nothing to look at";
    site.root.CleanupReferences();
    EXPECT_EQ(site.observe().toStdString(), GetParam().expected);

    // Drops the dirty state and the deletions recorded by the set-up and the first run. Without
    // this the last two checks would see the first run's work and fail even if the second run did
    // nothing.
    site.root.MarkClean();
    // Holds the actions themselves, so the later comparison is by pointer and by order: replacing
    // an action with an equal new one would count as a change.
    const auto actions = site.root.ActionList().items();
    site.root.CleanupReferences();
    EXPECT_EQ(site.observe().toStdString(), GetParam().expected);
    EXPECT_EQ(site.root.ActionList().items(), actions);
    EXPECT_TRUE(site.root.MyDeletedObjects().isEmpty());
    EXPECT_FALSE(site.root.GetIsDirty()) << "the second run changed something";
}

INSTANTIATE_TEST_SUITE_P(Steps, CleanupCases, ::testing::ValuesIn(cases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name and needs the names to be unique. Any other character becomes
                             // an underscore, so "orphans: an" turns into "orphans__an"; two case
                             // names that differ in punctuation alone would collide. The cast is
                             // needed because isalnum is undefined for negative char values.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Takes one action from each of two steps, an orphan and an unused default. Leaving the list is
// not enough: the save deletes what is recorded as deleted, so an action that merely vanished from
// the list would remain in the stored data.
TEST(CleanupTest, RemovedActionsAreRecordedForTheSave)
{
    Site site;
    const auto orphan = std::make_shared<MorvAction>(&site.root);
    site.root.AddAction(orphan);
    const auto unusedDefault = site.onDefault(DeviceTypes::TouchStationM61, 9);
    site.root.CleanupReferences();
    const auto deleted = site.root.MyDeletedObjects();
    EXPECT_TRUE(deleted.contains(orphan));
    EXPECT_TRUE(deleted.contains(unusedDefault));
}

/// The entry codes of `objects` (actions) in their order, as "1000 1003 ...".
template <class List>
QString codes(const List& objects)
{
    QStringList parts;
    for (const auto& object : objects) {
        // Serves the action list as well as the deleted objects, which may hold other kinds.
        // Something that is no action reads "?" and an action without a code reads "none", so each
        // object still takes a place in the string and a shifted order shows.
        auto* action = dynamic_cast<MorvAction*>(object.get());
        parts.append(action ? text(action->EntryCode()) : QStringLiteral("?"));
    }
    return parts.join(u' ');
}

/// The root's action list as a view sees it: built from the list, then changed only by what the
/// list tells. A Remove must name the items at its position.
struct ListMirror {
    // Copies the list before it subscribes, so the mirror starts equal and from then on depends on
    // the notices. The handler captures this; the QObject member makes the struct impossible to
    // copy, so the captured pointer cannot end up meaning another mirror.
    explicit ListMirror(ConfigurationObjects::Morv& root) : items(root.ActionList().items())
    {
        root.ActionList().Subscribe(&context, [this, &root](const GUI::ListChange<ActionPtr>& change) {
            const bool before = change.Phase == GUI::ListChangePhase::Before;
            // A removal is told twice. Before it, the mirror still equals the old list, so the
            // named items must be found at the given position; after it, the same range is cut.
            // With several runs each position has to fit the list as the earlier runs left it, or
            // the comparison fails at the next run.
            switch (change.Action) {
            case GUI::ListChangeAction::Remove:
                if (before)
                    EXPECT_EQ(items.mid(change.Index, change.Items.size()), change.Items) << "at " << change.Index;
                else
                    items.remove(change.Index, change.Items.size());
                break;
            case GUI::ListChangeAction::Reset:
                // A reset is not followed item by item, so the mirror reads the whole list again,
                // and only in the second phase, when the list already has its new content.
                if (!before)
                    items = root.ActionList().items();
                break;
            default:
                ADD_FAILURE() << "only removals were expected";
            }
            // Noted in the second phase alone, so one change gives one entry even though the
            // handler is called twice for it.
            if (!before)
                told.append(change.Action == GUI::ListChangeAction::Reset ? QStringLiteral("reset") : QString::number(change.Items.size()));
        });
    }
    QObject context;
    QList<ActionPtr> items;
    /// What each change told, once it was made: "reset" or how many it removed.
    QStringList told;
};

/// `count` actions with the codes 1000 on: every third has no owner, the others are the
/// station's.
QList<ActionPtr> actionsOf(Site& site, qint32 count)
{
    // The index is also the code less 1000. For a count of 12 the orphans are 1000, 1003, 1006 and
    // 1009 and the other eight belong to the station, so a removal that picks a range meets both
    // kinds. Orphans enter through the root because they have no owner to add them.
    QList<ActionPtr> made;
    for (qint32 i = 0; i < count; ++i) {
        if (i % 3 == 0) {
            auto orphan = std::make_shared<MorvAction>(&site.root);
            orphan->SetEntryCode(1000 + i);
            site.root.AddAction(orphan);
            made.append(orphan);
        } else {
            made.append(site.onStation(1000 + i));
        }
    }
    return made;
}

TEST(CleanupTest, RemovingActionsAtOnceLeavesWhatRemovingThemOneByOneLeaves)
{
    const struct {
        const char* what;
        qint32 count;
        // Positions in the list returned by actionsOf, in the order in which removal is asked for.
        // Two sites are built per row, so the row can name positions but not the actions
        // themselves.
        QList<int> picked;
        // What ListMirror must have noted. Picks 0, 1, 3, 5, 7, 9, 10 and 11 form runs of 2, 1, 1,
        // 1 and 3, told from the front of the list. Twenty separate runs are told as one reset
        // instead. The table does not fix where the switch between the two lies.
        const char* told;
    } cases[] = {
        // Out of list order, runs and gaps, one named twice; one the list never held goes in too.
        {"five runs", 12, {7, 0, 1, 3, 3, 11, 5, 9, 10}, "2 1 1 1 3"},
        {"one run", 12, {6, 4, 5}, "3"},
        {"every third of sixty", 60, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 57}, "reset"},
        {"none listed", 12, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto doomedOf = [&c](const QList<ActionPtr>& made, Site& site) {
            QList<ActionPtr> doomed;
            for (const int i : c.picked)
                doomed.append(made.at(i));
            // The extra action is created with the root but never added to it, and it sits in the
            // middle so that listed ones come after it. In the row without picks it is the sole
            // entry, which checks that asking to remove an unlisted action tells nothing and
            // leaves the root clean.
            doomed.insert(doomed.size() / 2, std::make_shared<MorvAction>(&site.root));
            return doomed;
        };
        Site atOnce;
        const auto madeAtOnce = actionsOf(atOnce, c.count);
        atOnce.root.MarkClean();
        // Taken from the root rather than from the row's count, because the default devices' own
        // actions are in the list as well.
        const qsizetype listed = atOnce.root.ActionList().size();
        {
            ListMirror mirror(atOnce.root);
            atOnce.root.RemoveActions(doomedOf(madeAtOnce, atOnce));
            EXPECT_EQ(mirror.items, atOnce.root.ActionList().items());
            EXPECT_EQ(mirror.told.join(u' ').toStdString(), c.told);
            EXPECT_EQ(atOnce.root.GetIsDirty(), !c.picked.isEmpty());
        }

        Site oneByOne;
        const auto madeOneByOne = actionsOf(oneByOne, c.count);
        oneByOne.root.MarkClean();
        // The same request in the same order, including the repeated and the unlisted action, so
        // RemoveAction has to accept both too. The two sites hold different objects, which is why
        // the comparisons below use entry codes instead of pointers.
        for (const auto& action : doomedOf(madeOneByOne, oneByOne))
            oneByOne.root.RemoveAction(action);

        EXPECT_EQ(codes(atOnce.root.ActionList()), codes(oneByOne.root.ActionList()));
        // The set drops the repeated pick: the first row names nine positions but eight different
        // ones, so the list must be shorter by eight.
        EXPECT_EQ(atOnce.root.ActionList().size(), listed - QSet<int>(c.picked.begin(), c.picked.end()).size());
        EXPECT_EQ(codes(atOnce.root.MyDeletedObjects()), codes(oneByOne.root.MyDeletedObjects())) << "recorded in the same order";
        EXPECT_EQ(codes(atOnce.station->Actions().items()), codes(oneByOne.station->Actions().items())) << "the index follows";
    }
    // The loop shows that both ways agree, but not that they are right. Here the result is checked
    // against written-out codes. The survivors are filtered from the twelve made here, since the
    // root lists other actions too. Deletions are recorded in the order asked for, 7, 0, 1, 3, 11,
    // with the repeated 3 recorded once.
    Site site;
    const auto made = actionsOf(site, 12);
    site.root.RemoveActions({made.at(7), made.at(0), made.at(1), made.at(3), made.at(3), made.at(11)});
    QList<ActionPtr> left;
    std::copy_if(made.begin(), made.end(), std::back_inserter(left), [&site](const ActionPtr& a) { return site.root.ActionList().contains(a); });
    EXPECT_EQ(codes(left).toStdString(), "1002 1004 1005 1006 1008 1009 1010");
    EXPECT_EQ(codes(site.root.MyDeletedObjects()).toStdString(), "1007 1000 1001 1003 1011");
}

// The clean-up removes each step's actions in one pass; what it leaves (the list, what the save
// deletes and in which order, the references it clears) is what removing them one at a time did.
TEST(CleanupTest, TheCleanupLeavesWhatRemovingOneActionAtATimeLeft)
{
    // Filled by position further down, so the order of the fields matters. The field zoned is an
    // action with zones here, unlike the Site member of that name, which is a device.
    struct Built {
        QList<ActionPtr> made;
        ActionPtr ofEvent;
        ActionPtr ofGoneDevice;
        ActionPtr zoned;
        // Their actions name them: they outlive the clean-up.
        std::shared_ptr<ConfigurationObjects::Event> event;
        std::shared_ptr<Device> gone;
    };
    // Runs once for each of the two roots and has to produce the same list in the same order both
    // times, because the test later pairs their actions by position.
    const auto build = [](Site& site) {
        // What a fresh site's clean-up removes of the default devices' own is gone first.
        site.root.CleanupReferences();
        site.root.MarkClean();
        Built built{actionsOf(site, 12), {}, {}, {}, std::make_shared<ConfigurationObjects::Event>(&site.root), site.device(ZonedType, 30)};
        site.root.AddEvent(built.event);
        built.ofEvent = site.actionOf(built.event.get(), 2000);
        site.root.RemoveEvent(built.event);
        built.ofGoneDevice = site.actionOf(built.gone.get(), 2001);
        built.zoned = site.onStation(2002);
        built.zoned->SetType(ActionTypes::Live);
        // One zone that no device has and one that exists, so the clean-up also has a reference to
        // clear in an action it keeps.
        built.zoned->AddZone(99999);
        built.zoned->AddZone(site.zoned->Zones().at(0)->ZoneNumber());
        // Numbered now: an action takes its number when first asked, which the two roots below
        // would otherwise do at different moments.
        for (const auto& action : site.root.ActionList())
            action->ID();
        // Also clears the record of the removed event. From here on the deleted objects hold what
        // the clean-up removes, and the pairing below depends on that: an object that was not a
        // listed action would have no position to look up.
        site.root.MarkClean();
        return built;
    };
    Site batched;
    const Built kept = build(batched);
    const auto listedBefore = batched.root.ActionList().items();
    batched.root.CleanupReferences();

    // What the clean-up removed, one action at a time and in the order it recorded them; the
    // clean-up after that has no action left to remove, only references to clear.
    Site single;
    const Built built = build(single);
    const auto singleListed = single.root.ActionList().items();
    ASSERT_EQ(singleListed.size(), listedBefore.size());
    // Finds the partner of each deleted action by its position in the list before the clean-up.
    // Codes would not do, since actions may lack one. Both lists are copies, so the positions stay
    // valid while the actions are being removed.
    for (const auto& deleted : batched.root.MyDeletedObjects())
        single.root.RemoveAction(singleListed.at(listedBefore.indexOf(std::dynamic_pointer_cast<MorvAction>(deleted))));
    const auto before = single.root.ActionList().items();
    single.root.CleanupReferences();
    // If the clean-up still found an action to remove, the one-by-one removal would not have
    // covered everything, and the comparisons below would prove nothing.
    ASSERT_EQ(single.root.ActionList().size(), before.size());

    // Guards against two roots that agree because neither removed anything. Positions 0, 3, 6 and
    // 9 are the orphans, as actionsOf leaves every third action without an owner.
    for (const auto& gone : {built.made.at(0), built.made.at(3), built.made.at(6), built.made.at(9), built.ofEvent, built.ofGoneDevice})
        EXPECT_FALSE(single.root.ActionList().contains(gone)) << "the orphans, the gone event's and the gone device's";
    EXPECT_EQ(codes(batched.root.ActionList()), codes(single.root.ActionList()));
    EXPECT_EQ(codes(batched.root.MyDeletedObjects()), codes(single.root.MyDeletedObjects()));
    // Compares all that a save would write and not just the lists, so a reference cleared in one
    // root but not in the other would show up in the JSON text.
    Model::Morv batchedRecord;
    batched.root.ApplyToModel(batchedRecord);
    Model::Morv singleRecord;
    single.root.ApplyToModel(singleRecord);
    singleRecord.UId = batchedRecord.UId; // each root is a configuration of its own
    EXPECT_EQ(Model::Json::Write(batchedRecord).toStdString(), Model::Json::Write(singleRecord).toStdString());
    EXPECT_EQ(joined(built.zoned->ZoneNumbers().items()), QString::number(single.zoned->Zones().at(0)->ZoneNumber()));
}

// The save deletes what the clean-up removes step by step, whatever the order of the list: the
// orphans, then the actions of gone events, scheduled actions and global actions, then those of
// gone devices. An owner that is still listed keeps its actions.
TEST(CleanupTest, TheSaveDeletesTheActionsOfGoneOwnersInTheOrderOfTheSteps)
{
    Site site;
    site.root.CleanupReferences();
    const auto ghost = site.device(DeviceTypes::StationM33, 50);
    const auto event = std::make_shared<ConfigurationObjects::Event>(&site.root);
    const auto scheduled = std::make_shared<ConfigurationObjects::ScheduledAction>(&site.root);
    const auto global = std::make_shared<ConfigurationObjects::GlobalAction>(&site.root);
    const auto listedEvent = std::make_shared<ConfigurationObjects::Event>(&site.root);
    site.root.AddEvent(event);
    site.root.AddEvent(listedEvent);
    site.root.AddScheduledAction(scheduled);
    site.root.AddGlobalAction(global);
    // Adds through the root, so the list order is exactly the order of the calls, and it accepts a
    // null owner for the orphan.
    const auto add = [&site](IActionOwner* owner, qint32 code) {
        auto action = std::make_shared<MorvAction>(&site.root, owner);
        action->SetEntryCode(code);
        site.root.AddAction(action);
        return action;
    };
    // The list order 1, 2, 6, 3, 4, 5, 7 is deliberately not the order of the steps. The orphan 5
    // must be recorded first, then 4 of the event, 3 of the scheduled action, 2 of the global
    // action, and last 1 and 7 of the device, which keep their list order within the step.
    add(ghost.get(), 1)->SetDeviceID(50);
    add(global.get(), 2);
    add(listedEvent.get(), 6);
    add(scheduled.get(), 3);
    add(event.get(), 4);
    add(nullptr, 5);
    add(ghost.get(), 7)->SetDeviceID(50);
    site.root.RemoveEvent(event);
    site.root.RemoveScheduledAction(scheduled);
    site.root.RemoveGlobalAction(global);
    // Forgets the three removed owners, so the record read below starts with the clean-up. The
    // local pointers keep those owners alive, as their actions still name them.
    site.root.MarkClean();

    site.root.CleanupReferences();
    QList<ActionPtr> deleted;
    for (const auto& object : site.root.MyDeletedObjects()) {
        if (auto action = std::dynamic_pointer_cast<MorvAction>(object))
            deleted.append(action);
    }
    // "none" is the scheduled action's own action, listed after the one added for it.
    EXPECT_EQ(codes(deleted).toStdString(), "5 4 3 none 2 1 7");
    // Splits into whole codes before looking, because a plain text search for "6" would also be
    // satisfied by a longer code that contains that digit.
    EXPECT_TRUE(codes(site.root.ActionList().items()).split(u' ').contains(QStringLiteral("6")));
}

TEST(RemoveDeviceTest, TakesTheDeviceItsDevicesDownToAnyDepthAndAllTheirActions)
{
    Site site;
    auto& root = site.root;
    // The chain is made by owner numbers alone: 11 names 10 and 12 names 11. The grandchild does
    // not name the parent, so removing one level of owned devices would leave it in the list.
    const auto parent = site.device(ZonedType, 10);
    const auto child = site.device(ZonedType, 11, 10);
    const auto grandchild = site.device(DeviceTypes::StationM33, 12, 11);
    for (const auto& device : {parent, child, grandchild})
        root.AddDevice(device);
    const auto a = site.actionOf(parent.get(), 700);
    const auto b = site.actionOf(child.get(), 701);
    const auto c = site.actionOf(grandchild.get(), 702);
    const auto other = site.onStation(703);
    root.MarkClean();

    root.RemoveDevice(parent);
    EXPECT_EQ(root.DeviceList().items(), (QList<ConfigurationObjects::Morv::DevicePtr>{site.station, site.zoned}));
    EXPECT_EQ(site.kept({a, b, c, other}), QStringLiteral("0 0 0 1"));
    const auto deleted = root.MyDeletedObjects();
    // Checks that the three devices and their actions are recorded, without fixing an order among
    // them. The explicit pointer type lets devices and actions share one list.
    for (const GUI::ViewModelPtr& object : {GUI::ViewModelPtr(parent), GUI::ViewModelPtr(child), GUI::ViewModelPtr(grandchild),
                                           GUI::ViewModelPtr(a), GUI::ViewModelPtr(b), GUI::ViewModelPtr(c)})
        EXPECT_TRUE(deleted.contains(object));
}

TEST(RemoveDeviceTest, ADeviceOwningItselfOrOutsideTheListEndsAndIsRecorded)
{
    Site site;
    auto& root = site.root;
    // The device names itself as its owner, so a walk down to owned devices meets the same device
    // again. The call must return instead of going round for ever.
    const auto looped = site.device(ZonedType, 20, 20);
    root.AddDevice(looped);
    root.RemoveDevice(looped);
    EXPECT_FALSE(root.DeviceList().contains(looped));

    // Never added, so the list stays at the site's two devices, yet the removal is recorded all
    // the same.
    const auto outside = site.device(ZonedType, 21);
    root.RemoveDevice(outside);
    EXPECT_TRUE(root.MyDeletedObjects().contains(GUI::ViewModelPtr(outside)));
    EXPECT_EQ(root.DeviceList().size(), 2);
}

TEST(MorvHandlersTest, ADuplicateTakeIsRefusedBeforeItEntersTheList)
{
    Site site;
    const auto first = site.take(3, Types::TakeTypes::Take);
    auto copy = std::make_shared<ConfigurationObjects::MorvTake>(&site.root, Types::TakeTypes::Take);
    copy->SetID(3);
    try {
        site.root.AddTake(copy);
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "the duplicate was taken";
    } catch (const Logging::LocatedException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot add duplicate Take IDs"));
    }
    EXPECT_EQ(site.root.Takes().items(), (QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>{first}));
    site.root.AddTake(first);
    EXPECT_EQ(site.root.Takes().size(), 1) << "the same take again is ignored, not refused";
}

TEST(MorvHandlersTest, EveryDeviceHearsOfAFaultListChange)
{
    Site site;
    // The spies are set up before the fault is added, since a spy sees only what is raised after
    // its creation. The names are collected and searched because the devices may raise other
    // properties too.
    QSignalSpy station(site.station.get(), &GUI::QivViewModelBase::PropertyChanged);
    QSignalSpy zoned(site.zoned.get(), &GUI::QivViewModelBase::PropertyChanged);
    site.root.AddFault(std::make_shared<ConfigurationObjects::DisplayFault>(&site.root, 1, 2, 3));
    for (auto* spy : {&station, &zoned}) {
        QStringList names;
        for (const auto& call : *spy)
            names.append(call.at(0).toString());
        EXPECT_TRUE(names.contains(QStringLiteral("FaultList")));
    }
}

TEST(MorvHandlersTest, ABatchOfDevicesIsFollowedOnceAndTheAllCallGroupHearsOfIt)
{
    Site site;
    auto& root = site.root;
    std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> allCall;
    for (const auto& group : root.ZoneGroups()) {
        if (group->ID() == 12345)
            allCall = group;
    }
    ASSERT_TRUE(allCall);
    root.MarkClean();
    // A round of follow-up work over n listed devices tells the all-call group n + 1 times: once
    // for each device's zones it refreshes, once itself.
    const auto raised = [](const QSignalSpy& spy) {
        // Counts the notices whose first argument, the property name, is ZoneNumbers; other
        // properties of the group do not disturb the sum.
        qsizetype count = 0;
        for (const auto& call : spy)
            count += call.at(0).toString() == QLatin1String("ZoneNumbers");
        return count;
    };
    const auto devices = [&site](qint32 firstId) {
        QList<ConfigurationObjects::Morv::DevicePtr> made;
        for (qint32 id = firstId; id < firstId + 3; ++id)
            made.append(site.device(ZonedType, id));
        return made;
    };
    auto* group = dynamic_cast<GUI::QivViewModelBase*>(allCall.get());
    ASSERT_TRUE(group);

    QSignalSpy batched(group, &GUI::QivViewModelBase::PropertyChanged);
    // Three devices join the two listed ones, so one round over five devices gives 5 + 1 = 6
    // notices. Three separate rounds would give 4 + 5 + 6 = 15.
    root.AddDevices(devices(30));
    EXPECT_EQ(raised(batched), 5 + 1) << "one round over the five devices";
    EXPECT_EQ(root.DeviceList().size(), 5);
    EXPECT_TRUE(group->IsDirty());

    QSignalSpy oneByOne(group, &GUI::QivViewModelBase::PropertyChanged);
    // Here the list grows to 6, 7 and 8 devices with a round after each, which makes 7 + 8 + 9 =
    // 24 notices. A new spy is used so that the batch's notices are not counted again.
    for (const auto& device : devices(40))
        root.AddDevice(device);
    EXPECT_EQ(raised(oneByOne), (6 + 1) + (7 + 1) + (8 + 1)) << "one round per device";
}

// Devices that join without a number take the next one as they join, in a batch as alone: one
// above the largest listed, whatever changed inside the batch.
TEST(MorvHandlersTest, DevicesJoiningInABatchTakeTheNumbersAfterTheLargest)
{
    Site site;
    auto& root = site.root;
    const auto listedIds = [&root] {
        QStringList ids;
        for (const auto& device : root.DeviceList())
            ids.append(QString::number(device->ID()));
        return ids.join(u',');
    };
    ASSERT_EQ(listedIds(), QStringLiteral("1,2"));
    const auto unnumbered = [&root] { return std::make_shared<Device>(&root, ZonedType); };

    // None of the three has a number, and they must not all receive the same one: with 2 as the
    // largest they become 3, 4 and 5.
    root.AddDevices({unnumbered(), unnumbered(), unnumbered()});
    EXPECT_EQ(listedIds(), QStringLiteral("1,2,3,4,5"));
    {
        // The batch lasts as long as this object, so the braces decide when it closes. The number
        // for a joining device has to follow each change made inside, and a largest number
        // remembered from the start of the batch would go wrong at the steps below.
        const ConfigurationObjects::Morv::DeviceListBatch batch(root);
        EXPECT_EQ(root.AddDevice(unnumbered()), 6);
        // Renumbered inside the batch: the next one goes above it.
        const auto renumbered = root.DeviceList().at(2);
        renumbered->SetID(100);
        EXPECT_EQ(root.AddDevice(unnumbered()), 101);
        // The largest leaves: its number is free again.
        root.RemoveDevice(root.DeviceList().at(root.DeviceList().size() - 1));
        EXPECT_EQ(root.AddDevice(unnumbered()), 101);
        // Device 100 leaves, but 101 is still listed, so the next number is 102. Only the removal
        // of the largest frees a number at the top; a gap lower down is not filled.
        root.RemoveDevice(renumbered);
        EXPECT_EQ(root.AddDevice(unnumbered()), 102);
        // A device that brings its number keeps it; the next goes above it.
        EXPECT_EQ(root.AddDevice(site.device(ZonedType, 500)), 500);
        EXPECT_EQ(root.AddDevice(unnumbered()), 501);
    }
    // Number 3 is absent because that device was renumbered to 100 and then removed. The other
    // numbers appear in the order of joining.
    EXPECT_EQ(listedIds(), QStringLiteral("1,2,4,5,6,101,102,500,501"));
    // After the batch, as before it.
    EXPECT_EQ(root.AddDevice(unnumbered()), 502);
}

TEST(MorvHandlersTest, AnOwnerSetInsideABatchIsFollowedWhenTheBatchCloses)
{
    // A load sets owners while the device list is being filled; the devices' refresh waits for
    // the batch and must not be lost when the list itself does not change meanwhile.
    Site site;
    auto& root = site.root;
    const auto owner = site.device(ZonedType, 50);
    const auto first = site.device(ZonedType, 51, 50);
    const auto second = site.device(ZonedType, 52);
    root.AddDevices({owner, first, second});
    // Reading the owned devices here matters: the owner now has a remembered answer that can
    // become stale, and the checks after the batch would catch it.
    ASSERT_EQ(owner->DeviceList(), (QList<ConfigurationObjects::Morv::DevicePtr>{first})) << "remembered from here on";
    const auto zonesRaised = [](const QSignalSpy& spy) {
        return std::count_if(spy.begin(), spy.end(), [](const auto& call) { return call.at(0).toString() == QLatin1String("Zones"); });
    };

    QSignalSpy ownerChanges(owner.get(), &GUI::QivViewModelBase::PropertyChanged);
    {
        // No device is added or removed while this batch is open; the owner change is the sole
        // reason for a refresh when it closes.
        const ConfigurationObjects::Morv::DeviceListBatch batch(root);
        second->SetOwnerDeviceID(50);
        EXPECT_EQ(zonesRaised(ownerChanges), 0) << "left to the batch";
        EXPECT_EQ(second->OwnerDevice(), owner) << "the device's own link is current at once";
    }
    EXPECT_GE(zonesRaised(ownerChanges), 1);
    EXPECT_EQ(owner->DeviceList(), (QList<ConfigurationObjects::Morv::DevicePtr>{first, second}));

    // Without a batch the owner change is followed at once, as before.
    second->SetOwnerDeviceID(std::nullopt);
    EXPECT_EQ(owner->DeviceList(), (QList<ConfigurationObjects::Morv::DevicePtr>{first}));
}

TEST(MorvHandlersTest, AnOwnerChangeReachesTheOwnersBeforeAndAfterAndNoOtherDevice)
{
    Site site;
    auto& root = site.root;
    const auto first = site.device(DeviceTypes::BroadcastGroup, 50);
    const auto member = site.device(ZonedType, 51, 50);
    const auto second = site.device(DeviceTypes::BroadcastGroup, 52);
    const auto bystander = site.device(ZonedType, 53);
    root.AddDevices({first, member, second, bystander});
    using List = QList<ConfigurationObjects::Morv::DevicePtr>;
    ASSERT_EQ(first->DeviceList(), List{member});
    EXPECT_EQ(first->Type(), DeviceTypes::BroadcastGroup) << "no member makes it another kind";
    // Created after the devices have joined, so the notices raised by filling the list are not
    // counted and a total of zero can be asked for.
    QSignalSpy heard(bystander.get(), &GUI::QivViewModelBase::PropertyChanged);

    member->SetOwnerDeviceID(52);
    EXPECT_EQ(first->DeviceList(), List{});
    EXPECT_EQ(second->DeviceList(), List{member});
    EXPECT_EQ(member->OwnerDevice(), second);
    EXPECT_EQ(heard.count(), 0) << "a device the change does not touch hears nothing of it";

    // A member's kind, not only the list, decides a group's kind.
    EXPECT_EQ(second->Type(), DeviceTypes::BroadcastGroup);
    // The list stays as it is and just the member's type changes. The group it now belongs to must
    // report the new kind, while the group it left, which has no members, keeps its own.
    member->SetType(DeviceTypes::NetSpeaker);
    EXPECT_EQ(second->Type(), DeviceTypes::IPEndpointGroup);
    EXPECT_EQ(first->Type(), DeviceTypes::BroadcastGroup);
}

TEST(MorvHandlersTest, ANewLocalAddressMovesTheTrunkSettingsAndAcceptsIPv6)
{
    Site site;
    auto& root = site.root;
    site.real.Local->SetIP(QStringLiteral("10.0.0.1"));
    // The cast to a reference throws if the configuration is of another class, so the test ends
    // there and never works with a null pointer.
    auto* trunk = dynamic_cast<ConfigurationObjects::Telephone::SipConfiguration&>(*root.SipConfiguration()).TrunkConfiguration();
    auto proxy = std::make_shared<GUI::Tools::IpLocation>(false, 5060);
    proxy->SetHostName(QStringLiteral("10.0.0.1"));
    trunk->Outbound()->SetOutboundProxy(proxy);
    trunk->Inbound()->Sip()->SetHostName(QStringLiteral("10.0.0.1"));

    // The new value is a name and not an address, so the call must leave the settings alone even
    // though the old value matches.
    root.ChangeLocalSystemIpAddress(QStringLiteral("10.0.0.1"), QStringLiteral("pbx.site"));
    EXPECT_EQ(proxy->HostName(), QStringLiteral("10.0.0.1")) << "a host name is no address";
    root.ChangeLocalSystemIpAddress(QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(site.real.Local->IP(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(trunk->Outbound()->OutboundProxy()->HostName(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(trunk->Inbound()->Sip()->HostName(), QStringLiteral("10.0.0.9"));

    // Changes the proxy object made at the start, so this step relies on the trunk still using
    // that same object after the earlier move. The local device has a different address by now, so
    // a setting is matched against the old address passed in and not against the device's current
    // one.
    proxy->SetHostName(QStringLiteral("fd00::1"));
    root.ChangeLocalSystemIpAddress(QStringLiteral("fd00::1"), QStringLiteral("fd00::2"));
    EXPECT_EQ(trunk->Outbound()->OutboundProxy()->HostName(), QStringLiteral("fd00::2"));
}

} // namespace
