#pragma once
// The input an Md5 is about to take, handed to its OnValueChanging handlers.

#include <QByteArray>
#include <QString>

namespace ConfigurationObjects::Tools {

class Md5ChangingEventArgs
{
public:
    explicit Md5ChangingEventArgs(const QByteArray& data);
    /// The low byte of every UTF-16 code unit of `data`.
    explicit Md5ChangingEventArgs(const QString& data);

    const QByteArray& NewData() const { return m_newData; }

private:
    QByteArray m_newData;
};

} // namespace ConfigurationObjects::Tools
