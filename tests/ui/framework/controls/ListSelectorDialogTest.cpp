/*
 * Checks that a list dialog lets the user confirm only while an item is selected, and that the
 * choice can still be read after the dialog has closed. The selection is first changed directly on
 * the list widget, then through the dialog's own setter while it is shown. Showing is
 * asynchronous: a test keeps the task, waits until the dialog is visible, sends a key and only
 * then awaits the result.
 */
#include "ui/framework/controls/ListSelectorDialog.h"

#include "platform/ContentDialogHost.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using Shared::Controls::ListSelectorDialog;

namespace {

// Items are compared as whole maps, so a selected item equals the expected one only if both name
// and ID agree.
QVariantMap zone(const QString& name, int id) { return {{"Name", name}, {"ID", id}}; }

TEST(ListSelector, OkFollowsTheSelectionAndTheChoiceIsReadAfterIt)
{
    const GUI::ListPrompt prompt(QStringLiteral("Choose a zone"), QStringLiteral("Name"),
                                 {zone("Lobby", 1), zone("Car park", 2), zone("Hall", 3)});
    ListSelectorDialog dialog(prompt);
    EXPECT_EQ(dialog.Prompt(), QStringLiteral("Choose a zone"));
    ASSERT_EQ(dialog.Selector()->count(), 3);
    EXPECT_EQ(dialog.Selector()->item(1)->text(), QStringLiteral("Car park"));
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled()) << "nothing selected";

    dialog.Selector()->setCurrentRow(1);
    EXPECT_TRUE(dialog.IsPrimaryButtonEnabled()) << "the first selection";
    EXPECT_EQ(dialog.SelectedItem(), QVariant(zone("Car park", 2)));
    dialog.Selector()->clearSelection();
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled()) << "selection cleared";
    EXPECT_FALSE(dialog.SelectedItem().isValid());

    Platform::ContentDialogHost host;
    // The task is awaited only after the key press, since the dialog needs that key to close and
    // give a result.
    auto shown = host.ShowDialogAsync(dialog);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return dialog.isVisible(); }));
    // The item passed in is a newly built map, so the row is found by equal content: Hall is the
    // third entry, row 2.
    dialog.SetSelectedItem(zone("Hall", 3));
    EXPECT_EQ(dialog.Selector()->currentRow(), 2);
    TestSupport::saveScreenshot(dialog, "list-selector-dialog");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(TestSupport::awaitTask(std::move(shown)), Platform::ContentDialogResult::Primary);
    EXPECT_EQ(dialog.SelectedItem(), QVariant(zone("Hall", 3)));
}

TEST(ListSelector, WithoutASelectionReturnDoesNotConfirm)
{
    ListSelectorDialog dialog;
    EXPECT_EQ(dialog.Prompt(), QStringLiteral("Please select"));
    dialog.SetItems({QStringLiteral("A"), QStringLiteral("B")});
    Platform::ContentDialogHost host;
    auto shown = host.ShowDialogAsync(dialog);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return dialog.isVisible(); }));
    // Nothing is selected, so Return must leave the dialog open. Escape then closes it with None,
    // which also lets the pending task finish.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(TestSupport::awaitTask(std::move(shown)), Platform::ContentDialogResult::None);
}

} // namespace
