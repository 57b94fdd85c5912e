/*
 * Puts the failing part in front of the child's own reason and returns the error by value, so that
 * throwing it stays with the caller.
 */
#include "config/root/RootRecordError.h"

namespace ConfigurationObjects {

RootRecordError RootRecordError::At(const QString& part, qsizetype index, const QString& reason)
{
    return RootRecordError(QStringLiteral("%1[%2]: %3").arg(part).arg(index).arg(reason));
}

RootRecordError RootRecordError::In(const QString& part, const QString& reason)
{
    return RootRecordError(QStringLiteral("%1: %2").arg(part, reason));
}

} // namespace ConfigurationObjects
