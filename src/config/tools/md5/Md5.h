#pragma once
// MD5 message digest (RFC 1321) of a text or a byte array, as 32 upper-case hexadecimal digits.
// Fingerprints the background images of touch-screen station templates.

#include "config/tools/md5/Digest.h"
#include "config/tools/md5/Md5ChangedEventArgs.h"
#include "config/tools/md5/Md5ChangingEventArgs.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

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
    Digest CalculateMd5Value();

    /// The RFC 1321 sine table; step i (1-based) uses element i - 1.
    static const std::array<quint32, 64> T;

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
    // One RFC 1321 step each; inline (defined in Md5.cpp, the one user) so that the 64 steps of
    // a block compile to straight code.
    inline void TransF(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const;
    inline void TransG(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const;
    inline void TransH(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const;
    inline void TransI(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const;
    void PerformTransformation(quint32& A, quint32& B, quint32& C, quint32& D) const;
    /// The end of the padded input: its last partial block, the padding and the length in bits
    /// (one or two blocks). The whole blocks before it are read from the input in place.
    QByteArray CreatePaddedBuffer() const;
    /// Loads X from the 64 bytes at `block`.
    void CopyBlock(const uchar* block);

    Digest DgFingerPrint;
    QByteArray MByteInput;
    std::array<quint32, 16> X {};
};

} // namespace ConfigurationObjects::Tools
