#include "services/contexts/LocalDataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace Repositories {

QString LocalDataFolder::Path()
{
    const QString moved = qEnvironmentVariable(EnvironmentVariable);
    if (!moved.isEmpty())
        return QDir(moved).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace Repositories
