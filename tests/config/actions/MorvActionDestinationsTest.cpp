/*
 * Checks which destinations an action offers and how destination, station type and entry code
 * affect one another. The fixture helpers build an action under a device (deviceAction, or device
 * followed by NewAction) or with no owner (rootAction), and the tests then drive its setters and
 * read back the derived values. Type is set before destination, because the type decides what is
 * on offer. The picker test works from the outside instead: a touch template goes into the root's
 * store, and actions that already exist answer according to it.
 */
#include "ActionFixture.h"

#include "config/stations/IActionButton.h"
#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/IButtonPageIntercomMonitor.h"
#include "config/stations/IFixedActionButton.h"
#include "config/stations/ITouchMicTemplate.h"
#include "support/FakeTouchTemplate.h"

namespace ActionTests {
namespace {

using A = ActionTypes;
using D = ActionDestinationTypes;
using namespace ConfigurationObjects::MicTemplates;

// Stands for the page button that counts when an action looks for its place on a zone group picker
// page. It shares ownership of the action, so the action lives at least as long as the page
// contents.
class Button : public IActionButton {
public:
    explicit Button(ActionPtr action) : m_action(std::move(action)) {}
    ActionPtr ButtonAction() override { return m_action; }

private:
    ActionPtr m_action;
};

// Same behaviour as Button behind a different interface, and the interface matters: on the zone
// group picker page the IActionButton form fixes the destination and this one does not, while on
// the intercom page this form does.
class FixedButton : public IFixedActionButton {
public:
    explicit FixedButton(ActionPtr action) : m_action(std::move(action)) {}
    ActionPtr ButtonAction() override { return m_action; }

private:
    ActionPtr m_action;
};

// Gives the fake page the interface that marks its kind. PlainPage takes the default argument and
// so belongs to neither picker kind.
template <class Kind>
using Page = TestSupport::FakeTouchPage<Kind>;
using PlainPage = TestSupport::FakeTouchPage<>;
using Template = TestSupport::FakeTouchTemplate;

using DestinationsTest = ActionFixture;

// On the M33, code 5 adds the prompting choices to Delayed, while the M19 with code 1 gets only
// the plain two. Intercom loses PromptForZone at code 0, and Live loses both prompts at 32761. The
// lists are compared in order, which matters because the first entry is what an action takes by
// default.
TEST_F(DestinationsTest, AvailableDestinationTypesFollowTypeOwnerAndEntryCode)
{
    struct Case {
        const char* name;
        // Held as a factory rather than a finished action, so that the loop builds each action
        // just before asking it.
        std::function<ActionPtr()> make;
        QList<D> expected;
    };
    const QList<Case> cases{
        {"delayed on a plain station", [&] { return deviceAction(DeviceTypes::StationM19, A::Delayed, 1); }, {D::ZoneGroup, D::Zone}},
        {"delayed on a button station", [&] { return deviceAction(DeviceTypes::StationM33, A::Delayed, 5); },
         {D::ZoneGroup, D::Zone, D::PromptForZoneGroup, D::PromptForZone}},
        {"intercom with a code", [&] { return deviceAction(DeviceTypes::StationM33, A::Intercom, 5); },
         {D::Zone, D::PromptForZone, D::PromptForAccessCode}},
        {"intercom on push-to-talk", [&] { return deviceAction(DeviceTypes::StationM33, A::Intercom, 0); }, {D::Zone, D::PromptForAccessCode}},
        {"expansion-station key", [&] { return deviceAction(DeviceTypes::StationM33, A::Live, 32761); }, {D::ZoneGroup, D::Zone}},
        {"logic device", [&] { return deviceAction(DeviceTypes::BrantisLogicIo, A::Live, 3); }, {D::ZoneGroup, D::Zone}},
        {"no destinations", [&] { return deviceAction(DeviceTypes::StationM33, A::StopAnnc, 5); }, {}},
        {"root action", [&] { return rootAction(A::Monitor); }, {D::Zone}},
        {"global action",
         [&] {
             // Static, so that the owner is still there after the lambda returns. An owner that
             // had gone would leave the action without a parent, and the row would no longer test
             // a global action.
             static TestSupport::FakeGlobalAction owner(root.get());
             auto action = std::make_shared<MorvAction>(root.get(), &owner);
             action->SetType(A::Live);
             return action;
         },
         {}},
        {"telephone extension action",
         [&] {
             auto phone = device(DeviceTypes::TelephoneInterface);
             auto action = phone->NewAction(20);
             action->SetType(A::Live);
             // The extension is tied to the action by ID. That link takes away the two prompting
             // choices, as the next row shows: same device type, action type and code 20, but no
             // extension, and four destinations instead of two.
             phone->Extensions.append(std::make_shared<TestSupport::FakeSipExtension>(action->ID()));
             return action;
         },
         {D::ZoneGroup, D::Zone}},
        {"telephone action", [&] { return deviceAction(DeviceTypes::TelephoneInterface, A::Live, 20); },
         {D::ZoneGroup, D::Zone, D::PromptForZoneGroup, D::PromptForZone}},
    };
    for (const auto& [name, make, expected] : cases)
        EXPECT_EQ(make()->AvailableDestinationTypes(), expected) << name;
}

// The stored choice and the visible one are separate. Zone is hidden by Unused and returns under
// Intercom. ZoneGroup can be stored while Intercom hides it, so the getter gives nullopt until
// Live offers it. A type change that cleared the choice would fail here.
TEST_F(DestinationsTest, TheFirstOfferedDestinationIsTakenAndAHiddenChoiceComesBack)
{
    const auto action = deviceAction(DeviceTypes::StationM19, A::Delayed, 1);
    EXPECT_EQ(action->DestinationType(), D::ZoneGroup);
    action->SetDestinationType(D::Zone);
    action->SetType(A::Unused);
    EXPECT_EQ(action->DestinationType(), std::nullopt);
    action->SetType(A::Intercom);
    EXPECT_EQ(action->DestinationType(), D::Zone);
    action->SetDestinationType(D::ZoneGroup);
    EXPECT_EQ(action->DestinationType(), std::nullopt) << "intercom offers no zone group";
    action->SetType(A::Live);
    EXPECT_EQ(action->DestinationType(), D::ZoneGroup);
}

// Moving between ordinary and prompting destinations renumbers the action. Here 12 becomes 1701 on
// the first prompt, stays 1701 from one prompt to the other, and becomes 10 once Zone is chosen,
// so the original 12 is not remembered.
TEST_F(DestinationsTest, PromptingActionsOfAButtonStationUseTheirOwnEntryCodes)
{
    const auto station = device(DeviceTypes::StationM33);
    const auto action = station->NewAction(12);
    action->SetType(A::Live);
    // An ordinary destination is set first, so that the next call is a real step from ordinary to
    // prompting.
    action->SetDestinationType(D::ZoneGroup);
    action->SetDestinationType(D::PromptForZoneGroup);
    EXPECT_EQ(action->EntryCode(), 1701);
    // Occupies the neighbouring code, so the station has another action next to 1701 when the
    // prompting choice changes.
    station->NewAction(1702);
    action->SetDestinationType(D::PromptForZone);
    EXPECT_EQ(action->EntryCode(), 1701) << "prompting to prompting keeps the code";
    action->SetDestinationType(D::Zone);
    EXPECT_EQ(action->EntryCode(), 10);

    // Other stations keep their code unless it is the unset marker.
    const auto other = deviceAction(DeviceTypes::StationM19, A::Live, -1);
    // The code starts at -1, so a number has to be handed out. This station type ends at 11, not
    // at the 1701 a button station gets.
    other->SetDestinationType(D::Zone);
    other->SetDestinationType(D::PromptForZone);
    EXPECT_EQ(other->EntryCode(), 11);
}

// The same code reads differently by station: 32761 and 32767 are B and D on the M33, 4 is D on
// NomraPttStation, and 5 stays a digit on the M19. A missing code gives an empty name.
TEST_F(DestinationsTest, ButtonNamesFollowTheStationType)
{
    struct Case {
        DeviceTypes station;
        std::optional<qint32> code;
        QString name;
    };
    for (const auto& [station, code, name] :
         {Case{DeviceTypes::StationM33, 0, "PTT"}, Case{DeviceTypes::StationM33, 32761, "B"}, Case{DeviceTypes::StationM33, 32767, "D"},
          Case{DeviceTypes::StationM33, 3, "3"}, Case{DeviceTypes::TouchStationM61, 0, "PTT"}, Case{DeviceTypes::StationM19, 0, "PTT"},
          Case{DeviceTypes::NomraPttStation, 4, "D"}, Case{DeviceTypes::StationM19, 5, "5"}, Case{DeviceTypes::StationM19, std::nullopt, ""}}) {
        EXPECT_EQ(deviceAction(station, A::Live, code)->ButtonNumber(), name) << name.toStdString();
    }

    struct Setting {
        DeviceTypes station;
        QString text;
        std::optional<qint32> code;
    };
    // The reverse direction. Each action starts at 99, so a result of 99 means the text changed
    // nothing: b gives 2 on the M19, but B leaves the M33 alone although that station can show the
    // letter.
    for (const auto& [station, text, code] :
         {Setting{DeviceTypes::StationM19, "b", 2}, Setting{DeviceTypes::StationM33, "B", 99}, Setting{DeviceTypes::StationM33, "ptt", 0},
          Setting{DeviceTypes::TelephoneInterface, "7", 7}, Setting{DeviceTypes::NomraButtonStation, "E", 99}}) {
        const auto action = deviceAction(station, A::Live, 99);
        action->SetButtonNumber(text);
        EXPECT_EQ(action->EntryCode(), code) << text.toStdString();
    }
    // Without an owner there is no station type to read the text against, so even PTT leaves the
    // code unset.
    const auto unowned = rootAction(A::Live);
    unowned->SetButtonNumber(QStringLiteral("PTT"));
    EXPECT_EQ(unowned->EntryCode(), std::nullopt);
}

TEST_F(DestinationsTest, PickerPageButtonsFixTheDestinationOfTheirActions)
{
    const auto station = device(DeviceTypes::TouchStationM61);
    const auto picked = station->NewAction(3);
    picked->SetType(A::Live);
    const auto fixed = station->NewAction(4);
    fixed->SetType(A::Intercom);
    const auto elsewhere = station->NewAction(5);
    elsewhere->SetType(A::Live);

    auto pickerPage = std::make_shared<Page<IButtonPage4ZoneGroupPicker>>();
    // The elsewhere action appears twice, in a FixedButton here and in a Button on the plain page.
    // Each place meets only half of the rule, so the action keeps the first destination of Live,
    // ZoneGroup.
    pickerPage->Contents = {std::make_shared<Button>(picked), std::make_shared<FixedButton>(elsewhere)};
    auto intercomPage = std::make_shared<Page<IButtonPageIntercomMonitor>>();
    intercomPage->Contents = {std::make_shared<FixedButton>(fixed)};
    auto plainPage = std::make_shared<PlainPage>();
    plainPage->Contents = {std::make_shared<Button>(elsewhere)};
    auto touchTemplate = std::make_shared<Template>();
    touchTemplate->PageList = {pickerPage, intercomPage, plainPage};
    root->TouchMicTemplateStore.Append(touchTemplate);

    EXPECT_EQ(picked->DestinationType(), D::PromptForZoneGroup);
    EXPECT_TRUE(picked->CanPromptForZoneGroup());
    EXPECT_EQ(fixed->DestinationType(), D::PromptForAccessCode);
    EXPECT_TRUE(fixed->CanPromptForAccessCode());
    EXPECT_EQ(elsewhere->DestinationType(), D::ZoneGroup) << "a fixed button on a picker page and a plain page do not count";
}

// The flag needs a default device as owner and the Event type. The setter gives no error when a
// condition is missing, so the getter has to be read to see whether the flag took effect.
TEST_F(DestinationsTest, OnlyTheDefaultTelephoneEventActionMayPromptForAnEvent)
{
    const auto defaults = device(DeviceTypes::TelephoneInterface, true);
    const auto prompting = defaults->NewAction(30);
    prompting->SetType(A::Event);
    prompting->SetPromptForEvent(true);
    EXPECT_TRUE(prompting->PromptForEvent());
    // Leaving Event makes the getter answer false without the flag being reset by hand.
    prompting->SetType(A::Live);
    EXPECT_FALSE(prompting->PromptForEvent());

    const auto ordinary = deviceAction(DeviceTypes::TelephoneInterface, A::Event, 30);
    ordinary->SetPromptForEvent(true);
    EXPECT_FALSE(ordinary->PromptForEvent());
}

} // namespace
} // namespace ActionTests
