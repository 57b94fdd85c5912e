#pragma once
// What an element's registration needs (XmlElementSerializer.h): the serializer's members, which
// walk the registered rows, and the checks a registration's `readable` is made of.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlElementSerializer.h"
#include "model/xml/common/XmlRowTable.h"

#include <cstring>

namespace Model::Serialization {

template <class R, XmlPrinting Printing> pugi::xml_node XmlElementSerializer<R, Printing>::AppendXml(pugi::xml_node parent) const
{
    return AppendXml(parent, this->model());
}

template <class R, XmlPrinting Printing> void XmlElementSerializer<R, Printing>::LoadXml(pugi::xml_node element)
{
    LoadXml(this->model(), element);
}

template <class R, XmlPrinting Printing>
pugi::xml_node XmlElementSerializer<R, Printing>::AppendXml(pugi::xml_node parent, const R& record)
{
    return XmlElementRows<R>::table().Append(parent, record);
}

template <class R, XmlPrinting Printing> pugi::xml_document XmlElementSerializer<R, Printing>::BuildXml(const R& record)
{
    pugi::xml_document document;
    AppendXml(document, record);
    return document;
}

template <class R, XmlPrinting Printing> void XmlElementSerializer<R, Printing>::LoadXml(R& record, pugi::xml_node element)
{
    if constexpr (requires { XmlElementRows<R>::readable(element); }) {
        if (const pugi::xml_node readable = XmlElementRows<R>::readable(element))
            XmlElementRows<R>::table().Read(readable, record);
    } else {
        XmlElementRows<R>::table().Read(element, record);
    }
}

template <class R, XmlPrinting Printing>
void XmlElementSerializer<R, Printing>::AppendXmlText(XmlTextElement& parent) const
    requires(Printing == XmlPrinting::AsText)
{
    XmlElementRows<R>::table().AppendText(parent, this->model());
}

namespace XmlElementChecks {

// The element itself when it has the name; otherwise an argument error for "el" with `refusal`.
inline pugi::xml_node named(pugi::xml_node element, const char* name, const char* refusal)
{
    if (std::strcmp(element.name(), name) != 0)
        throw ArgumentError(QString::fromLatin1(refusal), QStringLiteral("el"));
    return element;
}

// The element inside a "response" wrapper, as the per-device documents may come; the element
// itself when it has no wrapper.
inline pugi::xml_node unwrapped(pugi::xml_node element, const char* name)
{
    if (element && std::strcmp(element.name(), "response") == 0)
        return element.child(name);
    return element;
}

} // namespace XmlElementChecks

} // namespace Model::Serialization
