/*
 * Hands a local file to the desktop's handler and returns openUrl's result.
 */
#include "platform/DesktopLauncher.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

bool DesktopLauncher::LaunchFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

} // namespace Platform
