#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlValues;
using Types::IntercomButtonActionType;

namespace {

// A member name in its exact letter case, or a number.
template <class E> std::optional<E> exactMember(pugi::xml_node element, const char* name)
{
    const auto text = X::ReadAttributeValue(element, name);
    if (!text)
        return std::nullopt;
    if (const auto number = X::ParseInt(*text))
        return E(*number);
    const auto value = Types::enumParse<E>(*text, false);
    if (!value || Types::enumTable<E>().name(int(*value)) != text->trimmed().toLatin1())
        return std::nullopt;
    return value;
}

} // namespace

pugi::xml_node IntercomButtonActionXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& button = model();
    pugi::xml_node element = parent.append_child("ButtonAction");
    A::SetNumber(element, "instance", button.ButtonNumber);
    A::SetName(element, "value", button.ActionType);
    auto acknowledgement = [&] {
        A::SetOptional(element, "acknowledgementTone", button.IntercomRequestAcknowledgementToneID);
        A::SetOptional(element, "acknowledgementToneAnncID", button.IntercomAnnouncementClassID);
    };
    switch (button.ActionType) {
    case IntercomButtonActionType::NormalRequest:
    case IntercomButtonActionType::EmergencyRequest:
        acknowledgement();
        break;
    case IntercomButtonActionType::DialNumber:
        X::SetAttribute(element, "extensions", button.NumbersToDial.value_or(QString()));
        A::SetOptional(element, "anncID", button.IntercomAnnouncementClassID);
        acknowledgement();
        break;
    case IntercomButtonActionType::StartEvent:
        A::SetOptional(element, "eventID", button.EventIDToStart);
        acknowledgement();
        break;
    case IntercomButtonActionType::ActivateDeactivateGlobalAction:
        A::SetOptional(element, "globalActionID", button.GlobalActionID);
        if (button.ActiveState)
            A::SetName(element, "activeState", *button.ActiveState);
        break;
    default:
        break;
    }
    return element;
}

void IntercomButtonActionXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& button = model();
    button.ButtonNumber = X::ReadInt(element, "instance").value_or(0);
    if (const auto type = exactMember<IntercomButtonActionType>(element, "value"))
        button.ActionType = *type;
    if (const auto state = exactMember<Types::LogicStates>(element, "activeState"))
        button.ActiveState = state;
    button.NumbersToDial = X::ReadAttributeValue(element, "extensions");
    button.EventIDToStart = X::ReadInt(element, "eventID");
    button.IntercomRequestAcknowledgementToneID = X::ReadInt(element, "acknowledgementTone");
    button.IntercomAnnouncementClassID = X::ReadInt(element, "acknowledgementToneAnncID");
    button.GlobalActionID = X::ReadInt(element, "globalActionID");
}

} // namespace Model::Serialization
