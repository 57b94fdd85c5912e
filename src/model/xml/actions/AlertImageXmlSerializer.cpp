#include "model/xml/actions/AlertImageXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node AlertImageXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& image = model();
    pugi::xml_node element = parent.append_child("alertimage");
    if (image.ID)
        X::SetAttribute(element, "ID", QString::number(*image.ID));
    if (!X::IsBlank(image.Description))
        X::SetAttribute(element, "desc", *image.Description);
    if (image.CategoryID)
        X::SetAttribute(element, "categoryid", QString::number(*image.CategoryID));
    if (image.ImageUri)
        X::SetAttribute(element, "path", *image.ImageUri);
    return element;
}

void AlertImageXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& image = model();
    if (const auto id = X::ReadInt(element, "ID"))
        image.ID = id;
    if (const auto description = X::ReadAttributeValue(element, "desc"))
        image.Description = description;
    if (const auto category = X::ReadInt(element, "categoryid"))
        image.CategoryID = category;
    if (const auto path = X::ReadAttributeValue(element, "path"))
        image.ImageUri = path;
}

} // namespace Model::Serialization
