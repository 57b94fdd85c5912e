#pragma once
// The input an Md5 has hashed and its new digest text, handed to its OnValueChanged handlers.

#include <QByteArray>
#include <QString>

namespace ConfigurationObjects::Tools {

class Md5ChangedEventArgs
{
public:
    Md5ChangedEventArgs(const QByteArray& data, const QString& fingerPrint);
    /// `data` as the low byte of every UTF-16 code unit.
    Md5ChangedEventArgs(const QString& data, const QString& fingerPrint);

    const QString FingerPrint;
    const QByteArray NewData;
};

} // namespace ConfigurationObjects::Tools
