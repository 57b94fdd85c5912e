#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"

#include "model/records/RealText.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

using namespace Model::Serialization::MicTemplates; // the object's rows
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateActionButton,
    "object",
    inherited<Record, touchMicTemplateObjectRows>(),
    attribute("caption", &Record::Caption, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
    attribute("background_color", &Record::BackgroundColor, {.read = XmlRead::WhenRead}),
    attribute("text_color", &Record::TextColor, {.read = XmlRead::WhenRead}),
    attribute("confirm", &Record::Confirm, {.read = XmlRead::WhenRead}),
    attribute("action_id", &Record::ActionID, {.read = XmlRead::WhenRead}),
    attribute("action_type", &Record::ActionType),
    attribute("button_index", &Record::Index, {.read = XmlRead::WhenRead}),
    attribute("font_size", &Record::FontSize, {.read = XmlRead::WhenRead}),
    attribute("result_id", &Record::ResultId, {.read = XmlRead::WhenRead}));
