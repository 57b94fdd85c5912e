/*
 * Turns enumeration values into their stored text and back from one list of members. The
 * constructor also prepares an index of the nonzero members, largest first, which name() uses to
 * split a flag value into members. toString() falls back to the number where name() finds no text,
 * and parse() reads either form, so a value survives the round trip. parseUtf8() tries whole names
 * on the raw bytes first and hands everything else to parse().
 */
#include "core/types/EnumTable.h"

#include <algorithm>
#include <cstring>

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
    // Makes a plural type name singular: MicLanguages becomes "mic language", while BellStatus
    // keeps its ending and becomes "bell status".
    if (words.endsWith(u's') && !words.endsWith(u"ss") && !words.endsWith(u"us"))
        words.chop(1);
    return words;
}

} // namespace

EnumTable::EnumTable(QList<Member> members, bool isFlag, QString description)
    : m_members(std::move(members)), m_isFlag(isFlag), m_description(std::move(description))
{
    // Zero is left out because its bits are contained in every value: name() would otherwise add a
    // member such as None to each combination.
    for (qsizetype i = 0; i < m_members.size(); ++i)
        if (m_members[i].value != 0)
            m_byValueDown.append(i);
    // Compared as unsigned, a member using the top bit sorts first instead of last. Stability
    // keeps equal values in declaration order, so the first declared takes the bits.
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
    // The three arguments go in with one arg() call, so a "%2" inside the user's text is not
    // replaced in turn.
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
    // Zero without a member of its own has no bits to split, so it is left to be shown as a
    // number.
    if (!m_isFlag || value == 0)
        return std::nullopt;
    // Largest members first take their bits, then the names go out in ascending value.
    unsigned remaining = unsigned(value);
    QList<qsizetype> taken;
    for (qsizetype index : m_byValueDown) {
        const unsigned bits = unsigned(m_members[index].value);
        // A member counts only if all its bits are still free. With TakeTextStyles, 5 takes
        // Underlined (4), then Bold (1), and prepending yields "Bold, Underlined".
        if ((remaining & bits) == bits) {
            taken.prepend(index);
            remaining &= ~bits;
            if (remaining == 0)
                break;
        }
    }
    // Leftover bits reject the whole combination rather than lose them: 257 would match Bold but
    // leave 256, so toString() gives "257".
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

std::optional<int> EnumTable::parseOne(QStringView piece, bool acceptNumbers, Qt::CaseSensitivity nameCase) const
{
    piece = piece.trimmed();
    if (piece.isEmpty())
        return std::nullopt;
    for (const Member& member : m_members)
        if (QLatin1StringView(member.name) == piece)
            return member.value;
    // Runs only after the exact pass has failed, so names differing just in case still resolve to
    // the right member.
    if (nameCase == Qt::CaseInsensitive)
        for (const Member& member : m_members)
            if (QLatin1StringView(member.name).compare(piece, Qt::CaseInsensitive) == 0)
                return member.value;
    if (acceptNumbers) {
        const QChar first = piece.front();
        if (first.isDigit() || first == u'-' || first == u'+') {
            bool ok = false;
            // The number need not belong to a member; one outside the range of int fails the
            // conversion and gives none.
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
        // One bad piece fails the whole text, and an empty piece counts as bad: "Bold, Italics"
        // gives 3, but "Bold," gives none.
        if (!value)
            return std::nullopt;
        combined |= *value;
    }
    return combined;
}

std::optional<int> EnumTable::parseUtf8(const char* text, qsizetype length, bool acceptNumbers) const
{
    // The exact name first, told apart by length and first letter before the bytes are compared:
    // a document names its members exactly nearly always.
    if (length > 0)
        for (const Member& member : m_members)
            if (member.name.size() == length && member.name.constData()[0] == text[0]
                && std::memcmp(member.name.constData() + 1, text + 1, size_t(length - 1)) == 0)
                return member.value;
    const QLatin1StringView view(text, length);
    // An empty name can be matched only here, since parseOne() refuses empty text.
    if (length == 0)
        for (const Member& member : m_members)
            if (member.name.isEmpty())
                return member.value;
    for (const Member& member : m_members)
        if (QLatin1StringView(member.name).compare(view, Qt::CaseInsensitive) == 0)
            return member.value;
    return parse(QString::fromUtf8(text, length), acceptNumbers);
}

} // namespace Types
