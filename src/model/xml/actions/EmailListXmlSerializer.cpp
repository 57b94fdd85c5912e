#include "model/xml/actions/EmailListXmlSerializer.h"

#include "model/xml/actions/EmailAddressXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <limits>

namespace Model::Serialization {

namespace {

using ::Model::EmailList;
// Only a port that can be one.
void writePort(pugi::xml_node element, const EmailList& list, bool)
{
    XmlValues::RequireRange(element, "SMTP_Port", list.SmtpPort, 0, std::numeric_limits<qint32>::max()); // one left out reads as 0
    if (list.SmtpPort > 0)
        XmlAttributes::SetNumber(element.append_child("SMTP_Port"), "value", list.SmtpPort);
}

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::EmailList,
    "sms_list",
    attribute("id", &Record::ID),
    attribute("Desc", &Record::Description, {.read = XmlRead::WhenRead}),
    value("NotifyOnFaults", &Record::NotifyOnFault, {.read = XmlRead::WhenRead}),
    value("SMTP_Server", &Record::SmtpServer),
    value("email_address", &Record::FromEmailAddress),
    value("user_name", &Record::SmtpUserName),
    value("password", &Record::SmtpPassword),
    writer("SMTP_Port", writePort),
    value("SMTP_Port", &Record::SmtpPort, {.write = XmlWrite::Never, .strict = true}),
    wrappedList<EmailAddressXmlSerializer>("phone_numbers", "phone_number", &Record::EmailAddresses));
