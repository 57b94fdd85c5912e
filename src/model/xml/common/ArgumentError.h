#pragma once
#include <QString>
#include <stdexcept>

namespace Model::Serialization {

// An argument the operation refuses, with the name of the parameter ("el" for an element of the
// wrong name).
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const QString& message, const QString& paramName)
        : std::invalid_argument((message + QStringLiteral(" (Parameter '") + paramName + QStringLiteral("')")).toStdString()),
          m_message(message), m_paramName(paramName)
    {
    }
    const QString& message() const { return m_message; }
    const QString& paramName() const { return m_paramName; }

private:
    QString m_message;
    QString m_paramName;
};

} // namespace Model::Serialization
