#include "model/xml/devices/ZoneXmlSerializer.h"

#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/common/XmlAttributeCursor.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {

// Every `from` in the UTF-8 name made `to`, in place: both are five ASCII letters ("Level",
// "Boost"), so a level's name and its boost's name differ only there.
void replaceWord(X::ShortUtf8& name, const char (&from)[6], const char (&to)[6])
{
    for (qsizetype at = 0; at + 5 <= name.size();) {
        if (std::memcmp(name.data() + at, from, 5) == 0) {
            std::memcpy(name.data() + at, to, 5);
            at += 5;
        } else {
            ++at;
        }
    }
}

X::ShortUtf8 utf8Of(std::string_view text)
{
    X::ShortUtf8 utf8;
    utf8.append(text.data(), qsizetype(text.size()));
    return utf8;
}

// Levels are kept as whole numbers, but the attribute is a real: a fraction must not lose the
// level. Halves go to the even neighbour, as the platform's own conversion does.
std::optional<double> wholeLevel(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double nearest = std::round(*value); // halves away from zero
    if (std::abs(*value - std::trunc(*value)) == 0.5)
        return 2.0 * std::round(*value / 2.0);
    return nearest;
}

} // namespace

std::optional<double> ZoneXmlSerializer::ParseLevel(QStringView text) { return wholeLevel(X::ParseDouble(text)); }
std::optional<double> ZoneXmlSerializer::ParseLevelUtf8(const char* utf8) { return wholeLevel(X::ParseDoubleUtf8(utf8)); }

pugi::xml_document ZoneXmlSerializer::BuildXml(bool fullForm) const
{
    pugi::xml_document document;
    AppendXml(document, fullForm);
    return document;
}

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
        for (const auto& [key, level] : zone.LevelsDictionary->entries()) {
            X::ShortUtf8 name;
            X::toUtf8(key, name);
            name.append('\0');
            A::SetReal(element, name.constData(), level.CurrentValue);
            replaceWord(name, "Level", "Boost");
            A::SetNumber(element, name.constData(), level.CurrentBoost);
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

QString ZoneXmlSerializer::LevelKey(std::string_view utf8)
{
    // The names the controller uses for nearly every zone share one string each.
    static const std::array<std::pair<std::string_view, QString>, 6> common = {{
        {"PagingLevel", QStringLiteral("PagingLevel")},
        {"BGMLevel", QStringLiteral("BGMLevel")},
        {"EmergencyLevel", QStringLiteral("EmergencyLevel")},
        {"NightLevel", QStringLiteral("NightLevel")},
        {"InputLevel", QStringLiteral("InputLevel")},
        {"OutputLevel", QStringLiteral("OutputLevel")},
    }};
    for (const auto& [name, key] : common)
        if (name == utf8)
            return key;
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

namespace {

// The zone's own attributes, each taken from its first occurrence.
enum ZoneAttribute : int {
    AttrID,
    AttrIsEnabled,
    AttrNumber,
    AttrDescription,
    AttrBGMChannel,
    AttrBGMEnable,
    AttrEmergencyOffset,
    AttrNighttimeOffset,
    AttrDelay,
    AttrActivationType,
    AttrIsReversedPolarity,
    ZoneAttributeCount
};

constexpr std::array<std::string_view, ZoneAttributeCount> zoneAttributeNames = {
    "ID", "IsEnabled", "Number", "Description", "BGMChannel", "BGMEnable", "EmergencyOffset",
    "NighttimeOffset", "Delay", "ActivationType", "IsReversedPolarity",
};

// By length and first letter, which tell the names apart, then one comparison.
int zoneAttributeOf(std::string_view name)
{
    int candidate = -1;
    switch (name.size()) {
    case 2: candidate = AttrID; break;
    case 5: candidate = AttrDelay; break;
    case 6: candidate = AttrNumber; break;
    case 9: candidate = name[0] == 'I' ? AttrIsEnabled : AttrBGMEnable; break;
    case 10: candidate = AttrBGMChannel; break;
    case 11: candidate = AttrDescription; break;
    case 14: candidate = AttrActivationType; break;
    case 15: candidate = name[0] == 'E' ? AttrEmergencyOffset : AttrNighttimeOffset; break;
    case 18: candidate = AttrIsReversedPolarity; break;
    default: return -1;
    }
    const std::string_view known = zoneAttributeNames[size_t(candidate)];
    return std::memcmp(name.data(), known.data(), known.size()) == 0 ? candidate : -1;
}

// Whether `name` ends with the five letters of `suffix` ("Level", "Boost").
bool endsWith5(std::string_view name, const char (&suffix)[6])
{
    return name.size() >= 5 && name.back() == suffix[4] && std::memcmp(name.data() + name.size() - 5, suffix, 5) == 0;
}

struct ReadLevel {
    std::string_view name; // UTF-8, as in the document
    double value = 0;
    qint32 boost = 0;
};

} // namespace

void ZoneXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& zone = model();

    // One pass over the attributes: the zone's own by name, the levels and boosts by their ending.
    std::array<const char*, ZoneAttributeCount> own{};
    QVarLengthArray<ReadLevel, 8> levels; // distinct names in document order, the last value kept
    QVarLengthArray<pugi::xml_attribute, 8> boosts;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name(attribute.name());
        if (endsWith5(name, "Level")) {
            const double value = ParseLevelUtf8(attribute.value()).value_or(0.0);
            auto same = std::find_if(levels.begin(), levels.end(), [&](const ReadLevel& level) { return level.name == name; });
            if (same != levels.end())
                same->value = value;
            else
                levels.append({name, value, 0});
        } else if (endsWith5(name, "Boost")) {
            boosts.append(attribute);
        } else if (const int which = zoneAttributeOf(name); which >= 0 && !own[size_t(which)]) {
            own[size_t(which)] = attribute.value();
        }
    }
    const auto intOf = [&own](ZoneAttribute which) {
        return own[which] ? X::ParseIntUtf8(own[which]) : std::nullopt;
    };
    const auto boolOf = [&own](ZoneAttribute which) {
        return own[which] ? X::ParseBoolUtf8(own[which]) : std::nullopt;
    };

    zone.ID = intOf(AttrID).value_or(0);
    zone.IsEnabled = boolOf(AttrIsEnabled).value_or(false);
    zone.Number = intOf(AttrNumber);
    zone.Description = own[AttrDescription] ? std::optional<QString>(QString::fromUtf8(own[AttrDescription])) : std::nullopt;

    // A boost belongs to the level named like it with every "Boost" made "Level" (both ASCII and
    // of one length, so the name can be changed in place).
    for (const pugi::xml_attribute attribute : boosts) {
        X::ShortUtf8 name = utf8Of(attribute.name());
        replaceWord(name, "Boost", "Level");
        const std::string_view levelName(name.data(), size_t(name.size()));
        const qint32 boost = X::ParseIntUtf8(attribute.value()).value_or(0);
        if (levels.isEmpty()) {
            // No levels here: the boosts go to the levels the record already has, if any.
            if (zone.LevelsDictionary)
                if (auto* level = zone.LevelsDictionary->get(QString::fromUtf8(name.data(), name.size())))
                    level->CurrentBoost = boost;
            continue;
        }
        for (ReadLevel& level : levels)
            if (level.name == levelName)
                level.boost = boost;
    }
    if (!levels.isEmpty()) {
        OrderedMap<QString, ::Model::Level> map;
        map.reserve(levels.size());
        for (const ReadLevel& level : levels)
            map.add(LevelKey(level.name), {level.value, level.boost});
        zone.LevelsDictionary = std::move(map);
    }

    zone.BGMChannelIndex = intOf(AttrBGMChannel).value_or(0);
    zone.BGMEnable = boolOf(AttrBGMEnable);
    zone.EmergencyOffset = intOf(AttrEmergencyOffset);
    zone.NightTimeOffset = intOf(AttrNighttimeOffset);
    zone.DelayMS = intOf(AttrDelay);
    if (const char* text = own[AttrActivationType]) {
        const auto type = Types::enumParseUtf8<Types::RelayTypes>(text);
        if (!type)
            throw XmlReadError(QStringLiteral("attribute `ActivationType` of `Zone` %1: %2")
                                   .arg(zone.ID)
                                   .arg(Types::enumTable<Types::RelayTypes>().notAMember(QString::fromUtf8(text))));
        zone.ActivationType = type;
    }
    zone.IsReversedPolarity = boolOf(AttrIsReversedPolarity);

    // One pass over the children: the fault triggers, the ambient document and the EQs.
    QVarLengthArray<pugi::xml_node, 8> triggers;
    pugi::xml_node ambient;
    QVarLengthArray<pugi::xml_node, 2> eqs;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        if (std::strcmp(name, "trigger") == 0)
            triggers.append(child);
        else if (std::strcmp(name, "EQ") == 0)
            eqs.append(child);
        else if (!ambient && std::strcmp(name, "Ambient") == 0)
            ambient = child;
    }

    if (!triggers.isEmpty()) {
        QList<::Model::FaultTriggerKey> keys(triggers.size());
        for (qsizetype i = 0; i < triggers.size(); ++i)
            FaultTriggerKeyXmlSerializer(keys[i]).LoadXml(triggers[i]);
        zone.FaultTriggerKeys = std::move(keys);
    }

    if (ambient)
        Devices::AmbientXmlSerializer(zone.Ambient.emplace()).LoadXml(ambient);
    for (const pugi::xml_node eq : eqs) {
        bool soundMask = false;
        if (const pugi::xml_attribute attribute = eq.attribute("soundmask")) {
            const char* utf8 = attribute.value();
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
            SoundMaskEQXmlSerializer reader(read);
            reader.LoadXml(eq);
            zone.SoundMaskEq = std::move(read);
        } else {
            ::Model::EQ read;
            EQXmlSerializer(read).LoadXml(eq);
            zone.Eq = std::move(read);
        }
    }
}

} // namespace Model::Serialization
