// The day bells view over a real root: the read-only reference date, browsing that adds nothing,
// the play element as the controller receives it, the operator's right, and the row kinds.

#include "config/actions/MorvTake.h"
#include "config/actions/ZoneGroup.h"
#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneChange.h"
#include "config/schedules/ToneEvent.h"
#include "config/schedules/ToneTemplate.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "ui/editors/scheduling/DayBellsView.h"
#include "ui/editors/scheduling/ToneEventTemplateSelector.h"
#include "ui/editors/scheduling/TonePlayCommand.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

namespace {

using namespace Controls::Scheduling;
using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::DayTemplate;
using ConfigurationObjects::ToneSchedules::Tone;
using ConfigurationObjects::ToneSchedules::ToneChange;
using ConfigurationObjects::ToneSchedules::ToneTemplate;
using Model::TimeSpan;

// Lookups by the view and its answers to changes arrive through the event loop, so each step that
// changes the date, the context or the data is followed by this before anything is checked.
void settle() { TestSupport::turnEventLoop(); }

/// An online context that keeps every special command it is asked to send.
class RecordingContext : public TestSupport::FakeConnectedMorvContext {
public:
    using FakeConnectedMorvContext::FakeConnectedMorvContext;
    // Commands stay in the order they were sent, and an empty list shows that a request was
    // stopped before it reached the context.
    QStringList Sent;
    QCoro::Task<GenericResponse> RunSpecialCommandAsync(QString command) override
    {
        // The coroutine finishes without ever suspending and answers with a default response, so
        // the caller needs no controller to carry on.
        Sent.append(command);
        co_return {};
    }
};

struct DayBells : ::testing::Test {
    // The site comes first because the template below is built on its root, and it is destroyed
    // last for the same reason.
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    // A fixed day keeps the results independent of the machine's clock; the views learn of it
    // through clock().
    const QDate today{2026, 3, 10};
    std::shared_ptr<ToneTemplate> school = std::make_shared<ToneTemplate>(site.Root.get());
    QStringList errors;
    QObject receiver;

    DayBells()
    {
        school->SetID(4);
        school->SetName(QStringLiteral("School"));
        for (qint32 id : {1, 2}) {
            auto tone = std::make_shared<Tone>(school.get());
            tone->SetID(id);
            tone->SetName(QStringLiteral("Bell %1").arg(id));
            // The bells fall at 9:00 and 10:00, as 8 + id gives the hour. Later tests count on
            // this order: position 0 is Bell 1 and position 1 is Bell 2.
            tone->SetTime(TimeSpan::fromHms(8 + id, 0, 0));
            school->AddTone(tone);
        }
        site.Root->AddToneTemplate(school);
        // Errors meant for the operator are collected here, so a test can compare the exact text.
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
    }
    // The day carries the school template before it joins the root, so whoever hears of the
    // addition already finds its two bells.
    std::shared_ptr<DaySchedule> addDay(QDate date)
    {
        auto day = std::make_shared<DaySchedule>(site.Root.get());
        day->SetDate(QDateTime(date, QTime(0, 0)));
        day->AddDayTemplate(std::make_shared<DayTemplate>(day.get(), school));
        site.Root->AddToneScheduleDay(std::static_pointer_cast<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>(day));
        return day;
    }
    DayBellsView::Clock clock() const
    {
        // The day is captured by value, so the clock does not depend on the fixture. The afternoon
        // time makes sure that dates are compared and not moments: midnight of the same day is
        // earlier than 14:30 and must still be editable.
        return [d = today] { return QDateTime(d, QTime(14, 30)); };
    }
};

TEST_F(DayBells, ReadOnlyBeforeTheReferenceDateOnlineAndOffline)
{
    Repositories::InMemoryMorvContext offline(site.Root);
    RecordingContext online(site.Root);
    // Online the controller's clock decides, a day ahead of the console's.
    site.Root->SetCurrentSystemTime(QDateTime(today.addDays(1), QTime(0, 5)));
    struct Case {
        const char* Name;
        Repositories::IMorvContext* Context;
        QDate Date;
        bool ReadOnly;
    };
    // The same date, today, is editable offline and read-only online, so the row depends only on
    // which clock is asked. In each pair the reference date itself counts as editable.
    const Case cases[] = {{"offline yesterday", &offline, today.addDays(-1), true},
                          {"offline today", &offline, today, false},
                          {"offline tomorrow", &offline, today.addDays(1), false},
                          {"online today (the controller's yesterday)", &online, today, true},
                          {"online the controller's date", &online, today.addDays(1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DayBellsView view(nullptr, clock());
        // Without a context there is no reference date to compare with yet, so the view starts on
        // the cautious side.
        EXPECT_TRUE(view.IsReadOnly()) << "read-only until looked up";
        view.SetEditDate(QDateTime(c.Date, QTime(16, 45)));
        view.SetContext(c.Context);
        settle();
        // The time of day given above is dropped and the date is kept at midnight.
        EXPECT_EQ(view.EditDate(), QDateTime(c.Date, QTime(0, 0)));
        EXPECT_EQ(view.IsReadOnly(), c.ReadOnly);
        EXPECT_EQ(view.CntCommands().isEnabled(), !c.ReadOnly);
        EXPECT_EQ(view.GrdBells().IsReadOnly(), c.ReadOnly);
        // The play button's column is the last one and belongs to the online view only. It does
        // not follow the read-only state: the first online row is read-only and still has it.
        EXPECT_EQ(view.HasPlayColumn() && !view.GrdBells().isColumnHidden(view.GrdBells().ColumnCount() - 1),
                  c.Context == &online);
    }
}

TEST_F(DayBells, BrowsingAddsNoDayAndANewDayJoinsAtItsFirstTone)
{
    Repositories::InMemoryMorvContext context(site.Root);
    const auto existing = addDay(today);
    DayBellsView view(nullptr, clock());
    view.SetContext(&context);
    // Three dates without a day come first and the existing one last, so a day added by mere
    // browsing would already be in the list when the count is checked.
    for (int offset : {1, 2, 3, 0}) {
        view.SetEditDate(QDateTime(today.addDays(offset), QTime(0, 0)));
        settle();
        ASSERT_TRUE(view.CurrentSchedule());
        EXPECT_EQ(view.CurrentSchedule()->Date(), today.addDays(offset));
    }
    EXPECT_EQ(view.CurrentSchedule(), existing) << "a day of the date is found by its date";
    EXPECT_EQ(site.Root->ToneScheduleDays().size(), 1) << "browsing added days";

    view.SetEditDate(QDateTime(today.addDays(2), QTime(0, 0)));
    settle();
    const auto fresh = view.CurrentSchedule();
    ASSERT_TRUE(fresh);
    // The day shown for an empty date knows its root although the root does not list it yet. That
    // link is what lets it join later.
    EXPECT_EQ(fresh->ParentSystem(), site.Root.get());
    auto tone = std::make_shared<Tone>(fresh.get());
    tone->SetTime(TimeSpan::fromHms(12, 0, 0));
    // The first tone is what turns the detached day into a real one; the view notices it and adds
    // the day to the root.
    fresh->AddTone(tone);
    settle();
    ASSERT_EQ(site.Root->ToneScheduleDays().size(), 2);
    EXPECT_EQ(site.Root->ToneScheduleDays().at(1), fresh);
    // The day is already listed by now, so a further tone must not add it a second time.
    fresh->AddTone(std::make_shared<Tone>(fresh.get()));
    EXPECT_EQ(site.Root->ToneScheduleDays().size(), 2) << "joined once";

    // Going to another date and back makes the view look the day up again, so it has to find it in
    // the root and cannot simply keep what it was showing.
    view.SetEditDate(QDateTime(today, QTime(0, 0)));
    settle();
    view.SetEditDate(QDateTime(today.addDays(2), QTime(0, 0)));
    settle();
    EXPECT_EQ(view.CurrentSchedule(), fresh) << "found again";
    // Both tones added to the day are shown, including the one that was given no time.
    EXPECT_EQ(view.GrdBells().model()->rowCount(), 2);
}

TEST_F(DayBells, ADayOfTheDateAddedMeanwhileReplacesTheDetachedOne)
{
    Repositories::InMemoryMorvContext context(site.Root);
    DayBellsView view(nullptr, clock());
    view.SetContext(&context);
    view.SetEditDate(QDateTime(today, QTime(0, 0)));
    settle();
    // Holding the detached day keeps its memory in use, so the comparison with the added day
    // cannot be fooled by a reused address.
    const auto detached = view.CurrentSchedule();
    const auto added = addDay(today);
    // The date was not set again: the view hears of the addition to the root and changes over to
    // the listed day by itself.
    settle();
    EXPECT_NE(detached, added);
    EXPECT_EQ(view.CurrentSchedule(), added);
    EXPECT_EQ(view.GrdBells().model()->rowCount(), 2);
}

TEST_F(DayBells, AViewThatIsGoneHearsNothing)
{
    Repositories::InMemoryMorvContext context(site.Root);
    const auto day = addDay(today);
    // This is declared outside the block so that the detached day outlives the view that made it.
    std::shared_ptr<DaySchedule> detached;
    {
        DayBellsView view(nullptr, clock());
        view.SetContext(&context);
        view.SetEditDate(QDateTime(today, QTime(0, 0)));
        settle();
        view.SetEditDate(QDateTime(today.addDays(1), QTime(0, 0)));
        settle();
        detached = view.CurrentSchedule();
        // Returning to the first date leaves the detached day behind in the view, so connections
        // to both days have existed by the time the view goes.
        view.SetEditDate(QDateTime(today, QTime(0, 0)));
        settle();
    }
    // These three changes touch the day shown, the detached day and the root in turn. A connection
    // that outlived the view would run on a destroyed object here.
    day->AddTone(std::make_shared<Tone>(day.get()));
    detached->AddTone(std::make_shared<Tone>(detached.get()));
    addDay(today.addDays(1));
    settle();
    // The two are the first day and the one just added for the next date. Had the detached day
    // joined at its first tone, there would be three.
    EXPECT_EQ(site.Root->ToneScheduleDays().size(), 2) << "the detached day stays out once its view is gone";
}

TEST_F(DayBells, PlayElementAsTheControllerReceivesIt)
{
    const QDateTime date(QDate(2026, 3, 9), QTime(0, 0));
    struct Case {
        const char* Name;
        std::optional<qint32> Template, Tone, Change;
        const char* Xml;
    };
    // An absent id leaves out its whole attribute instead of sending it empty. The text is
    // compared exactly, so the order of the attributes and the month-first date are part of what
    // is checked.
    const Case cases[] = {
        {"all three", 4, 2, 7, R"(<UpdateTone action="play" date="03/09/2026 00:00:00" template_id="4" tone_id="2" change_id="7"/>)"},
        {"no change", 4, 2, std::nullopt, R"(<UpdateTone action="play" date="03/09/2026 00:00:00" template_id="4" tone_id="2"/>)"},
        {"the date's own tone", std::nullopt, 11, std::nullopt, R"(<UpdateTone action="play" date="03/09/2026 00:00:00" tone_id="11"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TonePlayCommand::Build(date, c.Template, c.Tone, c.Change), QString::fromUtf8(c.Xml));
    }

    // Through the view: the row's button sends the day's event, once the operator holds the role.
    RecordingContext online(site.Root);
    // The controller's date is the day being shown, so the view can be edited and the operator's
    // role is the only thing in the way.
    site.Root->SetCurrentSystemTime(QDateTime(today, QTime(9, 0)));
    addDay(today);
    DayBellsView view(nullptr, clock());
    view.SetContext(&online);
    view.SetEditDate(QDateTime(today, QTime(0, 0)));
    settle();
    // Position 1 is the template's second bell, which is where template_id 4 and tone_id 2 in the
    // expected command come from. It has no change on this date, so change_id is missing.
    const auto event = view.CurrentSchedule()->ToneEvents().at(1);
    auto press = [&] {
        // The play command is called directly with the row's event, and waitFor runs the event
        // loop until the coroutine is done, so the results can be read right after press().
        QCoro::waitFor(TonePlayCommand::PlayAsync(&online, event));
    };
    press();
    // Without the role nothing is sent and one error is raised. The refused request is not kept
    // for later either: after signing in, only the second press shows up in Sent.
    EXPECT_TRUE(online.Sent.isEmpty());
    EXPECT_EQ(errors, QStringList{TonePlayCommand::PermissionError});
    // The group given here is what grants the right; the user's name plays no part in the expected
    // command.
    online.SignIn(QStringLiteral("operator"), {QStringLiteral("WQR Users")});
    press();
    EXPECT_EQ(online.Sent, QStringList{QStringLiteral(R"(<UpdateTone action="play" date="03/10/2026 00:00:00" template_id="4" tone_id="2"/>)")});
    view.resize(720, 220);
    TestSupport::saveScreenshot(view, QStringLiteral("day-bells"));
}

TEST_F(DayBells, RowKinds)
{
    const auto day = addDay(today);
    auto own = std::make_shared<Tone>(day.get());
    own->SetTime(TimeSpan::fromHms(15, 0, 0));
    day->AddTone(own);
    const auto applied = day->DayTemplates().at(0);
    // The events are rebuilt so that the list holds the two template bells followed by the day's
    // own tone at 15:00, the order the indices below rely on.
    day->RebuildToneEvents();
    auto events = day->ToneEvents();
    ASSERT_EQ(events.size(), 3);
    // A change that skips the second bell on the date.
    auto skip = std::make_shared<ToneChange>(applied.get(), school->Tones().at(1));
    skip->SetAction(Types::ToneChangeActions::Delete);
    applied->AddToneChange(skip);
    // The change is also set on the event directly, so the kind of the row can be read without
    // rebuilding the list.
    events[1]->SetChange(skip);
    // The selector takes any object, so null and an object that is no event fall back to the plain
    // row.
    EXPECT_EQ(ToneEventTemplateSelector(nullptr), ToneRowKind::Default);
    EXPECT_EQ(ToneEventTemplateSelector(school.get()), ToneRowKind::Default) << "not an event";
    EXPECT_EQ(ToneEventTemplateSelector(events.at(0).get()), ToneRowKind::Default);
    EXPECT_EQ(ToneEventTemplateSelector(events.at(1).get()), ToneRowKind::Skipped);
    // The third row comes from the day itself and not from a template, which makes it an owned
    // one.
    EXPECT_EQ(ToneEventTemplateSelector(events.at(2).get()), ToneRowKind::Owned);
    events.at(0)->SetOverridesTake(true);
    // One overridden property is enough to turn a plain template row into a changed one; no change
    // object is attached to this event.
    EXPECT_EQ(ToneEventTemplateSelector(events.at(0).get()), ToneRowKind::Changed);
}

TEST_F(DayBells, FromTheReferenceDateTheGridEditsTheBells)
{
    Repositories::InMemoryMorvContext context(site.Root);
    // The day gets three bells: two from the template and Assembly, which belongs to the day
    // alone. The contrast between the two sorts is what the name column is checked for.
    const auto day = addDay(today);
    auto adHoc = std::make_shared<Tone>(day.get());
    adHoc->SetName(QStringLiteral("Assembly"));
    adHoc->SetTime(TimeSpan::fromHms(11, 0, 0));
    day->AddTone(adHoc);
    auto take = std::make_shared<ConfigurationObjects::MorvTake>(site.Root.get(), Types::TakeTypes::Take);
    take->SetID(12);
    take->SetDescription(QStringLiteral("Fire drill"));
    site.Root->AddTake(take);
    auto group = std::make_shared<ConfigurationObjects::ZoneGroup>(site.Root.get());
    group->SetID(3);
    group->SetDescription(QStringLiteral("Halls"));
    site.Root->AddZoneGroup(group);
    DayBellsView view(nullptr, clock());
    // The date goes in before the context here, the other way round from most tests; both orders
    // have to end in the same view once the loop has turned.
    view.SetEditDate(QDateTime(today, QTime(0, 0)));
    view.SetContext(&context);
    settle();
    ASSERT_FALSE(view.IsReadOnly());
    auto& grid = view.GrdBells();
    // The values follow the order of the grid's columns and are used as plain numbers, so a column
    // moved in the view has to move here too.
    enum Column { Time, Name, Recording, Group, On };
    /// The row of the bell named `name` as the grid shows it now.
    const auto cell = [&](const QString& name, int column) {
        // Rows are looked up by name on each call, because an edit may rebuild or reorder them and
        // an old row number would then point at another bell. A name that is not found gives an
        // invalid index.
        QAbstractItemModel* model = grid.model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, Name).data().toString() == name)
                return model->index(row, column);
        }
        return QModelIndex();
    };
    const auto edit = [&](const QString& name, int column, const QVariant& value) {
        const QModelIndex index = cell(name, column);
        EXPECT_TRUE(index.isValid()) << name.toStdString();
        const bool taken = grid.model()->setData(index, value, Qt::EditRole);
        // The event loop turns after the write, so the next lookup sees the rows as the edit left
        // them. The result tells whether the model accepted the value.
        settle();
        return taken;
    };
    const auto bell = [&](const QString& name) -> std::shared_ptr<ConfigurationObjects::ToneSchedules::ToneEvent> {
        // The event is fetched anew for the same reason as the cell: an edit may replace the day's
        // events, and a kept pointer would show the old state.
        for (const auto& event : day->ToneEvents())
            if (event->Name() == name)
                return event;
        return nullptr;
    };

    EXPECT_FALSE(grid.model()->flags(cell(QStringLiteral("Bell 1"), Name)) & Qt::ItemIsEditable) << "a template bell keeps its name";
    EXPECT_TRUE(grid.model()->flags(cell(QStringLiteral("Assembly"), Name)) & Qt::ItemIsEditable);
    // After this rename the bell has to be looked up under its new name. The edit goes straight to
    // the tone, since the day owns it.
    EXPECT_TRUE(edit(QStringLiteral("Assembly"), Name, QStringLiteral("Assembly hall")));
    EXPECT_EQ(adHoc->Name(), QStringLiteral("Assembly hall"));

    // A template bell's edits are this date's changes of it; the template keeps its own values.
    EXPECT_TRUE(edit(QStringLiteral("Bell 1"), Time, QTime(9, 15)));
    EXPECT_EQ(bell(QStringLiteral("Bell 1"))->Time(), TimeSpan::fromHms(9, 15, 0));
    // The event moved to 9:15 while the template's tone still rings at 9:00, so other dates using
    // the template are unaffected.
    EXPECT_EQ(school->Tones().at(0)->Time(), TimeSpan::fromHms(9, 0, 0));
    // The cell's value is a text key made of the kind and the id, here the take with id 12.
    EXPECT_TRUE(edit(QStringLiteral("Bell 1"), Recording, QStringLiteral("take:12")));
    EXPECT_EQ(bell(QStringLiteral("Bell 1"))->Take(), take);
    EXPECT_EQ(cell(QStringLiteral("Bell 1"), Recording).data().toString(), take->DisplayString());
    // A key without a number is refused, and the model says so instead of clearing the take.
    EXPECT_FALSE(edit(QStringLiteral("Bell 1"), Recording, QStringLiteral("take:x")));
    // The zone group is chosen by its bare id, unlike the recording, whose key needs a kind in
    // front.
    EXPECT_TRUE(edit(QStringLiteral("Bell 1"), Group, 3));
    EXPECT_EQ(bell(QStringLiteral("Bell 1"))->ZoneGroup(), group);
    EXPECT_EQ(ToneEventTemplateSelector(bell(QStringLiteral("Bell 1")).get()), ToneRowKind::Changed);
    EXPECT_TRUE(edit(QStringLiteral("Bell 2"), On, false));
    // A bell switched off stays in the day's list, so it can still be found and switched on again.
    ASSERT_TRUE(bell(QStringLiteral("Bell 2")));
    EXPECT_FALSE(bell(QStringLiteral("Bell 2"))->IsEnabled());
    EXPECT_TRUE(school->Tones().at(1)->IsEnabled()) << "off on this date only";
    EXPECT_EQ(cell(QStringLiteral("Bell 2"), On).data().toString(), QStringLiteral("No"));

    // The choices of the take-or-chime and zone-group cells.
    QStyleOptionViewItem option;
    const QModelIndex recording = cell(QStringLiteral("Bell 1"), Recording);
    // The grid is the editor's parent, yet the pointer owns it. Declared after the view, it is
    // destroyed first and takes itself off the grid.
    std::unique_ptr<QWidget> editor(grid.itemDelegateForColumn(Recording)->createEditor(&grid, option, recording));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(combo);
    // The delegate is driven by hand through the steps a grid would take: create, fill from the
    // model, let the user choose, write back.
    grid.itemDelegateForColumn(Recording)->setEditorData(combo, recording);
    EXPECT_EQ(combo->currentText(), take->DisplayString());
    EXPECT_EQ(combo->itemText(0), QStringLiteral("(none)"));
    combo->setCurrentIndex(0);
    // The index was taken before the editor was made and no event loop has turned since. A plain
    // model index is not kept up to date, so it has to be used before the rows can be rebuilt.
    grid.itemDelegateForColumn(Recording)->setModelData(combo, grid.model(), recording);
    settle();
    EXPECT_FALSE(bell(QStringLiteral("Bell 1"))->Take());
    // All the edits went into the day that was already there, and none of them added another.
    EXPECT_EQ(site.Root->ToneScheduleDays().size(), 1);

    // Before the reference date nothing opens for editing.
    view.SetEditDate(QDateTime(today.addDays(-1), QTime(0, 0)));
    settle();
    EXPECT_TRUE(view.GrdBells().IsReadOnly());
}

} // namespace
