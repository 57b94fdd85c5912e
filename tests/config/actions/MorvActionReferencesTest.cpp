/*
 * Checks how an action turns stored ids into objects and into the texts shown for it. The objects
 * are looked up in the stores of the fixture's root, and the type can switch a lookup off. A
 * lookup that fails gives null or nullopt and leaves the stored id as it was. Tests that need more
 * than the fixture provides put the object into the root first and then read it back through the
 * action. The link to the owner feeds slot headings, labels and the search for an overridden
 * default action, and the last test checks what remains when that owner is gone.
 */
#include "ActionFixture.h"

namespace ActionTests {
namespace {

using A = ActionTypes;

using ReferencesTest = ActionFixture;

TEST_F(ReferencesTest, ReferencesResolveAgainstTheRootAndMissingOnesKeepTheirIds)
{
    const auto action = rootAction(A::Prerecorded);
    action->SetAnncClassID(1);
    action->SetBlankingZGID(3);
    // The root has no zone group 99, so the object getter returns null while the id getter still
    // returns 99.
    action->SetDefaultZoneGroupID(99);
    action->SetAlertCategoryID(3);
    EXPECT_EQ(action->AnncClass()->ID(), 1);
    EXPECT_EQ(action->BlankingZG()->ID(), 3);
    EXPECT_EQ(action->DefaultZoneGroup(), nullptr);
    EXPECT_EQ(action->DefaultZoneGroupID(), 99);
    EXPECT_EQ(action->AlertCategory()->ID(), 3);

    action->SetType(A::LiveFromAlternateSource);
    const auto source = device(DeviceTypes::StationM19);
    // The mic number is the link to the source. SetAlternateSource makes the action hold 7, and
    // the device has to be in AlternateSourceStore for the getter to find it.
    source->Mic = 7;
    root->AlternateSourceStore.Append(source);
    action->SetAlternateSource(source);
    EXPECT_EQ(action->AlternateMicNumber(), 7);
    EXPECT_EQ(action->AlternateSource(), source);
    EXPECT_EQ(action->DefaultZoneGroup(), nullptr) << "only prerecorded actions have a default zone group";

    action->SetType(A::TTS);
    root->GenderLanguagePairStore.Append({Types::Genders::Female, QStringLiteral("en-US"), QStringLiteral("English")});
    // Gender and language code are enough to identify a pair. The one passed in has no
    // description, so reading English back proves that the getter returns the stored pair.
    action->SetTtsLanguageAndGender(ConfigurationObjects::GenderLanguagePair{Types::Genders::Female, QStringLiteral("en-US"), {}});
    EXPECT_EQ(action->TtsLanguageAndGender()->Description, QStringLiteral("English"));
    // No stored pair joins Female with fr-FR, so the getter has nothing to return, although both
    // values stay valid on their own.
    action->SetTTSLanguageCode(QStringLiteral("fr-FR"));
    EXPECT_EQ(action->TtsLanguageAndGender(), std::nullopt);
}

// A label starts with the description, or with the ID when there is none. The brackets hold the
// entry code, if any, and a short form of the destinations.
TEST_F(ReferencesTest, DisplayStringNamesTheCodeAndTheDestinations)
{
    const auto station = device(DeviceTypes::StationM33);
    const auto action = station->NewAction(12);
    action->SetType(A::Live);
    action->AddZoneGroup(1);
    action->AddZoneGroup(3);
    EXPECT_EQ(action->DisplayString(), QStringLiteral("%1 (EC:12 ZG:1,3)").arg(action->ID()));
    // Two groups are listed by id, as 1,3. With five, a single figure takes the place of the list.
    for (qint32 id : {2, 4, 5})
        action->AddZoneGroup(id);
    action->SetDescription(QStringLiteral("Page"));
    EXPECT_EQ(action->DisplayString(), QStringLiteral("Page (EC:12 ZG: 5)"));

    const auto zones = rootAction(A::Live);
    zones->SetDescription(QStringLiteral("Z"));
    for (qint32 zone : {1, 2, 3, 4, 5})
        zones->AddZone(zone);
    EXPECT_EQ(zones->DisplayString(), QStringLiteral("Z (NumZones: 5)"));

    // The second argument makes this a default device. Default touch stations hold the buttons of
    // templates, which explains the prefix, and with no destinations filled the brackets show the
    // code alone.
    const auto button = device(DeviceTypes::TouchStationM61, true)->NewAction(3);
    button->SetDescription(QStringLiteral("Fire"));
    EXPECT_EQ(button->DisplayString(), QStringLiteral("Touchscreen Template Button: Fire (EC:3)"));

    const auto logic = device(DeviceTypes::BrantisLogicIo)->NewAction();
    logic->SetDescription(QStringLiteral("Door"));
    // NewAction was called without a code here. Setting the logic id supplies it, so 4 comes back
    // from EntryCode too.
    logic->SetLogicID(4);
    EXPECT_EQ(logic->EntryCode(), 4) << "a logic input is the entry code of a logic device";
    EXPECT_EQ(logic->DisplayString(), QStringLiteral("Door (Logic #:4 Off)"));
}

// The event has to be in the root's list to be found by its id. Its name then reaches both the
// label and the extra info, and validation finds nothing missing although the action has no zones.
TEST_F(ReferencesTest, AnEventActionNamesItsEvent)
{
    auto event = std::make_shared<TestSupport::FakeEvent>(root.get(), 2, QStringLiteral("Evacuate"));
    root->EventList.append(event);
    const auto action = rootAction(A::Event);
    action->SetDescription(QStringLiteral("Go"));
    action->SetEvent(event);
    EXPECT_EQ(action->EventID(), 2);
    EXPECT_EQ(action->DisplayString(), QStringLiteral("Go (Evt:Evacuate)"));
    EXPECT_TRUE(action->ExtraInfo().endsWith(QStringLiteral(", Event: Evacuate")));
    EXPECT_EQ(MorvAction::ValidateAction(*action), nullptr);
    action->SetType(A::Live);
    EXPECT_EQ(action->Event(), nullptr) << "only event actions resolve their event";
}

// The exact string fixes order, separators and wording. A play count of 0 reads Indefinite, takes
// 11 and 12 appear by name with a hyphen between them, and AV reads Both although it was never
// set.
TEST_F(ReferencesTest, ExtraInfoSummarisesWhatIsSet)
{
    const auto action = rootAction(A::Prerecorded);
    action->SetAnncClassID(1);
    action->SetPlayCount(quint8(0));
    action->SetRepeatInterval(30);
    action->AddTakeId(11);
    action->AddTakeId(12);
    action->SetIp(QStringLiteral("10.1.1.1"));
    EXPECT_EQ(action->ExtraInfo(),
              QStringLiteral("Type: Play Message, Pri: 1, IP: 10.1.1.1, AC: Emergency, Play Count: Indefinite, "
                             "Repeat Interval: 30, Recorded Message: Fire-Exit, AV: Both"));
}

// The heading depends on the kind of owner: a default device gives its type, an ordinary device
// and an event give their own name, and an action without an owner gets an empty heading.
TEST_F(ReferencesTest, SlotHeadingsNameTheOwner)
{
    const auto defaults = device(DeviceTypes::StationM33, true);
    EXPECT_EQ(defaults->NewAction(1)->ActionSlotString(), QStringLiteral("Default action for all StationM33s"));
    const auto station = device(DeviceTypes::StationM33);
    station->Name = QStringLiteral("Lobby");
    EXPECT_EQ(station->NewAction(1)->ActionSlotString(), QStringLiteral("Action specific to device: Lobby"));
    // A local event is enough, as it outlives the temporary action built on the next line.
    TestSupport::FakeEvent event(root.get(), 2, QStringLiteral("Evacuate"));
    EXPECT_EQ(MorvAction(root.get(), &event).ActionSlotString(), QStringLiteral("Action belonging to event: Evacuate"));
    EXPECT_EQ(rootAction()->ActionSlotString(), QString());
    const auto owned = defaults->NewAction(2);
    EXPECT_EQ(owned->ToString(), QStringLiteral("%1: Default Action for StationM33").arg(owned->ID()));
}

// Reading must have no side effects. The default device holds no action for code 12, and the
// getters, validation and the label have to cope with that without creating one.
TEST_F(ReferencesTest, ReadingTheOverriddenActionAddsNothingToTheDefaultDevice)
{
    const auto defaults = device(DeviceTypes::StationM33, true);
    const auto action = device(DeviceTypes::StationM33)->NewAction(12);
    action->SetType(A::Live);
    // Counted before the reads, so that an action slipped into the root's store would be noticed.
    const auto actionsBefore = root->ActionStore.size();

    EXPECT_EQ(action->OverriddenAction(), nullptr);
    EXPECT_FALSE(action->OverridesDefaultAction());
    EXPECT_EQ(action->OverriddenActionSlotString(), QString());
    EXPECT_EQ(action->OverriddenActionInfo(), QString());
    MorvAction::ValidateAction(*action);
    action->DisplayString();
    EXPECT_TRUE(defaults->Actions().isEmpty());
    EXPECT_EQ(root->ActionStore.size(), actionsBefore);

    // This call may create. The counterpart lands in the default device under the same code 12
    // with type Unused, and a second call returns the same object, so the device still holds one
    // action.
    const auto counterpart = action->EnsureOverriddenAction();
    ASSERT_NE(counterpart, nullptr);
    EXPECT_EQ(counterpart->Type(), A::Unused);
    EXPECT_EQ(counterpart->EntryCode(), 12);
    EXPECT_EQ(action->OverriddenAction(), counterpart) << "a later read finds it";
    EXPECT_EQ(action->EnsureOverriddenAction(), counterpart);
    EXPECT_EQ(defaults->Actions().size(), 1);
    EXPECT_FALSE(action->OverridesDefaultAction()) << "an unused default is not overridden";

    // A type other than Unused is what makes the counterpart count as overridden. The description
    // only gives the texts a name to show.
    counterpart->SetType(A::Delayed);
    counterpart->SetDescription(QStringLiteral("Std"));
    EXPECT_TRUE(action->OverridesDefaultAction());
    EXPECT_EQ(action->OverriddenActionSlotString(), QStringLiteral("Overrides default action: Std (EC:12)"));
    EXPECT_TRUE(action->OverriddenActionInfo().startsWith(QStringLiteral("(Delayed) Std (EC:12): Type: ")));
}

// With a stop mic set, the candidates are that device's own actions plus those of the default
// device of its type, where template buttons live. The unused action with code 2 and the template
// action with code 0 have to be left out.
TEST_F(ReferencesTest, StopActionsComeFromTheStopMicAndItsTemplateButtons)
{
    const auto touch = device(DeviceTypes::TouchStationM61);
    touch->Mic = 9;
    root->ActionSourceStore.Append(touch);
    const auto own = touch->NewAction(1);
    own->SetType(A::Live);
    touch->NewAction(2); // unused
    const auto defaults = device(DeviceTypes::TouchStationM61, true);
    const auto templateButton = defaults->NewAction(5);
    templateButton->SetType(A::Live);
    defaults->NewAction(0)->SetType(A::Live); // push-to-talk is no template button

    const auto stop = rootAction(A::StopAnnc);
    stop->SetStopMic(touch);
    EXPECT_EQ(stop->StopActionList(), (QList<ActionPtr>{own, templateButton}));
    stop->SetStopAction(templateButton);
    EXPECT_EQ(stop->StopAction(), templateButton);

    // Without a stop mic the list is no longer narrowed and even contains the stop action itself.
    // Membership is checked here, not the exact list.
    stop->SetStopMicNumber(std::nullopt);
    const auto all = stop->StopActionList();
    EXPECT_TRUE(all.contains(own) && all.contains(templateButton) && all.contains(stop));
}

TEST_F(ReferencesTest, VisualTextComesFromTheTakesOrTheSignText)
{
    const auto action = rootAction(A::Prerecorded);
    EXPECT_EQ(action->UseTakeText(), std::nullopt);
    EXPECT_EQ(action->VisualTextPreview(), QString());
    // A fresh action already has one empty slot, so the first take goes into slot 0. The command
    // has to run before slot 1 can be filled.
    action->Takes().TypedSlots().at(0)->SetItemID(11);
    action->AddTakeCommand().Execute();
    action->Takes().TypedSlots().at(1)->SetItemID(12);
    EXPECT_EQ(action->UseTakeText(), true) << "no sign text: the takes speak";
    EXPECT_EQ(action->VisualTextPreview(), QStringLiteral("FIRE EXIT"));
    action->SetUseTakeText(false);
    action->SetSignText(QStringLiteral("Leave now"));
    EXPECT_EQ(action->VisualTextPreview(), QStringLiteral("Leave now"));

    // No choice is made by hand here. The sign text makes UseTakeText answer false, where the
    // action above, with takes and no sign text, answered true.
    const auto silent = rootAction(A::Prerecorded);
    silent->AddTakeId(12);
    silent->SetSignText(QStringLiteral("Sign"));
    EXPECT_EQ(silent->UseTakeText(), false);
    // This take has no visual text, so the preview shows a fixed notice. An action with no takes
    // at all gives an empty string instead.
    root->TakeStore.Append(std::make_shared<TestSupport::FakeTake>(13, QStringLiteral("Blank")));
    const auto blank = rootAction(A::Prerecorded);
    blank->AddTakeId(13);
    EXPECT_EQ(blank->VisualTextPreview(), QStringLiteral("*No Visual Text Provided with Takes*"));
}

// The command is open only while no slot is empty: closed at the start, open once slot 0 holds 4,
// and closed again after Execute has added slot 1.
TEST_F(ReferencesTest, AddCommandsOfferANewSlotOnlyWhenEverySlotIsFilled)
{
    const auto action = rootAction(A::SMS);
    auto& command = action->AddEmailListCommand();
    EXPECT_FALSE(command.CanExecute());
    int announced = 0;
    QObject::connect(&command, &GUI::RelayCommand::CanExecuteChanged, [&] { ++announced; });
    action->EmailLists().TypedSlots().at(0)->SetItemID(4);
    EXPECT_TRUE(command.CanExecute());
    // At least one signal is required, not an exact number, so a repeated announcement does not
    // fail the test.
    EXPECT_GT(announced, 0);
    EXPECT_FALSE(action->EmailListAvailable(root->EmailListStore.at(0)));
    command.Execute();
    EXPECT_EQ(action->EmailLists().TypedSlots().size(), 2);
    // The new empty slot adds no id, so two slots still give a single entry.
    EXPECT_EQ(action->EmailListIDs().items(), (QList<qint32>{4}));
    EXPECT_FALSE(command.CanExecute());
}

} // namespace
} // namespace ActionTests

namespace ActionTests {
namespace {

// An owner that goes (a device taken out of the site and dropped, an event deleted) leaves its
// actions without a parent rather than pointing at what it was; what the action shows from its
// owner falls back to having none.
TEST_F(ReferencesTest, AnOwnerThatHasGoneLeavesNoParent)
{
    auto owner = device(DeviceTypes::TelephoneInterface);
    const auto action = owner->NewAction(5);
    action->SetType(A::Live);
    ASSERT_EQ(action->Parent(), owner.get());
    // The root's store and the local pointer both hold the device, so both have to let go. The
    // weak pointer then proves that it is really destroyed, without which a null parent could not
    // be expected.
    root->DeviceStore.Remove(owner);
    const std::weak_ptr<TestSupport::FakeDevice> watched = owner;
    owner.reset();
    ASSERT_TRUE(watched.expired());
    EXPECT_EQ(action->Parent(), nullptr);
    // Each of these asks the owner what it is.
    EXPECT_FALSE(action->CanPromptForAccessCode());
    (void)action->AvailableDestinationTypes();
    (void)action->DisplayString();
    (void)MorvAction::ValidateAction(*action);

    // A second kind of owner. The event is not put into the root's list, so resetting this pointer
    // destroys it.
    auto event = std::make_shared<TestSupport::FakeEvent>(root.get(), 7, QStringLiteral("Evacuate"));
    action->SetParent(event.get());
    ASSERT_EQ(action->Parent(), event.get());
    event.reset();
    EXPECT_EQ(action->Parent(), nullptr);
    EXPECT_TRUE(action->CanHaveZones()) << "a live action of no owner takes zones";

    // A new owner is followed again.
    auto again = device(DeviceTypes::StationM33);
    // Losing an owner must not cut the action off for good: after two of them have gone, a third
    // is accepted and reported as usual.
    action->SetParent(again.get());
    EXPECT_EQ(action->Parent(), again.get());
}

} // namespace
} // namespace ActionTests
