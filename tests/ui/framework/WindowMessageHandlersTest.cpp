/*
 * Sends errors and list questions through the Messages calls and checks what the window's handlers
 * make of them: texts in the error bar and answers from dialogs. A list question returns a task
 * that is still open while the test finds the dialog, picks an entry and clicks a button. Only
 * then is the task awaited, since no answer exists before the click. The fixture creates the
 * handlers before a message is sent, so that there is something to receive it.
 */
#include "ui/framework/WindowMessageHandlers.h"

#include "core/Messages.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/ListSelectionDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace GUI;
using TestSupport::awaitTask;
using TestSupport::findTopLevel;
using TestSupport::waitUntil;

namespace {

struct SystemWindow : ::testing::Test {
    // Must stay declared first, since the bar is built on the window and the handlers on both.
    QWidget window;
    ErrorBar* bar = new ErrorBar(&window);
    WindowMessageHandlers* handlers = new WindowMessageHandlers(&window, bar);
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        layout->addStretch();
        window.resize(480, 200);
        window.show();
    }
    ListSelectionDialog* waitForDialog()
    {
        ListSelectionDialog* dialog = nullptr;
        // The result of the wait is dropped, so after a timeout the caller gets null and has to
        // check for it. The search goes by type alone and suits tests with a single open dialog.
        waitUntil([&] { return (dialog = findTopLevel<ListSelectionDialog>("ListSelectionDialog")) != nullptr; });
        return dialog;
    }
    // The open list dialog of one question, among several.
    static ListSelectionDialog* dialogAsking(const QString& prompt)
    {
        ListSelectionDialog* found = nullptr;
        // Tells dialogs apart by title, which is the prompt of the question. The visibility check
        // skips closed dialogs that may still exist from an earlier round. Returns null after a
        // timeout.
        waitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<ListSelectionDialog*>(widget);
                    dialog && dialog->isVisible() && dialog->windowTitle() == prompt)
                    found = dialog;
            return found != nullptr;
        });
        return found;
    }
};

TEST_F(SystemWindow, ErrorsCollectDistinctTextsUntilTheBarIsClosed)
{
    Messages::SendError("Error removing chime");
    Messages::SendError("Error deleting system");
    Messages::SendError("Error removing chime");
    // Errors reach the bar with a delay, so the test waits for the second text before comparing
    // the whole message.
    ASSERT_TRUE(waitUntil([&] { return bar->Message().contains("system"); }));
    // Oldest first with a blank line between them; the repeated chime error adds nothing.
    EXPECT_EQ(bar->Message(), "Error removing chime\r\n\r\nError deleting system");
    EXPECT_TRUE(bar->IsOpen());
    // Applies the pending layout now, so that the picture shows the bar at its proper size.
    window.layout()->activate();
    TestSupport::saveScreenshot(window, "error-bar");
    bar->Close();
    bar->ShowError("Error saving");
    EXPECT_EQ(bar->Message(), "Error saving") << "closing empties the bar";
}

TEST_F(SystemWindow, ListQuestionIsAnsweredWithTheSelectedValue)
{
    auto answer = Messages::SelectFromListAsync(ListPrompt("Choose a zone", {}, {"Lobby", "Hall"}));
    ListSelectionDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Choose a zone");
    EXPECT_EQ(dialog->Choices()->count(), 2);
    EXPECT_TRUE(dialog->SelectButton()->isEnabled()) << "enabled before the first change";
    EXPECT_TRUE(dialog->SelectButton()->isDefault());
    // Index 1 is "Hall", not the entry in first place, so an answer that ignored the choice would
    // show.
    dialog->Choices()->setCurrentIndex(1);
    TestSupport::saveScreenshot(*dialog, "list-selection-dialog");
    dialog->SelectButton()->click();
    EXPECT_EQ(awaitTask(std::move(answer)).toString(), "Hall");
}

TEST_F(SystemWindow, CancelledListQuestionAnswersNothing)
{
    auto answer = Messages::SelectFromListAsync(ListPrompt("Choose", {}, {1, 2}));
    ListSelectionDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Choices()->setCurrentIndex(0);
    // Index -1 clears the choice in a QComboBox. Going to 0 first and then to -1 makes sure the
    // index really changes, as the box signals only changes.
    dialog->Choices()->setCurrentIndex(-1);
    EXPECT_FALSE(dialog->SelectButton()->isEnabled());
    dialog->CancelButton()->click();
    // Cancel gives an invalid value, which cannot be confused with one of the offered numbers.
    EXPECT_FALSE(awaitTask(std::move(answer)).isValid());
}

// With two questions open, the newest dialog is in front; whichever is answered first, each
// question gets the choice made in its own dialog.
TEST_F(SystemWindow, TwoOpenListQuestionsEachGetTheirOwnAnswer)
{
    // Both orders run in one test, each with two new questions and dialogs.
    for (const bool newestFirst : {true, false}) {
        SCOPED_TRACE(newestFirst ? "newest answered first" : "oldest answered first");
        auto zone = Messages::SelectFromListAsync(ListPrompt("Choose a zone", {}, {"Lobby", "Hall"}));
        auto chime = Messages::SelectFromListAsync(ListPrompt("Choose a chime", {}, {"Ding", "Dong"}));
        ListSelectionDialog* zoneDialog = dialogAsking("Choose a zone");
        ListSelectionDialog* chimeDialog = dialogAsking("Choose a chime");
        ASSERT_NE(zoneDialog, nullptr);
        ASSERT_NE(chimeDialog, nullptr);
        // Works on the dialog it is given, not on the one in front, so the older question can be
        // answered while the newer one is open.
        const auto choose = [](ListSelectionDialog* dialog, int index) {
            dialog->Choices()->setCurrentIndex(index);
            dialog->SelectButton()->click();
        };
        if (newestFirst) {
            // The indexes differ, 0 for the chime and 1 for the zone, so answers that got crossed
            // would give a wrong text.
            choose(chimeDialog, 0);
            choose(zoneDialog, 1);
        } else {
            choose(zoneDialog, 1);
            choose(chimeDialog, 0);
        }
        // Awaited in the same order in both rounds; an answer given earlier stays in its task
        // until it is fetched.
        EXPECT_EQ(awaitTask(std::move(zone)).toString(), "Hall");
        EXPECT_EQ(awaitTask(std::move(chime)).toString(), "Ding");
    }
}

} // namespace
