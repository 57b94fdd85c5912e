#include "config/tools/md5/Md5.h"

#include "config/tools/md5/Md5Helper.h"

#include <QtEndian>

#include <algorithm>
#include <type_traits>
#include <utility>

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
    // The whole blocks of the input are read in place; only the end is copied to be padded.
    const auto* input = reinterpret_cast<const uchar*>(MByteInput.constData());
    const qsizetype wholeBlocks = MByteInput.size() / 64;
    for (qsizetype block = 0; block < wholeBlocks; ++block) {
        CopyBlock(input + 64 * block);
        PerformTransformation(digest.A, digest.B, digest.C, digest.D);
    }
    const QByteArray end = CreatePaddedBuffer();
    const auto* padded = reinterpret_cast<const uchar*>(end.constData());
    for (qsizetype block = 0; block < end.size() / 64; ++block) {
        CopyBlock(padded + 64 * block);
        PerformTransformation(digest.A, digest.B, digest.C, digest.D);
    }
    return digest;
}

QByteArray Md5::CreatePaddedBuffer() const
{
    // With n bytes of input, r = 8n mod 512 bits in its last partial block and p = (960 - r) mod
    // 512 bits of padding (512 for 0), the whole padded input has n + p/8 + 8 bytes, a multiple
    // of 64: the input, 0x80, zeros, and 8n as a little-endian 64-bit number.
    const quint64 length = static_cast<quint64>(MByteInput.size());
    const quint64 usedBits = (length * 8) % 512;
    quint64 padBits = (960 - usedBits) % 512;
    if (padBits == 0)
        padBits = 512;

    const qsizetype tail = static_cast<qsizetype>(length % 64);
    QByteArray buffer(static_cast<qsizetype>(tail + padBits / 8 + 8), '\0');
    std::copy(MByteInput.cend() - tail, MByteInput.cend(), buffer.begin());
    buffer[tail] = static_cast<char>(0x80);
    const quint64 lengthInBits = length * 8;
    qToLittleEndian(lengthInBits, buffer.data() + buffer.size() - 8);
    return buffer;
}

void Md5::CopyBlock(const uchar* block)
{
    for (int k = 0; k < 16; ++k)
        X[k] = qFromLittleEndian<quint32>(block + 4 * k);
}

// The four step functions of RFC 1321, each in its usual cheaper form (F and G as selections).
inline void Md5::TransF(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + (d ^ (b & (c ^ d))) + X[k] + T[i - 1], s);
}

inline void Md5::TransG(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + (c ^ (d & (b ^ c))) + X[k] + T[i - 1], s);
}

inline void Md5::TransH(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + (b ^ c ^ d) + X[k] + T[i - 1], s);
}

inline void Md5::TransI(quint32& a, quint32 b, quint32 c, quint32 d, int k, int s, int i) const
{
    a = b + Md5Helper::RotateLeft(a + (c ^ (b | ~d)) + X[k] + T[i - 1], s);
}

void Md5::PerformTransformation(quint32& A, quint32& B, quint32& C, quint32& D) const
{
    // Each round walks the state words in the rotation a, d, c, b with four fixed shifts.
    struct Round {
        int shifts[4];
        int firstIndex;
        int indexStride;
    };
    static constexpr Round rounds[4] = {
        {{7, 12, 17, 22}, 0, 1},
        {{5, 9, 14, 20}, 1, 5},
        {{4, 11, 16, 23}, 5, 3},
        {{6, 10, 15, 21}, 0, 7},
    };

    quint32 state[4] = {A, B, C, D};
    // The 64 steps written out at compile time: every index, shift and word is a constant, so
    // the state stays in registers.
    const auto step = [&]<int I>(std::integral_constant<int, I>) {
        constexpr int round = I / 16;
        constexpr int j = I % 16;
        constexpr int a = (4 - j % 4) % 4, b = (a + 1) % 4, c = (a + 2) % 4, d = (a + 3) % 4;
        constexpr int k = (rounds[round].firstIndex + rounds[round].indexStride * j) % 16;
        constexpr int s = rounds[round].shifts[j % 4];
        if constexpr (round == 0)
            TransF(state[a], state[b], state[c], state[d], k, s, I + 1);
        else if constexpr (round == 1)
            TransG(state[a], state[b], state[c], state[d], k, s, I + 1);
        else if constexpr (round == 2)
            TransH(state[a], state[b], state[c], state[d], k, s, I + 1);
        else
            TransI(state[a], state[b], state[c], state[d], k, s, I + 1);
    };
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (step(std::integral_constant<int, I>{}), ...);
    }(std::make_integer_sequence<int, 64>{});

    A += state[0];
    B += state[1];
    C += state[2];
    D += state[3];
}

} // namespace ConfigurationObjects::Tools

#include "moc_Md5.cpp"
