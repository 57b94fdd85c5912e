#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <limits>

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateActionIcon;

// A refresh interval the stations take: an unsigned number of at most 16 bits.
struct Milliseconds : XmlForms::Int {
    static void write(pugi::xml_node node, const char* name, qint32 value)
    {
        XmlValues::RequireRange(node, name, value, 0, std::numeric_limits<quint16>::max()); // what the reader takes
        XmlForms::Int::write(node, name, value);
    }
    static std::optional<qint32> read(const char* text)
    {
        const auto number = XmlValues::ParseUintUtf8(text);
        return number && *number <= std::numeric_limits<quint16>::max() ? std::optional<qint32>(qint32(*number)) : std::nullopt;
    }
};

const auto& iconRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TouchMicTemplateActionIcon>::Of(
        "icon",
        attribute("type", &TouchMicTemplateActionIcon::IconType, {.read = XmlRead::WhenRead}),
        attribute("caption", &TouchMicTemplateActionIcon::Caption, {.read = XmlRead::WhenRead}),
        attribute<Milliseconds>("refresh_ms", &TouchMicTemplateActionIcon::RefreshMs, {.read = XmlRead::WhenRead}),
        attribute("target_url", &TouchMicTemplateActionIcon::TargetUrl, {.read = XmlRead::WhenRead}),
        attribute("width", &TouchMicTemplateActionIcon::Width, {.read = XmlRead::WhenRead}),
        attribute("height", &TouchMicTemplateActionIcon::Height, {.read = XmlRead::WhenRead}),
        attribute("action_id", &TouchMicTemplateActionIcon::ActionID, {.read = XmlRead::WhenRead}),
        attribute("icon_url", &TouchMicTemplateActionIcon::IconUrl),
        attribute("text_color", &TouchMicTemplateActionIcon::IconTextColor),
        attribute("zone_id", &TouchMicTemplateActionIcon::ZoneId));
    return table;
}

} // namespace

} // namespace Model::Serialization::MicTemplates

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::MicTemplates::TouchMicTemplateActionIcon> {
    static const auto& table() { return MicTemplates::iconRows(); }
};
template class XmlElementSerializer<::Model::MicTemplates::TouchMicTemplateActionIcon>;

} // namespace Model::Serialization
