#pragma once
// An element printed straight to text as it is written, byte for byte what building it as a
// pugixml node and printing that without indentation gives (XmlValues::ToXmlText): the same
// escapes in attributes and texts, "<a/>" for an element without content, attributes in the order
// they are set. Writing a large document this way skips the node per element, the copy of every
// name and value into it and the walk that prints it.
//
//   XmlTextOut text;
//   {
//       XmlTextElement zone(text, "Zone");
//       zone.attribute("ID", "4");
//       zone.child("trigger").attribute("deviceId", "*"); // a child is printed whole when it goes
//   }                                                     // the element is closed when it goes
//
// It has the shape of a pugixml node where the attribute setters use one
// (append_attribute(name).set_value(text, size), append_child(name)), so that those serve both.
// A child must be gone before its parent is written to again. An attribute set after the content
// has begun still goes into the start tag, as the node's would.
#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <pugixml.hpp>

namespace Model::Serialization {

// The text elements are printed into: bytes that grow geometrically, each piece copied in once,
// and handed over as a byte array without another copy of the whole (a large document's text is
// tens of megabytes). The bytes beyond size() are room, not text.
class XmlTextOut {
public:
    XmlTextOut() = default;
    XmlTextOut(const XmlTextOut&) = delete;
    XmlTextOut& operator=(const XmlTextOut&) = delete;
    XmlTextOut(XmlTextOut&& other) noexcept
        : m_bytes(std::move(other.m_bytes)), m_data(other.m_data), m_size(other.m_size), m_capacity(other.m_capacity)
    {
        other.m_data = nullptr;
        other.m_size = other.m_capacity = 0;
    }
    XmlTextOut& operator=(XmlTextOut&& other) noexcept
    {
        std::swap(m_bytes, other.m_bytes);
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }

    size_t size() const { return m_size; }
    const char* data() const { return m_data; }
    std::string_view view() const { return {m_data, m_size}; }
    void reserve(size_t capacity)
    {
        if (capacity > m_capacity)
            grow(capacity);
    }
    // Room for `count` more bytes at the end, which now count as text: the caller fills them.
    char* extend(size_t count)
    {
        if (count > m_capacity - m_size) [[unlikely]]
            grow(std::max({m_size + count, m_capacity * 2, size_t(256)}));
        char* const at = m_data + m_size;
        m_size += count;
        return at;
    }
    void append(const char* bytes, size_t count)
    {
        if (count)
            std::memcpy(extend(count), bytes, count);
    }
    void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
    void append(const char* text) { append(text, std::strlen(text)); }
    XmlTextOut& operator+=(char c)
    {
        *extend(1) = c;
        return *this;
    }
    // `bytes` put in at `at`, the text after it moved on.
    void insert(size_t at, std::string_view bytes)
    {
        extend(bytes.size());
        std::memmove(m_data + at + bytes.size(), m_data + at, m_size - bytes.size() - at);
        std::memcpy(m_data + at, bytes.data(), bytes.size());
    }
    // The text; this is empty afterwards. Room beyond half the text is given back (a copy).
    QByteArray take()
    {
        QByteArray text = std::move(m_bytes);
        text.resize(qsizetype(m_size)); // smaller: the bytes stay where they are
        if (m_capacity - m_size > m_size / 2)
            text.squeeze();
        m_bytes = QByteArray();
        m_data = nullptr;
        m_size = m_capacity = 0;
        return text;
    }

private:
    void grow(size_t capacity)
    {
        m_bytes.resize(qsizetype(capacity)); // the text copied once; the new bytes left as they are
        m_data = m_bytes.data();
        m_capacity = capacity;
    }

    QByteArray m_bytes; // its size is the capacity
    char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

class XmlTextElement {
public:
    // The document that holds the node of writeAsNode while it is written.
    using Scratch = std::unique_ptr<pugi::xml_document>;

    XmlTextElement(XmlTextOut& out, const char* name);
    // Elements printed one after another share one scratch document this way.
    XmlTextElement(XmlTextOut& out, const char* name, Scratch& scratch);
    ~XmlTextElement() { close(); }
    XmlTextElement(const XmlTextElement&) = delete;
    XmlTextElement& operator=(const XmlTextElement&) = delete;
    // The element goes on in the new object (which closes it); none may have children then.
    XmlTextElement(XmlTextElement&& other) noexcept;
    XmlTextElement& operator=(XmlTextElement&&) = delete;

    const char* name() const { return m_name; }
    XmlTextOut& out() { return m_out; }

    // `value` is UTF-8 text, escaped here as the printer escapes attribute values.
    void attribute(const char* name, std::string_view value);
    // The same for a value that holds nothing to escape (a number), not looked through.
    void plainAttribute(const char* name, std::string_view value);
    // A child element, printed from here on; the start tag of this one is complete.
    XmlTextElement child(const char* name);
    // Text content, escaped as the printer escapes it (a carriage return as "&#13;").
    void text(std::string_view value);
    // Content printed elsewhere (elements printed on their own), taken as it is.
    void appendPrinted(std::string_view printed)
    {
        beginContent();
        m_out.append(printed);
    }
    // The attributes of `element` added to this one, and its children printed as the content:
    // for the parts still built as nodes.
    void takeFrom(pugi::xml_node element);
    // `write(node)` writes to a node named like this element, which is then taken over
    // (takeFrom): for what has no text form of its own. The errors name the same places.
    template <class Write> void writeAsNode(Write write)
    {
        pugi::xml_node node = scratchNode();
        write(node);
        if (node.first_attribute() || node.first_child()) {
            takeFrom(node);
            node.remove_attributes();
            node.remove_children();
        }
    }
    // Writes the end tag (or closes the start tag as "/>"); nothing may be written after it.
    void close();

    // The node's shape, for the setters that serve both.
    struct Attribute {
        XmlTextElement& element;
        const char* name;
        void set_value(const char* value, size_t size) { element.attribute(name, std::string_view(value, size)); }
        void set_value(const char* value) { element.attribute(name, std::string_view(value)); }
    };
    Attribute append_attribute(const char* name) { return {*this, name}; }
    XmlTextElement append_child(const char* name) { return child(name); }

    // The escapes of the printer: of an attribute value (in double quotes) and of text content.
    static void appendEscapedAttribute(XmlTextOut& out, std::string_view value);
    static void appendEscapedText(XmlTextOut& out, std::string_view value);

private:
    XmlTextElement(XmlTextElement& parent, const char* name);
    void beginContent();
    pugi::xml_node scratchNode();

    XmlTextOut& m_out;
    const char* m_name;
    size_t m_nameSize;
    // The document of the nodes written by writeAsNode, one for a whole tree: the outermost
    // element holds it, made when first needed.
    Scratch m_ownScratch;
    Scratch* m_scratch = &m_ownScratch;
    size_t m_attributesEnd = 0; // where the start tag's ">" stands, once the content has begun
    bool m_hasContent = false;
    bool m_closed = false;
};

} // namespace Model::Serialization
