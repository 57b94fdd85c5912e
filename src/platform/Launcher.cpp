#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Platform {

bool Launcher::LaunchUri(const QString& uri)
{
    const QString ownPrefix = QLatin1String(OwnScheme) + u':';
    if (uri.startsWith(ownPrefix, Qt::CaseInsensitive))
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {uri});
    return QDesktopServices::openUrl(QUrl(uri));
}

} // namespace Platform
