#pragma once
// A failure of the system folder or of one of its files: what failed, naming the file or folder
// ("morv.json: member `Devices[3].Type`: 'Foo' is not a device type"). A QException, so that it
// crosses from the pool thread that met it to the coroutine that awaits the work.

#include <QByteArray>
#include <QException>
#include <QString>

namespace Repositories {

class StorageError : public QException {
public:
    explicit StorageError(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    StorageError* clone() const override { return new StorageError(*this); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace Repositories
