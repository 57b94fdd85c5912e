#pragma once
// MD5 message digest (RFC 1321) of a text or a byte array, as 32 upper-case hexadecimal digits.
// Fingerprints the background images of touch-screen station templates. The digest itself is
// Qt's (QCryptographicHash); this class keeps the last input and digest and tells of each change.

#include "config/tools/md5/Digest.h"
#include "config/tools/md5/Md5ChangedEventArgs.h"
#include "config/tools/md5/Md5ChangingEventArgs.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace ConfigurationObjects::Tools {

/// Keeps its last input and digest. Not for use by several threads at once.
/// Byte arrays are Qt values: what a caller hands in or gets back is never shared with the object.
class Md5 : public QObject
{
    Q_OBJECT

public:
    /// Already holds the digest of zero bytes.
    Md5();

    /// The last input, one character per byte (code 0-255).
    QString Value() const;
    /// Takes the low 8 bits of every UTF-16 code unit; a null text counts as the empty text.
    void SetValue(const QString& value);

    QByteArray ValueAsByte() const;
    void SetValueAsByte(const QByteArray& value);

    /// The digest of the last input.
    QString FingerPrint() const;

    /// RFC 1321 over the current input.
    Digest CalculateMd5Value() const;

    /// The low byte of every UTF-16 code unit.
    static QByteArray LowBytes(const QString& text);

signals:
    /// Before the new input is taken: FingerPrint() still gives the old digest.
    void OnValueChanging(ConfigurationObjects::Tools::Md5* sender,
                         const ConfigurationObjects::Tools::Md5ChangingEventArgs& e);
    /// After the new digest is computed.
    void OnValueChanged(ConfigurationObjects::Tools::Md5* sender,
                        const ConfigurationObjects::Tools::Md5ChangedEventArgs& e);

private:
    /// Takes `input` (the bytes of `value`) as the new input, computes its digest and tells the
    /// handlers before and after.
    template <class Input>
    void Take(const Input& value, QByteArray input);

    Digest DgFingerPrint;
    /// The text form of DgFingerPrint, made once per input.
    QString m_fingerPrint;
    QByteArray MByteInput;
};

} // namespace ConfigurationObjects::Tools
