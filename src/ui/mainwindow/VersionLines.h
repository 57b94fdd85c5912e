#pragma once
// The software versions the window's header lists: one line per product the controller reports,
// in the culture's order of the product names, with the controller's own copy of the console
// replaced by this console's version.

#include "services/soap/contracts/VersionInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <optional>

namespace Views {

class VersionLines {
public:
    VersionLines() = delete;

    struct Result {
        QStringList Lines;
        /// The version of the product "WQR"; none when the controller lists no such product.
        std::optional<QString> WqrVersion;
    };

    /// "Name: Version" per entry, ordered by name; the first line that begins with "Orn" gives way
    /// to `packageLine`, appended last.
    static Result FromController(QList<DomainServices::VersionInfo> versions, const QString& packageLine);
    /// "Orn: v1.2.3.4": the four parts of `version`, missing ones as 0.
    static QString PackageLine(const QVersionNumber& version);
    /// The console's own version (the application version).
    static QVersionNumber PackageVersion();
};

} // namespace Views
