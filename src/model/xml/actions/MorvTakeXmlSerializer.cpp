#include "model/xml/actions/MorvTakeXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

// A duration in seconds, exact to the tick, so that it reads back to the same span.
struct Seconds {
    using Value = TimeSpan;
    static void write(pugi::xml_node node, const char* name, const TimeSpan& value)
    {
        XmlValues::SetAttribute(node, name, value.toSecondsText());
    }
    static std::optional<TimeSpan> read(const char* text) { return TimeSpan::parseSeconds(QString::fromUtf8(text)); }
    static QString refusal(const QString& text) { return text; }
};

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::MorvTake,
    "take",
    attribute("ID", &Record::ID, {.read = WhenRead}),
    attribute("desc", &Record::Description, {.write = WhenNotBlank, .read = WhenRead}),
    attribute<Seconds>("duration", &Record::Duration, {.read = WhenRead}),
    attribute("filename", &Record::FileName, {.write = WhenNotBlank, .read = WhenRead}),
    attribute("visual_text", &Record::VisualText, {.write = WhenNotBlank, .read = WhenRead}));
