#include "services/contexts/InstallerSignIn.h"

#include "core/Messages.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ISignInPrompt.h"
#include "services/soap/Authorization.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

namespace Repositories {

QCoro::Task<bool> InstallerSignIn::EnsureAsync(ConnectedMorvContext& context, ISignInPrompt* prompt, std::chrono::milliseconds pause)
{
    const QString installer = QLatin1String(Authorization::WQRInstaller);
    if (context.UserHasRole(installer))
        co_return true;
    const QPointer<ConnectedMorvContext> self(&context);
    bool signedIn = false;
    if (prompt)
        signedIn = co_await prompt->ShowSignInAsync(context);
    if (signedIn) {
        co_await QCoro::sleepFor(pause);
        if (self && self->UserHasRole(installer))
            co_return true;
        GUI::Messages::SendError(QStringLiteral("Invalid user"));
    } else {
        GUI::Messages::SendError(QStringLiteral("Must log in"));
    }
    co_await QCoro::sleepFor(pause);
    co_return false;
}

} // namespace Repositories
