#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlConditionalRow.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::IntercomButtonAction;
using Types::IntercomButtonActionType;

// A member name in its exact letter case, or a number.
template <class E> struct ExactName : XmlForms::Name<E> {
    static std::optional<E> read(const char* given)
    {
        const QString text = QString::fromUtf8(given);
        if (const auto number = XmlValues::ParseInt(text))
            return E(*number);
        const auto value = Types::enumParse<E>(text, false);
        if (!value || Types::enumTable<E>().name(int(*value)) != text.trimmed().toLatin1())
            return std::nullopt;
        return value;
    }
};

bool dials(const IntercomButtonAction& b) { return b.ActionType == IntercomButtonActionType::DialNumber; }
bool startsEvent(const IntercomButtonAction& b) { return b.ActionType == IntercomButtonActionType::StartEvent; }
bool switchesGlobalAction(const IntercomButtonAction& b)
{
    return b.ActionType == IntercomButtonActionType::ActivateDeactivateGlobalAction;
}
// The requests, and the actions that end in one, are acknowledged by a tone.
bool acknowledges(const IntercomButtonAction& b)
{
    switch (b.ActionType) {
    case IntercomButtonActionType::NormalRequest:
    case IntercomButtonActionType::EmergencyRequest:
    case IntercomButtonActionType::DialNumber:
    case IntercomButtonActionType::StartEvent:
        return true;
    default:
        return false;
    }
}

} // namespace

} // namespace Model::Serialization

// Which attributes the element has depends on the action type; every one is read whatever the type.
// The global action is read after the acknowledgement, as it always was.
MORV_XML_ELEMENT(::Model::IntercomButtonAction,
    "ButtonAction",
    attribute("instance", &Record::ButtonNumber),
    attribute<ExactName<IntercomButtonActionType>>("value", &Record::ActionType, {.read = WhenRead}),
    when(dials, attribute("extensions", &Record::NumbersToDial, {.write = XmlWrite::Always})),
    when(dials, attribute("anncID", &Record::IntercomAnnouncementClassID, {.read = XmlRead::Never})),
    when(startsEvent, attribute("eventID", &Record::EventIDToStart)),
    when(switchesGlobalAction, attribute("globalActionID", &Record::GlobalActionID, {.read = XmlRead::Never})),
    when(switchesGlobalAction, attribute<ExactName<Types::LogicStates>>("activeState", &Record::ActiveState, {.read = WhenRead})),
    when(acknowledges, attribute("acknowledgementTone", &Record::IntercomRequestAcknowledgementToneID)),
    when(acknowledges, attribute("acknowledgementToneAnncID", &Record::IntercomAnnouncementClassID)),
    attribute("globalActionID", &Record::GlobalActionID, {.write = XmlWrite::Never}));
