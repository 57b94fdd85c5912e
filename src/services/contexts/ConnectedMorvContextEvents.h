#pragma once
// The events of an online context (IConnectedMorvContext), as signals a page connects to:
//   connect(&online->Events(), &ConnectedMorvContextEvents::LoggedIn, this, ...);
// Raised on the UI thread.

#include "services/contexts/SystemModeChangedEventArgs.h"

#include <QObject>

namespace Repositories {

class ConnectedMorvContextEvents : public QObject {
    Q_OBJECT

signals:
    /// A user signed in.
    void LoggedIn();
    /// The user signed out.
    void LoggedOut();
    /// `CurrentMode` changed.
    void SystemModeChanged(const Repositories::SystemModeChangedEventArgs& args);
};

} // namespace Repositories
