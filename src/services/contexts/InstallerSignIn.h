#pragma once
// The check before an operation that only an installer of the controller may run (a software
// update, an upload that replaces the controller's configuration): a user without the role
// "WQR Installers" is shown the sign-in dialog; after a sign-in the role is asked again. Who
// dismisses the dialog is told "Must log in", who signs in without the role "Invalid user"; each
// message is followed by a short pause, so that it is read before the window moves on.
//
// Runs on the UI thread.

#include <QCoro/QCoroTask>

#include <chrono>

namespace Repositories {

class ConnectedMorvContext;
class ISignInPrompt;

class InstallerSignIn {
public:
    InstallerSignIn() = delete;

    static constexpr std::chrono::milliseconds DefaultPause{2000};

    /// True when the context's user is an installer, at once or after signing in; otherwise the
    /// operator has been told why, and false. Without a prompt nobody can sign in: "Must log in".
    static QCoro::Task<bool> EnsureAsync(ConnectedMorvContext& context, ISignInPrompt* prompt,
                                         std::chrono::milliseconds pause = DefaultPause);
};

} // namespace Repositories
