#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateDataEntry;

// A flag that is there but no boolean reads as false.
struct FlagOrFalse : XmlForms::SchemaBool {
    static std::optional<bool> read(const char* text) { return XmlForms::SchemaBool::read(text).value_or(false); }
};

// What the dataentry adds to the object's element.
const auto& ownRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TouchMicTemplateDataEntry>::Of(
        "object",
        attribute<FlagOrFalse>("is_numeric", &TouchMicTemplateDataEntry::IsNumeric, {.read = XmlRead::WhenRead}),
        attribute("prompt", &TouchMicTemplateDataEntry::Prompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateDataEntryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    ownRows().Write(element, model());
    return element;
}

void TouchMicTemplateDataEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    ownRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
