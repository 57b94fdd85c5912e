/*
 * Checks the dialog that gives a device a new address, either typed by the user or calculated from
 * the root. The first two tests never show the dialog and look only at when OK is enabled, which
 * depends on the checked choice and on that choice's address. The last test shows it through a
 * host, closes it by key or button, awaits the result and then reads the device's address, which
 * may change only on OK.
 */
#include "ui/framework/controls/UnreachableIPResolverDialog.h"

#include "platform/ContentDialogHost.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using Controls::UnreachableIPResolverDialog;
using Platform::ContentDialogResult;
using TestSupport::awaitTask;

namespace {

// The device is built from the raw root pointer, so root has to be declared first; it is then also
// destroyed last.
struct ResolverDialog : ::testing::Test {
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeDevice> device =
        std::make_shared<TestSupport::FakeDevice>(root.get(), Types::DeviceTypes{}, 7);

    void SetUp() override { device->SetIP(QStringLiteral("10.1.1.99")); }

    // A missing widget is reported with EXPECT_NE, because the ASSERT macros cannot be used in a
    // function that returns a value. The name in the message tells which lookup failed.
    template <class W>
    static W* part(UnreachableIPResolverDialog& dialog, const char* name)
    {
        auto* found = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Checks the choice as well as setting the text, since a valid address counts only while its
    // radio button is selected.
    static void typeAddress(UnreachableIPResolverDialog& dialog, const QString& text)
    {
        part<QRadioButton>(dialog, "rdoNewIPAddress")->setChecked(true);
        part<QLineEdit>(dialog, "edtNewIPAddress")->setText(text);
    }
};

TEST_F(ResolverDialog, ATypedAddressEnablesOkOnlyInItsCanonicalForm)
{
    struct Case {
        const char* text;
        bool enabled;
    };
    // All rows are typed into the same dialog, so the second one also shows that OK is disabled
    // again after a valid address. 256 fails because each group may go up to 255.
    const Case cases[] = {
        {"192.168.1.10", true},
        {"192.168.1", false},       // three groups
        {"192.168.001.010", false}, // leading zeros
        {"192.168.1.256", false},
        {" 192.168.1.10", false},
        {"", false},
        {"controller.local", false},
    };
    UnreachableIPResolverDialog dialog(device);
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled()) << "no choice yet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeAddress(dialog, QString::fromLatin1(c.text));
        EXPECT_EQ(dialog.IsPrimaryButtonEnabled(), c.enabled);
        // The property and the button itself are both read, so that a change that never reaches
        // the widget is noticed.
        EXPECT_EQ(dialog.PrimaryButton()->isEnabled(), c.enabled);
    }
}

TEST_F(ResolverDialog, TheCalculatedChoiceEnablesOkExactlyWhenThereIsACalculatedAddress)
{
    struct Case {
        const char* name;
        bool hasRoot;
        bool enabled;
    };
    const Case cases[] = {
        {"the root's next free address", true, true},
        {"no root: no calculated address", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the dialog is constructed, as the dialog takes its parent system from
        // the device. Without one the calculated address stays empty.
        device->SetParentSystem(c.hasRoot ? root.get() : nullptr);
        UnreachableIPResolverDialog dialog(device);
        EXPECT_EQ(dialog.ParentSystem(), c.hasRoot ? root.get() : nullptr);
        const QString calculated = part<QLineEdit>(dialog, "edtCalculatedIPAddress")->text();
        EXPECT_EQ(calculated.isEmpty(), !c.hasRoot);
        // An earlier valid typed address must not carry over to the calculated choice.
        typeAddress(dialog, QStringLiteral("192.168.1.10"));
        ASSERT_TRUE(dialog.IsPrimaryButtonEnabled());
        // The typed address is still in its field and still valid. Without a root OK must be
        // disabled here all the same, because the checked choice has no address.
        part<QRadioButton>(dialog, "rdoCalculatedIPAddress")->setChecked(true);
        EXPECT_EQ(dialog.IsPrimaryButtonEnabled(), c.enabled);
        EXPECT_FALSE(part<QLineEdit>(dialog, "edtNewIPAddress")->isEnabled());
    }
}

TEST_F(ResolverDialog, OkGivesTheDeviceTheChosenAddressAndCancelChangesNothing)
{
    Platform::ContentDialogHost host;
    struct Case {
        const char* name;
        bool calculated;
        bool confirm;
        QString expected;
    };
    // Read once before any dialog runs, as the address the calculated row must give the device.
    const QString next = *root->NextIPAddress();
    const Case cases[] = {
        {"typed, OK", false, true, QStringLiteral("192.168.1.10")},
        {"calculated, OK", true, true, next},
        {"typed, Cancel", false, false, QStringLiteral("10.1.1.99")},
        {"calculated, Escape", true, false, QStringLiteral("10.1.1.99")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test and not per row, so the address left by the previous row has to
        // be put back here.
        device->SetIP(QStringLiteral("10.1.1.99"));
        UnreachableIPResolverDialog dialog(device);
        // Typed in every row, also the calculated ones, so that the "calculated, OK" row proves
        // the typed address is not the one applied.
        typeAddress(dialog, QStringLiteral("192.168.1.10"));
        if (c.calculated)
            part<QRadioButton>(dialog, "rdoCalculatedIPAddress")->setChecked(true);
        auto shown = host.ShowDialogAsync(dialog);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return dialog.isVisible(); }));
        // The conversion to std::string compares the text; two plain char pointers would be
        // compared by address.
        if (c.name == std::string("typed, OK"))
            TestSupport::saveScreenshot(dialog, "unreachable-ip-resolver-dialog");
        // The two rows that do not confirm leave in different ways, one by Escape and one by the
        // Cancel button, and both must end in None with the address unchanged.
        if (c.confirm)
            QTest::keyClick(&dialog, Qt::Key_Return); // OK is the default button
        else if (c.calculated)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.CloseButton()->click();
        // The result is awaited before the address is read and before the dialog goes out of
        // scope, so each row is finished when the next one uses the same host.
        const ContentDialogResult result = awaitTask(std::move(shown));
        EXPECT_EQ(result, c.confirm ? ContentDialogResult::Primary : ContentDialogResult::None);
        EXPECT_EQ(device->IP(), c.expected);
    }
}

} // namespace
