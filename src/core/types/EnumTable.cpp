#include "core/types/EnumTable.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace Types {
namespace {

// "DeviceTypes" -> "device type", "QUELMChannelNumber" -> "quelm channel number".
QString describe(const char* enumName)
{
    QString words;
    for (const char* p = enumName; p && *p; ++p) {
        auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
        auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
        // A word starts at "aB" and at the last capital of a run before lower case ("QUELMChannel").
        if (p != enumName && isUpper(*p) && (isLower(p[-1]) || (isUpper(p[-1]) && isLower(p[1]))))
            words += u' ';
        words += QChar::fromLatin1(*p).toLower();
    }
    if (words.endsWith(u's') && !words.endsWith(u"ss") && !words.endsWith(u"us"))
        words.chop(1);
    return words;
}

// A hash of a name's length and three of its characters (bytes or UTF-16 units; a member name is
// Latin-1): a few instructions, and the names of one enumeration seldom agree in all four.
template <class C> quint32 hashOf(const C* text, qsizetype length)
{
    if (length == 0)
        return 0;
    const auto at = [text](qsizetype i) { return quint32(std::make_unsigned_t<C>(text[i])); };
    const quint32 hash = quint32(length) * 0x9E3779B1u ^ at(0) * 0x85EBCA6Bu ^ at(length - 1) * 0xC2B2AE35u
                         ^ at(length / 2) * 0x27D4EB2Fu;
    return hash ^ (hash >> 15);
}

// Whether the `length` bytes at `a` and `b` agree, compared in line: names are short, eight bytes
// at a time (the last word overlapping the one before it), shorter ones four or one at a time.
bool sameBytes(const char* a, const char* b, qsizetype length)
{
    const auto same = [a, b]<class Word>(Word, qsizetype at) {
        Word x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (length >= 8) {
        for (qsizetype at = 0; at + 8 < length; at += 8)
            if (!same(quint64(), at))
                return false;
        return same(quint64(), length - 8);
    }
    if (length >= 4)
        return same(quint32(), 0) && same(quint32(), length - 4);
    for (qsizetype i = 0; i < length; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

template <class C> bool sameName(const QByteArray& name, const C* text, qsizetype length)
{
    if (name.size() != length)
        return false;
    if constexpr (sizeof(C) == 1) {
        return sameBytes(name.constData(), text, length);
    } else {
        const char* const own = name.constData();
        for (qsizetype i = 0; i < length; ++i)
            if (char16_t(static_cast<unsigned char>(own[i])) != text[i])
                return false;
        return true;
    }
}

} // namespace

EnumTable::EnumTable(QList<Member> members, bool isFlag, QString description)
    : m_members(std::move(members)), m_isFlag(isFlag), m_description(std::move(description))
{
    for (qsizetype i = 0; i < m_members.size(); ++i)
        if (m_members[i].value != 0)
            m_byValueDown.append(i);
    // Open addressing over a power of two at least twice the members; the first declared of equal
    // names keeps the place.
    qsizetype places = 4;
    while (places < 2 * m_members.size())
        places *= 2;
    m_byName.fill(-1, places);
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        const QByteArray& name = m_members[i].name;
        for (qsizetype at = hashOf(name.constData(), name.size()) & (places - 1);; at = (at + 1) & (places - 1)) {
            if (m_byName[at] < 0) {
                m_byName[at] = qint32(i);
                break;
            }
            if (m_members[m_byName[at]].name == name)
                break;
        }
    }
    std::stable_sort(m_byValueDown.begin(), m_byValueDown.end(),
                     [this](qsizetype a, qsizetype b) { return unsigned(m_members[a].value) > unsigned(m_members[b].value); });
}

EnumTable::EnumTable(const QMetaEnum& meta)
    : EnumTable(
        [&meta] {
            QList<Member> members;
            for (int i = 0; i < meta.keyCount(); ++i)
                members.append({meta.value(i), QByteArray(meta.key(i))});
            return members;
        }(),
        meta.isFlag(), describe(meta.enumName()))
{
}

QString EnumTable::notAMember(QStringView text) const
{
    const QChar first = m_description.isEmpty() ? QChar() : m_description.front();
    const bool vowel = QStringView(u"aeiou").contains(first);
    return QStringLiteral("'%1' is not %2 %3").arg(text, vowel ? u"an" : u"a", m_description);
}

std::optional<QByteArray> EnumTable::memberName(int value) const
{
    for (const Member& member : m_members)
        if (member.value == value)
            return member.name;
    return std::nullopt;
}

std::optional<QByteArray> EnumTable::name(int value) const
{
    if (auto single = memberName(value))
        return single;
    if (!m_isFlag || value == 0)
        return std::nullopt;
    // Largest members first take their bits, then the names go out in ascending value.
    unsigned remaining = unsigned(value);
    QList<qsizetype> taken;
    for (qsizetype index : m_byValueDown) {
        const unsigned bits = unsigned(m_members[index].value);
        if ((remaining & bits) == bits) {
            taken.prepend(index);
            remaining &= ~bits;
            if (remaining == 0)
                break;
        }
    }
    if (remaining != 0)
        return std::nullopt;
    QByteArray names;
    for (qsizetype index : taken) {
        if (!names.isEmpty())
            names += ", ";
        names += m_members[index].name;
    }
    return names;
}

QString EnumTable::toString(int value) const
{
    if (const auto text = name(value))
        return QString::fromLatin1(*text);
    return QString::number(value);
}

template <class C> qsizetype EnumTable::exactMember(const C* text, qsizetype length) const
{
    const qsizetype mask = m_byName.size() - 1;
    for (qsizetype at = hashOf(text, length) & mask;; at = (at + 1) & mask) {
        const qint32 index = m_byName[at];
        if (index < 0 || sameName(m_members[index].name, text, length))
            return index;
    }
}

std::optional<int> EnumTable::parseOne(QStringView piece, bool acceptNumbers, Qt::CaseSensitivity nameCase) const
{
    piece = piece.trimmed();
    if (piece.isEmpty())
        return std::nullopt;
    if (const qsizetype index = exactMember(piece.utf16(), piece.size()); index >= 0)
        return m_members[index].value;
    if (nameCase == Qt::CaseInsensitive)
        for (const Member& member : m_members)
            if (QLatin1StringView(member.name).compare(piece, Qt::CaseInsensitive) == 0)
                return member.value;
    if (acceptNumbers) {
        const QChar first = piece.front();
        if (first.isDigit() || first == u'-' || first == u'+') {
            bool ok = false;
            const int number = piece.toInt(&ok);
            if (ok)
                return number;
        }
    }
    return std::nullopt;
}

std::optional<int> EnumTable::parse(QStringView text, bool acceptNumbers, Qt::CaseSensitivity nameCase) const
{
    if (!m_isFlag || !text.contains(u','))
        return parseOne(text, acceptNumbers, nameCase);
    int combined = 0;
    for (QStringView piece : text.tokenize(u',')) {
        const auto value = parseOne(piece, acceptNumbers, nameCase);
        if (!value)
            return std::nullopt;
        combined |= *value;
    }
    return combined;
}

std::optional<int> EnumTable::parseUtf8(const char* text, qsizetype length, bool acceptNumbers) const
{
    // The exact name first, found by its hash: a document names its members exactly nearly always.
    if (const qsizetype index = exactMember(text, length); index >= 0)
        return m_members[index].value;
    const QLatin1StringView view(text, length);
    for (const Member& member : m_members)
        if (QLatin1StringView(member.name).compare(view, Qt::CaseInsensitive) == 0)
            return member.value;
    return parse(QString::fromUtf8(text, length), acceptNumbers);
}

} // namespace Types
