#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateStationForm.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplate;

// The reader takes 16-bit IDs: a greater one is refused when it is written, and not read.
struct TemplateId : XmlForms::StrictlyRanged<qint32, 0, 65535> {
    static std::optional<qint32> read(const char* text) { return XmlForms::UintUpTo<qint32, 65535>::read(text); }
};

void writeAlternates(pugi::xml_node element, const TouchMicTemplate& touchTemplate, bool)
{
    if (!touchTemplate.AlternateMicTemplates)
        return;
    const auto& alternates = *touchTemplate.AlternateMicTemplates;
    for (auto it = alternates.cbegin(); it != alternates.cend(); ++it) {
        pugi::xml_node alternate = element.append_child("AlternateTemplate");
        XmlAttributes::SetNumber(alternate, "id", it.key());
        XmlValues::SetAttribute(alternate, "name", it.value());
    }
}

// A template listed twice fails the document: which of the two names holds is not known.
void readAlternates(XmlRowReader& reader, TouchMicTemplate& touchTemplate)
{
    if (!reader.first("AlternateTemplate"))
        return;
    ::Model::OrderedMap<qint32, QString> alternates;
    reader.each("AlternateTemplate", [&alternates](pugi::xml_node alternate) {
        const qint32 id = XmlValues::ReadInt(alternate, "id").value_or(0);
        if (!alternates.add(id, XmlValues::ReadAttributeValue(alternate, "name").value_or(QString())))
            throw XmlReadError(
                QStringLiteral("`AlternateTemplate` of `mic_template_M61`: the template ID %1 is listed twice").arg(id));
    });
    touchTemplate.AlternateMicTemplates = std::move(alternates);
}

} // namespace

pugi::xml_document TouchMicTemplateXmlSerializer::SerializeForMic()
{
    return TouchMicTemplateStationForm::Build(model());
}

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the helpers the rows name
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplate,
    "mic_template_M61",
    attribute<TemplateId>("id", &Record::ID, {.read = WhenRead}),
    attribute("name", &Record::Name, {.write = WhenNotBlank, .read = WhenRead}),
    attribute("width", &Record::Width, {.read = WhenRead}),
    attribute("height", &Record::Height, {.read = WhenRead}),
    attribute<XmlForms::SchemaBool>("horizontal", &Record::IsHorizontal, {.read = WhenRead}),
    attribute("background_color", &Record::BackgroundColor, {.read = WhenRead}),
    attribute("header_text_color", &Record::HeaderTextColor, {.read = WhenRead}),
    attribute("header_background_color", &Record::HeaderBackgroundColor, {.read = WhenRead}),
    attribute("language", &Record::LanguageCode, {.read = WhenRead}),
    attribute<XmlForms::SchemaBool>("overridable", &Record::Overridable, {.read = WhenRead}),
    attribute("background_image_filename", &Record::BackgroundImageFilename, {.write = WhenNotBlank}),
    attribute("vertical_background_image_filename", &Record::VerticalBackgroundImageFilename, {.write = WhenNotBlank}),
    attribute("background_image_hash", &Record::BackgroundImageHash),
    attribute("vertical_background_image_hash", &Record::VerticalBackgroundImageHash),
    wrappedList<TouchMicTemplatePageXmlSerializer>("pages", "template_page", &Record::Pages),
    hook("AlternateTemplate", writeAlternates, readAlternates));
