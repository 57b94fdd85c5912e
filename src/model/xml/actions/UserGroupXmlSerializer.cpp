#include "model/xml/actions/UserGroupXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node UserGroupXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& group = model();
    pugi::xml_node element = parent.append_child("company");
    X::SetAttribute(element, "id", QString::number(group.ID));
    if (group.Name)
        X::AppendValueElement(element, "name", *group.Name, 1);
    if (group.Abbreviation)
        X::AppendValueElement(element, "abbreviation", *group.Abbreviation, 1);
    return element;
}

void UserGroupXmlSerializer::LoadXml(pugi::xml_node element)
{
    // The controller has nested these a level deeper at times.
    LoadXml(element, X::FirstDescendant(element, "name"), X::FirstDescendant(element, "abbreviation"));
}

void UserGroupXmlSerializer::LoadXml(pugi::xml_node element, pugi::xml_node name, pugi::xml_node abbreviation)
{
    auto& group = model();
    if (const auto id = X::ReadAttributeValue(element, "id")) {
        const auto number = X::ParseInt(*id);
        if (!number)
            throw XmlReadError(QStringLiteral("attribute `id` of `company`: '%1' is not an integer").arg(*id));
        group.ID = *number;
    }
    if (name)
        if (const auto value = X::ReadAttributeValue(name, "value"))
            group.Name = value;
    if (abbreviation)
        if (const auto value = X::ReadAttributeValue(abbreviation, "value"))
            group.Abbreviation = value;
}

} // namespace Model::Serialization
