#include "model/xml/schedules/ToneTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::ToneSchedules {

namespace {

using ::Model::ToneSchedules::ToneTemplate;

void writeTones(pugi::xml_node element, const ToneTemplate& toneTemplate, bool)
{
    if (toneTemplate.Tones)
        for (const auto& tone : *toneTemplate.Tones)
            ToneXmlSerializer::AppendXml(element, tone);
}

// The tones read replace the template's, none included.
void readTones(XmlRowReader& reader, ToneTemplate& toneTemplate)
{
    QList<::Model::ToneSchedules::Tone> tones;
    reader.each("tone", [&tones](pugi::xml_node child) { ToneXmlSerializer::LoadXml(tones.emplace_back(), child); });
    toneTemplate.Tones = std::move(tones);
}

const auto& toneTemplateRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ToneTemplate>::Of(
        "tone_template",
        attribute("id", &ToneTemplate::ID),
        attribute("name", &ToneTemplate::Name, {.write = XmlWrite::Always}),
        attribute("color", &ToneTemplate::TagColor, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        hook("tone", writeTones, readTones));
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
