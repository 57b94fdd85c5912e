/*
 * Turns the controller's version records into sorted display lines and builds the console's own
 * line. FromController drops one reported line for the console and appends the line it is given,
 * which PackageLine can make from PackageVersion.
 */
#include "ui/mainwindow/VersionLines.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace Views {

VersionLines::Result VersionLines::FromController(QList<DomainServices::VersionInfo> versions, const QString& packageLine)
{
    // Sorted by reference: moving the records themselves trips GCC 12's -O3 uninitialised-value
    // warning on their optional texts.
    std::vector<const DomainServices::VersionInfo*> sorted;
    // The pointers refer into the by-value parameter, which is not changed before the return.
    sorted.reserve(versions.size());
    for (const DomainServices::VersionInfo& entry : versions)
        sorted.push_back(&entry);
    const QCollator collator;
    // Stable, so records of equal name keep the controller's order and the first "WQR" reported
    // supplies WqrVersion. A missing name sorts as an empty one.
    std::stable_sort(sorted.begin(), sorted.end(), [&collator](const auto* a, const auto* b) {
        return collator.compare(a->ProductName.value_or(QString()), b->ProductName.value_or(QString())) < 0;
    });
    Result result;
    for (const DomainServices::VersionInfo* entry : sorted) {
        const QString name = entry->ProductName.value_or(QString());
        const QString version = entry->Version.value_or(QString());
        if (!result.WqrVersion && name == QLatin1String("WQR"))
            result.WqrVersion = version;
        result.Lines.append(name + QStringLiteral(": ") + version);
    }
    // Tests the finished line, with case, so any product name beginning with "Orn" matches.
    const auto own = std::find_if(result.Lines.begin(), result.Lines.end(),
                                  [](const QString& line) { return line.startsWith(QLatin1String("Orn")); });
    if (own != result.Lines.end())
        result.Lines.erase(own);
    result.Lines.append(packageLine);
    return result;
}

QString VersionLines::PackageLine(const QVersionNumber& version)
{
    return QStringLiteral("Orn: v%1.%2.%3.%4")
        .arg(version.segmentAt(0))
        .arg(version.segmentAt(1))
        .arg(version.segmentAt(2))
        .arg(version.segmentAt(3));
}

QVersionNumber VersionLines::PackageVersion() { return QVersionNumber::fromString(QCoreApplication::applicationVersion()); }

} // namespace Views
