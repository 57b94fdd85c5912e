/*
 * Puts the yes/no questions of GUI::Messages through a real ContentDialogHost and checks the bool
 * the caller gets back. A test starts the question, waits for the window to appear, presses a key
 * on it and only then awaits the answer. The fixture installs the host in GUI::Messages before the
 * test and takes it out afterwards, since that setting outlives a single test.
 */
#include "platform/ContentDialogHost.h"

#include "core/Messages.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Platform;
using TestSupport::awaitTask;
using TestSupport::findTopLevel;
using TestSupport::waitUntil;

namespace {

// Gives null when no dialog appears before waitUntil gives up, so callers assert on the result
// before they use it.
QDialog* waitForDialog()
{
    QDialog* dialog = nullptr;
    waitUntil([&] { return (dialog = findTopLevel<QDialog>("ContentDialog")) != nullptr; });
    return dialog;
}

struct VerifyDialog : ::testing::Test {
    QWidget window;
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
        GUI::Messages::SetDialogHost(std::make_shared<ContentDialogHost>(&window));
    }
    // Runs before the fixture's members are destroyed, so the host is uninstalled while the window
    // it points to still exists.
    void TearDown() override { GUI::Messages::SetDialogHost(nullptr); }
};

TEST_F(VerifyDialog, ShowsTheQuestionWithYesAsDefaultAndAnswersYes)
{
    auto answer = GUI::Messages::UserVerifyDeletionAsync("Zone 1");
    QDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Verify");
    EXPECT_EQ(dialog->findChild<QLabel*>("Content")->text(), "Are you sure you wish to delete Zone 1?");
    auto* yes = dialog->findChild<QPushButton*>("PrimaryButton");
    auto* no = dialog->findChild<QPushButton*>("SecondaryButton");
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->text(), "Yes");
    EXPECT_EQ(no->text(), "No");
    EXPECT_TRUE(yes->isDefault());
    EXPECT_FALSE(no->isDefault());
    TestSupport::saveScreenshot(*dialog, "verify-dialog");
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(awaitTask(std::move(answer)));
}

TEST_F(VerifyDialog, SecondaryDefaultAndClosingWithoutAChoiceGiveFalse)
{
    auto answer = GUI::Messages::UserVerifyAsync("Continue?", ContentDialogButton::Secondary);
    QDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("SecondaryButton")->isDefault());
    // Return presses the default button, here No: the key that gave true in the test above gives
    // false.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_FALSE(awaitTask(std::move(answer)));

    auto escaped = GUI::Messages::UserVerifyAsync("Continue?");
    dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(awaitTask(std::move(escaped)));
}

} // namespace
