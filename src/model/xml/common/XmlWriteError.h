#pragma once
#include <QString>
#include <stdexcept>

namespace Model::Serialization {

// A record value the documents cannot carry as it is ("attribute `desc` of `take`: the text holds
// U+0001, which XML does not allow"). Validation refuses such values before a save; this is the
// writer's last line, so that nothing is ever written changed.
class XmlWriteError : public std::runtime_error {
public:
    explicit XmlWriteError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace Model::Serialization
