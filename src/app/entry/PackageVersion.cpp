/*
 * Turns the build's version macro into a number of exactly four segments.
 */
#include "app/entry/PackageVersion.h"

#include <QList>

#ifndef MORV_PACKAGE_VERSION
#error "MORV_PACKAGE_VERSION is set by the build from the project's version"
#endif

namespace Shell {

QVersionNumber PackageVersion::Current()
{
    QList<int> parts = QVersionNumber::fromString(QLatin1String(MORV_PACKAGE_VERSION)).segments();
    while (parts.size() < 4)
        parts.append(0);
    return QVersionNumber(parts.mid(0, 4));
}

} // namespace Shell
