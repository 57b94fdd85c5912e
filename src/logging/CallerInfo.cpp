/*
 * Turns a std::source_location into the plain values logged for a caller, cutting the compiler's
 * signature text down to a bare function name. The name is found from the back: suffixes are
 * dropped, the brackets of the parameter list are matched, and the identifier in front of them is
 * taken. Text that does not fit this pattern is returned as it stands after the cuts.
 */
#include "logging/CallerInfo.h"

namespace Logging {

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Index of the bracket that opens the one closing at `close`, counting only `open`/`closeChar`.
qsizetype matchBackward(QStringView text, qsizetype close, QChar open, QChar closeChar)
{
    // Nested pairs are counted, so in "f(g(int))" the search from the last bracket passes the
    // inner pair and stops at index 1.
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (text[i] == closeChar)
            ++depth;
        else if (text[i] == open && --depth == 0)
            return i;
    }
    return -1;
}

} // namespace

CallerInfo CallerInfo::FromLocation(const std::source_location& where)
{
    return CallerInfo {QString::fromUtf8(where.file_name()), MemberNameOf(QString::fromUtf8(where.function_name())),
                       static_cast<int>(where.line()), static_cast<int>(where.column())};
}

QString CallerInfo::MemberNameOf(QStringView signature)
{
    // Template arguments spelled out after the signature say nothing about the name.
    if (const qsizetype with = signature.indexOf(u" [with "); with >= 0)
        signature = signature.left(with);
    // A lambda is named after the function it stands in.
    if (const qsizetype lambda = signature.indexOf(u"::<lambda"); lambda >= 0)
        signature = signature.left(lambda);
    signature = signature.trimmed();

    const qsizetype close = signature.lastIndexOf(QLatin1Char(')'));
    if (close < 0)
        return signature.toString();
    const qsizetype open = matchBackward(signature, close, QLatin1Char('('), QLatin1Char(')'));
    if (open <= 0)
        return signature.toString();
    QStringView head = signature.left(open).trimmed();

    // An identifier character on either side means an ordinary name such as "operatorId", not an
    // operator.
    const qsizetype op = head.lastIndexOf(u"operator");
    if (op >= 0 && (op == 0 || !isIdentifierChar(head[op - 1]))
        && (op + 8 == head.size() || !isIdentifierChar(head[op + 8]))
        && !head.mid(op).contains(u"::"))
        return head.mid(op).toString();

    // Explicit template arguments are cut, so "Get<int>" gives "Get".
    if (head.endsWith(QLatin1Char('>'))) {
        const qsizetype less = matchBackward(head, head.size() - 1, QLatin1Char('<'), QLatin1Char('>'));
        if (less > 0)
            head = head.left(less);
    }
    qsizetype start = head.size();
    while (start > 0 && (isIdentifierChar(head[start - 1]) || head[start - 1] == QLatin1Char('~')))
        --start;
    const QStringView name = head.mid(start);
    return name.isEmpty() ? signature.toString() : name.toString();
}

} // namespace Logging
