#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateStationForm.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRowTable.h"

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

const auto& templateRows()
{
    using namespace XmlRows;
    using T = TouchMicTemplate;
    static const auto table = XmlRowTable<T>::Of(
        "mic_template_M61",
        attribute<TemplateId>("id", &T::ID, {.read = WhenRead}),
        attribute("name", &T::Name, {.write = WhenNotBlank, .read = WhenRead}),
        attribute("width", &T::Width, {.read = WhenRead}),
        attribute("height", &T::Height, {.read = WhenRead}),
        attribute<XmlForms::SchemaBool>("horizontal", &T::IsHorizontal, {.read = WhenRead}),
        attribute("background_color", &T::BackgroundColor, {.read = WhenRead}),
        attribute("header_text_color", &T::HeaderTextColor, {.read = WhenRead}),
        attribute("header_background_color", &T::HeaderBackgroundColor, {.read = WhenRead}),
        attribute("language", &T::LanguageCode, {.read = WhenRead}),
        attribute<XmlForms::SchemaBool>("overridable", &T::Overridable, {.read = WhenRead}),
        attribute("background_image_filename", &T::BackgroundImageFilename, {.write = WhenNotBlank}),
        attribute("vertical_background_image_filename", &T::VerticalBackgroundImageFilename, {.write = WhenNotBlank}),
        attribute("background_image_hash", &T::BackgroundImageHash),
        attribute("vertical_background_image_hash", &T::VerticalBackgroundImageHash),
        wrappedList<TouchMicTemplatePageXmlSerializer>("pages", "template_page", &T::Pages),
        hook("AlternateTemplate", writeAlternates, readAlternates));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return templateRows().Append(parent, model());
}

void TouchMicTemplateXmlSerializer::LoadXml(pugi::xml_node element) { templateRows().Read(element, model()); }

pugi::xml_document TouchMicTemplateXmlSerializer::SerializeForMic()
{
    return TouchMicTemplateStationForm::Build(model());
}

} // namespace Model::Serialization::MicTemplates
