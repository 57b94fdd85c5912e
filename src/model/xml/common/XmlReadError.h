#pragma once
#include <QString>
#include <stdexcept>

namespace Model::Serialization {

// A document value that a strict reader cannot accept; it ends the read of the whole document.
class XmlReadError : public std::runtime_error {
public:
    explicit XmlReadError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace Model::Serialization
