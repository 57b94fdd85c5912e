#include "config/tools/md5/Md5.h"

#include "core/ObjectHandOver.h"

#include <QCryptographicHash>
#include <QMetaMethod>
#include <QtEndian>

namespace ConfigurationObjects::Tools {

Md5::Md5()
{
    GUI::ObjectHandOver::Note(this);
    SetValue(QString());
}

QByteArray Md5::LowBytes(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(text.at(i).unicode() & 0xFF);
    return bytes;
}

QString Md5::Value() const
{
    return QString::fromLatin1(MByteInput);
}

template <class Input>
void Md5::Take(const Input& value, QByteArray input)
{
    // The event arguments copy the input (and a text's low bytes): made only for a listener. The
    // signals are looked up once: the lookup cost a fifth of hashing a short input.
    static const QMetaMethod changing = QMetaMethod::fromSignal(&Md5::OnValueChanging);
    static const QMetaMethod changed = QMetaMethod::fromSignal(&Md5::OnValueChanged);
    if (isSignalConnected(changing))
        emit OnValueChanging(this, Md5ChangingEventArgs(value));
    MByteInput = std::move(input);
    DgFingerPrint = CalculateMd5Value();
    m_fingerPrint = DgFingerPrint.ToString();
    if (isSignalConnected(changed))
        emit OnValueChanged(this, Md5ChangedEventArgs(value, m_fingerPrint));
}

void Md5::SetValue(const QString& value)
{
    Take(value, LowBytes(value));
}

QByteArray Md5::ValueAsByte() const
{
    return MByteInput;
}

void Md5::SetValueAsByte(const QByteArray& value)
{
    Take(value, value);
}

QString Md5::FingerPrint() const
{
    return m_fingerPrint;
}

Digest Md5::CalculateMd5Value() const
{
    // The state words A to D are the digest's four little-endian words, in order.
    const QByteArray bytes = QCryptographicHash::hash(MByteInput, QCryptographicHash::Md5);
    const auto* words = reinterpret_cast<const uchar*>(bytes.constData());
    Digest digest;
    digest.A = qFromLittleEndian<quint32>(words);
    digest.B = qFromLittleEndian<quint32>(words + 4);
    digest.C = qFromLittleEndian<quint32>(words + 8);
    digest.D = qFromLittleEndian<quint32>(words + 12);
    return digest;
}

} // namespace ConfigurationObjects::Tools

#include "moc_Md5.cpp"
