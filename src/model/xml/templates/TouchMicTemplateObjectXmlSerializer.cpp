#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateObject;

const auto& objectRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TouchMicTemplateObject>::Of(
        "object",
        attribute("type", &TouchMicTemplateObject::ObjectTypeName, {.write = XmlWrite::Always, .read = XmlRead::Never}),
        attribute("id", &TouchMicTemplateObject::ID, {.read = XmlRead::WhenRead}),
        attribute("width", &TouchMicTemplateObject::Width, {.read = XmlRead::WhenRead}),
        attribute("height", &TouchMicTemplateObject::Height, {.read = XmlRead::WhenRead}),
        attribute("left", &TouchMicTemplateObject::Left, {.read = XmlRead::WhenRead}),
        attribute("top", &TouchMicTemplateObject::Top, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateObjectXmlSerializer::AppendXml(pugi::xml_node parent) const { return objectRows().Append(parent, model()); }

void TouchMicTemplateObjectXmlSerializer::LoadXml(pugi::xml_node element)
{
    objectRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
