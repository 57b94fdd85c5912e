#include "model/xml/templates/MicM33ScrollItemXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node MicM33ScrollItemXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& item = model();
    pugi::xml_node element = parent.append_child("scroll_item");
    if (item.Text)
        X::SetAttribute(element, "text", *item.Text);
    if (item.ItemActionID)
        X::SetAttribute(element, "item_action", QString::number(*item.ItemActionID));
    if (item.EntryCode)
        X::SetAttribute(element, "entry_code", QString::number(*item.EntryCode));
    return element;
}

void MicM33ScrollItemXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& item = model();
    if (const auto text = X::ReadAttributeValue(element, "text"))
        item.Text = text;
    if (const auto action = X::ReadInt(element, "item_action"))
        item.ItemActionID = action;
    if (const auto code = X::ReadInt(element, "entry_code"))
        item.EntryCode = code;
}

} // namespace Model::Serialization::MicTemplates
