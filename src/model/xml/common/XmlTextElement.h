#pragma once
// An element printed straight to text as it is written, byte for byte what building it as a
// pugixml node and printing that without indentation gives (XmlValues::ToXmlText): the same
// escapes in attributes and texts, "<a/>" for an element without content, attributes in the order
// they are set. Writing a large document this way skips the node per element, the copy of every
// name and value into it and the walk that prints it.
//
//   std::string text;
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
#include <memory>
#include <string>
#include <string_view>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlTextElement {
public:
    // The document that holds the node of writeAsNode while it is written.
    using Scratch = std::unique_ptr<pugi::xml_document>;

    XmlTextElement(std::string& out, const char* name);
    // Elements printed one after another share one scratch document this way.
    XmlTextElement(std::string& out, const char* name, Scratch& scratch);
    ~XmlTextElement() { close(); }
    XmlTextElement(const XmlTextElement&) = delete;
    XmlTextElement& operator=(const XmlTextElement&) = delete;
    // The element goes on in the new object (which closes it); none may have children then.
    XmlTextElement(XmlTextElement&& other) noexcept;
    XmlTextElement& operator=(XmlTextElement&&) = delete;

    const char* name() const { return m_name; }
    std::string& out() { return m_out; }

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
    static void appendEscapedAttribute(std::string& out, std::string_view value);
    static void appendEscapedText(std::string& out, std::string_view value);

private:
    XmlTextElement(XmlTextElement& parent, const char* name);
    void beginContent();
    pugi::xml_node scratchNode();

    std::string& m_out;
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
