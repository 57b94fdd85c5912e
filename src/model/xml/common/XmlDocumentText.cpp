#include "model/xml/common/XmlDocumentText.h"

#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlReadError.h"

#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace Model::Serialization {

namespace Steps = XmlTreeSteps;

namespace {

[[noreturn]] void refuse(const char* what, qsizetype offset, const QString& reason)
{
    throw XmlReadError(QStringLiteral("%1 is not well-formed XML at offset %2: %3").arg(QLatin1String(what)).arg(offset).arg(reason));
}

QString codeText(char32_t code) { return QStringLiteral("U+%1").arg(QString::number(uint(code), 16).toUpper(), 4, QLatin1Char('0')); }

bool allowedControl(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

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

// The name of an attribute (from `first`, followed by `second`) that an earlier one has too, or
// null. A few are told apart by their first letters, compared in full only where those agree;
// many through a table.
const char* repeatedAttribute(const Steps::Attribute* first, const Steps::Attribute* second)
{
    constexpr int Few = 16;
    const char* names[Few] = {Steps::nameOf(first)};
    // A bit per first letter seen (its low six bits): a name whose bit is clear is compared with none.
    const auto letterBit = [](const char* name) { return quint64(1) << (static_cast<unsigned char>(name[0]) & 63); };
    quint64 seenLetters = letterBit(names[0]);
    int count = 1;
    const Steps::Attribute* attribute = second;
    for (; attribute && count < Few; attribute = attribute->next, ++count) {
        const char* name = Steps::nameOf(attribute);
        const quint64 bit = letterBit(name);
        if (seenLetters & bit) {
            for (int j = 0; j < count; ++j)
                if (names[j][0] == name[0] && std::strcmp(names[j], name) == 0)
                    return name;
        }
        seenLetters |= bit;
        names[count] = name;
    }
    if (!attribute)
        return nullptr;

    // The first few differ among themselves; all are put in a table, the rest looked up there.
    QVarLengthArray<const char*, 64> all(names, names + Few);
    for (; attribute; attribute = attribute->next)
        all.append(Steps::nameOf(attribute));
    qsizetype capacity = 64;
    while (capacity < 2 * all.size())
        capacity *= 2;
    QVarLengthArray<const char*, 256> seen(capacity, nullptr);
    for (const char* name : all) {
        for (qsizetype at = qsizetype(hashOf(name)) & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
            if (!seen[at]) {
                seen[at] = name;
                break;
            }
            if (std::strcmp(seen[at], name) == 0)
                return name;
        }
    }
    return nullptr;
}

/// The node after `node` in document order (its first child, else the next sibling of it or of
/// the nearest parent that has one); null after the last.
pugi::xml_node nextInDocument(pugi::xml_node node)
{
    if (node.first_child())
        return node.first_child();
    while (node && !node.next_sibling())
        node = node.parent();
    return node ? node.next_sibling() : pugi::xml_node();
}

// Every element below the document: an attribute given twice (unless the reader looks), and,
// when the text holds character references, a decoded value that holds a character XML forbids.
void checkTree(const pugi::xml_document& document, const char* what, bool attributes, bool references)
{
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            if (attributes)
                XmlDocumentText::CheckAttributes(node, what);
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
        node = nextInDocument(node);
    }
}

/// A reference that the parser cannot decode into the value: `&#0;` would end the value there,
/// and a surrogate or a code beyond U+10FFFF would become U+FFFD. The other characters XML does
/// not allow are found in the decoded values (checkTree).
bool undecodable(quint64 code) { return code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF; }

/// Where a character reference at `offset` stands: the attribute of its element, or the text of
/// the element that holds it.
struct Place {
    qsizetype offset = 0;
    QString name;
};

Place placeOf(QByteArrayView text, const pugi::xml_document& document, qsizetype offset)
{
    pugi::xml_node last;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (qsizetype(node.offset_debug()) > offset)
            break;
        if (node.type() == pugi::node_element || node.type() == pugi::node_pcdata)
            last = node;
        node = nextInDocument(node);
    }
    if (!last)
        return {offset, QStringLiteral("the document")};
    const qsizetype at = qsizetype(last.offset_debug());
    if (last.type() == pugi::node_pcdata)
        return {at, QStringLiteral("the text of `%1`").arg(QString::fromUtf8(last.parent().name()))};
    // The attribute whose value holds the reference: the last `name=` before it.
    const QByteArrayView tag = text.sliced(qsizetype(last.offset_debug()), offset - qsizetype(last.offset_debug()));
    const qsizetype equals = tag.lastIndexOf('=');
    qsizetype end = equals;
    while (end > 0 && (tag[end - 1] == ' ' || tag[end - 1] == '\t' || tag[end - 1] == '\n' || tag[end - 1] == '\r'))
        --end;
    qsizetype begin = end;
    while (begin > 0 && tag[begin - 1] != ' ' && tag[begin - 1] != '\t' && tag[begin - 1] != '\n' && tag[begin - 1] != '\r')
        --begin;
    const QString element = QString::fromUtf8(last.name());
    if (equals < 0 || begin == end)
        return {at, QStringLiteral("the element `%1`").arg(element)};
    return {at, QStringLiteral("the attribute `%1` of `%2`").arg(QString::fromUtf8(tag.sliced(begin, end - begin)), element)};
}

// Every character reference of the text outside comments and CDATA sections: one that stands for
// a character XML does not allow is refused, as the writer refuses that character.
void checkReferences(QByteArrayView text, const pugi::xml_document& document, const char* what)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == '<' && text.sliced(i).startsWith("<!--")) {
            const qsizetype end = text.indexOf("-->", i + 4);
            i = end < 0 ? size : end + 2;
            continue;
        }
        if (text[i] == '<' && text.sliced(i).startsWith("<![CDATA[")) {
            const qsizetype end = text.indexOf("]]>", i + 9);
            i = end < 0 ? size : end + 2;
            continue;
        }
        if (text[i] != '&' || i + 2 >= size || text[i + 1] != '#')
            continue;
        const bool hex = text[i + 2] == 'x';
        qsizetype at = i + (hex ? 3 : 2);
        quint64 code = 0;
        qsizetype digits = 0;
        for (; at < size && text[at] != ';' && code <= 0x10FFFF; ++at, ++digits) {
            const char c = text[at];
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                             : -1;
            if (digit < 0)
                break;
            code = code * (hex ? 16 : 10) + quint64(digit);
        }
        // What is no reference at all the parser judged already.
        const bool reference = code > 0x10FFFF || (digits > 0 && at < size && text[at] == ';');
        if (reference && undecodable(code)) {
            const Place place = placeOf(text, document, i);
            const QString character = code > 0x10FFFF ? QStringLiteral("a code beyond U+10FFFF") : codeText(char32_t(code));
            refuse(what, place.offset, QStringLiteral("%1 holds %2, which XML does not allow").arg(place.name, character));
        }
    }
}

} // namespace

void XmlDocumentText::checkRepeated(const Steps::Node* element, const char* what)
{
    const Steps::Attribute* first = element->firstAttribute;
    if (const char* repeated = repeatedAttribute(first, first->next)) {
        const pugi::xml_node node = Steps::handle(const_cast<Steps::Node*>(element));
        refuse(what, node.offset_debug(),
               QStringLiteral("the element `%1` has the attribute `%2` twice")
                   .arg(QString::fromUtf8(node.name()), QString::fromUtf8(repeated)));
    }
}

pugi::xml_document XmlDocumentText::Parse(QByteArrayView text, const char* what, Attributes attributes)
{
    return Parse(text, what, attributes, TransferLimits::ScanUtf8(text, true));
}

pugi::xml_document XmlDocumentText::Parse(QByteArrayView text, const char* what, Attributes attributes,
                                          const TransferLimits::Utf8Scan& scan)
{
    if (scan.invalidAt >= 0)
        refuse(what, scan.invalidAt, QStringLiteral("the bytes there are no UTF-8"));
    if (scan.forbiddenAt >= 0)
        refuse(what, scan.forbiddenAt, QStringLiteral("%1 is not allowed in XML").arg(codeText(scan.forbidden)));

    pugi::xml_document document;
    pugi::xml_parse_result result;
    if (!scan.whiteSpaceControls)
        result = document.load_buffer(text.data(), size_t(text.size()), ParseOptions, pugi::encoding_utf8);
    if (scan.whiteSpaceControls || !result)
        result = document.load_buffer(text.data(), size_t(text.size()), ParseOptions | ParseConversions, pugi::encoding_utf8);
    if (!result)
        refuse(what, qsizetype(result.offset), QString::fromUtf8(result.description()));
    checkParsed(document, text, what, attributes, scan);
    return document;
}

pugi::xml_document XmlDocumentText::ParseInPlace(QByteArray& text, const char* what, Attributes attributes,
                                                 const TransferLimits::Utf8Scan& scan)
{
    if (scan.invalidAt >= 0 || scan.forbiddenAt >= 0 || scan.references || scan.whiteSpaceControls)
        return Parse(text, what, attributes, scan);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(text.data(), size_t(text.size()), ParseOptions, pugi::encoding_utf8);
    if (!result)
        refuse(what, qsizetype(result.offset), QString::fromUtf8(result.description()));
    checkParsed(document, text, what, attributes, scan);
    return document;
}

void XmlDocumentText::checkParsed(const pugi::xml_document& document, QByteArrayView text, const char* what,
                                  Attributes attributes, const TransferLimits::Utf8Scan& scan)
{
    qsizetype elements = 0;
    for (const pugi::xml_node top : document.children()) {
        if (top.type() == pugi::node_element && ++elements > 1)
            refuse(what, top.offset_debug(), QStringLiteral("a second root element `%1`").arg(QString::fromUtf8(top.name())));
        if (top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata)
            refuse(what, top.offset_debug(), QStringLiteral("text outside the root element"));
    }
    if (scan.references)
        checkReferences(text, document, what);
    const bool checkAttributes = attributes == Attributes::CheckedHere;
    if (checkAttributes || scan.references)
        checkTree(document, what, checkAttributes, scan.references);
}

} // namespace Model::Serialization
