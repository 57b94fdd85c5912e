/*
 * Lets a missing argument be caught as its own type, with the parameter's name readable apart from
 * the message and the throwing position kept.
 */
#pragma once
// A required argument was not given.

#include "logging/LocatedException.h"

namespace Logging {

class ArgumentNullException : public LocatedException
{
public:
    explicit ArgumentNullException(const QString& parameterName,
                                   std::source_location where = std::source_location::current());

    const QString& ParameterName() const { return m_parameterName; }

private:
    QString m_parameterName;
};

} // namespace Logging
