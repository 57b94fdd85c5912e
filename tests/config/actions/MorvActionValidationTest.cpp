/*
 * Pins down which rule an action fails, with which message and under which member name. Most of
 * the work is a table of builders whose actions go to MorvAction::ValidateAction, which gives one
 * result for a failure or null when the action passes. The remaining tests cover actions that must
 * pass, and then reach the same rules through the annotation validator and through strict form
 * validation. Since a single failure is reported, an action has to satisfy the earlier rules
 * before a later one can be seen, which explains the setup in many rows.
 */
#include "ActionFixture.h"

#include "core/annotations/AnnotationValidator.h"
#include "core/dataform/ItemValidation.h"

namespace ActionTests {
namespace {

using A = ActionTypes;
using D = ActionDestinationTypes;

using ValidationTest = ActionFixture;

// An empty member is itself an expectation: the result must then carry no member names at all. It
// does not switch the check off.
struct Expected {
    QString message;
    QString member;
};

// The assertion on null returns from this helper alone, which keeps the result from being
// dereferenced while the calling loop goes on to its next case.
void expectFailure(MorvAction& action, const Expected& expected, const char* name)
{
    const auto result = MorvAction::ValidateAction(action);
    ASSERT_NE(result, nullptr) << name;
    EXPECT_EQ(result->ErrorMessage(), expected.message) << name;
    EXPECT_EQ(result->MemberNames(), expected.member.isEmpty() ? QStringList{} : QStringList{expected.member}) << name;
}

// Each case breaks one rule on an otherwise complete action; earlier rules pass, so the case shows
// both the message and that the rules run in their order.
TEST_F(ValidationTest, EachRuleReportsItsMessageAndMember)
{
    // Supplies the class and the zone destination that other rules ask for, so a row using it can
    // fail only in what it adds or leaves out. It has to run after the type is chosen, since a
    // type change can empty the zones.
    const auto complete = [&](MorvAction& action) {
        action.SetAnncClassID(1);
        action.SetDestinationType(D::Zone);
        action.AddZone(4);
    };
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
        Expected expected;
    };
    // Similar rules can differ in the member they name: a missing class is reported with no member
    // for Delayed but under AnncClass for Live. Both halves of an expectation therefore matter
    // when a rule is moved or merged.
    const QList<Case> cases{
        {"scheduled repeat without interval",
         [&] {
             static TestSupport::FakeScheduledAction owner(root.get());
             auto action = std::make_shared<MorvAction>(root.get(), &owner);
             action->SetType(A::Delayed);
             // A count of 3 means the action repeats, and that is what makes the interval
             // necessary. No class or destination is set, so the interval rule must come before
             // those.
             action->SetPlayCount(quint8(3));
             return action;
         },
         {"Must provide a repeat interval.", "RepeatInterval"}},
        {"scheduled repeat with zero interval",
         [&] {
             static TestSupport::FakeScheduledAction owner(root.get());
             auto action = std::make_shared<MorvAction>(root.get(), &owner);
             action->SetType(A::Delayed);
             action->SetPlayCount(quint8(3));
             // Zero is a value that is present, so this row gets the second message and not the
             // one for a missing interval.
             action->SetRepeatInterval(0);
             return action;
         },
         {"Repeat interval must be non-zero.", "RepeatInterval"}},
        {"repeat without interval",
         [&] {
             auto action = rootAction(A::TTS);
             // Zero stands for indefinite play, which is a repeat too and needs an interval just
             // like a count of 3.
             action->SetPlayCount(quint8(0));
             return action;
         },
         {"Must provide a repeat interval.", "RepeatInterval"}},
        {"blanking group among the destinations",
         [&] {
             auto action = rootAction(A::Live);
             action->SetBlankingZGID(2);
             // Group 2 is now both the blanking group and a destination. The first slot can be
             // filled directly because a new action already has one.
             action->ZoneGroups().TypedSlots().at(0)->SetItemID(2);
             return action;
         },
         {"Blanking Zone Group cannot be contained in the action destination list.", "BlankingZG"}},
        {"duplicate entry code",
         [&] {
             auto station = device(DeviceTypes::StationM19);
             station->NewAction(1);
             // Both actions share code 1 on one station and the second is validated. The first
             // never gets a type, yet its code still counts as taken.
             auto action = station->NewAction(1);
             action->SetType(A::Live);
             return action;
         },
         {"Can't have duplicate entry codes", "EntryCode"}},
        {"button station code outside the ranges",
         [&] { return deviceAction(DeviceTypes::StationM33, A::Live, 1700); },
         {"Entry code is in an invalid range", "EntryCode"}},
        {"button station prompting code outside its range",
         [&] {
             auto action = deviceAction(DeviceTypes::StationM33, A::Live, 1700);
             action->SetDestinationType(D::PromptForZone);
             // The code is set again after the destination, so validation sees 1700 under
             // PromptForZone. The number 1701 passes with that destination in CompleteActionsPass,
             // which puts the edge of the range between the two.
             action->SetEntryCode(1700);
             return action;
         },
         {"Entry code is in an invalid range", "EntryCode"}},
        {"entry code range backwards",
         [&] {
             auto action = rootAction(A::Live);
             action->SetEntryCode(50);
             // An end equal to the start is refused as well: a range of 50 to 50 fails, so the end
             // must be strictly larger.
             action->SetEndEntryCode(50);
             return action;
         },
         {"Second number in entry code range must be larger than the first", "EntryCode"}},
        {"delayed without class", [&] { return rootAction(A::Delayed); }, {"Must provide an Announcement Class", ""}},
        {"live without class", [&] { return rootAction(A::Live); }, {"Must provide an Announcement Class", "AnncClass"}},
        {"alternate source missing",
         [&] {
             auto action = rootAction(A::DelayedFromAlternateSource);
             // Class and zone are in place, leaving the alternate microphone number as the one
             // thing this type still lacks.
             complete(*action);
             return action;
         },
         {"Must provide an alternate source.", "AlternateMicNumber"}},
        {"prerecorded without content",
         [&] {
             auto action = rootAction(A::Prerecorded);
             action->SetAnncClassID(1);
             // Take 0 is an empty entry. The list is not empty, but it holds nothing to play, so
             // the action still counts as having no content.
             action->AddTakeId(0);
             return action;
         },
         {"Must provide a Take List, Visual Take List, or SMS Text.", "Takes"}},
        {"custom without text",
         [&] {
             auto action = rootAction(A::PrerecordedCustom);
             action->SetAnncClassID(1);
             return action;
         },
         {"Must provide a Take List, Visual Take List, or SMS Text.", "Takes"}},
        {"record without take",
         [&] {
             auto action = rootAction(A::RecordTake);
             action->SetAnncClassID(1);
             return action;
         },
         {"Must provide a single take", "RecordTake"}},
        {"stop without target", [&] { return rootAction(A::StopAnnc); }, {"Must provide a stop entry code or stop mic or both", "StopAction"}},
        {"speech without text",
         [&] {
             auto action = rootAction(A::TTS);
             action->SetAnncClassID(1);
             return action;
         },
         {"Must provide TTS text", "TTSText"}},
        {"speech without voice",
         [&] {
             auto action = rootAction(A::TTS);
             action->SetAnncClassID(1);
             action->SetTTSText(QStringLiteral("Hello"));
             return action;
         },
         {"Must provide a valid TTS Voice", "TtsLanguageAndGender"}},
        {"speech with a voice the controller lacks",
         [&] {
             auto action = rootAction(A::TTS);
             action->SetAnncClassID(1);
             action->SetTTSText(QStringLiteral("Hello"));
             action->SetTTSGender(Types::Genders::Male);
             // Gender and language are both chosen, so the rule for an unset voice passes and the
             // lookup of a matching voice fails. The message is the same as in the row above; the
             // missing member name tells the two apart.
             action->SetTTSLanguageCode(QStringLiteral("de-DE"));
             return action;
         },
         {"Must provide a valid TTS Voice", ""}},
        {"message without body", [&] { return rootAction(A::SMS); }, {"Must provide an Email Body", ""}},
        {"message without list",
         [&] {
             auto action = rootAction(A::SMS);
             // With a body present the rule before it passes, and the missing email list becomes
             // visible.
             action->SetEmailBody(QStringLiteral("Fire"));
             return action;
         },
         {"Must provide at least one email list", "EmailLists"}},
        {"event missing", [&] { return rootAction(A::Event); }, {"Must provide event or prompt", "Event"}},
        {"visual alert without category", [&] { return rootAction(A::VisualAlert); }, {"Must provide a Visual Alert category", "AlertCategory"}},
        {"fault without number", [&] { return rootAction(A::FaultSet); }, {"Must provide a fault number", "FaultNumber"}},
        {"fault without type",
         [&] {
             auto action = rootAction(A::FaultClear);
             // The number satisfies the first fault rule, so the report moves on to the fault
             // type.
             action->SetFaultNumber(3);
             return action;
         },
         {"Must provide a fault type", "FaultType"}},
        {"takes missing from the library",
         [&] {
             auto action = rootAction(A::Prerecorded);
             complete(*action);
             action->AddTakeId(11);
             action->AddTakeId(77);
             return action;
         },
         {"Invalid takes in list.  Please add valid takes from the take library before proceeding.", "Takes"}},
        {"custom takes badly written",
         [&] {
             auto action = rootAction(A::PrerecordedCustom);
             complete(*action);
             // The blank after the comma matters here: CompleteActionsPass accepts 49152,1,2,
             // which is written without any.
             action->SetTakesText(QStringLiteral("49152, 1"));
             return action;
         },
         {"Invalid takes list formatting.  Please define takes using language numbers and take numbers separated by "
          "commas i.e. 49152,1,2,3,4 before proceeding.",
          "TakesText"}},
        {"destination missing",
         [&] {
             // Code 12 gets past the range rule for this station, and the class is set next, so
             // the destination is what remains to be refused.
             auto action = deviceAction(DeviceTypes::StationM33, A::Live, 12);
             action->SetAnncClassID(1);
             action->SetDestinationType(D::PromptForAccessCode);
             return action;
         },
         {"Must provide Destination Type", "DestinationType"}},
        {"no zone",
         [&] {
             auto action = rootAction(A::Live);
             action->SetAnncClassID(1);
             action->SetDestinationType(D::Zone);
             // Zone 0 is an empty entry like take 0 above, so the list counts as having no zone.
             action->AddZone(0);
             return action;
         },
         {"Must provide at least one zone", "ZoneNumbers"}},
        {"no zone group",
         [&] {
             auto action = rootAction(A::Live);
             // No destination type is chosen in this row, and the complaint is about zone groups,
             // so groups are what a new root action of this type is checked for.
             action->SetAnncClassID(1);
             return action;
         },
         {"Must provide at least one zone group", "ZoneGroups"}},
    };
    for (const auto& [name, make, expected] : cases) {
        // The action is built when its row is reached, not when the table is filled. All rows
        // share the fixture's root, so whatever one builder adds there is present for those after
        // it.
        const auto action = make();
        expectFailure(*action, expected, name);
    }
}

TEST_F(ValidationTest, CompleteActionsPass)
{
    auto local = std::make_shared<TestSupport::FakeLocalController>();
    // The voice must match the action in gender and language together. It is installed before the
    // speech action is validated, because the check looks for it on the controller.
    local->AddTtsVoice(std::make_shared<TestSupport::FakeTtsVoice>(Types::Genders::Female, QStringLiteral("en-US")));
    root->Local = local;

    const auto speech = rootAction(A::TTS);
    speech->SetAnncClassID(1);
    speech->SetTTSText(QStringLiteral("Hello"));
    speech->SetTTSGender(Types::Genders::Female);
    speech->SetTTSLanguageCode(QStringLiteral("en-US"));
    // Filling the first slot is enough to satisfy the destination rule; the custom action below
    // reaches the same result through AddZoneGroup.
    speech->ZoneGroups().TypedSlots().at(0)->SetItemID(1);
    EXPECT_EQ(MorvAction::ValidateAction(*speech), nullptr);

    const auto custom = rootAction(A::PrerecordedCustom);
    custom->SetAnncClassID(1);
    custom->SetTakesText(QStringLiteral("49152,1,2"));
    custom->AddZoneGroup(2);
    EXPECT_EQ(MorvAction::ValidateAction(*custom), nullptr);

    const auto prompting = deviceAction(DeviceTypes::StationM33, A::Live, 1701);
    prompting->SetAnncClassID(1);
    prompting->SetDestinationType(D::PromptForZone);
    // Choosing a prompting destination must leave the code alone, otherwise the pass on the next
    // line would be about some other number.
    EXPECT_EQ(prompting->EntryCode(), 1701);
    EXPECT_EQ(MorvAction::ValidateAction(*prompting), nullptr);

    EXPECT_EQ(MorvAction::ValidateAction(*rootAction()), nullptr) << "an unused action is never incomplete";
}

TEST_F(ValidationTest, AFixedPickerDestinationChecksTheOrdinaryRanges)
{
    const auto action = deviceAction(DeviceTypes::StationM33, A::Live, 1701);
    action->SetAnncClassID(1);
    action->SetDestinationType(D::PromptForZoneGroup);
    // Fixing the destination takes the action out of the prompting range. Code 1701 passes with
    // PromptForZone in CompleteActionsPass, where the destination is not fixed, but is refused
    // here although the destination type is still a prompting one.
    action->SetCanChangeDestination(false);
    expectFailure(*action, {"Entry code is in an invalid range", "EntryCode"}, "picker action");
}

TEST_F(ValidationTest, TheAnnotationValidatorRunsTheActionRules)
{
    const auto action = rootAction(A::Live);
    const auto result = GUI::DataAnnotations::AnnotationValidator::Validate(*action);
    // The assertion ends the test on an empty list, so first() below has an element to read.
    ASSERT_FALSE(result.isEmpty());
    EXPECT_EQ(result.first()->ErrorMessage(), QStringLiteral("Must provide an Announcement Class"));
}

// The action's rules name members that are plain getters (AnncClass, Takes, Event); the form's strict
// validation must still file them, or the action reads as valid.
TEST_F(ValidationTest, StrictFormValidationFilesTheRulesUnderPlainGetters)
{
    struct Case {
        ActionTypes type;
        const char* member;
        const char* message;
    };
    const Case cases[] = {
        {A::Live, "AnncClass", "Must provide an Announcement Class"},
        {A::Event, "Event", "Must provide event or prompt"},
        {A::PrerecordedCustom, "Takes", "Must provide a Take List, Visual Take List, or SMS Text."},
    };
    for (const auto& [type, member, message] : cases) {
        const auto action = rootAction(type);
        // Without a class this type would fail the class rule first, and the error would be filed
        // under AnncClass instead of Takes.
        if (type == A::PrerecordedCustom)
            action->SetAnncClassID(1);
        const auto outcome = GUI::DataForm::ItemValidation::ValidateItem(*action, true);
        EXPECT_FALSE(outcome.Valid) << member;
        // The errors are read back from the action itself, so validation must have stored them
        // there. Comparing the whole list also requires that the member carries this one message
        // and no other.
        EXPECT_EQ(action->GetErrors(QString::fromLatin1(member)), QStringList{QString::fromLatin1(message)}) << member;
    }
}

} // namespace
} // namespace ActionTests
