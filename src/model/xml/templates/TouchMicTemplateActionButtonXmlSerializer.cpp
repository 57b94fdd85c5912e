#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"

#include "model/records/RealText.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node TouchMicTemplateActionButtonXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& button = model();
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    if (!X::IsBlank(button.Caption))
        X::SetAttribute(element, "caption", *button.Caption);
    if (button.BackgroundColor)
        X::SetAttribute(element, "background_color", *button.BackgroundColor);
    if (button.TextColor)
        X::SetAttribute(element, "text_color", *button.TextColor);
    X::SetAttribute(element, "confirm", X::BoolText(button.Confirm));
    X::SetAttribute(element, "action_id", QString::number(button.ActionID));
    if (button.ActionType)
        X::SetAttribute(element, "action_type", *button.ActionType);
    X::SetAttribute(element, "button_index", QString::number(button.Index));
    X::SetAttribute(element, "font_size", RealText::toString(button.FontSize));
    X::SetAttribute(element, "result_id", QString::number(button.ResultId));
    return element;
}

void TouchMicTemplateActionButtonXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    auto& button = model();
    if (const auto caption = X::ReadAttributeValue(element, "caption"))
        button.Caption = caption;
    if (const auto color = X::ReadAttributeValue(element, "background_color"))
        button.BackgroundColor = color;
    if (const auto color = X::ReadAttributeValue(element, "text_color"))
        button.TextColor = color;
    if (const auto confirm = X::ReadBool(element, "confirm"))
        button.Confirm = *confirm;
    if (const auto id = X::ReadInt(element, "action_id"))
        button.ActionID = *id;
    if (const auto index = X::ReadInt(element, "button_index"))
        button.Index = *index;
    if (const auto size = X::ReadDouble(element, "font_size"))
        button.FontSize = *size;
    if (const auto id = X::ReadInt(element, "result_id"))
        button.ResultId = *id;
    button.ActionType = X::ReadAttributeValue(element, "action_type");
}

} // namespace Model::Serialization::MicTemplates
