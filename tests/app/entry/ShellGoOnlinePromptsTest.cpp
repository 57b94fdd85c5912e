/*
 * Drives the go-online prompts through a scripted host, so that no dialog waits for a user. A test
 * builds one host and one prompts object, then gives the host a new Script for each case. The
 * script runs inside ShowDialogAsync, casts the dialog to its concrete type, works its controls
 * and returns the button result. What the prompt's task then yields is compared with the case.
 * Script has to be set before the prompt is asked, since the host calls the one it holds at that
 * moment.
 */
#include "app/entry/ShellGoOnlinePrompts.h"

#include "app/entry/ControllerAddressDialog.h"
#include "app/entry/GoOnlineDirectionDialog.h"
#include "app/entry/ScriptedContentHost.h"

#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Direction = Repositories::IGoOnlinePrompts::Direction;
using Platform::ContentDialogResult;

TEST(ShellGoOnlinePrompts, AsksForAnAddressTheControllerCanBeReachedAt)
{
    auto host = std::make_shared<ShellTest::ScriptedContentHost>();
    Shell::ShellGoOnlinePrompts prompts(host);
    struct Case {
        const char* typed;
        bool accepted;
    };
    // A port may follow an IPv4 address or a bracketed IPv6 one, but port 0 is refused. So are
    // three numbers, a leading space and a host name.
    const Case cases[] = {
        {"10.0.0.8", true}, {"10.0.0.8:8080", true}, {"fe80::1", true}, {"[fe80::1]:443", true},
        {"", false},        {"10.0.0", false},       {" 10.0.0.8", false}, {"10.0.0.8:0", false},
        {"controller", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString initial;
        bool enabled = false;
        // Captures by reference reach this iteration's locals, so the next case installs a new
        // script before it asks again.
        host->Script = [&](Platform::IContentDialog& dialog) {
            auto& address = dynamic_cast<Shell::ControllerAddressDialog&>(dialog);
            // Read before the text is set, or it would show the typed text and not the address
            // passed in.
            initial = address.Address();
            address.AddressTextBox()->setText(QString::fromUtf8(c.typed));
            enabled = address.IsPrimaryButtonEnabled();
            // A disabled primary button can't be pressed, so a refused text ends the dialog with
            // None, and the prompt gives no address.
            return enabled ? ContentDialogResult::Primary : ContentDialogResult::None;
        };
        const auto answer = TestSupport::awaitTask(prompts.AskControllerAddressAsync(QStringLiteral("0.0.0.0")));
        EXPECT_EQ(initial, QStringLiteral("0.0.0.0"));
        EXPECT_EQ(enabled, c.accepted);
        EXPECT_EQ(answer, c.accepted ? std::optional(QString::fromUtf8(c.typed)) : std::nullopt);
    }

    // Cancel gives none, whatever was typed.
    host->Script = [](Platform::IContentDialog&) { return ContentDialogResult::Secondary; };
    EXPECT_EQ(TestSupport::awaitTask(prompts.AskControllerAddressAsync(QStringLiteral("10.0.0.8"))), std::nullopt);
    EXPECT_EQ(host->Titles.last(), QStringLiteral("System Ip?"));
}

TEST(ShellGoOnlinePrompts, AsksForADirectionAndOffersNoneUntilOneIsChosen)
{
    auto host = std::make_shared<ShellTest::ScriptedContentHost>();
    Shell::ShellGoOnlinePrompts prompts(host);
    struct Case {
        std::optional<Direction> choose;
        ContentDialogResult answer;
        std::optional<Direction> expected;
    };
    const Case cases[] = {
        {Direction::Upload, ContentDialogResult::Primary, Direction::Upload},
        {Direction::Download, ContentDialogResult::Primary, Direction::Download},
        {Direction::Download, ContentDialogResult::Secondary, std::nullopt},
        {std::nullopt, ContentDialogResult::None, std::nullopt},
    };
    for (const Case& c : cases) {
        // Cases that expect no direction are traced as -1.
        SCOPED_TRACE(int(c.expected.value_or(Direction(-1))));
        host->Script = [&](Platform::IContentDialog& dialog) {
            auto& direction = dynamic_cast<Shell::GoOnlineDirectionDialog&>(dialog);
            // Nothing is preselected, so the primary button starts disabled.
            EXPECT_FALSE(direction.IsPrimaryButtonEnabled());
            EXPECT_EQ(direction.UploadButton()->text(), QStringLiteral("Upload"));
            EXPECT_EQ(direction.DownloadButton()->text(), QStringLiteral("Download"));
            if (c.choose)
                (*c.choose == Direction::Upload ? direction.UploadButton() : direction.DownloadButton())->setChecked(true);
            EXPECT_EQ(direction.IsPrimaryButtonEnabled(), c.choose.has_value());
            if (c.choose == Direction::Upload) {
                direction.resize(480, direction.sizeHint().height());
                TestSupport::saveScreenshot(direction, QStringLiteral("go-online-direction-dialog"));
            }
            return c.answer;
        };
        EXPECT_EQ(TestSupport::awaitTask(prompts.AskDirectionAsync()), c.expected);
    }
    EXPECT_EQ(host->Titles.last(), QStringLiteral("Download / Upload Configuration?"));
}

} // namespace
