/*
 * Checks that the sign-in prompt turns the dialog's result into a yes or no: Primary gives true,
 * None and Secondary give false. The scripted host stands in for the user and notes which context
 * the dialog was opened for.
 */
#include "app/entry/ShellSignInPrompt.h"

#include "app/entry/ScriptedContentHost.h"
#include "ui/mainwindow/SignInContentDialog.h"

#include "support/FakeConnectedMorvContext.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

namespace {

using Platform::ContentDialogResult;

TEST(ShellSignInPrompt, IsSignedInOnlyWhenTheDialogEndsWithItsPrimaryButton)
{
    auto host = std::make_shared<ShellTest::ScriptedContentHost>();
    Shell::ShellSignInPrompt prompt(host);
    TestSupport::FakeConnectedMorvContext context(std::make_shared<ConfigurationObjects::Morv>());
    for (const auto& [answer, signedIn] : {std::pair{ContentDialogResult::Primary, true}, std::pair{ContentDialogResult::None, false},
                                          std::pair{ContentDialogResult::Secondary, false}}) {
        SCOPED_TRACE(int(answer));
        Repositories::IConnectedMorvContext* shownFor = nullptr;
        // The init-capture copies answer, because a structured binding can't be captured by name
        // before C++20.
        host->Script = [&shownFor, answer = answer](Platform::IContentDialog& dialog) {
            // With another kind of dialog the cast gives null, shownFor stays null and the context
            // check below fails.
            if (auto* signIn = dynamic_cast<Views::SignInContentDialog*>(&dialog))
                shownFor = &signIn->Context();
            return answer;
        };
        EXPECT_EQ(TestSupport::awaitTask(prompt.ShowSignInAsync(context)), signedIn);
        EXPECT_EQ(shownFor, static_cast<Repositories::IConnectedMorvContext*>(&context));
    }
    EXPECT_EQ(host->Titles.size(), 3);
}

} // namespace
