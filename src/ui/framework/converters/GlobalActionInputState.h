#pragma once
// The state of a logic-input slot in the global-action editor, as its colour converter reads it.
// (It belongs to the configuration pages; it sits here until they arrive.)

#include <QObject>

namespace ViewModels::Configuration {
Q_NAMESPACE

enum class GlobalActionInputState : qint32 {
    Unavailable = 0,
    OwnedByOtherAction = 1,
    Owned = 2,
    Empty = 3,
};
Q_ENUM_NS(GlobalActionInputState)

} // namespace ViewModels::Configuration
