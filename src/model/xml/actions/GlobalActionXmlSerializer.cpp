#include "model/xml/actions/GlobalActionXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <cstring>

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node GlobalActionXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& action = model();
    pugi::xml_node element = parent.append_child("global_action");
    X::SetAttribute(element, "ID", QString::number(action.ID));
    X::SetAttribute(element, "ActionID", QString::number(action.ActionID));
    if (action.Description)
        X::SetAttribute(element, "Description", *action.Description);
    return element;
}

void GlobalActionXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "global_action") != 0)
        throw ArgumentError(QStringLiteral("Improper node name"), QStringLiteral("el"));
    auto& action = model();
    action.ID = X::ReadInt(element, "ID").value_or(0);
    action.ActionID = X::ReadInt(element, "ActionID").value_or(0);
    action.Description = X::ReadAttributeValue(element, "Description");
}

} // namespace Model::Serialization
