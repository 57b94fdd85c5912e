#pragma once
// A dialog host that answers a dialog with content of its own by running the test's script on it
// (fill it in, look at its buttons) and giving the script's result.

#include "support/ScriptedDialogHost.h"

#include <functional>

namespace ShellTest {

class ScriptedContentHost : public TestSupport::ScriptedDialogHost {
public:
    std::function<Platform::ContentDialogResult(Platform::IContentDialog&)> Script = [](Platform::IContentDialog&) {
        return Platform::ContentDialogResult::None;
    };
    QStringList Titles;

    QCoro::Task<Platform::ContentDialogResult> ShowDialogAsync(Platform::IContentDialog& dialog) override
    {
        Titles.append(dialog.DialogTitle());
        co_return Script(dialog);
    }
};

} // namespace ShellTest
