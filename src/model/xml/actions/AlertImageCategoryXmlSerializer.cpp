#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node AlertImageCategoryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& category = model();
    pugi::xml_node element = parent.append_child("alertimagecategory");
    X::SetAttribute(element, "ID", QString::number(category.ID));
    if (category.Name)
        X::SetAttribute(element, "Name", *category.Name);
    return element;
}

void AlertImageCategoryXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& category = model();
    if (const auto id = X::ReadInt(element, "ID"))
        category.ID = *id;
    category.Name = X::ReadAttributeValue(element, "Name"); // a missing name clears the old one
}

} // namespace Model::Serialization
