#include "model/xml/actions/EmailListXmlSerializer.h"

#include "model/xml/actions/EmailAddressXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <limits>

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node EmailListXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& list = model();
    pugi::xml_node element = parent.append_child("sms_list");
    X::SetAttribute(element, "id", QString::number(list.ID));
    if (list.Description)
        X::SetAttribute(element, "Desc", *list.Description);
    X::AppendValueElement(element, "NotifyOnFaults", X::BoolText(list.NotifyOnFault));
    X::WriteInstanceValueString(element, "SMTP_Server", list.SmtpServer);
    X::WriteInstanceValueString(element, "email_address", list.FromEmailAddress);
    X::WriteInstanceValueString(element, "user_name", list.SmtpUserName);
    X::WriteInstanceValueString(element, "password", list.SmtpPassword);
    X::RequireRange(element, "SMTP_Port", list.SmtpPort, 0, std::numeric_limits<qint32>::max()); // one left out reads as 0
    if (list.SmtpPort > 0)
        X::AppendValueElement(element, "SMTP_Port", QString::number(list.SmtpPort));
    if (list.EmailAddresses) {
        pugi::xml_node numbers = element.append_child("phone_numbers");
        for (const auto& address : *list.EmailAddresses)
            EmailAddressXmlSerializer(address).AppendXml(numbers);
    }
    return element;
}

void EmailListXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& list = model();
    list.ID = X::ReadInt(element, "id").value_or(0);
    if (const auto description = X::ReadAttributeValue(element, "Desc"))
        list.Description = description;
    if (element.child("NotifyOnFaults"))
        if (const auto notify = X::ReadBool(element, "NotifyOnFaults", "value"))
            list.NotifyOnFault = *notify;
    if (const pugi::xml_node numbers = element.child("phone_numbers")) {
        QList<::Model::EmailAddress> addresses;
        for (const pugi::xml_node number : numbers.children("phone_number")) {
            EmailAddressXmlSerializer reader;
            reader.LoadXml(number);
            addresses.append(std::move(reader.model()));
        }
        list.EmailAddresses = std::move(addresses);
    }
    list.SmtpPassword = X::ReadValueAttributeFromChildElement(element, "password");
    list.SmtpPort = 0;
    if (const auto port = X::ReadValueAttributeFromChildElement(element, "SMTP_Port")) {
        const auto number = X::ParseInt(*port);
        if (!number)
            throw XmlReadError(QStringLiteral("value element `SMTP_Port` of `sms_list`: '%1' is not an integer").arg(*port));
        list.SmtpPort = *number;
    }
    list.SmtpUserName = X::ReadValueAttributeFromChildElement(element, "user_name");
    list.FromEmailAddress = X::ReadValueAttributeFromChildElement(element, "email_address");
    list.SmtpServer = X::ReadValueAttributeFromChildElement(element, "SMTP_Server");
}

} // namespace Model::Serialization
