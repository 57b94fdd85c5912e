#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node TouchMicTemplateDataEntryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& entry = model();
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    X::SetAttribute(element, "is_numeric", X::SchemaBool(entry.IsNumeric));
    if (!X::IsBlank(entry.Prompt))
        X::SetAttribute(element, "prompt", *entry.Prompt);
    return element;
}

void TouchMicTemplateDataEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    auto& entry = model();
    if (const auto numeric = X::ReadAttributeValue(element, "is_numeric"))
        entry.IsNumeric = X::ParseBool(*numeric).value_or(false);
    if (const auto prompt = X::ReadAttributeValue(element, "prompt"))
        entry.Prompt = prompt;
}

} // namespace Model::Serialization::MicTemplates
