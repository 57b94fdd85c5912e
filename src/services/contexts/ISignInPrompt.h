#pragma once
// The sign-in dialog, as the operations that need a signed-in user show it: the shell shows its
// sign-in content dialog over the context through the one-dialog-at-a-time service (the dialog
// calls the context's LoginAsync), tests script it. Called on the UI thread.

#include <QCoro/QCoroTask>

namespace Repositories {

class IConnectedMorvContext;

class ISignInPrompt {
public:
    virtual ~ISignInPrompt() = default;
    /// Shows the dialog for `context`; true when it ended with its primary button (a sign-in was
    /// made), false for any other ending, a refusal of the dialog service included.
    virtual QCoro::Task<bool> ShowSignInAsync(IConnectedMorvContext& context) = 0;
};

} // namespace Repositories
