#pragma once
// One named value of a log event.

#include <QString>
#include <QVariant>

namespace Logging {

struct LogProperty {
    QString Name;
    QVariant Value; ///< a null QVariant is an absent value

    friend bool operator==(const LogProperty&, const LogProperty&) = default;
};

} // namespace Logging
