#pragma once
// What an online context reports when the mode of its system changes.

#include "services/contexts/ControllerState.h"

#include <QMetaType>

namespace Repositories {

struct SystemModeChangedEventArgs {
    qint32 SystemNumber = 0;
    MorvSystemMode Mode = MorvSystemMode::smMORV;

    bool operator==(const SystemModeChangedEventArgs&) const = default;
};

} // namespace Repositories

Q_DECLARE_METATYPE(Repositories::SystemModeChangedEventArgs)
