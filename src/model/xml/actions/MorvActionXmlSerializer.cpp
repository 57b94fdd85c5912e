#include "model/xml/actions/MorvActionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlTreeSteps.h"
#include "model/xml/common/XmlUtf8Text.h"

#include <cstring>

namespace Model::Serialization {

using X = XmlValues;
using XmlForms::isBlankText;
using XmlForms::plainIds;
using Types::ActionDestinationTypes;
using ::Model::MorvAction;

namespace {

// Prompt numbers of the prompt markers "Prompt_<n>".
constexpr qint32 LookupPromptZone = 2;
constexpr qint32 LookupPromptZoneGroup = 2;
constexpr qint32 LookupPromptAccessCode = 2;
constexpr qint32 LookupPromptEvent = 1;

QString promptMarker(qint32 number) { return QStringLiteral("Prompt_") + QString::number(number); }

// Each ID once, first occurrence kept; with `dropZeros` the zeros go too.
QList<qint32> distinct(const QList<qint32>& ids, bool dropZeros)
{
    QList<qint32> result;
    for (qint32 id : ids)
        if (!(dropZeros && id == 0) && !result.contains(id))
            result.append(id);
    return result;
}

// The member that a value element names; no such member fails the document.
template <class E> E requireMember(const QString& text, const char* child)
{
    if (const auto value = Types::enumParse<E>(text))
        return *value;
    throw XmlReadError(QStringLiteral("value element `%1` of `action`: %2")
                           .arg(QLatin1StringView(child), Types::enumTable<E>().notAMember(text)));
}

// The text without any "Prompt_" in it; most texts hold none and are taken as they are.
template <class Parse> auto withoutMarkers(QStringView text, Parse parse)
{
    return text.contains(u"Prompt_") ? parse(text.toString().remove(QStringLiteral("Prompt_"))) : parse(text);
}

// A number after every "Prompt_" is removed.
std::optional<qint32> withoutPromptMarker(QStringView text)
{
    return withoutMarkers(text, [](QStringView rest) { return X::ParseInt(rest); });
}

// The document's own text of the first attribute "value" of `element` (null for none), as
// ReadAttributeValue finds it before making a string of it.
const char* valueText(pugi::xml_node element)
{
    const XmlTreeSteps::Node* const node = XmlTreeSteps::of(element);
    for (const XmlTreeSteps::Attribute* at = node ? node->firstAttribute : nullptr; at; at = at->next)
        if (at->name && std::strcmp(at->name, "value") == 0)
            return XmlTreeSteps::valueOf(at);
    return nullptr;
}

// The number of a byte: a greater number keeps its low byte.
struct LowByte {
    using Value = quint8;
    static void write(auto&& node, const char* name, quint8 value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<quint8> read(const char* text)
    {
        const auto number = X::ParseUintUtf8(text);
        return number ? std::optional<quint8>(quint8(*number & 0xFF)) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

// The takes without the zeros; an older document calls them "SignTake". A piece that is no
// number leaves the list as it was.
void writeTakes(pugi::xml_node element, const MorvAction& action, bool)
{
    if (!action.TakeIDs)
        return;
    QList<qint32> takes;
    for (qint32 id : *action.TakeIDs)
        if (id != 0)
            takes.append(id);
    X::WriteInstanceValueString(element, "TakeList", X::JoinIds(takes));
}

void readTakes(XmlRowReader& reader, MorvAction& action)
{
    const char* takes = valueText(reader.first("TakeList"));
    if (!takes)
        takes = valueText(reader.first("SignTake"));
    if (isBlankText(takes))
        return;
    if (auto ids = XmlForms::IdList<XmlForms::BadPiece::Fail>::read(takes))
        action.TakeIDs = std::move(ids);
}

// A gender element without a value fails the document, as one that names no gender does.
void requireGenderValue(XmlRowReader& reader, MorvAction&)
{
    const pugi::xml_node gender = reader.first("TTSGender");
    if (gender && !gender.attribute("value"))
        throw XmlReadError(QStringLiteral("value element `TTSGender` of `action` has no value"));
}

// The login prompt's marker, or the login.
void writeLogin(pugi::xml_node element, const MorvAction& action, bool)
{
    X::WriteInstanceValueString(element, "Login", action.LoginPromptID ? std::optional<QString>(promptMarker(*action.LoginPromptID))
                                                                      : X::NumberText(action.Login));
}

void readLogin(XmlRowReader& reader, MorvAction& action)
{
    if (const auto login = X::ReadAttributeValue(reader.first("Login"), "value"); !X::IsBlank(login))
        if (const auto number = withoutPromptMarker(*login)) {
            if (login->contains(u"Prompt"))
                action.LoginPromptID = number;
            else
                action.Login = number;
        }
}

// Where the action goes, by its destination type: the zone groups, the zones, or the prompt for
// either or for an access code.
void writeDestination(pugi::xml_node element, const MorvAction& action, bool)
{
    if (!action.DestinationType)
        return;
    switch (*action.DestinationType) {
    case ActionDestinationTypes::PromptForZoneGroup:
        X::WriteInstanceValueString(element, "ZoneGroupID", promptMarker(LookupPromptZoneGroup));
        break;
    case ActionDestinationTypes::ZoneGroup:
        if (action.ZoneGroupIDs && !action.ZoneGroupIDs->isEmpty()) {
            const QList<qint32> ids = distinct(*action.ZoneGroupIDs, true);
            for (const qint32 id : ids) // the reader takes 16-bit IDs only
                X::RequireRange(element, "ZoneGroupID", id, 0, 65535);
            X::WriteInstanceValueString(element, "ZoneGroupID", X::JoinIds(ids));
        }
        break;
    case ActionDestinationTypes::PromptForZone:
        X::WriteInstanceValueString(element, "ZoneID", promptMarker(LookupPromptZone));
        break;
    case ActionDestinationTypes::Zone:
        if (action.ZoneNumbers && !action.ZoneNumbers->isEmpty())
            X::WriteInstanceValueString(element, "ZoneID", X::JoinIds(distinct(*action.ZoneNumbers, false)));
        break;
    case ActionDestinationTypes::PromptForAccessCode: {
        X::WriteInstanceValueString(element, "ZoneID", promptMarker(LookupPromptAccessCode));
        pugi::xml_node table = element.append_child("LookupTable");
        X::SetAttribute(table, "value", u"1");
        X::SetAttribute(table, "promptnum", QString::number(LookupPromptAccessCode));
        break;
    }
    }
}

// The zone groups and zones set the destination type as they are read; a "DestinationType"
// element, written before them, is read after them and has the last word.
void readGroups(const QString& groups, MorvAction& action)
{
    for (QStringView piece : X::SplitList(groups)) {
        const auto number = withoutMarkers(piece, [](QStringView rest) { return X::ParseUint(rest); });
        if (!number || *number > 0xFFFF)
            continue;
        if (piece.contains(u"Prompt")) {
            action.DestinationType = ActionDestinationTypes::PromptForZoneGroup;
        } else {
            action.DestinationType = ActionDestinationTypes::ZoneGroup;
            action.ZoneGroupIDs->append(qint32(*number));
        }
    }
}

void readZones(const QString& zones, MorvAction& action)
{
    const bool prompt = zones.contains(u"Prompt");
    QList<qint32> numbers;
    for (QStringView piece : X::SplitList(zones)) {
        const auto number = withoutPromptMarker(piece);
        if (!number)
            continue;
        if (prompt) {
            action.DestinationType = ActionDestinationTypes::PromptForZone;
        } else {
            action.DestinationType = ActionDestinationTypes::Zone;
            numbers.append(*number);
        }
    }
    action.ZoneNumbers = std::move(numbers);
}

void readDestination(XmlRowReader& reader, MorvAction& action)
{
    if (const char* groups = valueText(reader.first("ZoneGroupID")); !isBlankText(groups)) {
        action.ZoneGroupIDs = QList<qint32>();
        if (const auto ids = plainIds(groups)) {
            for (const qint32 id : *ids)
                if (id <= 0xFFFF) {
                    action.DestinationType = ActionDestinationTypes::ZoneGroup;
                    action.ZoneGroupIDs->append(id);
                }
        } else {
            readGroups(XmlUtf8Text::Read(groups), action);
        }
    }

    if (const char* zones = valueText(reader.first("ZoneID")); !isBlankText(zones)) {
        if (auto numbers = plainIds(zones)) {
            action.DestinationType = ActionDestinationTypes::Zone;
            action.ZoneNumbers = std::move(numbers);
        } else {
            readZones(XmlUtf8Text::Read(zones), action);
        }
    }

    if (const char* destination = valueText(reader.first("DestinationType")); !isBlankText(destination)) {
        const auto type = Types::enumParseUtf8<ActionDestinationTypes>(destination);
        action.DestinationType = type ? *type : requireMember<ActionDestinationTypes>(QString::fromUtf8(destination), "DestinationType");
    }
}

// The event prompt's marker, or the event.
void writeEvent(pugi::xml_node element, const MorvAction& action, bool)
{
    X::WriteInstanceValueString(element, "EventID", action.PromptForEvent
                                                        ? std::optional<QString>(promptMarker(LookupPromptEvent))
                                                        : X::NumberText(action.EventID));
}

void readEvent(XmlRowReader& reader, MorvAction& action)
{
    if (const auto event = X::ReadAttributeValue(reader.first("EventID"), "value"); !X::IsBlank(event))
        if (const auto number = withoutPromptMarker(*event)) {
            if (event->contains(u"Prompt"))
                action.PromptForEvent = true;
            else
                action.EventID = number;
        }
}

} // namespace

} // namespace Model::Serialization

MORV_XML_PRINTED_ELEMENT(::Model::MorvAction,
    "action",
    attribute("id", &Record::ID),
    // An older document calls the device "inputID"; "DeviceID" is read over it.
    attribute("inputID", &Record::DeviceID, {.write = XmlWrite::Never, .read = WhenRead}),
    attribute("DeviceID", &Record::DeviceID, {.read = WhenRead}),
    attribute("InputType", &Record::InputType, {.read = WhenRead}),
    attribute("EC", &Record::EntryCode, {.read = WhenRead}),
    attribute("EndEC", &Record::EndEntryCode, {.read = WhenRead}),
    attribute("QC", &Record::QueryCode, {.read = WhenRead}),
    value("AnncID", &Record::AnncClassID, {.read = WhenRead}),
    value("ActivatedEntryCode", &Record::ActivatedEntryCode, {.read = WhenRead}),
    value("AudioDelaySeconds", &Record::AudioDelaySeconds, {.read = WhenRead}),
    value("Description", &Record::Description, {.read = WhenRead}),
    hook("TakeList", writeTakes, readTakes, {"SignTake"}),
    value("DestinationType", &Record::DestinationType, {.read = XmlRead::Never}),
    value("CombineActionGroupID", &Record::ActionGroupID, {.read = WhenRead}),
    value("Type", &Record::Type),
    value("SignText", &Record::SignText, {.read = WhenRead}),
    value("UseTakeText", &Record::UseTakeText, {.read = WhenRead}),
    value("TTSText", &Record::TTSText, {.read = WhenRead}),
    value("SMSText", &Record::EmailBody, {.read = WhenRead}),
    value("FaultType", &Record::FaultType, {.read = WhenRead}),
    value("FaultNumber", &Record::FaultNumber, {.read = WhenRead}),
    value("AlternateMicNumber", &Record::AlternateMicNumber, {.read = WhenRead}),
    value("StartDelay", &Record::StartDelay, {.read = WhenRead}),
    value("AlertCategoryID", &Record::AlertCategoryID, {.read = WhenRead}),
    reader("TTSGender", requireGenderValue),
    value("TTSGender", &Record::TTSGender, {.read = WhenRead, .strict = true}),
    value("TTSLangCode", &Record::TTSLanguageCode, {.read = WhenRead}),
    value("VisualDurationOverrideSeconds", &Record::VisualDurationOverrideSeconds, {.read = WhenRead}),
    value<XmlForms::IdList<XmlForms::BadPiece::Fail, false, XmlForms::BlankList::BlankIsNone>>(
        "SMSID", &Record::EmailListIDs, {.write = XmlWrite::WhenNotDefault, .read = WhenRead, .strict = true}),
    value<LowByte>("PlayCount", &Record::PlayCount, {.read = WhenRead}),
    value("RepeatInterval", &Record::RepeatInterval, {.read = WhenRead}),
    value("GlobalActionID", &Record::GlobalActionID, {.read = WhenRead}),
    value("Chime", &Record::ChimeID, {.read = WhenRead}),
    value("Tone", &Record::ToneID, {.read = WhenRead}),
    value("DialoutTone", &Record::DialoutToneID, {.read = WhenRead}),
    value("BlankingZGID", &Record::BlankingZoneGroupID, {.read = WhenRead}),
    value("ToneInterval", &Record::ToneInterval, {.read = WhenRead}),
    value("DefaultZoneGroupID", &Record::DefaultZoneGroupID, {.read = WhenRead}),
    value<XmlForms::NumberOf<Types::AudioVisual>>("AVflag", &Record::AVFlag, {.read = WhenRead}),
    value("StopMicNumber", &Record::StopMicNumber, {.read = WhenRead}),
    value("StopActionID", &Record::StopActionID, {.read = WhenRead}),
    value("StopEntryCode", &Record::StopEntryCode, {.read = WhenRead}),
    value("IP", &Record::IP, {.read = WhenRead}),
    hook("Login", writeLogin, readLogin),
    value("LogicID", &Record::LogicID, {.read = WhenRead}),
    hook("ZoneGroupID", writeDestination, readDestination, {"ZoneID", "DestinationType"}),
    hook("EventID", writeEvent, readEvent));
