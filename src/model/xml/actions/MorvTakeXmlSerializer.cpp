#include "model/xml/actions/MorvTakeXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::MorvTake;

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

const auto& takeRows()
{
    using namespace XmlRows;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    constexpr XmlWrite WhenNotBlank = XmlWrite::WhenNotBlank;
    static const auto table = XmlRowTable<MorvTake>::Of(
        "take",
        attribute("ID", &MorvTake::ID, {.read = WhenRead}),
        attribute("desc", &MorvTake::Description, {.write = WhenNotBlank, .read = WhenRead}),
        attribute<Seconds>("duration", &MorvTake::Duration, {.read = WhenRead}),
        attribute("filename", &MorvTake::FileName, {.write = WhenNotBlank, .read = WhenRead}),
        attribute("visual_text", &MorvTake::VisualText, {.write = WhenNotBlank, .read = WhenRead}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::MorvTake> {
    static const auto& table() { return takeRows(); }
};
template class XmlElementSerializer<::Model::MorvTake>;

} // namespace Model::Serialization
