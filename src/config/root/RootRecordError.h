#pragma once
// What reading or writing the root record throws when one of its parts fails: the message names
// the part and the position in it before the child's own reason ("Devices[12]: ..."). A load that
// ends this way leaves a half-filled root, which the caller discards.

#include "logging/LocatedException.h"

#include <QString>

namespace ConfigurationObjects {

class RootRecordError : public Logging::LocatedException {
public:
    using Logging::LocatedException::LocatedException;

    /// "<part>[<index>]: <reason>".
    static RootRecordError At(const QString& part, qsizetype index, const QString& reason);
    /// "<part>: <reason>", for the parts that are one record.
    static RootRecordError In(const QString& part, const QString& reason);
};

} // namespace ConfigurationObjects
