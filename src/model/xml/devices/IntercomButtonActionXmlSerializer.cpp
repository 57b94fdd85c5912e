#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlFieldCondition.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using Type = Types::IntercomButtonActionType;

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

} // namespace

} // namespace Model::Serialization

// Which attributes the element has depends on the action type; every one is read whatever the type.
// The global action is read after the acknowledgement, as it always was.
MORV_XML_ELEMENT(::Model::IntercomButtonAction,
    "ButtonAction",
    attribute("instance", &Record::ButtonNumber),
    attribute<ExactName<Type>>("value", &Record::ActionType, {.read = WhenRead}),
    when(fieldIs<&Record::ActionType, Type::DialNumber>, attribute("extensions", &Record::NumbersToDial, {.write = XmlWrite::Always})),
    when(fieldIs<&Record::ActionType, Type::DialNumber>, attribute("anncID", &Record::IntercomAnnouncementClassID, {.read = XmlRead::Never})),
    when(fieldIs<&Record::ActionType, Type::StartEvent>, attribute("eventID", &Record::EventIDToStart)),
    when(fieldIs<&Record::ActionType, Type::ActivateDeactivateGlobalAction>,
         attribute("globalActionID", &Record::GlobalActionID, {.read = XmlRead::Never})),
    when(fieldIs<&Record::ActionType, Type::ActivateDeactivateGlobalAction>,
         attribute<ExactName<Types::LogicStates>>("activeState", &Record::ActiveState, {.read = WhenRead})),
    // The requests, and the actions that end in one, are acknowledged by a tone.
    when(fieldIs<&Record::ActionType, Type::NormalRequest, Type::EmergencyRequest, Type::DialNumber, Type::StartEvent>,
         attribute("acknowledgementTone", &Record::IntercomRequestAcknowledgementToneID)),
    when(fieldIs<&Record::ActionType, Type::NormalRequest, Type::EmergencyRequest, Type::DialNumber, Type::StartEvent>,
         attribute("acknowledgementToneAnncID", &Record::IntercomAnnouncementClassID)),
    attribute("globalActionID", &Record::GlobalActionID, {.write = XmlWrite::Never}));
