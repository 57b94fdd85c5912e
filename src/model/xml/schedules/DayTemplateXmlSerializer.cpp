#include "model/xml/schedules/DayTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneChangeXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace Model::Serialization::ToneSchedules

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::ToneSchedules::DayTemplate> {
    static const auto& table() { return ToneSchedules::dayTemplateRows(); }
    // An element of another name is refused.
    static pugi::xml_node readable(pugi::xml_node element)
    {
        ToneSchedules::ToneScheduleXml::CheckName(element, "day_template");
        return element;
    }
};
template class XmlElementSerializer<::Model::ToneSchedules::DayTemplate>;

} // namespace Model::Serialization
