#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node MicM33TextTableEntryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& entry = model();
    pugi::xml_node element = parent.append_child("text_entry");
    X::SetAttribute(element, "id", QString::number(entry.ID));
    if (entry.Text)
        X::SetAttribute(element, "text", *entry.Text);
    return element;
}

void MicM33TextTableEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& entry = model();
    if (const auto id = X::ReadInt(element, "id"))
        entry.ID = *id;
    if (const auto text = X::ReadAttributeValue(element, "text"))
        entry.Text = text;
}

} // namespace Model::Serialization::MicTemplates
