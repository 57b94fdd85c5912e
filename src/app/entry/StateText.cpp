/*
 * Maps the three named states to fixed words and any other value to its number.
 */
#include "app/entry/StateText.h"

namespace Shell {

QString StateText::Of(Repositories::ControllerState state)
{
    switch (state) {
    case Repositories::ControllerState::Online:
        return QStringLiteral("Online");
    case Repositories::ControllerState::Offline:
        return QStringLiteral("Offline");
    case Repositories::ControllerState::NonCommunicative:
        return QStringLiteral("Not communicating");
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return QString::number(int(state));
}

} // namespace Shell
