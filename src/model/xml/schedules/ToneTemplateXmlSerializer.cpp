#include "model/xml/schedules/ToneTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization::ToneSchedules {

namespace {

using ::Model::ToneSchedules::ToneTemplate;

const auto& toneTemplateRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ToneTemplate>::Of(
        "tone_template",
        attribute("id", &ToneTemplate::ID),
        attribute("name", &ToneTemplate::Name, {.write = XmlWrite::Always}),
        attribute("color", &ToneTemplate::TagColor, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        // The tones read replace the template's, none included.
        items<ToneXmlSerializer>("tone", &ToneTemplate::Tones));
    return table;
}

} // namespace

} // namespace Model::Serialization::ToneSchedules

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::ToneSchedules::ToneTemplate> {
    static const auto& table() { return ToneSchedules::toneTemplateRows(); }
    // An element of another name is refused.
    static pugi::xml_node readable(pugi::xml_node element)
    {
        ToneSchedules::ToneScheduleXml::CheckName(element, "tone_template");
        return element;
    }
};
template class XmlElementSerializer<::Model::ToneSchedules::ToneTemplate>;

} // namespace Model::Serialization
