#include "platform/ContentDialog.h"

#include "platform/ContentDialogHost.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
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
        SetIsPrimaryButtonEnabled(false);
    }
    QLineEdit* Name;
    bool Accept = true;
    int Attempts = 0;
    QList<ContentDialogResult> Closings;

protected:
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
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.Attempts, 0) << "primary disabled";
    dialog.Name->setText(QStringLiteral("Lobby"));
    dialog.Accept = false;
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialog.Attempts == 1 && dialog.PrimaryButton()->isEnabled(); }));
    EXPECT_TRUE(dialog.isVisible()) << "the work refused to close";
    dialog.Accept = true;
    dialog.PrimaryButton()->click();
    EXPECT_FALSE(dialog.PrimaryButton()->isEnabled()) << "busy while the work runs";
    EXPECT_EQ(awaitTask(std::move(shown)), ContentDialogResult::Primary);
    EXPECT_EQ(dialog.Attempts, 2);
    EXPECT_EQ(dialog.Result(), ContentDialogResult::Primary);
}

TEST_F(CustomDialog, CloseButtonAndEscapeGiveNone)
{
    auto first = show();
    dialog.CloseButton()->click();
    EXPECT_EQ(awaitTask(std::move(first)), ContentDialogResult::None);
    auto second = show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(awaitTask(std::move(second)), ContentDialogResult::None);
    EXPECT_EQ(dialog.Closings, (QList<ContentDialogResult>{ContentDialogResult::None, ContentDialogResult::None}));
}

} // namespace
