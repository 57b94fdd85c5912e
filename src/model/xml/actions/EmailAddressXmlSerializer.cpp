#include "model/xml/actions/EmailAddressXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::EmailAddress;

const auto& emailAddressRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<EmailAddress>::Of(
        "phone_number",
        attribute("email", &EmailAddress::Address, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node EmailAddressXmlSerializer::AppendXml(pugi::xml_node parent) const { return emailAddressRows().Append(parent, model()); }

void EmailAddressXmlSerializer::LoadXml(pugi::xml_node element)
{
    emailAddressRows().Read(element, model());
}

} // namespace Model::Serialization
