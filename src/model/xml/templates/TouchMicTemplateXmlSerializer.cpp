#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplatePageXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateStationForm.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <limits>

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

namespace {

void setIfPresent(pugi::xml_node element, const char* name, const std::optional<QString>& text)
{
    if (text)
        X::SetAttribute(element, name, *text);
}

void setIfNotBlank(pugi::xml_node element, const char* name, const std::optional<QString>& text)
{
    if (!X::IsBlank(text))
        X::SetAttribute(element, name, *text);
}

void setFlag(pugi::xml_node element, const char* name, const std::optional<bool>& flag)
{
    if (flag)
        X::SetAttribute(element, name, X::SchemaBool(*flag));
}

} // namespace

pugi::xml_node TouchMicTemplateXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& touchTemplate = model();
    pugi::xml_node element = parent.append_child("mic_template_M61");
    X::RequireRange(element, "id", touchTemplate.ID, 0, 65535); // the reader takes 16 bits
    X::SetAttribute(element, "id", QString::number(touchTemplate.ID));
    setIfNotBlank(element, "name", touchTemplate.Name);
    X::SetAttribute(element, "width", QString::number(touchTemplate.Width));
    X::SetAttribute(element, "height", QString::number(touchTemplate.Height));
    setFlag(element, "horizontal", touchTemplate.IsHorizontal);
    setIfPresent(element, "background_color", touchTemplate.BackgroundColor);
    setIfPresent(element, "header_text_color", touchTemplate.HeaderTextColor);
    setIfPresent(element, "header_background_color", touchTemplate.HeaderBackgroundColor);
    setIfPresent(element, "language", touchTemplate.LanguageCode);
    setFlag(element, "overridable", touchTemplate.Overridable);
    setIfNotBlank(element, "background_image_filename", touchTemplate.BackgroundImageFilename);
    setIfNotBlank(element, "vertical_background_image_filename", touchTemplate.VerticalBackgroundImageFilename);
    setIfPresent(element, "background_image_hash", touchTemplate.BackgroundImageHash);
    setIfPresent(element, "vertical_background_image_hash", touchTemplate.VerticalBackgroundImageHash);
    if (touchTemplate.Pages) {
        pugi::xml_node pages = element.append_child("pages");
        for (const auto& page : *touchTemplate.Pages)
            TouchMicTemplatePageXmlSerializer(page).AppendXml(pages);
    }
    if (touchTemplate.AlternateMicTemplates)
        for (auto it = touchTemplate.AlternateMicTemplates->cbegin(); it != touchTemplate.AlternateMicTemplates->cend(); ++it) {
            pugi::xml_node alternate = element.append_child("AlternateTemplate");
            X::SetAttribute(alternate, "id", QString::number(it.key()));
            X::SetAttribute(alternate, "name", it.value());
        }
    return element;
}

void TouchMicTemplateXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& touchTemplate = model();
    if (const auto id = X::ReadUint(element, "id"); id && *id <= std::numeric_limits<quint16>::max())
        touchTemplate.ID = qint32(*id);
    const auto takeText = [&](const char* name, std::optional<QString>& field) {
        if (auto text = X::ReadAttributeValue(element, name))
            field = std::move(text);
    };
    takeText("name", touchTemplate.Name);
    takeText("background_color", touchTemplate.BackgroundColor);
    takeText("header_text_color", touchTemplate.HeaderTextColor);
    takeText("header_background_color", touchTemplate.HeaderBackgroundColor);
    takeText("language", touchTemplate.LanguageCode);
    if (const auto width = X::ReadInt(element, "width"))
        touchTemplate.Width = *width;
    if (const auto height = X::ReadInt(element, "height"))
        touchTemplate.Height = *height;
    if (const auto horizontal = X::ReadBool(element, "horizontal"))
        touchTemplate.IsHorizontal = horizontal;
    if (const auto overridable = X::ReadBool(element, "overridable"))
        touchTemplate.Overridable = overridable;
    touchTemplate.BackgroundImageFilename = X::ReadAttributeValue(element, "background_image_filename");
    touchTemplate.VerticalBackgroundImageFilename = X::ReadAttributeValue(element, "vertical_background_image_filename");
    touchTemplate.BackgroundImageHash = X::ReadAttributeValue(element, "background_image_hash");
    touchTemplate.VerticalBackgroundImageHash = X::ReadAttributeValue(element, "vertical_background_image_hash");
    if (const pugi::xml_node pages = element.child("pages")) {
        QList<::Model::MicTemplates::TouchMicTemplatePage> list;
        for (const pugi::xml_node page : pages.children("template_page"))
            TouchMicTemplatePageXmlSerializer(list.emplace_back()).LoadXml(page);
        touchTemplate.Pages = std::move(list);
    }
    if (element.child("AlternateTemplate")) {
        ::Model::OrderedMap<qint32, QString> alternates;
        for (const pugi::xml_node alternate : element.children("AlternateTemplate")) {
            const qint32 id = X::ReadInt(alternate, "id").value_or(0);
            if (!alternates.add(id, X::ReadAttributeValue(alternate, "name").value_or(QString())))
                throw XmlReadError(
                    QStringLiteral("`AlternateTemplate` of `mic_template_M61`: the template ID %1 is listed twice").arg(id));
        }
        touchTemplate.AlternateMicTemplates = std::move(alternates);
    }
}

pugi::xml_document TouchMicTemplateXmlSerializer::SerializeForMic()
{
    return TouchMicTemplateStationForm::Build(model());
}

} // namespace Model::Serialization::MicTemplates
