#pragma once
// What one entry of a change set does; travels by member name.
#include <QObject>

namespace DomainServices {
Q_NAMESPACE

enum class DomainOperation : qint32 {
    None = 0,
    Query = 1,
    Insert = 2,
    Update = 3,
    Delete = 4,
    Custom = 5,
    Invoke = 6,
};
Q_ENUM_NS(DomainOperation)

} // namespace DomainServices
