#include "model/xml/devices/AudioFeedXmlSerializer.h"

#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/devices/ZoneXmlSerializer.h"

namespace Model::Serialization {

namespace {

using ::Model::AudioFeed;
using ::Model::Level;

// The roles as the number of their flag set.
struct FeedTypes {
    using Value = Types::AudioFeedTypes;
    static void write(auto&& node, const char* name, Value types) { XmlAttributes::SetNumber(node, name, types.toInt()); }
    static std::optional<Value> read(const char* text)
    {
        const auto number = XmlValues::ParseIntUtf8(text);
        return number ? std::optional<Value>(Value::fromInt(*number)) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// Written as a real; like a zone's levels it is kept as its nearest whole value.
struct WholeLevel : XmlForms::SchemaReal {
    static std::optional<double> read(const char* text) { return ZoneXmlSerializer::ParseLevelUtf8(text); }
};

void writeEq(pugi::xml_node element, const AudioFeed& feed, bool)
{
    if (feed.EQ)
        EQXmlSerializer(*feed.EQ).AppendXml(element.append_child("InputEQ"));
}
void writeEqText(XmlTextElement& element, const AudioFeed& feed, bool)
{
    if (feed.EQ) {
        XmlTextElement wrapper = element.child("InputEQ");
        EQXmlSerializer(*feed.EQ).AppendXmlText(wrapper);
    }
}

// "InputEQ" holds exactly one element, the EQ.
void readEq(XmlRowReader& reader, AudioFeed& feed)
{
    const pugi::xml_node wrapper = reader.first("InputEQ");
    if (!wrapper)
        return;
    pugi::xml_node eq;
    int elements = 0;
    for (const pugi::xml_node child : wrapper.children())
        if (child.type() == pugi::node_element && ++elements == 1)
            eq = child;
    if (elements != 1)
        throw XmlReadError(QStringLiteral("`InputEQ` of `ChannelDescription` %1 must hold exactly one element").arg(feed.DeviceIndex));
    EQXmlSerializer eqReader;
    eqReader.LoadXml(eq);
    feed.EQ = std::move(eqReader.model());
}

const auto& feedRows()
{
    using namespace XmlRows;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    static const auto table = XmlRowTable<AudioFeed>::Of(
        "ChannelDescription",
        attribute("ID", &AudioFeed::DeviceIndex, {.read = WhenRead}),
        attribute("Description", &AudioFeed::Description, {.read = WhenRead}),
        attribute<FeedTypes>("FeedType", &AudioFeed::FeedType, {.read = WhenRead}),
        attribute<WholeLevel>("InputLevel", &AudioFeed::InputLevel, &Level::CurrentValue, {.read = WhenRead}),
        attribute("InputLevelBoost", &AudioFeed::InputLevel, &Level::CurrentBoost, {.read = WhenRead}),
        attribute("PhantomPower", &AudioFeed::EnablePhantomPower),
        attribute("BGMInputIndex", &AudioFeed::BGMInputIndex, {.read = WhenRead}),
        hook("InputEQ", writeEq, writeEqText, readEq));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::AudioFeed> {
    static const auto& table() { return feedRows(); }
    static pugi::xml_node readable(pugi::xml_node element) { return XmlElementChecks::named(element, "ChannelDescription", "Incorrect node type"); }
};
template class XmlElementSerializer<::Model::AudioFeed, XmlPrinting::AsText>;

} // namespace Model::Serialization
