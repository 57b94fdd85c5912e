/*
 * Gives each XElement a pugixml document of its own, since a node handle is valid only as long as
 * its document lives. Copying and parsing both go through the constructor that takes a node, and
 * emptiness is simply a missing document.
 */
#include "services/soap/XElement.h"

#include "model/xml/common/XmlValues.h"

#include <stdexcept>

namespace DomainServices {

XElement::XElement(pugi::xml_node element)
{
    // Takes the first child that is an element, passing over comments and the like.
    if (element.type() == pugi::node_document)
        element = element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
    // Null nodes, texts and documents without an element end up as an empty XElement.
    if (!element || element.type() != pugi::node_element)
        return;
    m_document = std::make_unique<pugi::xml_document>();
    m_document->append_copy(element);
}

XElement::XElement(const XElement& other) : XElement(other.Root()) {}

XElement& XElement::operator=(const XElement& other)
{
    // The temporary is complete before the move assignment replaces the old document.
    if (this != &other)
        *this = XElement(other.Root());
    return *this;
}

XElement::~XElement() = default;

XElement XElement::Parse(QByteArrayView text)
{
    pugi::xml_document document;
    // A text of blanks alone is a text (the blanks between elements stay out of the tree).
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        throw std::invalid_argument(std::string("not an XML element: ") + parsed.description());
    if (!document.document_element())
        throw std::invalid_argument("not an XML element: the text holds no element");
    // Copies the element before the local document is destroyed.
    return XElement(document.document_element());
}

pugi::xml_node XElement::Root() const
{
    return m_document ? m_document->document_element() : pugi::xml_node();
}

QByteArray XElement::ToText() const
{
    if (IsEmpty())
        return {};
    // operator== compares this text, so a different attribute order makes two elements unequal.
    return QByteArray::fromStdString(Model::Serialization::XmlValues::PrintedKeepingLineEnds(Root(), "", pugi::format_raw | pugi::format_no_declaration));
}

} // namespace DomainServices
