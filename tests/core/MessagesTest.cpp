/*
 * Checks the Messages front end: one-way texts, yes/no questions answered by a scripted dialog
 * host, and list questions answered by a separate message. A list question goes to the registered
 * handlers and stays pending until a response arrives, either a plain one or one tied to its
 * prompt's token. The dialog host is state shared through Messages, so the fixture sets it before
 * each test and clears it afterwards.
 */
#include "core/Messages.h"
#include "core/Messenger.h"

#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace GUI;
using TestSupport::ScriptedDialogHost;
using TestSupport::awaitTask;
using Platform::ContentDialogButton;
using Platform::ContentDialogResult;

namespace {

struct MessagesTest : ::testing::Test {
    // The test keeps its own reference to the host it hands to Messages, so it can script Answers
    // beforehand and read Shown afterwards.
    std::shared_ptr<ScriptedDialogHost> host = std::make_shared<ScriptedDialogHost>();
    void SetUp() override { Messages::SetDialogHost(host); }
    void TearDown() override { Messages::SetDialogHost(nullptr); }
};

TEST_F(MessagesTest, TextsReachTheirOwnTokenWhileTheTargetLives)
{
    QStringList errors, statuses;
    {
        // The handlers are tied to this object, so the end of the block ends both registrations;
        // the error sent after it must not be appended.
        QObject window;
        Messages::RegisterErrorHandler(&window, [&](const QString& t) { errors.append(t); });
        Messages::RegisterStatusHandler(&window, [&](const QString& t) { statuses.append(t); });
        Messages::SendError("Error removing chime");
        Messages::SendStatus("Saved Configuration");
    }
    Messages::SendError("nobody listens");  // dropped without notice
    EXPECT_EQ(errors, QStringList{"Error removing chime"});
    EXPECT_EQ(statuses, QStringList{"Saved Configuration"});
}

TEST_F(MessagesTest, DeletionQuestionDefaultsToYes)
{
    host->Answers = {ContentDialogResult::Primary};
    EXPECT_TRUE(awaitTask(Messages::UserVerifyDeletionAsync("Zone 1")));
    ASSERT_EQ(host->Shown.size(), 1);
    const auto& shown = host->Shown.first();
    EXPECT_EQ(shown.Title, "Verify");
    EXPECT_EQ(shown.Content, "Are you sure you wish to delete Zone 1?");
    EXPECT_EQ(shown.PrimaryButtonText, "Yes");
    EXPECT_EQ(shown.SecondaryButtonText, "No");
    EXPECT_EQ(shown.DefaultButton, ContentDialogButton::Primary);
}

TEST_F(MessagesTest, OnlyYesAnswersTrue)
{
    // Answers are used in order: Secondary for the first question, None for the second. Both must
    // read as false, so a dialog that ends without a choice never counts as consent.
    host->Answers = {ContentDialogResult::Secondary, ContentDialogResult::None};
    EXPECT_FALSE(awaitTask(Messages::UserVerifyAsync("Continue?", ContentDialogButton::Secondary)));
    EXPECT_EQ(host->Shown.first().DefaultButton, ContentDialogButton::Secondary);
    EXPECT_FALSE(awaitTask(Messages::UserVerifyAsync("Continue?")));
}

TEST_F(MessagesTest, WithoutADialogHostTheQuestionFails)
{
    // Undoes SetUp for this test; the failure reaches the caller as an exception from the awaited
    // task.
    Messages::SetDialogHost(nullptr);
    EXPECT_THROW(awaitTask(Messages::UserVerifyAsync("Continue?")), std::logic_error);
}

TEST_F(MessagesTest, ListQuestionCompletesWithTheAnswer)
{
    QObject window;
    QList<ListPrompt> prompts;
    Messages::RegisterListSelection(&window, [&](const ListPrompt& p) {
        prompts.append(p);
        // Delays the answer to a later turn of the event loop, when the question is already being
        // awaited.
        QTimer::singleShot(0, [] { Messages::SendListSelectionResponse(QVariant(QStringLiteral("b"))); });
    });
    const ListPrompt prompt("Pick one", QString(), QVariantList{"a", "b"});
    EXPECT_EQ(awaitTask(Messages::SelectFromListAsync(prompt), std::chrono::milliseconds(500)).toString(), "b");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().Prompt(), "Pick one");
    EXPECT_EQ(prompts.first().Values().size(), 2);
}

TEST_F(MessagesTest, CancelledListQuestionGivesNoObjectAndAnswerSentAtOnceIsNotLost)
{
    QObject window;
    // Answers from inside the notification, before SelectFromListAsync has returned its task. The
    // question must therefore be pending before the handlers are told, or this answer would find
    // nobody and the wait would not end.
    Messages::RegisterListSelection(&window, [](const ListPrompt&) { Messages::SendListSelectionResponse(QVariant()); });
    EXPECT_FALSE(awaitTask(Messages::SelectFromListAsync(ListPrompt("Pick", {}, {1, 2}))).isValid());
}

TEST_F(MessagesTest, EachAnswerGoesToOnePendingQuestionOldestFirst)
{
    // No list handler is registered here, yet both questions stay open and keep the order in which
    // they were asked.
    auto first = Messages::SelectFromListAsync(ListPrompt("first", {}, {1}));
    auto second = Messages::SelectFromListAsync(ListPrompt("second", {}, {2}));
    QTimer::singleShot(0, [] {
        Messages::SendListSelectionResponse(1);
        Messages::SendListSelectionResponse(2);
        Messages::SendListSelectionResponse(3);  // nobody waits any more
    });
    EXPECT_EQ(awaitTask(std::move(first)).toInt(), 1);
    EXPECT_EQ(awaitTask(std::move(second)).toInt(), 2);
}

TEST_F(MessagesTest, AnswerWithAQuestionsTokenCompletesThatQuestionAlone)
{
    QObject window;
    QList<ListPrompt> asked;
    Messages::RegisterListSelection(&window, [&](const ListPrompt& p) { asked.append(p); });
    auto first = Messages::SelectFromListAsync(ListPrompt("first", {}, {1}));
    auto second = Messages::SelectFromListAsync(ListPrompt("second", {}, {2}));
    // The handler has run for both questions by now, so asked[1] is valid when the timer fires.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_NE(asked[0].ResponseToken(), asked[1].ResponseToken());
    QTimer::singleShot(0, [&] {
        Messages::SendListSelectionResponse(asked[1], 22);
        Messages::SendListSelectionResponse(asked[1], 23); // answered already: taken by nobody
        Messages::SendListSelectionResponse(11);           // plain: the oldest question still open
    });
    // 22 went to the second question by its token although the first is older; the plain 11 then
    // falls to the first, whichever task is awaited first.
    EXPECT_EQ(awaitTask(std::move(second)).toInt(), 22);
    EXPECT_EQ(awaitTask(std::move(first)).toInt(), 11);
}

TEST(ListPrompt, ShowsTheNamedMemberOrTheValueItself)
{
    QObject zone;
    zone.setObjectName("Lobby");
    const ListPrompt byMember("p", "objectName", {QVariant::fromValue(&zone)});
    EXPECT_EQ(byMember.DisplayText(byMember.Values().first()), "Lobby");
    // A member name of blanks counts as no name, so the value itself is shown as text.
    const ListPrompt plain("p", "  ", {QVariant(42)});
    EXPECT_EQ(plain.DisplayText(plain.Values().first()), "42");
}

} // namespace
