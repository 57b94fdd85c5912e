/*
 * Checks the link between a day and a tone template, which is kept as a template ID together with
 * the day's changes to single tones. The fixture stores template 4 with one tone, ID 7 at 8:15,
 * and a day to apply it to. Tests build day templates and changes either from the objects or from
 * bare IDs, because both must survive records and cancelled edits even when an ID resolves to
 * nothing. They also settle when a change counts as empty and how its date and time are put
 * together.
 */
#include "config/schedules/DayTemplate.h"

#include "config/schedules/DaySchedule.h"

#include "config/schedules/ToneTemplate.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

using ConfigurationObjects::ToneSchedules::DayTemplate;
using ConfigurationObjects::ToneSchedules::Tone;
using ConfigurationObjects::ToneSchedules::ToneChange;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
using Model::TimeSpan;

namespace {

class DayTemplateTest : public ::testing::Test {
protected:
    DayTemplateTest()
    {
        day.SetDate(QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
        tmpl->SetID(4);
        tmpl->SetName(QStringLiteral("School"));
        tone->SetID(7);
        tone->SetTime(TimeSpan::fromHms(8, 15, 0));
        tmpl->AddTone(tone);
        root->ToneTemplateStore.Append(tmpl);
    }

    // Declared ahead of the day and the template, which are both constructed from its raw pointer,
    // and so destroyed after them.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    ConfigurationObjects::ToneSchedules::DaySchedule day{root.get()};
    std::shared_ptr<ToneTemplate> tmpl = std::make_shared<ToneTemplate>(root.get());
    std::shared_ptr<Tone> tone = std::make_shared<Tone>(tmpl.get());
};

TEST_F(DayTemplateTest, ResolvesItsTemplateAndShowsItsChanges)
{
    auto applied = std::make_shared<DayTemplate>(&day, tmpl);
    EXPECT_EQ(applied->TemplateID(), 4);
    EXPECT_EQ(applied->Template(), tmpl);
    EXPECT_EQ(applied->DisplayString(), QStringLiteral("School"));
    auto change = std::make_shared<ToneChange>(applied.get(), tone);
    applied->AddToneChange(change);
    // The asterisks mark a day template that holds changes. The change needs no override for this:
    // the one added here is still empty.
    EXPECT_EQ(applied->DisplayString(), QStringLiteral("*School*"));
    EXPECT_EQ(change->Tone(), tone);
    EXPECT_EQ(change->DisplayString(), QStringLiteral("Tone Change for *School*"));

    auto orphan = std::make_shared<DayTemplate>(&day);
    orphan->SetTemplateID(99);
    EXPECT_EQ(orphan->DisplayString(), QStringLiteral("Unnamed Template"));
    // Leaving the template out is allowed and the ID can follow later, but passing a null template
    // is refused.
    EXPECT_THROW(DayTemplate(&day, nullptr), std::invalid_argument);
}

TEST_F(DayTemplateTest, RecordRoundTrip)
{
    // Sets each optional value, with the enabled state at false, so that a value lost on the way
    // cannot pass for one that was never set. The removal names tone 8, which the template lacks,
    // and must still come through.
    Model::ToneSchedules::ToneChange edit;
    edit.ToneID = 7;
    edit.Time = TimeSpan::fromHms(9, 0, 0);
    edit.TakeID = 3;
    edit.ChimeID = 2;
    edit.ZoneGroupID = 5;
    edit.IsEnabled = false;
    Model::ToneSchedules::ToneChange removal;
    removal.ToneID = 8;
    removal.Action = Types::ToneChangeActions::Delete;
    Model::ToneSchedules::DayTemplate in;
    in.TemplateID = 4;
    in.ToneChanges = QList<Model::ToneSchedules::ToneChange>{edit, removal};

    DayTemplate applied(&day);
    applied.ParseModel(in);
    Model::ToneSchedules::DayTemplate out;
    applied.ApplyToModel(out);
    EXPECT_EQ(out.TemplateID, 4);
    ASSERT_TRUE(out.ToneChanges && out.ToneChanges->size() == 2);
    const auto& back = out.ToneChanges->at(0);
    EXPECT_EQ(back.ToneID, edit.ToneID);
    EXPECT_EQ(back.Time, edit.Time);
    EXPECT_EQ(back.TakeID, edit.TakeID);
    EXPECT_EQ(back.ChimeID, edit.ChimeID);
    EXPECT_EQ(back.ZoneGroupID, edit.ZoneGroupID);
    EXPECT_EQ(back.IsEnabled, edit.IsEnabled);
    EXPECT_EQ(out.ToneChanges->at(1).Action, Types::ToneChangeActions::Delete);

    // An absent list leaves the changes; an empty one is always written.
    applied.ParseModel(Model::ToneSchedules::DayTemplate{.ToneChanges = std::nullopt, .TemplateID = 4});
    EXPECT_EQ(applied.ToneChanges().size(), 2);
    DayTemplate empty(&day);
    Model::ToneSchedules::DayTemplate none;
    empty.ApplyToModel(none);
    EXPECT_TRUE(none.ToneChanges && none.ToneChanges->isEmpty());
}

// A change that only silences one bell for one date used to count as empty and be dropped.
TEST_F(DayTemplateTest, EmptinessOfAChange)
{
    DayTemplate applied(&day, tmpl);
    ToneChange change(&applied, tone);
    EXPECT_TRUE(change.IsEmpty());
    change.SetIsEnabled(true); // the tone's own state overrides nothing
    EXPECT_TRUE(change.IsEmpty());
    change.SetIsEnabled(false);
    EXPECT_FALSE(change.IsEmpty());
    // Takes back the enabled override, so that the next check depends on the time alone.
    change.SetIsEnabled(std::nullopt);
    change.SetTime(TimeSpan::fromHms(9, 0, 0));
    EXPECT_FALSE(change.IsEmpty());

    // A deletion carries no values but has an effect of its own, so it must not be treated as
    // empty.
    ToneChange removal(&applied, tone);
    removal.SetAction(Types::ToneChangeActions::Delete);
    EXPECT_FALSE(removal.IsEmpty());
}

TEST_F(DayTemplateTest, ChangeDateAndTime)
{
    DayTemplate applied(&day, tmpl);
    ToneChange change(&applied, tone);
    // With no time in the change, the day's date is combined with the tone's own 8:15.
    EXPECT_EQ(change.DateAndTime(), QDateTime(QDate(2026, 3, 9), QTime(8, 15)));
    change.SetTime(TimeSpan::fromHms(13, 30, 0));
    EXPECT_EQ(change.DateAndTime(), QDateTime(QDate(2026, 3, 9), QTime(13, 30)));
    // Neither a tone nor an override supplies a time here, so there is no result. Unlike a day
    // template, a change accepts a null target.
    ToneChange lost(&applied, nullptr);
    EXPECT_FALSE(lost.DateAndTime());
}

TEST_F(DayTemplateTest, CancelKeepsTheChangesWithTheirIds)
{
    DayTemplate applied(&day);
    applied.SetTemplateID(99); // a template that does not resolve stays named
    auto change = std::make_shared<ToneChange>(&applied);
    change->SetToneID(12);
    applied.AddToneChange(change);
    applied.BeginEdit();
    applied.RemoveToneChange(change);
    // ID 4 would resolve while 99 does not, and the cancel must still go back to 99. The removed
    // change has to return as the same object.
    applied.SetTemplateID(4);
    applied.CancelEdit();
    EXPECT_EQ(applied.TemplateID(), 99);
    ASSERT_EQ(applied.ToneChanges().size(), 1);
    EXPECT_EQ(applied.ToneChanges().at(0), change);
    EXPECT_EQ(change->ToneID(), 12);
}

} // namespace
