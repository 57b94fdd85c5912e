/*
 * Maps an audio input to a `ChannelDescription` element and its `InputEQ` child. Two local forms
 * adapt values the stock ones do not cover: the set of roles, carried as one number, and the input
 * level, rounded when read.
 */
#include "model/xml/devices/AudioFeedXmlSerializer.h"

#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlSoleChildRows.h"
#include "model/xml/devices/ZoneXmlSerializer.h"

namespace Model::Serialization {

namespace {

using ::Model::AudioFeed;
using ::Model::Level;

// The roles as the number of their flag set.
struct FeedTypes {
    using Value = Types::AudioFeedTypes;
    // Roles with the flag values 1 and 4 are written as the single number 5.
    static void write(auto&& node, const char* name, Value types) { XmlAttributes::SetNumber(node, name, types.toInt()); }
    static std::optional<Value> read(const char* text)
    {
        // A text that is no number gives no value, not an empty set of roles.
        const auto number = XmlValues::ParseIntUtf8(text);
        return number ? std::optional<Value>(Value::fromInt(*number)) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// Written as a real; like a zone's levels it is kept as its nearest whole value.
struct WholeLevel : XmlForms::SchemaReal {
    // Only reading is replaced; writing stays that of `SchemaReal`.
    static std::optional<double> read(const char* text) { return ZoneXmlSerializer::ParseLevelUtf8(text); }
};

// Handed to the `InputEQ` row as its description of the feed; index 3 gives "`ChannelDescription`
// 3".
QString describe(const AudioFeed& feed) { return QStringLiteral("`ChannelDescription` %1").arg(feed.DeviceIndex); }

} // namespace

} // namespace Model::Serialization

// `InputLevel` and `InputLevelBoost` fill two members of the same `Level`, so neither row may
// replace it whole.
MORV_XML_PRINTED_ELEMENT_READ(::Model::AudioFeed, XmlElementChecks::Named("ChannelDescription", "Incorrect node type"),
    "ChannelDescription",
    attribute("ID", &Record::DeviceIndex, {.read = WhenRead}),
    attribute("Description", &Record::Description, {.read = WhenRead}),
    attribute<FeedTypes>("FeedType", &Record::FeedType, {.read = WhenRead}),
    attribute<WholeLevel>("InputLevel", &Record::InputLevel, &Level::CurrentValue, {.read = WhenRead}),
    attribute("InputLevelBoost", &Record::InputLevel, &Level::CurrentBoost, {.read = WhenRead}),
    attribute("PhantomPower", &Record::EnablePhantomPower),
    attribute("BGMInputIndex", &Record::BGMInputIndex, {.read = WhenRead}),
    soleChild<"InputEQ", &Record::EQ, EQXmlSerializer, describe>());
