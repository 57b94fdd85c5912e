/*
 * Opens a dialog, walks it with Tab, compares the walk with its visible buttons and the reading
 * order, and closes it with Escape. The checks on the walk are EXPECTs, so one run can report
 * several faults and still reach Escape; the ASSERTs end the run where later steps would have
 * nothing to work on.
 */
#include "support/DialogKeyboard.h"

#include "platform/ContentDialogHost.h"
#include "support/Screenshots.h"
#include "support/TabWalk.h"
#include "support/TaskWait.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace TestSupport {

void checkDialogKeyboard(const char* name, const DialogMaker& make)
{
    SCOPED_TRACE(name);
    std::unique_ptr<Platform::ContentDialog> dialog = make();
    ASSERT_TRUE(dialog);
    Platform::ContentDialogHost host;
    // Not awaited yet: the result comes when the dialog closes, and the checks need it open.
    auto shown = host.ShowDialogAsync(*dialog);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry())) << "the dialog is on the screen";
    saveScreenshot(*dialog, QStringLiteral("dialog-keys-%1").arg(QString::fromLatin1(name)));

    QList<QWidget*> buttons;
    for (QPushButton* button : {dialog->PrimaryButton(), dialog->SecondaryButton(), dialog->CloseButton()})
        if (button->isVisible())
            buttons.append(button);
    const QList<QWidget*> walk = walkTab(*dialog);
    ASSERT_FALSE(walk.isEmpty()) << "something takes the keyboard";
    QStringList steps;
    for (QWidget* widget : walk)
        steps << describe(*dialog, widget);
    const QString shownWalk = steps.join(QStringLiteral("\n  "));
    // Two equal stops at the end mean that Tab no longer moves on; a walk of one stop is allowed.
    EXPECT_TRUE(walk.size() < 2 || walk.last() != walk.at(walk.size() - 2)) << "Tab stays in " << describe(*dialog, walk.last()).toStdString();
    for (QWidget* button : std::as_const(buttons)) {
        // A disabled button cannot take the keyboard, so its absence from the walk is no fault.
        if (button->isEnabled()) {
            EXPECT_TRUE(walk.contains(button)) << "Tab reaches " << describe(*dialog, button).toStdString() << "; walk:\n  "
                                               << shownWalk.toStdString();
        }
    }
    const QStringList faults = outOfReadingOrder(*dialog, walk, buttons);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << "\nwalk:\n  " << shownWalk.toStdString();

    // Escape from whichever field has the keyboard, as a person presses it.
    QWidget* typing = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
    QTest::keyClick(typing, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); })) << "Escape in " << describe(*dialog, typing).toStdString()
                                                                 << " cancels the dialog";
    // Awaited after the dialog has gone, so a missing Escape fails above first.
    EXPECT_EQ(awaitTask(std::move(shown)), Platform::ContentDialogResult::None);
}

} // namespace TestSupport
