// The tone template editor over a real root: add, duplicate, and delete with its question, its
// removal from every day and the selection it leaves.

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneTemplate.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/Screenshots.h"
#include "ui/editors/scheduling/ToneTemplatesEditor.h"
#include "ui/framework/dataform/QivDataForm.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

using Controls::Scheduling::ToneTemplatesEditor;
using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::DayTemplate;
using ConfigurationObjects::ToneSchedules::Tone;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
namespace SI = ConfigurationObjects::ToneSchedules::Interfaces;
using Platform::ContentDialogResult;

// Drives the editor's add, duplicate and delete actions against a root built for each test and
// reads the results back from the root. The root's selected template is what ties the steps
// together: duplicate and delete act on it, and each action leaves a new selection there.
// Questions go to a scripted host that records them and replies from queued answers, while status
// texts are collected in a list. The dialog host is shared beyond the fixture, so the previous one
// is saved before the constructor replaces it and is put back on destruction. Members are
// destroyed in reverse order, so the editor goes before the context and root it works on.
struct ToneTemplates : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    Repositories::InMemoryMorvContext context{site.Root};
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Read during member initialisation, before the constructor body installs the scripted host;
    // read any later it would save the scripted one.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    QStringList statuses;
    QObject receiver;
    ToneTemplatesEditor editor;

    ToneTemplates()
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterStatusHandler(&receiver, [this](const QString& text) { statuses.append(text); });
    }
    ~ToneTemplates() override { GUI::Messages::SetDialogHost(previousHost); }

    // Each template gets one tone at 8:00, so a duplicate has something to copy. The caller
    // chooses the id, which has to be distinct for appliedIds to tell templates apart.
    std::shared_ptr<ToneTemplate> addTemplate(qint32 id, const QString& name)
    {
        auto made = std::make_shared<ToneTemplate>(site.Root.get());
        made->SetID(id);
        made->SetName(name);
        auto tone = std::make_shared<Tone>(made.get());
        tone->SetID(1);
        tone->SetTime(Model::TimeSpan::fromHms(8, 0, 0));
        made->AddTone(tone);
        site.Root->AddToneTemplate(made);
        return made;
    }
    // Builds a day at midnight of the given date and wraps each template in a DayTemplate of its
    // own, in the order given, before the day is added to the root.
    std::shared_ptr<DaySchedule> dayWith(QDate date, const QList<std::shared_ptr<ToneTemplate>>& templates)
    {
        auto day = std::make_shared<DaySchedule>(site.Root.get());
        day->SetDate(QDateTime(date, QTime(0, 0)));
        for (const auto& tmpl : templates)
            day->AddDayTemplate(std::make_shared<DayTemplate>(day.get(), tmpl));
        site.Root->AddToneScheduleDay(std::static_pointer_cast<SI::IDaySchedule>(day));
        return day;
    }
    std::shared_ptr<SI::IToneTemplate> selected() const { return site.Root->CurrentlySelectedToneScheduleTemplate(); }
    // Queues the answer first because the question is asked while the deletion runs, then blocks
    // until the coroutine has finished. Passing nullopt queues nothing and is meant for calls that
    // should end without a question, so that no unused answer is left for a later one.
    void remove(std::optional<ContentDialogResult> answer = ContentDialogResult::Primary)
    {
        if (answer)
            host->Answers.push_back(*answer);
        QCoro::waitFor(editor.DeleteTemplateAsync());
    }
    // Reduces a day to the ids of its applied templates, in order, so a whole day can be compared
    // with a plain list.
    static QList<qint32> appliedIds(DaySchedule& day)
    {
        QList<qint32> ids;
        for (const auto& applied : day.DayTemplates())
            ids.append(applied->TemplateID());
        return ids;
    }
};

TEST_F(ToneTemplates, AddAndDuplicateSelectTheNewTemplate)
{
    const auto school = addTemplate(1, QStringLiteral("School"));
    editor.SetContext(&context);
    // The root always holds its "Default Template" first.
    editor.AddTemplate();
    // The default template and School make two, and the added one makes three.
    ASSERT_EQ(site.Root->ToneScheduleTemplates().size(), 3);
    EXPECT_EQ(selected()->Name(), QStringLiteral("New Profile"));
    // The form must show the very object the root has selected, not an equal one.
    EXPECT_EQ(editor.DataForm().CurrentItem(), std::dynamic_pointer_cast<GUI::QivViewModelBase>(selected()));

    // Adding moved the selection to the new template, so School has to be selected again before it
    // can be duplicated.
    site.Root->SetCurrentlySelectedToneScheduleTemplate(school);
    editor.DuplicateTemplate();
    ASSERT_EQ(site.Root->ToneScheduleTemplates().size(), 4);
    const auto copy = std::dynamic_pointer_cast<ToneTemplate>(selected());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, school);
    EXPECT_EQ(copy->Name(), QStringLiteral("School (Duplicate)"));
    ASSERT_EQ(copy->Tones().size(), 1);
    // Compares pointers: with a shared tone, editing the copy would also change School.
    EXPECT_NE(copy->Tones().at(0), school->Tones().at(0)) << "the copy has tones of its own";
    editor.resize(640, 320);
    TestSupport::saveScreenshot(editor, QStringLiteral("tone-templates"));
}

TEST_F(ToneTemplates, DeleteTakesTheTemplateOffEveryDayAndSelectsItsNeighbour)
{
    const auto a = addTemplate(1, QStringLiteral("A"));
    const auto b = addTemplate(2, QStringLiteral("B"));
    const auto c = addTemplate(3, QStringLiteral("C"));
    // B is on both days, beside a different template each time, so its deletion has to reach every
    // day and leave the neighbours A and C in place.
    const auto monday = dayWith(QDate(2026, 3, 9), {a, b});
    const auto tuesday = dayWith(QDate(2026, 3, 10), {b, c});
    editor.SetContext(&context);

    site.Root->SetCurrentlySelectedToneScheduleTemplate(b);
    // The root's "Default Template" comes first: Default, A, B, C.
    remove(ContentDialogResult::Secondary);
    // The secondary answer leaves all four templates, and B stays selected for the confirmed
    // deletion that follows.
    EXPECT_EQ(site.Root->ToneScheduleTemplates().size(), 4) << "not confirmed";
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown.at(0).Content, QStringLiteral("Are you sure you wish to delete B?"));

    remove();
    EXPECT_EQ(site.Root->ToneScheduleTemplates().size(), 3);
    EXPECT_EQ(appliedIds(*monday), QList<qint32>{1});
    EXPECT_EQ(appliedIds(*tuesday), QList<qint32>{3});
    // B stood at index 2 of Default, A, B, C. Once it is gone, index 2 holds C.
    EXPECT_EQ(selected(), c) << "the one that took its place";

    remove();
    // C was also at index 2, but now just Default and A remain, so the selection falls back to the
    // last of them, A at index 1.
    EXPECT_EQ(selected(), a) << "past the end: the last";
    EXPECT_TRUE(tuesday->DayTemplates().isEmpty());
    remove();
    // Deleting A leaves Monday without templates, and the default template alone in the root.
    EXPECT_EQ(appliedIds(*monday), QList<qint32>{});

    // The count is taken before the refused attempt, so the later comparison shows that no further
    // question was asked.
    const auto asked = host->Shown.size();
    remove(std::nullopt);
    EXPECT_EQ(site.Root->ToneScheduleTemplates().size(), 1);
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Cannot delete the last schedule profile")});
    EXPECT_EQ(host->Shown.size(), asked) << "the last is refused without asking";
}

TEST_F(ToneTemplates, WithoutAContextNothingHappens)
{
    // SetContext is not called here, so each action has to return quietly: the root keeps its one
    // default template, and neither a question nor a status text appears.
    editor.AddTemplate();
    editor.DuplicateTemplate();
    remove(std::nullopt);
    EXPECT_EQ(site.Root->ToneScheduleTemplates().size(), 1);
    EXPECT_TRUE(host->Shown.isEmpty());
    EXPECT_TRUE(statuses.isEmpty());
}

} // namespace
