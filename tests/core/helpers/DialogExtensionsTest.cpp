// One dialog at a time across the process: a second request waits a moment for the first to
// close and is otherwise refused with a message naming it.
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Helpers::DialogExtensions;
using Platform::ContentDialogRequest;
using Platform::ContentDialogResult;

namespace {

class DialogExtensionsTest : public testing::Test {
protected:
    DialogExtensionsTest()
    {
        // The wait timeout is static and outlives each test, so the destructor puts 1000 ms back.
        // At 300 ms a refusal comes quickly yet leaves room for the 100 ms answer used below.
        DialogExtensions::SetWaitTimeout(300ms);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors << text; });
        host.HoldOpen = true;
    }
    ~DialogExtensionsTest() override
    {
        // Completes a dialog that a failed assertion may have left open, before the host it
        // belongs to is destroyed.
        host.Answer(ContentDialogResult::None);
        DialogExtensions::SetWaitTimeout(1000ms);
    }
    static ContentDialogRequest titled(const QString& title) { return {title, QStringLiteral("?"), QStringLiteral("Yes"), {}, {}, {}}; }

    TestSupport::ScriptedDialogHost host;
    QObject receiver;
    QStringList errors;
};

} // namespace

TEST_F(DialogExtensionsTest, ASecondDialogIsRefusedWhileTheFirstStaysOpen)
{
    auto first = DialogExtensions::ShowSingleAsync(host, titled(QStringLiteral("Colour")));
    // The 2 s allowance is longer than the 300 ms wait, so the await ends with the refusal itself
    // and not with its own timeout.
    const auto second = TestSupport::awaitTask(DialogExtensions::ShowSingleAsync(host, titled(QStringLiteral("Template"))), 2s);
    EXPECT_EQ(second, ContentDialogResult::None);
    EXPECT_EQ(errors, QStringList{QStringLiteral("There is a dialog open on another system: (Template).\nPlease close this dialog before proceeding.")});
    // The refused request never reached the host: one dialog shown in total, and that one still
    // open.
    EXPECT_EQ(host.Shown.size(), 1);
    EXPECT_EQ(host.Open, 1);

    // Untitled, it is named for what it is.
    TestSupport::awaitTask(DialogExtensions::ShowSingleAsync(host, titled(QString())), 2s);
    EXPECT_EQ(errors.last(), QStringLiteral("There is a dialog open on another system: (Unknown dialog).\nPlease close this dialog before proceeding."));

    // The refusals leave the first request untouched; its task still completes with the answer
    // given now.
    host.Answer(ContentDialogResult::Primary);
    EXPECT_EQ(TestSupport::awaitTask(std::move(first)), ContentDialogResult::Primary);
}

TEST_F(DialogExtensionsTest, ARequestJustBeforeTheFirstClosesIsShownAfterIt)
{
    auto first = DialogExtensions::ShowSingleAsync(host, titled(QStringLiteral("One")));
    // 100 ms falls inside the 300 ms wait, so the second request is still waiting when the first
    // dialog closes.
    QTimer::singleShot(100ms, [this] { host.Answer(ContentDialogResult::Secondary); });
    auto second = DialogExtensions::ShowSingleAsync(host, titled(QStringLiteral("Two")));
    EXPECT_EQ(TestSupport::awaitTask(std::move(first)), ContentDialogResult::Secondary);
    // Answering has to wait until the second dialog is really up, otherwise the answer would come
    // before there is a dialog to take it.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return host.Shown.size() == 2; }, 1s));
    EXPECT_EQ(host.Shown[1].Title, QStringLiteral("Two"));
    host.Answer(ContentDialogResult::Primary);
    EXPECT_EQ(TestSupport::awaitTask(std::move(second)), ContentDialogResult::Primary);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(DialogExtensions::Gate().IsTaken());
}
