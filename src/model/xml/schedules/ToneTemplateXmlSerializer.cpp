#include "model/xml/schedules/ToneTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlRowTable.h"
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

pugi::xml_node ToneTemplateXmlSerializer::AppendXml(pugi::xml_node parent, const ToneTemplate& toneTemplate)
{
    return toneTemplateRows().Append(parent, toneTemplate);
}

pugi::xml_document ToneTemplateXmlSerializer::BuildXml(const ToneTemplate& toneTemplate)
{
    pugi::xml_document document;
    AppendXml(document, toneTemplate);
    return document;
}

void ToneTemplateXmlSerializer::LoadXml(ToneTemplate& toneTemplate, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "tone_template");
    toneTemplateRows().Read(element, toneTemplate);
}

} // namespace Model::Serialization::ToneSchedules
