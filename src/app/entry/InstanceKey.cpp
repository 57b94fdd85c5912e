/*
 * Sorts an activation by kind and URI target, and calls fetch only when the target is a controller
 * address; the other branches finish without waiting.
 */
#include "app/entry/InstanceKey.h"

#include "logging/Logger.h"

#include <exception>

namespace Shell {

QCoro::Task<QString> InstanceKey::SelectAsync(Activation activation, UidFetch fetch)
{
    const QString primary = QLatin1String(Primary);
    if (activation.ActivationKind != Activation::Kind::Uri)
        co_return primary;
    const UriTarget target = UriTarget::Of(activation.UriText);
    switch (target.TargetKind()) {
    case UriTarget::Kind::SystemId:
        co_return UriTarget::Canonical(target.SystemId());
    case UriTarget::Kind::Other:
        co_return primary;
    case UriTarget::Kind::ControllerAddress:
        break;
    }
    // Covers both the call of fetch and the wait for it, so a throw from either ends in the
    // primary key.
    try {
        QString address = target.AddressText();
        const std::optional<QUuid> stored = co_await fetch(std::move(address));
        // A missing and a null GUID are treated alike: both get a fresh key, and a second
        // activation for that controller gets a different one.
        co_return UriTarget::Canonical(stored && !stored->isNull() ? *stored : QUuid::createUuid());
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "The controller at {Address} gave no system identifier",
                                 target.AddressText());
        co_return primary;
    }
}

} // namespace Shell
