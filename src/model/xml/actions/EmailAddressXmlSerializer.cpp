#include "model/xml/actions/EmailAddressXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node EmailAddressXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = parent.append_child("phone_number");
    if (!X::IsBlank(model().Address))
        X::SetAttribute(element, "email", *model().Address);
    return element;
}

void EmailAddressXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (const auto address = X::ReadAttributeValue(element, "email"))
        model().Address = address;
}

} // namespace Model::Serialization
