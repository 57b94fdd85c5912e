/*
 * Converts a zone to and from a "Zone" element. Plain settings are attributes; fault triggers,
 * ambient settings and equalizers are child elements handled by their own serializers. Levels have
 * no fixed attribute names: each level's own name carries its value, and the same name with
 * "Boost" for "Level" carries its boost. Loading therefore collects the levels first and attaches
 * boosts to them in a second pass. Bad enumeration or flag text throws an XmlReadError that names
 * the zone, while an unreadable level becomes 0.
 */
#include "model/xml/ZoneXmlSerializer.h"

#include "model/xml/AmbientXmlSerializer.h"
#include "model/xml/ArgumentError.h"
#include "model/xml/EQXmlSerializer.h"
#include "model/xml/FaultTriggerKeyXmlSerializer.h"
#include "model/xml/SoundMaskEQXmlSerializer.h"
#include "model/xml/XmlAttributeCursor.h"
#include "model/xml/XmlAttributes.h"
#include "model/xml/XmlReadError.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {

// Maps a boost attribute back to the key of its level: "BGMBoost" becomes "BGMLevel".
QString levelName(QString boostName) { return boostName.replace(QStringLiteral("Boost"), QStringLiteral("Level")); }

// Levels are kept as whole numbers, but the attribute is a real: a fraction must not lose the
// level. Halves go to the even neighbour, as the platform's own conversion does.
std::optional<double> wholeLevel(const std::optional<double>& value)
{
    // Infinity and NaN have no whole neighbour, so they count as unreadable, like text that is no
    // number.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double nearest = std::round(*value); // halves away from zero
    // A fraction of one half is exact in binary, so comparing with == is reliable. Halving,
    // rounding and doubling gives the even neighbour: 2.5 becomes 1.25, then 1, then 2; 3.5
    // becomes 1.75, then 2, then 4; -2.5 gives -2.
    if (std::abs(*value - std::trunc(*value)) == 0.5)
        return 2.0 * std::round(*value / 2.0);
    return nearest;
}

} // namespace

std::optional<double> ZoneXmlSerializer::ParseLevel(QStringView text) { return wholeLevel(X::ParseDouble(text)); }
std::optional<double> ZoneXmlSerializer::ParseLevelUtf8(const char* utf8) { return wholeLevel(X::ParseDoubleUtf8(utf8)); }

// Builds a document of its own with the zone as its root element and hands its ownership to the
// caller.
pugi::xml_document ZoneXmlSerializer::BuildXml(bool fullForm) const
{
    pugi::xml_document document;
    AppendXml(document, fullForm);
    return document;
}

// All level names are checked before the element is appended, so a bad name throws while the
// parent is still unchanged. With fullForm false, the ambient and equalizer children are left out;
// everything else is written.
pugi::xml_node ZoneXmlSerializer::AppendXml(pugi::xml_node parent, bool fullForm) const
{
    const auto& zone = model();
    // The level names become attribute names: a name that cannot be one must not reach the document.
    if (zone.LevelsDictionary)
        for (auto it = zone.LevelsDictionary->cbegin(); it != zone.LevelsDictionary->cend(); ++it)
            if (!A::IsXmlName(it.key()))
                throw ArgumentError(
                    QStringLiteral("the level name '%1' of zone %2 is not an attribute name").arg(it.key()).arg(zone.ID),
                    QStringLiteral("LevelsDictionary"));
    pugi::xml_node element = parent.append_child("Zone");
    A::SetNumber(element, "ID", zone.ID);
    A::SetBool(element, "IsEnabled", zone.IsEnabled);
    A::SetOptional(element, "Number", zone.Number);
    A::SetText(element, "Description", zone.Description);
    if (zone.LevelsDictionary)
        for (auto it = zone.LevelsDictionary->cbegin(); it != zone.LevelsDictionary->cend(); ++it) {
            // "Level" is ASCII, so replacing it in the UTF-8 name is replacing it in the name.
            QByteArray name = it.key().toUtf8();
            // The value must be written first, because replace() changes the byte array in place:
            // "BGMLevel" is "BGMBoost" from the next line on.
            A::SetReal(element, name.constData(), it.value().CurrentValue);
            A::SetNumber(element, name.replace("Level", "Boost").constData(), it.value().CurrentBoost);
        }
    A::SetNumber(element, "BGMChannel", zone.BGMChannelIndex);
    if (zone.BGMEnable)
        A::SetBool(element, "BGMEnable", *zone.BGMEnable);
    A::SetOptional(element, "EmergencyOffset", zone.EmergencyOffset);
    A::SetOptional(element, "NighttimeOffset", zone.NightTimeOffset);
    A::SetOptional(element, "Delay", zone.DelayMS);
    if (zone.ActivationType)
        A::SetName(element, "ActivationType", *zone.ActivationType);
    if (zone.IsReversedPolarity)
        A::SetBool(element, "IsReversedPolarity", *zone.IsReversedPolarity);

    if (zone.FaultTriggerKeys)
        for (const auto& key : *zone.FaultTriggerKeys)
            FaultTriggerKeyXmlSerializer(key).AppendXml(element);
    // Absent parts are skipped even in the full form, so their elements appear only if the zone
    // has them.
    if (fullForm) {
        if (zone.Ambient)
            Devices::AmbientXmlSerializer(*zone.Ambient).AppendXml(element);
        if (zone.Eq)
            EQXmlSerializer(*zone.Eq).AppendXml(element);
        if (zone.SoundMaskEq)
            SoundMaskEQXmlSerializer(*zone.SoundMaskEq).AppendXml(element);
    }
    return element;
}

// Fields are stored as they are read, so an exception leaves those before it already changed.
// Plain settings are replaced, but levels, triggers, activation type, ambient settings and
// equalizers keep their old content when the element has none.
void ZoneXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& zone = model();
    // The named reads below follow the order in which AppendXml sets the attributes; keep the two
    // in step when adding one.
    XmlAttributeCursor attributes(element); // in the order they are written
    // Read first because the error messages further down quote the zone's ID.
    zone.ID = attributes.Int("ID").value_or(0);
    zone.IsEnabled = attributes.Bool("IsEnabled").value_or(false);
    zone.Number = attributes.Int("Number");
    zone.Description = attributes.Text("Description");

    // Nearly every attribute is no level: their names are compared as they are, and only the
    // levels' names become strings.
    OrderedMap<QString, ::Model::Level> levels;
    // Remembers whether any boost was seen, so that a zone without boosts skips the second pass.
    bool boosts = false;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name(attribute.name());
        // An unreadable value still creates the level, with 0, and its boost starts at 0 until the
        // second pass. Dropping the entry would also lose its boost.
        if (name.ends_with("Level"))
            levels.insert(QString::fromUtf8(name.data(), qsizetype(name.size())),
                          {ParseLevelUtf8(attribute.value()).value_or(0.0), 0});
        else if (name.ends_with("Boost"))
            boosts = true;
    }
    if (!levels.isEmpty())
        zone.LevelsDictionary = std::move(levels);
    // Needs a pass of its own because a boost may be written before its level: with BGMBoost="3"
    // ahead of BGMLevel="40", the level to attach to is not yet known in the first pass.
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!boosts || !zone.LevelsDictionary)
            break;
        const std::string_view name(attribute.name());
        if (!name.ends_with("Boost"))
            continue;
        // A boost whose level does not exist is ignored and creates no entry; an unreadable boost
        // sets 0.
        if (auto* level = zone.LevelsDictionary->get(levelName(QString::fromUtf8(name.data(), qsizetype(name.size())))))
            level->CurrentBoost = X::ParseIntUtf8(attribute.value()).value_or(0);
    }

    zone.BGMChannelIndex = attributes.Int("BGMChannel").value_or(0);
    zone.BGMEnable = attributes.Bool("BGMEnable");
    zone.EmergencyOffset = attributes.Int("EmergencyOffset");
    zone.NightTimeOffset = attributes.Int("NighttimeOffset");
    zone.DelayMS = attributes.Int("Delay");
    // A missing attribute keeps the current type, but text that names no member of the enumeration
    // is an error, not a silent default.
    if (const pugi::xml_attribute text = attributes.Find("ActivationType")) {
        const auto type = Types::enumParseUtf8<Types::RelayTypes>(text.value());
        if (!type)
            throw XmlReadError(QStringLiteral("attribute `ActivationType` of `Zone` %1: %2")
                                   .arg(zone.ID)
                                   .arg(Types::enumTable<Types::RelayTypes>().notAMember(QString::fromUtf8(text.value()))));
        zone.ActivationType = type;
    }
    zone.IsReversedPolarity = attributes.Bool("IsReversedPolarity");

    QList<::Model::FaultTriggerKey> keys;
    for (const pugi::xml_node trigger : element.children("trigger")) {
        FaultTriggerKeyXmlSerializer reader;
        reader.LoadXml(trigger);
        keys.append(std::move(reader.model()));
    }
    // Without any "trigger" child the list is left alone, so an empty list is never stored here.
    if (!keys.isEmpty())
        zone.FaultTriggerKeys = std::move(keys);

    if (const pugi::xml_node ambient = element.child("Ambient")) {
        Devices::AmbientXmlSerializer reader;
        reader.LoadXml(ambient);
        zone.Ambient = std::move(reader.model());
    }
    // The ordinary and the sound-masking equalizer share the element name "EQ", and only the
    // soundmask attribute tells them apart. If several of one kind occur, the last one wins.
    for (const pugi::xml_node eq : element.children("EQ")) {
        bool soundMask = false;
        if (const pugi::xml_attribute attribute = eq.attribute("soundmask")) {
            const char* utf8 = attribute.value();
            // The two usual spellings are settled on the raw bytes; only other text is converted
            // to a QString and parsed. A missing attribute means an ordinary equalizer, while text
            // that is no boolean throws.
            if (std::strcmp(utf8, "true") == 0) {
                soundMask = true;
            } else if (std::strcmp(utf8, "false") != 0) {
                const QString text = QString::fromUtf8(utf8);
                const auto flag = A::ParseStrictBool(text);
                if (!flag)
                    throw XmlReadError(QStringLiteral("attribute `soundmask` of an `EQ` in `Zone` %1: '%2' is not a boolean")
                                           .arg(zone.ID)
                                           .arg(text));
                soundMask = *flag;
            }
        }
        if (soundMask) {
            ::Model::SoundMaskEQ read;
            // This reader works on the local record given to it, which is then moved into the
            // zone; the other readers hold their own model.
            SoundMaskEQXmlSerializer reader(read);
            reader.LoadXml(eq);
            zone.SoundMaskEq = std::move(read);
        } else {
            EQXmlSerializer reader;
            reader.LoadXml(eq);
            zone.Eq = std::move(reader.model());
        }
    }
}

} // namespace Model::Serialization
