#include "config/tools/Md5.h"

#include "config/tools/Md5Helper.h"

#include <algorithm>

namespace ConfigurationObjects::Tools {

const std::array<quint32, 64> Md5::T = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

Md5::Md5()
{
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

void Md5::SetValue(const QString& value)
{
    emit OnValueChanging(this, Md5ChangingEventArgs(value));
    MByteInput = LowBytes(value);
    DgFingerPrint = CalculateMd5Value();
    emit OnValueChanged(this, Md5ChangedEventArgs(value, DgFingerPrint.ToString()));
}

QByteArray Md5::ValueAsByte() const
{
    return MByteInput;
}

void Md5::SetValueAsByte(const QByteArray& value)
{
    emit OnValueChanging(this, Md5ChangingEventArgs(value));
    MByteInput = value;
    DgFingerPrint = CalculateMd5Value();
    emit OnValueChanged(this, Md5ChangedEventArgs(value, DgFingerPrint.ToString()));
}

QString Md5::FingerPrint() const
{
    return DgFingerPrint.ToString();
}

Digest Md5::CalculateMd5Value()
{
    Digest digest;
    const QByteArray buffer = CreatePaddedBuffer();
    const qsizetype blocks = buffer.size() / 64;
    for (qsizetype block = 0; block < blocks; ++block) {
        CopyBlock(buffer, block);
        PerformTransformation(digest.A, digest.B, digest.C, digest.D);
    }
    return digest;
}

QByteArray Md5::CreatePaddedBuffer() const
{
    const quint64 length = static_cast<quint64>(MByteInput.size());
    const quint64 usedBits = (length * 8) % 512;
    quint64 padBits = (960 - usedBits) % 512;
    if (padBits == 0)
        padBits = 512;

    QByteArray buffer(static_cast<qsizetype>(length + padBits / 8 + 8), '\0');
    std::copy(MByteInput.cbegin(), MByteInput.cend(), buffer.begin());
    buffer[static_cast<qsizetype>(length)] = static_cast<char>(0x80);
    const quint64 lengthInBits = length * 8;
    for (int i = 0; i < 8; ++i)
        buffer[buffer.size() - 8 + i] = static_cast<char>((lengthInBits >> (8 * i)) & 0xFF);
    return buffer;
}

void Md5::CopyBlock(const QByteArray& buffer, qsizetype block)
{
    const auto* bytes = reinterpret_cast<const uchar*>(buffer.constData()) + 64 * block;
    for (int k = 0; k < 16; ++k) {
        const uchar* word = bytes + 4 * k;
        X[k] = quint32(word[0]) | (quint32(word[1]) << 8) | (quint32(word[2]) << 16) | (quint32(word[3]) << 24);
    }
}

void Md5::TransF(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + ((b & c) | (~b & d)) + X[k] + T[i - 1], s);
}

void Md5::TransG(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + ((b & d) | (c & ~d)) + X[k] + T[i - 1], s);
}

void Md5::TransH(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + (b ^ c ^ d) + X[k] + T[i - 1], s);
}

void Md5::TransI(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + (c ^ (b | ~d)) + X[k] + T[i - 1], s);
}

void Md5::PerformTransformation(quint32& A, quint32& B, quint32& C, quint32& D) const
{
    const quint32 AA = A, BB = B, CC = C, DD = D;

    // Each round walks the state words in the rotation a, d, c, b with four fixed shifts.
    using Step = void (Md5::*)(quint32&, quint32, quint32, quint32, int, int, int) const;
    struct Round {
        Step step;
        int shifts[4];
        int firstIndex;
        int indexStride;
    };
    static constexpr Round rounds[4] = {
        {&Md5::TransF, {7, 12, 17, 22}, 0, 1},
        {&Md5::TransG, {5, 9, 14, 20}, 1, 5},
        {&Md5::TransH, {4, 11, 16, 23}, 5, 3},
        {&Md5::TransI, {6, 10, 15, 21}, 0, 7},
    };

    int stepNumber = 1;
    for (const Round& round : rounds) {
        for (int j = 0; j < 16; ++j, ++stepNumber) {
            const int k = (round.firstIndex + round.indexStride * j) % 16;
            const int s = round.shifts[j % 4];
            switch (j % 4) {
            case 0: (this->*round.step)(A, B, C, D, k, s, stepNumber); break;
            case 1: (this->*round.step)(D, A, B, C, k, s, stepNumber); break;
            case 2: (this->*round.step)(C, D, A, B, k, s, stepNumber); break;
            default: (this->*round.step)(B, C, D, A, k, s, stepNumber); break;
            }
        }
    }

    A += AA;
    B += BB;
    C += CC;
    D += DD;
}

} // namespace ConfigurationObjects::Tools
