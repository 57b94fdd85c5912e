#pragma once
// One XML element as a value: what the SOAP operations take and answer as "XElement". Copies
// are deep; an empty XElement holds no element.
//
//   XElement doc = XElement::Parse("<Eq ID=\"1\"/>");   // throws std::invalid_argument
//   doc.Root().attribute("ID");                          // the element itself
#include <QByteArray>
#include <QString>

#include <memory>
#include <pugixml.hpp>

namespace DomainServices {

class XElement {
public:
    XElement() = default;
    /// A copy of `element` (a document stands for its root element).
    explicit XElement(pugi::xml_node element);
    XElement(const XElement& other);
    XElement(XElement&&) noexcept = default;
    XElement& operator=(const XElement& other);
    XElement& operator=(XElement&&) noexcept = default;
    ~XElement();

    /// The element of `text`; throws std::invalid_argument naming the parser's complaint.
    static XElement Parse(QByteArrayView text);

    bool IsEmpty() const { return !m_document || !Root(); }
    /// The element, or the null node when empty.
    pugi::xml_node Root() const;
    /// The element as text without a declaration, unindented.
    QByteArray ToText() const;

    friend bool operator==(const XElement& a, const XElement& b) { return a.ToText() == b.ToText(); }

private:
    std::unique_ptr<pugi::xml_document> m_document;
};

} // namespace DomainServices
