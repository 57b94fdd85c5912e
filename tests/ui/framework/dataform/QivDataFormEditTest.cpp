/*
 * Takes a form through its edit cycle of begin, validate, then commit or cancel, and checks the
 * events raised, the editing state of form and item, and the failures left over. The fixture logs
 * the form's signals as strings, so one comparison covers both which came and in what order.
 * ChangingItem stays set for a short time after a commit or the cancel command, and no edit begins
 * until it is reset, so tests wait for it.
 */
#include "FormFixture.h"
#include "support/TaskWait.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace GUI::DataForm;
using TestSupport::FormFixture;
using TestSupport::waitUntil;

namespace {

// The signals are connected in the constructor, before a test can load an item, so the log has no
// gap at the start.
struct EditCycle : FormFixture {
    QStringList events;

    EditCycle()
    {
        // The arguments come by reference so that a listener can cancel the edit; they must arrive
        // with Cancel still false.
        QObject::connect(form, &QivDataForm::BeginningEdit, [this](CancelEventArgs& e) {
            EXPECT_FALSE(e.Cancel);
            events.append("BeginningEdit");
        });
        QObject::connect(form, &QivDataForm::ValidatingItem, [this] { events.append("ValidatingItem"); });
        QObject::connect(form, &QivDataForm::EditEnded, [this](const DataFormEditEndedEventArgs& e) {
            events.append(e.EditAction() == DataFormEditAction::Commit ? "EditEnded(Commit)" : "EditEnded(Cancel)");
        });
    }
    // Name is the one property with a required rule and starts out absent, so a fresh sample fails
    // validation until this is called.
    void makeValid() { sample->SetName(QStringLiteral("Lobby")); }
    // Keeps the order of the results, so comparing with a list pins the order as well as the
    // names.
    QStringList summaryNames() const
    {
        QStringList names;
        for (const auto& item : form->ValidationResults())
            names.append(item.MemberName());
        return names;
    }
    // A fatal assertion leaves only the function it stands in: after a timeout this helper returns
    // and the test body carries on.
    void waitForChangingItemReset() { ASSERT_TRUE(waitUntil([this] { return !form->ChangingItem(); })); }
};

TEST_F(EditCycle, ACommitEndsAValidEditAndTheCommandsFollowTheEdit)
{
    makeValid();
    load();
    EXPECT_FALSE(form->CommitCommand().CanExecute());
    form->BeginEdit();
    EXPECT_TRUE(sample->IsEditing());
    EXPECT_TRUE(form->CurrentlyEditing());
    EXPECT_TRUE(form->CommitCommand().CanExecute());
    EXPECT_TRUE(form->CancelCommand().CanExecute());
    form->CommitCommand().Execute();
    EXPECT_EQ(events, (QStringList{"BeginningEdit", "ValidatingItem", "EditEnded(Commit)"}));
    EXPECT_FALSE(sample->IsEditing());
    EXPECT_FALSE(form->CommitCommand().CanExecute());
    EXPECT_TRUE(form->ChangingItem());
    waitForChangingItemReset();
}

TEST_F(EditCycle, BeginEditWhileChangingTheItemOrAlreadyEditing)
{
    makeValid();
    load();
    form->BeginEdit();
    form->BeginEdit();
    EXPECT_EQ(sample->BeginEditCalls, 1) << "an item already editing is not begun again";
    form->CommitEdit();
    ASSERT_TRUE(form->ChangingItem());
    form->BeginEdit();
    EXPECT_FALSE(sample->IsEditing()) << "no edit begins while the commit changes the item";
    // BeginEdit was called three times but began one edit: the event is raised before the form
    // finds that the item is already editing or being changed.
    EXPECT_EQ(events.count("BeginningEdit"), 3);
    waitForChangingItemReset();
    form->BeginEdit();
    EXPECT_TRUE(sample->IsEditing());
}

TEST_F(EditCycle, FocusBeginsTheEditWithAutoEdit)
{
    makeValid();
    load();
    // A widget takes the keyboard focus only in a window that is shown.
    window.show();
    editor<QLineEdit>("Title")->setFocus();
    ASSERT_TRUE(waitUntil([this] { return sample->IsEditing(); }));
    form->CancelEdit();
    form->SetAutoEdit(false);
    // Title may still have the focus, and focusing it again would raise no event, so the second
    // half uses another editor.
    editor<QLineEdit>("Name")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sample->IsEditing());
}

TEST_F(EditCycle, CommitWithoutItemRaisesNothing)
{
    form->CommitEdit();
    EXPECT_TRUE(events.isEmpty());
    // The commit marks the item as changing even when there is none, so the reset has to be waited
    // for here too.
    EXPECT_TRUE(form->ChangingItem());
    waitForChangingItemReset();
    EXPECT_TRUE(form->ValidateItem());
    EXPECT_TRUE(form->ValidationResults().isEmpty());
}

TEST_F(EditCycle, AFailedCommitKeepsTheEditAndListsTheFailures)
{
    load();
    form->BeginEdit();
    form->CommitEdit();
    EXPECT_EQ(events, (QStringList{"BeginningEdit", "ValidatingItem"}));
    EXPECT_TRUE(sample->IsEditing());
    EXPECT_TRUE(form->CurrentlyEditing());
    EXPECT_EQ(summaryNames(), QStringList{"Name"}) << "by display name";
    EXPECT_EQ(form->DataFields().value("Name")->Errors().size(), 1) << "the field shows its own messages";
    EXPECT_TRUE(sample->HasErrors());
    EXPECT_FALSE(form->SummaryView()->isHidden());
    waitForChangingItemReset();
    EXPECT_TRUE(sample->IsEditing()) << "a failed commit leaves the item editing";

    // The class's own rule runs once the properties pass; naming no member, it is listed under
    // the empty name.
    makeValid();
    sample->SetTitle("bad");
    form->CommitEdit();
    EXPECT_EQ(summaryNames(), QStringList{""});
    EXPECT_EQ(form->SummaryView()->text(), "The title is bad");
    EXPECT_EQ(events.count("EditEnded(Commit)"), 0);
    sample->SetTitle("good");
    // No BeginEdit comes before this: the failed commits left the first edit open, and correcting
    // the title is enough to finish it.
    form->CommitEdit();
    EXPECT_EQ(events.count("EditEnded(Commit)"), 1);
    EXPECT_TRUE(form->SummaryView()->isHidden());
}

TEST_F(EditCycle, OverrideModeDropsFailuresOfHiddenFields)
{
    makeValid();
    // Eight characters against a limit of three, so Detail's length rule fails whenever its result
    // is counted.
    sample->SetDetail("too long");
    load();
    EXPECT_TRUE(form->ValidateItem()) << "Detail is hidden while Enabled is false";
    sample->SetEnabled(true);
    EXPECT_FALSE(form->ValidateItem());
    EXPECT_EQ(summaryNames(), QStringList{"Detail"});
}

// Detail is visible and too long, yet validation passes, since its length rule is not among those
// run in this mode. An absent Name still fails.
TEST_F(EditCycle, TheOtherModeRunsOnlyRequiredAndClassRules)
{
    makeValid();
    sample->SetDetail("too long");
    sample->SetEnabled(true);
    load();
    form->SetOverrideValidation(false);
    // An error planted by hand shows that validating clears what was left on the item before.
    sample->AddError("Name", "stale");
    EXPECT_TRUE(form->ValidateItem());
    EXPECT_TRUE(form->ValidationResults().isEmpty());
    EXPECT_FALSE(sample->HasErrors());
    sample->SetName(std::nullopt);
    EXPECT_FALSE(form->ValidateItem());
    EXPECT_EQ(summaryNames(), QStringList{"Name"});
}

TEST_F(EditCycle, TheCancelCommandClearsTheErrorsTheMethodKeepsThem)
{
    load();
    form->BeginEdit();
    sample->SetTitle("changed");
    EXPECT_FALSE(form->ValidateItem());
    form->CancelEdit();
    // The title returns to its value from before BeginEdit, while the errors found during the edit
    // stay.
    EXPECT_EQ(sample->Title(), "");
    EXPECT_TRUE(sample->HasErrors());
    EXPECT_FALSE(form->ChangingItem());
    EXPECT_EQ(events.last(), "EditEnded(Cancel)");

    // Can follow at once without a wait, because CancelEdit, unlike the cancel command, leaves
    // ChangingItem false.
    form->BeginEdit();
    EXPECT_FALSE(form->ValidateItem());
    form->CancelCommand().Execute();
    EXPECT_FALSE(sample->HasErrors());
    EXPECT_TRUE(form->DataFields().value("Name")->Errors().isEmpty());
    EXPECT_TRUE(form->ValidationResults().isEmpty());
    EXPECT_TRUE(form->ChangingItem());
    EXPECT_FALSE(sample->IsEditing());
    waitForChangingItemReset();
}

TEST_F(EditCycle, CurrentlyEditingFollowsTheItemBothWays)
{
    load();
    sample->BeginEdit();
    EXPECT_TRUE(form->CurrentlyEditing());
    sample->EndEdit();
    EXPECT_FALSE(form->CurrentlyEditing());
    // Setting the form's flag is not mere bookkeeping; it has to start an edit on the item itself.
    form->SetCurrentlyEditing(true);
    EXPECT_TRUE(sample->IsEditing());
}

} // namespace
