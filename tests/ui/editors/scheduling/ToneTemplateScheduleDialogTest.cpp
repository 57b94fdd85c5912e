// The schedule dialog over a test view model: its opening values on the reference date, the mode
// buttons and the primary button following the commit command.

#include "core/RelayCommand.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "ui/editors/scheduling/ToneTemplateScheduleDialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace Controls::Scheduling;
using VM = IToneTemplateScheduleViewModel;

// Checks that the schedule dialog fills its view model on opening and then stays in step with it
// in both directions. The model here stores what the dialog sets and hands it back through the
// getters, so a test can inspect the stored values directly. Its optional fields start empty,
// which tells a value the dialog set from one it left alone. Commit captures this and reads
// CanCommit each time it is asked, so the object has to stay where it was built; the tests hold it
// by shared pointer.
struct TestScheduleViewModel : VM {
    std::optional<Mode> EditMode;
    std::optional<ScheduleModes> ScheduleMode;
    std::optional<QDateTime> Start, End;
    // Records the sequence of the two date setters, which the stored dates alone could not show.
    QStringList Order;
    std::map<Qt::DayOfWeek, std::optional<bool>> Days;
    bool CanCommit = false;
    GUI::RelayCommand Commit{[] {}, [this] { return CanCommit; }};

    void SetEditMode(Mode value) override { EditMode = value; }
    void SetScheduleMode(ScheduleModes value) override { ScheduleMode = value; }
    void SetStartDate(const std::optional<QDateTime>& value) override
    {
        Start = value;
        Order.append(QStringLiteral("start"));
    }
    void SetEndDate(const std::optional<QDateTime>& value) override
    {
        End = value;
        Order.append(QStringLiteral("end"));
    }
    void SetWeekday(Qt::DayOfWeek day, std::optional<bool> value) override { Days[day] = value; }
    GUI::RelayCommand& CommitCommand() override { return Commit; }
    // A day without an entry gives an empty optional, which is distinct from a day stored as
    // false.
    std::optional<bool> Weekday(Qt::DayOfWeek day) const override { return Days.count(day) ? Days.at(day) : std::nullopt; }
    std::optional<Preset> Ran;
    GUI::RelayCommand Presets{[] {}};
    GUI::RelayCommand& PresetCommand(Preset preset) override
    {
        // The preset and its days are stored while the command is being fetched, so they are in
        // place before the returned command, which does nothing itself, can run. The assignment
        // replaces the whole map, so days ticked earlier lose their entries.
        Ran = preset;
        Days = {{Qt::Tuesday, true}, {Qt::Thursday, true}};
        return Presets;
    }
    QList<TemplatePtr> ToneScheduleTemplates() override { return {}; }
    void SetSelectedToneTemplate(const TemplatePtr&) override {}
    std::optional<QDateTime> StartDate() const override { return Start; }
    std::optional<QDateTime> EndDate() const override { return End; }
};

struct ScheduleDialog : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    std::shared_ptr<TestScheduleViewModel> vm = std::make_shared<TestScheduleViewModel>();
};

TEST_F(ScheduleDialog, OpensOnTheReferenceDateWithTheWorkingWeek)
{
    Repositories::InMemoryMorvContext offline(site.Root);
    TestSupport::FakeConnectedMorvContext online(site.Root);
    // The root's time and the console clock are put on different dates, 1 July and 30 June, so the
    // date the dialog opens with reveals which of the two it used.
    site.Root->SetCurrentSystemTime(QDateTime(QDate(2026, 7, 1), QTime(23, 10)));
    const auto console = [] { return QDateTime(QDate(2026, 6, 30), QTime(8, 0)); };
    struct Case {
        const char* Name;
        Repositories::IMorvContext* Context;
        QDate Expected;
    };
    // Offline the date has to come from the clock passed in, online from the root. Both sources
    // carry a time of day, 8:00 and 23:10, yet the expected start and end are midnight.
    for (const Case& c : {Case{"offline", &offline, QDate(2026, 6, 30)}, Case{"online", &online, QDate(2026, 7, 1)}}) {
        SCOPED_TRACE(c.Name);
        auto model = std::make_shared<TestScheduleViewModel>();
        ToneTemplateScheduleDialog dialog(c.Context, model, VM::Mode::Delete, console);
        EXPECT_EQ(model->EditMode, VM::Mode::Delete);
        EXPECT_EQ(model->Start, QDateTime(c.Expected, QTime(0, 0)));
        EXPECT_EQ(model->End, QDateTime(c.Expected, QTime(0, 0)));
        // The end has to be set before the start; the model is new for each case, so the list
        // holds just this dialog's calls.
        EXPECT_EQ(model->Order, (QStringList{QStringLiteral("end"), QStringLiteral("start")}));
        // Saturday and Sunday must have been set to false explicitly: a day the dialog skipped
        // would be an empty optional, which does not equal false.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            EXPECT_EQ(model->Days[Qt::DayOfWeek(day)], day <= Qt::Friday) << day;
    }
}

TEST_F(ScheduleDialog, ModeButtonsAndThePrimaryButtonFollowTheViewModel)
{
    Repositories::InMemoryMorvContext context(site.Root);
    ToneTemplateScheduleDialog dialog(&context, vm, VM::Mode::Add);
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
    vm->CanCommit = true;
    // Changing the flag tells the dialog nothing; this signal is what makes it ask the command
    // again, and the button follows once events are processed.
    vm->Commit.RaiseCanExecuteChanged();
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled()) << "asked again on the event loop";
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.IsPrimaryButtonEnabled());

    // Neighbouring entries differ, so the mode left in the model by one round cannot satisfy the
    // check of the next.
    const std::pair<const char*, VM::ScheduleModes> modes[] = {
        {"Month", VM::ScheduleModes::Month}, {"Range", VM::ScheduleModes::Range}, {"Day", VM::ScheduleModes::Day}, {"Week", VM::ScheduleModes::Week}};
    for (const auto& [tag, mode] : modes) {
        SCOPED_TRACE(tag);
        QRadioButton* button = dialog.ModeButton(QString::fromLatin1(tag));
        ASSERT_TRUE(button);
        button->setChecked(true);
        EXPECT_EQ(vm->ScheduleMode, mode);
    }
    // A preset runs the model's command and the switches show what it set.
    dialog.ApplyPreset(VM::Preset::TR);
    EXPECT_EQ(vm->Ran, VM::Preset::TR);
    // The model now has entries for Tuesday and Thursday alone. The other boxes must read an empty
    // optional as unticked, including Monday, Wednesday and Friday, which the opening week had
    // ticked.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        EXPECT_EQ(dialog.WeekdayBox(Qt::DayOfWeek(day))->isChecked(), day == Qt::Tuesday || day == Qt::Thursday) << day;

    // Without a view model the dialog still builds its controls, so the buttons can be looked up
    // although ViewModel() is null.
    ToneTemplateScheduleDialog empty(&context);
    EXPECT_FALSE(empty.ViewModel());
    EXPECT_TRUE(empty.ModeButton(QStringLiteral("Week")));
}

} // namespace
