#include "support/ScriptedShell.h"

// The coroutine bodies of ScriptedShell.h: here rather than in the header, which GCC would compile
// again in every test source that includes it.

namespace TestSupport {

QCoro::Task<std::optional<QString>> ScriptedPickers::PickSaveFileAsync(FileType type)
{
    Saves.append(type);
    co_return next();
}

QCoro::Task<std::optional<QString>> ScriptedPickers::PickOpenFileAsync(QList<FileType> types, StartFolder start)
{
    Opens.append(types);
    OpenStarts.append(start);
    co_return next();
}

QCoro::Task<bool> ScriptedSignIn::ShowSignInAsync(Repositories::IConnectedMorvContext& context)
{
    ++Shown;
    if (SignsIn) {
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("operator");
        user.Roles = Roles;
        context.SetCurrentUser(user);
    }
    co_return SignsIn;
}

QCoro::Task<std::optional<QString>> ScriptedGoOnlinePrompts::AskControllerAddressAsync(QString initial)
{
    AskedAddresses.append(initial);
    // A copy: QCoro's co_return moves from a non-const lvalue.
    const std::optional<QString> answer = Address;
    co_return answer;
}

QCoro::Task<std::optional<ScriptedGoOnlinePrompts::Direction>> ScriptedGoOnlinePrompts::AskDirectionAsync()
{
    ++DirectionAsked;
    const std::optional<Direction> answer = Chosen;
    co_return answer;
}

} // namespace TestSupport
