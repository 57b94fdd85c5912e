#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"

#include "model/records/RealText.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateActionButton;

// What the actionbutton adds to the object's element.
const auto& ownRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TouchMicTemplateActionButton>::Of(
        "object",
        attribute("caption", &TouchMicTemplateActionButton::Caption, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("background_color", &TouchMicTemplateActionButton::BackgroundColor, {.read = XmlRead::WhenRead}),
        attribute("text_color", &TouchMicTemplateActionButton::TextColor, {.read = XmlRead::WhenRead}),
        attribute("confirm", &TouchMicTemplateActionButton::Confirm, {.read = XmlRead::WhenRead}),
        attribute("action_id", &TouchMicTemplateActionButton::ActionID, {.read = XmlRead::WhenRead}),
        attribute("action_type", &TouchMicTemplateActionButton::ActionType),
        attribute("button_index", &TouchMicTemplateActionButton::Index, {.read = XmlRead::WhenRead}),
        attribute("font_size", &TouchMicTemplateActionButton::FontSize, {.read = XmlRead::WhenRead}),
        attribute("result_id", &TouchMicTemplateActionButton::ResultId, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateActionButtonXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    ownRows().Write(element, model());
    return element;
}

void TouchMicTemplateActionButtonXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    ownRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
