#include "model/xml/common/XmlDocumentText.h"

#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlReadError.h"

#include <QString>
#include <QVarLengthArray>
#include <cstdint>
#include <cstring>

namespace Model::Serialization {

namespace {

[[noreturn]] void refuse(const char* what, qsizetype offset, const QString& reason)
{
    throw XmlReadError(QStringLiteral("%1 is not well-formed XML at offset %2: %3").arg(QLatin1String(what)).arg(offset).arg(reason));
}

QString codeText(char32_t code) { return QStringLiteral("U+%1").arg(QString::number(uint(code), 16).toUpper(), 4, QLatin1Char('0')); }

bool allowedControl(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

// Whether one of the eight bytes of `word` (all below 0x80) is a control character or '&'.
bool needsLook(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const uint64_t below = (word - 0x20 * ones) & ~word & highs; // a byte below 0x20
    const uint64_t amp = word ^ (0x26 * ones);                     // '&'
    return (below | ((amp - ones) & ~amp & highs)) != 0;
}

struct RawScan {
    qsizetype refusedAt = -1;
    char32_t refused = 0;
    bool references = false; // "&#" somewhere: decoded values need a look after the parse
};

// Characters XML forbids as they stand in the text (the UTF-8 is known to be well formed).
RawScan scanRaw(QByteArrayView text)
{
    RawScan scan;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0 && !needsLook(word)) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = bytes[i];
        if (c < 0x20 && !allowedControl(c)) {
            scan.refusedAt = i;
            scan.refused = c;
            return scan;
        }
        if (c == '&' && i + 1 < size && bytes[i + 1] == '#')
            scan.references = true;
        // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
        if (c == 0xEF && i + 2 < size && bytes[i + 1] == 0xBF && (bytes[i + 2] == 0xBE || bytes[i + 2] == 0xBF)) {
            scan.refusedAt = i;
            scan.refused = bytes[i + 2] == 0xBE ? 0xFFFE : 0xFFFF;
            return scan;
        }
        ++i;
    }
    return scan;
}

// The first character of a decoded value that XML forbids, or 0 (NUL itself cannot stand in a
// parsed value).
char32_t forbiddenIn(const char* value)
{
    for (const auto* p = reinterpret_cast<const unsigned char*>(value); *p; ++p) {
        if (*p < 0x20 && !allowedControl(*p))
            return *p;
        if (p[0] == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
            return p[2] == 0xBE ? 0xFFFE : 0xFFFF;
    }
    return 0;
}

quint32 hashOf(const char* name)
{
    quint32 hash = 2166136261u; // FNV-1a
    for (; *name; ++name)
        hash = (hash ^ quint32(static_cast<unsigned char>(*name))) * 16777619u;
    return hash;
}

// An attribute of `element` whose name an earlier attribute has, or a null attribute.
pugi::xml_attribute repeatedAttribute(pugi::xml_node element)
{
    pugi::xml_attribute first = element.first_attribute();
    if (!first || !first.next_attribute())
        return {};
    qsizetype count = 0;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute())
        ++count;
    if (count <= 8) {
        for (pugi::xml_attribute a = first.next_attribute(); a; a = a.next_attribute())
            for (pugi::xml_attribute b = first; b != a; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0)
                    return a;
        return {};
    }
    // Many attributes (a zone has forty): an open-addressed table of the names seen.
    qsizetype capacity = 16;
    while (capacity < 2 * count)
        capacity *= 2;
    QVarLengthArray<const char*, 256> seen(capacity, nullptr);
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        for (qsizetype at = qsizetype(hashOf(a.name())) & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
            if (!seen[at]) {
                seen[at] = a.name();
                break;
            }
            if (std::strcmp(seen[at], a.name()) == 0)
                return a;
        }
    }
    return {};
}

// Every element below the document: an attribute given twice, and, when the text holds
// character references, a decoded value that holds a character XML forbids.
void checkTree(const pugi::xml_document& document, const char* what, bool references)
{
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            if (const pugi::xml_attribute repeated = repeatedAttribute(node))
                refuse(what, node.offset_debug(),
                       QStringLiteral("the element `%1` has the attribute `%2` twice")
                           .arg(QString::fromUtf8(node.name()), QString::fromUtf8(repeated.name())));
            if (references)
                for (const pugi::xml_attribute attribute : node.attributes())
                    if (const char32_t c = forbiddenIn(attribute.value()))
                        refuse(what, node.offset_debug(),
                               QStringLiteral("the attribute `%1` of `%2` holds %3, which XML does not allow")
                                   .arg(QString::fromUtf8(attribute.name()), QString::fromUtf8(node.name()), codeText(c)));
        } else if (references && (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)) {
            if (const char32_t c = forbiddenIn(node.value()))
                refuse(what, node.offset_debug(),
                       QStringLiteral("the text of `%1` holds %2, which XML does not allow")
                           .arg(QString::fromUtf8(node.parent().name()), codeText(c)));
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node)
            node = node.next_sibling();
    }
}

} // namespace

pugi::xml_document XmlDocumentText::Parse(QByteArrayView text, const char* what)
{
    if (const qsizetype bad = TransferLimits::FirstInvalidUtf8(text); bad >= 0)
        refuse(what, bad, QStringLiteral("the bytes there are no UTF-8"));
    const RawScan scan = scanRaw(text);
    if (scan.refusedAt >= 0)
        refuse(what, scan.refusedAt, QStringLiteral("%1 is not allowed in XML").arg(codeText(scan.refused)));

    // An element whose only text is white space keeps it (a name of blanks is a name); white
    // space between elements stays out of the tree.
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        refuse(what, qsizetype(result.offset), QString::fromUtf8(result.description()));
    qsizetype elements = 0;
    for (const pugi::xml_node top : document.children()) {
        if (top.type() == pugi::node_element && ++elements > 1)
            refuse(what, top.offset_debug(), QStringLiteral("a second root element `%1`").arg(QString::fromUtf8(top.name())));
        if (top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata)
            refuse(what, top.offset_debug(), QStringLiteral("text outside the root element"));
    }
    checkTree(document, what, scan.references);
    return document;
}

} // namespace Model::Serialization
