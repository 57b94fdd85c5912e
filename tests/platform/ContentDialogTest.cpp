/*
 * Shows ContentDialogs through a ContentDialogHost and checks which buttons appear, which key or
 * click gives which result, and when a dialog stays open. NameDialog has a field of its own and
 * slow work behind its primary button, and it records attempts and closings for the tests to read.
 * The fixture's show() starts the task and hands it back once the dialog is visible; the test then
 * acts on the dialog and awaits the task for its result. The last test lets the host build the
 * dialog from plain texts instead, and looks for it among the top-level widgets.
 */
#include "platform/ContentDialog.h"

#include "platform/ContentDialogHost.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Platform;
using TestSupport::awaitTask;
using TestSupport::waitUntil;

namespace {

// A dialog whose primary button does asynchronous work that may refuse to close, as sign-in does.
class NameDialog : public ContentDialog {
public:
    NameDialog()
    {
        SetTitle(QStringLiteral("Rename"));
        SetPrimaryButtonText(QStringLiteral("Save"));
        SetSecondaryButtonText(QStringLiteral("Discard"));
        SetCloseButtonText(QStringLiteral("Cancel"));
        SetDefaultButton(ContentDialogButton::Primary);
        Name = new QLineEdit(ContentArea());
        (new QVBoxLayout(ContentArea()))->addWidget(Name);
        connect(Name, &QLineEdit::textChanged, this, [this](const QString& text) { SetIsPrimaryButtonEnabled(!text.isEmpty()); });
        // textChanged fires only on a change, so the state that fits the empty field at the start
        // is set by hand.
        SetIsPrimaryButtonEnabled(false);
    }
    QLineEdit* Name;
    bool Accept = true;
    int Attempts = 0;
    QList<ContentDialogResult> Closings;

protected:
    // Suspends for about 10 ms, so a test can look at the dialog while the work runs. Attempts
    // rises before the wait and Accept is read after it: true lets the dialog close with Primary,
    // false keeps it open for another try.
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override
    {
        ++Attempts;
        QTimer delay;
        delay.start(10);
        co_await delay;
        co_return Accept;
    }
    void OnClosing(ContentDialogResult result) override { Closings.append(result); }
};

struct CustomDialog : ::testing::Test {
    ContentDialogHost host;
    NameDialog dialog;
    // Not a coroutine itself: it starts the task and passes it on unfinished. EXPECT_TRUE is used
    // because the ASSERT macros need a function that returns void.
    QCoro::Task<ContentDialogResult> show()
    {
        auto shown = host.ShowDialogAsync(dialog);
        EXPECT_TRUE(waitUntil([&] { return dialog.isVisible(); }));
        return shown;
    }
};

TEST_F(CustomDialog, ButtonsShowByTheirTextsAndTheTitleSitsInside)
{
    auto shown = show();
    EXPECT_EQ(dialog.DialogTitle(), QStringLiteral("Rename"));
    EXPECT_EQ(dialog.findChild<QLabel*>("Title")->text(), QStringLiteral("Rename"));
    EXPECT_TRUE(dialog.PrimaryButton()->isDefault());
    for (QPushButton* button : {dialog.PrimaryButton(), dialog.SecondaryButton(), dialog.CloseButton()})
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    // The dialog is already visible here, so the button has to follow its text at once and not
    // only at the next showing.
    dialog.SetSecondaryButtonText(QString());
    EXPECT_FALSE(dialog.SecondaryButton()->isVisible()) << "an empty text leaves the button out";
    dialog.SetSecondaryButtonText(QStringLiteral("Discard"));
    dialog.Name->setText(QStringLiteral("Lobby"));
    TestSupport::saveScreenshot(dialog, "content-dialog");
    dialog.SecondaryButton()->click();
    EXPECT_EQ(awaitTask(std::move(shown)), ContentDialogResult::Secondary);
    EXPECT_EQ(dialog.Closings, QList<ContentDialogResult>{ContentDialogResult::Secondary});
}

TEST_F(CustomDialog, ADisabledPrimaryButtonConfirmsNothingAndItsWorkMayKeepTheDialogOpen)
{
    auto shown = show();
    // The field is still empty, so the default button is disabled and Return must not start the
    // work.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.Attempts, 0) << "primary disabled";
    dialog.Name->setText(QStringLiteral("Lobby"));
    dialog.Accept = false;
    QTest::keyClick(&dialog, Qt::Key_Return);
    // Attempts is 1 as soon as the work starts; the button being enabled again tells that the work
    // has also ended. Waiting for the count alone would check the dialog too early.
    ASSERT_TRUE(waitUntil([&] { return dialog.Attempts == 1 && dialog.PrimaryButton()->isEnabled(); }));
    EXPECT_TRUE(dialog.isVisible()) << "the work refused to close";
    dialog.Accept = true;
    dialog.PrimaryButton()->click();
    // click() returns at the work's first suspension, so the busy state can be seen before
    // awaitTask lets the timer run out.
    EXPECT_FALSE(dialog.PrimaryButton()->isEnabled()) << "busy while the work runs";
    EXPECT_EQ(awaitTask(std::move(shown)), ContentDialogResult::Primary);
    EXPECT_EQ(dialog.Attempts, 2);
    EXPECT_EQ(dialog.Result(), ContentDialogResult::Primary);
}

// The same dialog object is shown twice, so it must be usable again after closing, and each
// showing adds one None to Closings.
TEST_F(CustomDialog, CloseButtonAndEscapeGiveNone)
{
    auto first = show();
    dialog.CloseButton()->click();
    EXPECT_EQ(awaitTask(std::move(first)), ContentDialogResult::None);
    auto second = show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(awaitTask(std::move(second)), ContentDialogResult::None);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(dialog.Closings, (QList<ContentDialogResult>{ContentDialogResult::None, ContentDialogResult::None}));
}

} // namespace

TEST_F(CustomDialog, OpensWithItsFirstFieldFocused)
{
    auto shown = show();
    // The application's focus widget needs an active window, which a test run may not get; the
    // dialog's own focusWidget() is known without one.
    EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() != nullptr || dialog.focusWidget() != nullptr; }));
    EXPECT_EQ(dialog.focusWidget(), dialog.Name) << "typing goes to the field, not to the default button";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(awaitTask(std::move(shown)), ContentDialogResult::None);
}

TEST(ContentDialogRoom, ALongQuestionScrollsAndItsButtonsStayOnTheScreen)
{
    // The save's checks may ask about dozens of findings in one question.
    QStringList findings;
    // arg() replaces both places of %1, so i = 7 gives "Device 7 (Amplifier frame 7) ...". The 80
    // lines make a text taller than the dialog.
    for (int i = 1; i <= 80; ++i)
        findings << QStringLiteral("Device %1 (Amplifier frame %1) has zones that no zone group uses.").arg(i);
    ContentDialogHost host;
    // The close text is empty, which leaves that button out, so only the other two are checked
    // below.
    auto asked = host.ShowAsync({QStringLiteral("Verify"), findings.join(u'\n'), QStringLiteral("Yes"), QStringLiteral("No"), QString(),
                                 ContentDialogButton::Secondary});
    ContentDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<ContentDialog*>(widget); found && found->isVisible())
                dialog = found;
        return dialog != nullptr;
    }));
    const QRect screen = dialog->screen()->availableGeometry();
    EXPECT_LE(dialog->frameGeometry().height(), screen.height());
    EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << "the whole dialog is on the screen";
    for (QPushButton* button : {dialog->PrimaryButton(), dialog->SecondaryButton()}) {
        ASSERT_TRUE(button->isVisible());
        // The button's corner is mapped into the dialog's coordinates, so its whole rectangle can
        // be compared with the dialog's, however deeply the button is nested.
        const QRect at(button->mapTo(dialog, QPoint(0, 0)), button->size());
        EXPECT_TRUE(dialog->rect().contains(at)) << button->text().toStdString() << " can be reached";
    }
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("Content"));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->height(), dialog->height()) << "the question is longer than the dialog: its body scrolls";
    TestSupport::saveScreenshot(*dialog, "content-dialog-long-question");
    dialog->PrimaryButton()->click();
    EXPECT_EQ(awaitTask(std::move(asked)), ContentDialogResult::Primary);
}
