#include "model/xml/actions/MorvActionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/records/RealText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;
using Types::ActionDestinationTypes;

namespace {

QString promptMarker(qint32 number) { return QStringLiteral("Prompt_") + QString::number(number); }

template <class E> std::optional<QString> nameText(const std::optional<E>& value)
{
    return value ? std::optional<QString>(Types::enumToString(*value)) : std::nullopt;
}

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

// A number after every "Prompt_" is removed.
std::optional<qint32> withoutPromptMarker(QStringView text)
{
    return X::ParseInt(text.toString().remove(QStringLiteral("Prompt_")));
}

} // namespace

pugi::xml_node MorvActionXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& action = model();
    pugi::xml_node element = parent.append_child("action");
    X::SetAttribute(element, "id", QString::number(action.ID));
    if (action.DeviceID)
        X::SetAttribute(element, "DeviceID", QString::number(*action.DeviceID));
    if (action.InputType)
        X::SetAttribute(element, "InputType", Types::enumToString(*action.InputType));
    if (action.EntryCode)
        X::SetAttribute(element, "EC", QString::number(*action.EntryCode));
    if (action.EndEntryCode)
        X::SetAttribute(element, "EndEC", QString::number(*action.EndEntryCode));
    if (action.QueryCode)
        X::SetAttribute(element, "QC", QString::number(*action.QueryCode));

    X::WriteInstanceValueString(element, "AnncID", X::NumberText(action.AnncClassID));
    X::WriteInstanceValueString(element, "ActivatedEntryCode", X::NumberText(action.ActivatedEntryCode));
    if (action.AudioDelaySeconds)
        X::WriteInstanceValueString(element, "AudioDelaySeconds", RealText::toString(*action.AudioDelaySeconds));
    X::WriteInstanceValueString(element, "Description", action.Description);
    if (action.TakeIDs) {
        QList<qint32> takes;
        for (qint32 id : *action.TakeIDs)
            if (id != 0)
                takes.append(id);
        X::WriteInstanceValueString(element, "TakeList", X::JoinIds(takes));
    }
    X::WriteInstanceValueString(element, "DestinationType", nameText(action.DestinationType));
    X::WriteInstanceValueString(element, "CombineActionGroupID", X::NumberText(action.ActionGroupID));
    X::WriteInstanceValueString(element, "Type", Types::enumToString(action.Type));
    X::WriteInstanceValueString(element, "SignText", action.SignText);
    X::WriteInstanceValueString(element, "UseTakeText", X::BoolText(action.UseTakeText));
    X::WriteInstanceValueString(element, "TTSText", action.TTSText);
    X::WriteInstanceValueString(element, "SMSText", action.EmailBody);
    X::WriteInstanceValueString(element, "FaultType", X::NumberText(action.FaultType));
    X::WriteInstanceValueString(element, "FaultNumber", X::NumberText(action.FaultNumber));
    X::WriteInstanceValueString(element, "AlternateMicNumber", X::NumberText(action.AlternateMicNumber));
    X::WriteInstanceValueString(element, "StartDelay", X::NumberText(action.StartDelay));
    X::WriteInstanceValueString(element, "AlertCategoryID", X::NumberText(action.AlertCategoryID));
    X::WriteInstanceValueString(element, "TTSGender", nameText(action.TTSGender));
    X::WriteInstanceValueString(element, "TTSLangCode", action.TTSLanguageCode);
    X::WriteInstanceValueString(element, "VisualDurationOverrideSeconds",
                                X::NumberText(action.VisualDurationOverrideSeconds));
    if (action.EmailListIDs && !action.EmailListIDs->isEmpty())
        X::WriteInstanceValueString(element, "SMSID", X::JoinIds(*action.EmailListIDs));
    X::WriteInstanceValueString(element, "PlayCount", X::NumberText(action.PlayCount));
    X::WriteInstanceValueString(element, "RepeatInterval", X::NumberText(action.RepeatInterval));
    X::WriteInstanceValueString(element, "GlobalActionID", X::NumberText(action.GlobalActionID));
    X::WriteInstanceValueString(element, "Chime", X::NumberText(action.ChimeID));
    X::WriteInstanceValueString(element, "Tone", X::NumberText(action.ToneID));
    X::WriteInstanceValueString(element, "DialoutTone", X::NumberText(action.DialoutToneID));
    X::WriteInstanceValueString(element, "BlankingZGID", X::NumberText(action.BlankingZoneGroupID));
    X::WriteInstanceValueString(element, "ToneInterval", X::NumberText(action.ToneInterval));
    X::WriteInstanceValueString(element, "DefaultZoneGroupID", X::NumberText(action.DefaultZoneGroupID));
    if (action.AVFlag)
        X::WriteInstanceValueString(element, "AVflag", QString::number(qint32(*action.AVFlag)));
    X::WriteInstanceValueString(element, "StopMicNumber", X::NumberText(action.StopMicNumber));
    X::WriteInstanceValueString(element, "StopActionID", X::NumberText(action.StopActionID));
    X::WriteInstanceValueString(element, "StopEntryCode", X::NumberText(action.StopEntryCode));
    X::WriteInstanceValueString(element, "IP", action.IP);

    X::WriteInstanceValueString(element, "Login", action.LoginPromptID ? std::optional<QString>(promptMarker(*action.LoginPromptID))
                                                                      : X::NumberText(action.Login));
    X::WriteInstanceValueString(element, "LogicID", X::NumberText(action.LogicID));

    if (action.DestinationType) {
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

    if (action.PromptForEvent)
        X::WriteInstanceValueString(element, "EventID", promptMarker(LookupPromptEvent));
    else
        X::WriteInstanceValueString(element, "EventID", X::NumberText(action.EventID));
    return element;
}

void MorvActionXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& action = model();
    action.ID = X::ReadInt(element, "id").value_or(0);
    if (const auto device = X::ReadInt(element, "DeviceID"))
        action.DeviceID = device;
    else if (const auto input = X::ReadInt(element, "inputID"))
        action.DeviceID = input;
    if (const auto inputType = X::ReadAttributeValue(element, "InputType"); !X::IsBlank(inputType))
        if (const auto type = Types::enumParse<Types::DeviceTypes>(*inputType))
            action.InputType = type;
    if (const auto code = X::ReadInt(element, "EC"))
        action.EntryCode = code;
    if (const auto code = X::ReadInt(element, "EndEC"))
        action.EndEntryCode = code;
    if (const auto code = X::ReadInt(element, "QC"))
        action.QueryCode = code;

    auto readInt = [&element](const char* child, std::optional<qint32>& field) {
        if (const auto value = X::ReadInt(element, child, "value"))
            field = value;
    };
    auto readText = [&element](const char* child, std::optional<QString>& field) {
        if (const auto value = X::ReadValueAttributeFromChildElement(element, child))
            field = value;
    };

    readText("Description", action.Description);
    readInt("ActivatedEntryCode", action.ActivatedEntryCode);
    readInt("FaultType", action.FaultType);
    readInt("FaultNumber", action.FaultNumber);
    readInt("AlertCategoryID", action.AlertCategoryID);
    readInt("CombineActionGroupID", action.ActionGroupID);
    readInt("AnncID", action.AnncClassID);
    if (const auto delay = X::ReadDouble(element, "AudioDelaySeconds", "value"))
        action.AudioDelaySeconds = delay;
    if (const auto flag = X::ReadInt(element, "AVflag", "value"))
        action.AVFlag = Types::AudioVisual(*flag);

    auto takes = X::ReadValueAttributeFromChildElement(element, "TakeList");
    if (!takes)
        takes = X::ReadValueAttributeFromChildElement(element, "SignTake");
    if (!X::IsBlank(takes)) {
        QList<qint32> ids;
        bool allNumbers = true;
        for (QStringView piece : X::SplitList(*takes)) {
            const auto id = X::ParseInt(piece);
            if (!id) {
                allNumbers = false;
                break;
            }
            ids.append(*id);
        }
        if (allNumbers)
            action.TakeIDs = std::move(ids);
    }

    action.Type = Types::ActionTypes{};
    if (const auto type = X::ReadValueAttributeFromChildElement(element, "Type"))
        action.Type = Types::enumParse<Types::ActionTypes>(*type).value_or(Types::ActionTypes{});

    readText("SignText", action.SignText);
    readText("TTSText", action.TTSText);
    readText("SMSText", action.EmailBody);
    readInt("AlternateMicNumber", action.AlternateMicNumber);

    if (const pugi::xml_node gender = element.child("TTSGender")) {
        const auto text = X::ReadAttributeValue(gender, "value");
        if (!text)
            throw XmlReadError(QStringLiteral("value element `TTSGender` of `action` has no value"));
        action.TTSGender = requireMember<Types::Genders>(*text, "TTSGender");
    }

    readText("TTSLangCode", action.TTSLanguageCode);
    readInt("StartDelay", action.StartDelay);
    if (const auto count = X::ReadUint(element, "PlayCount", "value"))
        action.PlayCount = quint8(*count & 0xFF);
    readInt("RepeatInterval", action.RepeatInterval);
    readInt("GlobalActionID", action.GlobalActionID);
    readInt("Chime", action.ChimeID);
    readInt("Tone", action.ToneID);
    readInt("DialoutTone", action.DialoutToneID);
    readInt("BlankingZGID", action.BlankingZoneGroupID);
    readInt("ToneInterval", action.ToneInterval);
    readInt("DefaultZoneGroupID", action.DefaultZoneGroupID);
    readInt("StopEntryCode", action.StopEntryCode);
    readInt("StopMicNumber", action.StopMicNumber);
    readInt("LogicID", action.LogicID);
    if (const auto useTakeText = X::ReadBool(element, "UseTakeText", "value"))
        action.UseTakeText = useTakeText;
    readInt("VisualDurationOverrideSeconds", action.VisualDurationOverrideSeconds);
    readInt("StopActionID", action.StopActionID);
    readText("IP", action.IP);

    if (const auto groups = X::ReadValueAttributeFromChildElement(element, "ZoneGroupID"); !X::IsBlank(groups)) {
        action.ZoneGroupIDs = QList<qint32>();
        for (QStringView piece : X::SplitList(*groups)) {
            const auto number = X::ParseUint(piece.toString().remove(QStringLiteral("Prompt_")));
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

    if (const auto event = X::ReadValueAttributeFromChildElement(element, "EventID"); !X::IsBlank(event))
        if (const auto number = withoutPromptMarker(*event)) {
            if (event->contains(u"Prompt"))
                action.PromptForEvent = true;
            else
                action.EventID = number;
        }

    if (const auto login = X::ReadValueAttributeFromChildElement(element, "Login"); !X::IsBlank(login))
        if (const auto number = withoutPromptMarker(*login)) {
            if (login->contains(u"Prompt"))
                action.LoginPromptID = number;
            else
                action.Login = number;
        }

    if (const auto lists = X::ReadValueAttributeFromChildElement(element, "SMSID"); !X::IsBlank(lists)) {
        QList<qint32> ids;
        for (QStringView piece : X::SplitList(*lists)) {
            const auto id = X::ParseInt(piece);
            if (!id)
                throw XmlReadError(QStringLiteral("value element `SMSID` of `action`: '%1' is not an integer").arg(piece));
            ids.append(*id);
        }
        action.EmailListIDs = std::move(ids);
    }

    if (const auto zones = X::ReadValueAttributeFromChildElement(element, "ZoneID"); !X::IsBlank(zones)) {
        const bool prompt = zones->contains(u"Prompt");
        QList<qint32> numbers;
        for (QStringView piece : X::SplitList(*zones)) {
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

    if (const auto destination = X::ReadValueAttributeFromChildElement(element, "DestinationType"); !X::IsBlank(destination))
        action.DestinationType = requireMember<ActionDestinationTypes>(*destination, "DestinationType");
}

} // namespace Model::Serialization
