#include "model/xml/devices/ZoneXmlSerializer.h"

#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/faults/FaultFileDeviceID.h"
#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlPlainName.h"
#include "model/xml/common/XmlPlainText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/common/XmlTreeSteps.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlValues;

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
std::optional<double> ZoneXmlSerializer::ParseLevelUtf8(const char* utf8)
{
    // A whole number (nearly every level) is its own level; "-0" is left to the real parser,
    // which keeps its sign.
    if (const auto whole = X::PlainInt(utf8); whole && (*whole != 0 || utf8[0] != '-'))
        return double(*whole);
    return wholeLevel(X::ParseDoubleUtf8(utf8));
}

pugi::xml_document ZoneXmlSerializer::BuildXml(bool fullForm) const
{
    pugi::xml_document document;
    AppendXml(document, fullForm);
    return document;
}

namespace {

// The level names the controller uses for nearly every zone, with the names of their two
// attributes: such a name needs no check, no conversion when it is written, and is read into one
// shared string. Those of one first letter stand together.
struct CommonLevel {
    QStringView key;
    const char* level;
    const char* boost;
};
constexpr std::array<CommonLevel, 9> commonLevels = {{
    {u"PagingLevel", "PagingLevel", "PagingBoost"},
    {u"BGMLevel", "BGMLevel", "BGMBoost"},
    {u"EmergencyLevel", "EmergencyLevel", "EmergencyBoost"},
    {u"NightLevel", "NightLevel", "NightBoost"},
    {u"InputLevel", "InputLevel", "InputBoost"},
    {u"OutputLevel", "OutputLevel", "OutputBoost"},
    {u"OverallLevel", "OverallLevel", "OverallBoost"},
    {u"DuckLevel", "DuckLevel", "DuckBoost"},
    {u"ToneLevel", "ToneLevel", "ToneBoost"},
}};

// The dictionary key of each of commonLevels: a literal, copied without a count to keep.
const std::array<QString, commonLevels.size()>& commonKeys()
{
    static const std::array<QString, commonLevels.size()> keys = {
        QStringLiteral("PagingLevel"), QStringLiteral("BGMLevel"),   QStringLiteral("EmergencyLevel"),
        QStringLiteral("NightLevel"),  QStringLiteral("InputLevel"), QStringLiteral("OutputLevel"),
        QStringLiteral("OverallLevel"), QStringLiteral("DuckLevel"), QStringLiteral("ToneLevel"),
    };
    return keys;
}

// Per ASCII character, where the common levels with it as first letter begin in commonLevels
// (counted from 1; 0 for none).
constexpr std::array<quint8, 128> commonByLetter = [] {
    std::array<quint8, 128> first{};
    for (size_t i = commonLevels.size(); i-- > 0;)
        first[size_t(commonLevels[i].level[0])] = quint8(i + 1);
    return first;
}();

// The common level an attribute name is the level or (`boost` set) the boost of; -1 for another name.
int commonLevelOf(const char* name, bool& boost)
{
    const auto letter = static_cast<unsigned char>(name[0]);
    if (letter >= 128 || !commonByLetter[letter])
        return -1;
    for (size_t i = commonByLetter[letter] - 1u; i < commonLevels.size() && commonLevels[i].level[0] == name[0]; ++i) {
        const CommonLevel& common = commonLevels[i];
        if (std::strcmp(name, common.level) == 0 || std::strcmp(name, common.boost) == 0) {
            boost = name[common.key.size() - 5] == 'B'; // the names differ only in their last word
            return int(i);
        }
    }
    return -1;
}

} // namespace

QString ZoneXmlSerializer::LevelKey(std::string_view utf8)
{
    for (size_t i = 0; i < commonLevels.size(); ++i)
        if (utf8 == commonLevels[i].level)
            return commonKeys()[i];
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

namespace {

using ::Model::Zone;

// Whether `name` ends with the five letters of `suffix` ("Level", "Boost").
bool endsWith5(std::string_view name, const char (&suffix)[6])
{
    return name.size() >= 5 && name.back() == suffix[4] && std::memcmp(name.data() + name.size() - 5, suffix, 5) == 0;
}

// What the check below asks of a level name, answered in one pass over a name of ASCII letters,
// digits and "_:-." (every name the controller uses); none for any other name.
struct PlainLevelName {
    bool hasLevel = false;
    bool hasBoost = false;
};
// Looked up twice for every level of every zone written: found by its first letter and length,
// then compared in place.
const CommonLevel* commonLevel(const QString& key)
{
    const qsizetype size = key.size();
    const auto* const text = reinterpret_cast<const char16_t*>(key.utf16());
    if (size == 0 || text[0] >= 128 || !commonByLetter[text[0]])
        return nullptr;
    for (size_t i = commonByLetter[text[0]] - 1u; i < commonLevels.size() && commonLevels[i].level[0] == text[0]; ++i) {
        const CommonLevel& common = commonLevels[i];
        if (size == common.key.size() && std::equal(text + 1, text + size, common.key.utf16() + 1))
            return &common;
    }
    return nullptr;
}

std::optional<PlainLevelName> plainLevelName(QStringView key)
{
    const auto has = [](char16_t c, quint8 kind) { return c < 128 && (XmlPlainName::kinds[c] & kind); };
    if (key.isEmpty() || !has(key[0].unicode(), XmlPlainName::Start))
        return std::nullopt;
    PlainLevelName plain;
    const char16_t* const text = key.utf16();
    const qsizetype size = key.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (!has(c, XmlPlainName::Byte))
            return std::nullopt;
        // Compared in place: every zone's levels are checked on every write.
        const auto wordAt = [&](const char16_t(&word)[6]) {
            return i + 5 <= size && text[i + 1] == word[1] && text[i + 2] == word[2] && text[i + 3] == word[3]
                   && text[i + 4] == word[4];
        };
        if (c == u'L' && !plain.hasLevel)
            plain.hasLevel = wordAt(u"Level");
        else if (c == u'B' && !plain.hasBoost)
            plain.hasBoost = wordAt(u"Boost");
    }
    return plain;
}

// The level names become attribute names, and each level's boost is named after it with every
// "Level" made "Boost": a name that is no attribute name, or whose boost would be the same
// attribute as itself or as another level's boost, must not reach the document.
void checkLevelNames(const Zone& zone)
{
    if (!zone.LevelsDictionary)
        return;
    bool anyBoostWord = false;
    bool allPlain = true;
    for (const auto& [key, level] : zone.LevelsDictionary->entries()) {
        if (commonLevel(key))
            continue; // plain, with "Level" and without "Boost"
        const auto plain = plainLevelName(key);
        if (!plain || !plain->hasLevel) {
            allPlain = false;
            break;
        }
        anyBoostWord = anyBoostWord || plain->hasBoost;
    }
    if (allPlain && !anyBoostWord)
        return; // the boosts' names then differ as the levels' names do
    const QString owner = QStringLiteral("LevelsDictionary");
    anyBoostWord = false;
    for (const auto& [key, level] : zone.LevelsDictionary->entries()) {
        if (!A::IsXmlName(key))
            throw ArgumentError(QStringLiteral("the level name '%1' of zone %2 is not an attribute name").arg(key).arg(zone.ID), owner);
        if (!key.contains(u"Level"))
            throw ArgumentError(QStringLiteral("`Zone` %1: the level name '%2' has no \"Level\" to make its boost's name of, "
                                               "so both would be the attribute `%2`")
                                    .arg(zone.ID)
                                    .arg(key),
                                owner);
        anyBoostWord = anyBoostWord || key.contains(u"Boost");
    }
    if (!anyBoostWord)
        return; // the boosts' names then differ as the levels' names do
    QList<QString> boosts;
    for (const auto& [key, level] : zone.LevelsDictionary->entries()) {
        QString boost = key;
        boost.replace(u"Level"_qs, u"Boost"_qs);
        if (boosts.contains(boost))
            throw ArgumentError(QStringLiteral("`Zone` %1: the level name '%2' gives the boost attribute `%3` of another level")
                                    .arg(zone.ID)
                                    .arg(key, boost),
                                owner);
        boosts.append(std::move(boost));
    }
}

// Each level as a pair of attributes: the value under the level's name, then the boost.
template <class Element> void writeLevelsTo(Element& element, const Zone& zone)
{
    if (!zone.LevelsDictionary)
        return;
    for (const auto& [key, level] : zone.LevelsDictionary->entries()) {
        if (const CommonLevel* common = commonLevel(key)) {
            A::SetReal(element, common->level, level.CurrentValue);
            A::SetNumber(element, common->boost, level.CurrentBoost);
            continue;
        }
        X::ShortUtf8 name;
        X::toUtf8(key, name);
        name.append('\0');
        A::SetReal(element, name.constData(), level.CurrentValue);
        replaceWord(name, "Level", "Boost");
        A::SetNumber(element, name.constData(), level.CurrentBoost);
    }
}
void writeLevels(pugi::xml_node element, const Zone& zone, bool) { writeLevelsTo(element, zone); }
void writeLevelsText(XmlTextElement& element, const Zone& zone, bool) { writeLevelsTo(element, zone); }

struct ReadLevel {
    std::string_view name; // UTF-8, as in the document
    double value = 0;
    qint32 boost = 0;
};

// Whether `boost` is the boost of the level `level`: the same name with every "Boost" (taken from
// the left, not overlapping) made "Level".
bool isBoostOf(std::string_view boost, std::string_view level)
{
    if (boost.size() != level.size())
        return false;
    for (size_t at = 0; at < boost.size();) {
        if (boost[at] == 'B' && boost.compare(at, 5, "Boost") == 0) {
            if (level.compare(at, 5, "Level") != 0)
                return false;
            at += 5;
        } else if (boost[at] != level[at]) {
            return false;
        } else {
            ++at;
        }
    }
    return true;
}

// The levels of a zone whose other attributes all have common level names, as nearly every
// zone's have, read as readLevels below reads them. False, and nothing read, for any other zone
// or one with boosts but no level.
bool readCommonLevels(std::span<const XmlRowReader::NamedAttribute> others, Zone& zone)
{
    struct Read {
        int common;
        double value;
    };
    QVarLengthArray<Read, commonLevels.size()> levels; // by their first place
    std::array<qint32, commonLevels.size()> boosts{};
    bool anyBoost = false;
    for (const XmlRowReader::NamedAttribute& other : others) {
        bool boost = false;
        const int i = commonLevelOf(other.name, boost);
        if (i < 0)
            return false;
        if (boost) {
            boosts[size_t(i)] = X::ParseIntUtf8(other.value).value_or(0);
            anyBoost = true;
            continue;
        }
        const double value = ZoneXmlSerializer::ParseLevelUtf8(other.value).value_or(0.0); // the last value
        auto same = std::find_if(levels.begin(), levels.end(), [i](const Read& level) { return level.common == i; });
        if (same != levels.end())
            same->value = value;
        else
            levels.append({i, value});
    }
    if (levels.isEmpty())
        return !anyBoost;
    ::Model::ZoneLevels& map = zone.LevelsDictionary.emplace();
    map.reserve(levels.size());
    for (const Read& level : levels)
        map.add(commonKeys()[size_t(level.common)], {level.value, boosts[size_t(level.common)]});
    return true;
}

// The attributes whose names end with "Level" become the levels (a repeated name keeps its first
// place and its last value); a boost belongs to the level named like it with every "Boost" made
// "Level" (both ASCII and of one length). No row of the table reads such a name, so they are all
// among the attributes the rows leave.
void readLevels(XmlRowReader& reader, Zone& zone)
{
    if (readCommonLevels(reader.otherAttributes(), zone))
        return;
    QVarLengthArray<ReadLevel, 8> levels; // distinct names in document order
    QVarLengthArray<XmlRowReader::NamedAttribute, 8> boosts;
    for (const XmlRowReader::NamedAttribute& other : reader.otherAttributes()) {
        const std::string_view name(other.name);
        if (endsWith5(name, "Level")) {
            const double value = ZoneXmlSerializer::ParseLevelUtf8(other.value).value_or(0.0);
            auto same = std::find_if(levels.begin(), levels.end(), [&](const ReadLevel& level) { return level.name == name; });
            if (same != levels.end())
                same->value = value;
            else
                levels.append({name, value, 0});
        } else if (endsWith5(name, "Boost")) {
            boosts.append(other);
        }
    }
    for (const XmlRowReader::NamedAttribute& other : boosts) {
        const std::string_view name(other.name);
        const qint32 boost = X::ParseIntUtf8(other.value).value_or(0);
        if (levels.isEmpty()) {
            // No levels here: the boosts go to the levels the record already has, if any.
            if (zone.LevelsDictionary) {
                X::ShortUtf8 levelName = utf8Of(name);
                replaceWord(levelName, "Boost", "Level");
                if (auto* level = zone.LevelsDictionary->get(QString::fromUtf8(levelName.data(), levelName.size())))
                    level->CurrentBoost = boost;
            }
            continue;
        }
        for (ReadLevel& level : levels)
            if (isBoostOf(name, level.name))
                level.boost = boost;
    }
    if (!levels.isEmpty()) {
        // Made in place: the names are distinct already.
        ::Model::ZoneLevels& map = zone.LevelsDictionary.emplace();
        map.reserve(levels.size());
        for (const ReadLevel& level : levels)
            map.add(ZoneXmlSerializer::LevelKey(level.name), {level.value, level.boost});
    }
}

constexpr char zoneName[] = "Zone";
constexpr char triggerName[] = "trigger";

// The triggers as a list row of FaultTriggerKeyXmlSerializer writes them.
template <class Element> void writeTriggersTo(Element& element, const Zone& zone)
{
    if (zone.FaultTriggerKeys)
        for (const ::Model::FaultTriggerKey& key : *zone.FaultTriggerKeys) {
            if constexpr (std::is_same_v<Element, XmlTextElement>)
                FaultTriggerKeyXmlSerializer(key).AppendXmlText(element);
            else
                FaultTriggerKeyXmlSerializer(key).AppendXml(element);
        }
}
void writeTriggers(pugi::xml_node element, const Zone& zone, bool) { writeTriggersTo(element, zone); }
void writeTriggersText(XmlTextElement& element, const Zone& zone, bool) { writeTriggersTo(element, zone); }

// One value of a trigger as written, "*" for any; false for a text its form does not read.
template <class Form, class T> bool readOrAny(const char* text, std::optional<T>& field)
{
    if (text[0] == '*' && text[1] == '\0')
        return true;
    field = Form::read(text);
    return field.has_value();
}

// The attributes of a trigger as the controller writes it, in their order.
constexpr std::array<const char*, 4> plainTriggerNames = {"deviceId", "faultNumber", "faultType", "deviceFaultType"};

// The values of such a trigger read into `key`; false for one that does not read (the trigger's
// serializer then words why).
bool readPlainTriggerValues(const std::array<const char*, 4>& values, ::Model::FaultTriggerKey& key)
{
    return readOrAny<FaultFileDeviceID>(values[0], key.DeviceID) && readOrAny<XmlForms::Int>(values[1], key.FaultNumber)
           && readOrAny<XmlForms::Int>(values[2], key.FaultType)
           && readOrAny<XmlForms::Name<Types::DeviceTypes>>(values[3], key.DeviceFaultType);
}

// A trigger as the controller writes it, its four attributes in their written order and no other,
// read without a row reader: a site has tens of thousands. False, and the trigger is left to its
// serializer (which words every refusal), for any other element or a value that does not read.
bool readPlainTrigger(const XmlTreeSteps::Node* node, ::Model::FaultTriggerKey& key)
{
    const auto& names = plainTriggerNames;
    std::array<const char*, 4> values{};
    const XmlTreeSteps::Attribute* attribute = XmlTreeSteps::isElement(node) ? node->firstAttribute : nullptr;
    for (size_t i = 0; i < names.size(); ++i, attribute = attribute->next) {
        if (!attribute || !attribute->name || std::strcmp(attribute->name, names[i]) != 0)
            return false;
        values[i] = XmlTreeSteps::valueOf(attribute);
    }
    if (attribute || !readPlainTriggerValues(values, key))
        return false;
    if (XmlRepeatCheck* const check = XmlRepeatCheck::current())
        check->lookedAt(XmlTreeSteps::handle(const_cast<XmlTreeSteps::Node*>(node)));
    return true;
}

// The first trigger and every later sibling of its name, as a list row reads them.
void readTriggers(XmlRowReader& reader, Zone& zone)
{
    QVarLengthArray<pugi::xml_node, 8> nodes;
    X::EachOfItsName(reader.first(triggerName), [&nodes](pugi::xml_node node) { nodes.append(node); });
    if (nodes.isEmpty())
        return;
    QList<::Model::FaultTriggerKey> keys(nodes.size());
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (!readPlainTrigger(XmlTreeSteps::of(nodes[i]), keys[i])) {
            keys[i] = {};
            FaultTriggerKeyXmlSerializer::LoadXml(keys[i], nodes[i]);
        }
    zone.FaultTriggerKeys = std::move(keys);
}

// The full form's documents: the ambient document, the EQ and the sound-masking EQ.
void writeDocuments(pugi::xml_node element, const Zone& zone, bool fullForm)
{
    if (!fullForm)
        return;
    if (zone.Ambient)
        Devices::AmbientXmlSerializer(*zone.Ambient).AppendXml(element);
    if (zone.Eq)
        EQXmlSerializer(*zone.Eq).AppendXml(element);
    if (zone.SoundMaskEq)
        SoundMaskEQXmlSerializer(*zone.SoundMaskEq).AppendXml(element);
}
void writeDocumentsText(XmlTextElement& element, const Zone& zone, bool fullForm)
{
    if (fullForm)
        element.writeAsNode([&](pugi::xml_node node) { writeDocuments(node, zone, fullForm); });
}

// The first "Ambient"; each "EQ" by its "soundmask" flag, read strictly, a later one replacing an
// earlier one of its kind.
void readDocuments(XmlRowReader& reader, Zone& zone)
{
    if (const pugi::xml_node ambient = reader.first("Ambient"))
        Devices::AmbientXmlSerializer(zone.Ambient.emplace()).LoadXml(ambient);
    reader.each("EQ", [&zone](pugi::xml_node eq) {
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
            SoundMaskEQXmlSerializer(read).LoadXml(eq);
            zone.SoundMaskEq = std::move(read);
        } else {
            ::Model::EQ read;
            EQXmlSerializer(read).LoadXml(eq);
            zone.Eq = std::move(read);
        }
    });
}

QString describe(const Zone& zone) { return QStringLiteral("`Zone` %1").arg(zone.ID); }

const auto& zoneRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Zone>::Of(
        zoneName, describe,
        attribute("ID", &Zone::ID),
        attribute("IsEnabled", &Zone::IsEnabled),
        attribute("Number", &Zone::Number),
        attribute("Description", &Zone::Description),
        hook(nullptr, writeLevels, writeLevelsText, readLevels),
        attribute("BGMChannel", &Zone::BGMChannelIndex),
        attribute("BGMEnable", &Zone::BGMEnable),
        attribute("EmergencyOffset", &Zone::EmergencyOffset),
        attribute("NighttimeOffset", &Zone::NightTimeOffset),
        attribute("Delay", &Zone::DelayMS),
        attribute("ActivationType", &Zone::ActivationType, {.read = XmlRead::WhenRead, .strict = true}),
        attribute("IsReversedPolarity", &Zone::IsReversedPolarity),
        hook(triggerName, writeTriggers, writeTriggersText, readTriggers),
        hook("Ambient", writeDocuments, writeDocumentsText, readDocuments, {"EQ"}));
    return table;
}

} // namespace

pugi::xml_node ZoneXmlSerializer::AppendXml(pugi::xml_node parent, bool fullForm) const
{
    checkLevelNames(model());
    return zoneRows().Append(parent, model(), fullForm);
}

void ZoneXmlSerializer::AppendXmlText(XmlTextElement& parent, bool fullForm) const
{
    checkLevelNames(model());
    zoneRows().AppendText(parent, model(), fullForm);
}

void ZoneXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (const auto* ahead = XmlReadAheadOf<::Model::Zone>::Open(zoneName); ahead && ahead->TakeInto(element, model()))
        return;
    zoneRows().Read(element, model());
}

namespace {

// A plain zone from just after its name (ZoneXmlSerializer::ReadAhead); false for any other.
bool readPlainZone(char*& at, const char* end, ::Model::Zone& zone)
{
    XmlPlainText::Attributes attributes;
    bool empty = false;
    if (!XmlPlainText::readTag(at, attributes, empty))
        return false;
    try {
        zoneRows().ReadAttributes({attributes.constData(), std::size_t(attributes.size())}, zone);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return false; // the reader of the tree words the refusal
    }
    if (empty)
        return true;
    QVarLengthArray<::Model::FaultTriggerKey, 8> triggers;
    while (!XmlPlainText::readEndTag(at, end, zoneName)) {
        std::array<const char*, 4> values{};
        if (!XmlPlainText::readEmptyElement<plainTriggerNames>(at, end, triggerName, values)
            || !readPlainTriggerValues(values, triggers.emplace_back()))
            return false;
    }
    if (!triggers.isEmpty())
        zone.FaultTriggerKeys = QList<::Model::FaultTriggerKey>(std::make_move_iterator(triggers.begin()),
                                                                 std::make_move_iterator(triggers.end()));
    return true;
}

} // namespace

std::unique_ptr<XmlReadAheadOf<::Model::Zone>> ZoneXmlSerializer::ReadAhead(QByteArrayView text)
{
    return XmlReadAheadOf<::Model::Zone>::Of(text, zoneName, readPlainZone);
}

} // namespace Model::Serialization
