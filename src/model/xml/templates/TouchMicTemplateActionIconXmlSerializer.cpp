#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <limits>

namespace Model::Serialization::MicTemplates {

namespace {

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

} // namespace

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the helpers the rows name
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateActionIcon,
    "icon",
    attribute("type", &Record::IconType, {.read = XmlRead::WhenRead}),
    attribute("caption", &Record::Caption, {.read = XmlRead::WhenRead}),
    attribute<Milliseconds>("refresh_ms", &Record::RefreshMs, {.read = XmlRead::WhenRead}),
    attribute("target_url", &Record::TargetUrl, {.read = XmlRead::WhenRead}),
    attribute("width", &Record::Width, {.read = XmlRead::WhenRead}),
    attribute("height", &Record::Height, {.read = XmlRead::WhenRead}),
    attribute("action_id", &Record::ActionID, {.read = XmlRead::WhenRead}),
    attribute("icon_url", &Record::IconUrl),
    attribute("text_color", &Record::IconTextColor),
    attribute("zone_id", &Record::ZoneId));
