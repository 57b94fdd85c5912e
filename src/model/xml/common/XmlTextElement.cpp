#include "model/xml/common/XmlTextElement.h"

#include "model/xml/common/XmlValues.h"

#include <QtGlobal>
#include <array>
#include <bit>
#include <cstring>

namespace Model::Serialization {

namespace {

// What the printer writes as a character reference or entity, per byte: in attribute values the
// control characters, "&", "<" and '"'; in texts the control characters but tab and line feed
// (a carriage return is written "&#13;" all the same, see XmlValues::ToXmlText), "&", "<", ">".
enum : unsigned char { Plain = 0, InAttribute = 1, InText = 2 };

constexpr std::array<unsigned char, 256> escapes = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[size_t(c)] = InAttribute | ((c == '\t' || c == '\n') ? Plain : InText);
    table['&'] = InAttribute | InText;
    table['<'] = InAttribute | InText;
    table['"'] = InAttribute;
    table['>'] = InText;
    return table;
}();

// Whether an attribute value holds a byte to escape; eight bytes at a time, nearly every value
// having none. (In each byte's high bit; a borrow only runs on into the bytes after a marked one.)
bool attributeNeedsEscapes(std::string_view value)
{
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    constexpr quint64 Ones = 0x0101010101010101;
    constexpr quint64 Highs = 0x8080808080808080;
    const auto zeros = [](quint64 x) { return (x - Ones) & ~x & Highs; };
    const auto marked = [&](quint64 eight) {
        return ((eight - 0x20 * Ones) & ~eight & Highs) // below 0x20
               | zeros(eight ^ ('&' * Ones)) | zeros(eight ^ ('<' * Ones)) | zeros(eight ^ ('"' * Ones));
    };
    const char* p = value.data();
    const char* const end = p + value.size();
    for (; end - p >= 8; p += 8) {
        quint64 eight;
        std::memcpy(&eight, p, sizeof eight);
        if (marked(eight))
            return true;
    }
    if (p == end)
        return false;
    // The last bytes, the others zero and not looked at.
    const auto rest = size_t(end - p);
    quint64 eight = 0;
    std::memcpy(&eight, p, rest);
    return (marked(eight) & ((quint64(1) << (8 * rest)) - 1)) != 0;
}

template <unsigned char Where> void appendEscaped(XmlTextOut& out, std::string_view value)
{
    const char* run = value.data();
    const char* const end = run + value.size();
    for (const char* p = run; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (!(escapes[c] & Where)) [[likely]]
            continue;
        out.append(run, size_t(p - run));
        run = p + 1;
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        default: {
            const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
            out.append(reference, sizeof reference);
        }
        }
    }
    out.append(run, size_t(end - run));
}

} // namespace

void XmlTextElement::appendEscapedAttribute(XmlTextOut& out, std::string_view value) { appendEscaped<InAttribute>(out, value); }

void XmlTextElement::appendEscapedText(XmlTextOut& out, std::string_view value) { appendEscaped<InText>(out, value); }

XmlTextElement::XmlTextElement(XmlTextOut& out, const char* name)
    : m_out(out), m_name(name), m_nameSize(std::strlen(name))
{
    m_out += '<';
    m_out.append(name, m_nameSize);
}

void XmlTextElement::plainAttribute(const char* name, std::string_view value)
{
    Q_ASSERT(!attributeNeedsEscapes(value));
    if (m_hasContent) [[unlikely]] {
        attribute(name, value);
        return;
    }
    // ` name="value"` in one piece.
    const size_t nameSize = std::strlen(name);
    char* p = m_out.extend(nameSize + value.size() + 4);
    *p++ = ' ';
    std::memcpy(p, name, nameSize);
    p += nameSize;
    *p++ = '=';
    *p++ = '"';
    std::memcpy(p, value.data(), value.size());
    p += value.size();
    *p = '"';
}

void XmlTextElement::attribute(const char* name, std::string_view value)
{
    if (!m_hasContent) [[likely]] {
        // Nearly every value is written as it is.
        if (!attributeNeedsEscapes(value)) [[likely]] {
            plainAttribute(name, value);
            return;
        }
        m_out += ' ';
        m_out.append(name);
        m_out.append("=\"");
        appendEscapedAttribute(m_out, value);
        m_out += '"';
        return;
    }
    // The content has begun: the attribute still goes into the start tag, after the others.
    XmlTextOut attribute;
    attribute += ' ';
    attribute.append(name);
    attribute.append("=\"");
    appendEscapedAttribute(attribute, value);
    attribute += '"';
    m_out.insert(m_attributesEnd, attribute.view());
    m_attributesEnd += attribute.size();
}

void XmlTextElement::beginContent()
{
    if (m_hasContent)
        return;
    m_attributesEnd = m_out.size();
    m_out += '>';
    m_hasContent = true;
}

XmlTextElement::XmlTextElement(XmlTextOut& out, const char* name, Scratch& scratch)
    : m_out(out), m_name(name), m_nameSize(std::strlen(name)), m_scratch(&scratch)
{
    m_out += '<';
    m_out.append(name, m_nameSize);
}

XmlTextElement::XmlTextElement(XmlTextElement& parent, const char* name)
    : m_out(parent.m_out), m_name(name), m_nameSize(std::strlen(name)), m_scratch(parent.m_scratch)
{
    m_out += '<';
    m_out.append(name, m_nameSize);
}

XmlTextElement::XmlTextElement(XmlTextElement&& other) noexcept
    : m_out(other.m_out),
      m_name(other.m_name),
      m_nameSize(other.m_nameSize),
      m_ownScratch(std::move(other.m_ownScratch)),
      m_scratch(other.m_scratch == &other.m_ownScratch ? &m_ownScratch : other.m_scratch),
      m_attributesEnd(other.m_attributesEnd),
      m_hasContent(other.m_hasContent),
      m_closed(other.m_closed)
{
    other.m_closed = true;
}

XmlTextElement XmlTextElement::child(const char* name)
{
    beginContent();
    return XmlTextElement(*this, name);
}

pugi::xml_node XmlTextElement::scratchNode()
{
    Scratch& scratch = *m_scratch;
    if (!scratch)
        scratch = std::make_unique<pugi::xml_document>();
    // One node serves every use, renamed when it must be: nearly all uses write nothing.
    pugi::xml_node node = scratch->first_child();
    if (!node)
        node = scratch->append_child(m_name);
    else if (std::strcmp(node.name(), m_name) != 0)
        node.set_name(m_name);
    node.remove_attributes(); // what a write that threw left
    node.remove_children();
    return node;
}

void XmlTextElement::text(std::string_view value)
{
    beginContent();
    appendEscapedText(m_out, value);
}

void XmlTextElement::takeFrom(pugi::xml_node element)
{
    for (const pugi::xml_attribute attribute : element.attributes())
        this->attribute(attribute.name(), attribute.value());
    for (const pugi::xml_node child : element.children()) {
        beginContent();
        XmlValues::AppendXmlText(child, m_out);
    }
}

void XmlTextElement::close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (!m_hasContent) {
        m_out.append("/>", 2);
        return;
    }
    m_out.append("</", 2);
    m_out.append(m_name, m_nameSize);
    m_out += '>';
}

} // namespace Model::Serialization
