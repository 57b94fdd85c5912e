#include "model/xml/schedules/DayTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneChangeXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::ToneSchedules {

namespace {

using ::Model::ToneSchedules::DayTemplate;

const auto& dayTemplateRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<DayTemplate>::Of(
        "day_template",
        attribute("template_id", &DayTemplate::TemplateID, {.read = XmlRead::WhenRead}),
        items<ToneChangeXmlSerializer>("tone_change", &DayTemplate::ToneChanges));
    return table;
}

} // namespace

pugi::xml_node DayTemplateXmlSerializer::AppendXml(pugi::xml_node parent, const DayTemplate& dayTemplate)
{
    return dayTemplateRows().Append(parent, dayTemplate);
}

pugi::xml_document DayTemplateXmlSerializer::BuildXml(const DayTemplate& dayTemplate)
{
    pugi::xml_document document;
    AppendXml(document, dayTemplate);
    return document;
}

void DayTemplateXmlSerializer::LoadXml(DayTemplate& dayTemplate, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "day_template");
    dayTemplateRows().Read(element, dayTemplate);
}

} // namespace Model::Serialization::ToneSchedules
