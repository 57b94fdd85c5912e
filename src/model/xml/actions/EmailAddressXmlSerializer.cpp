#include "model/xml/actions/EmailAddressXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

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

template <> struct XmlElementRows<::Model::EmailAddress> {
    static const auto& table() { return emailAddressRows(); }
};
template class XmlElementSerializer<::Model::EmailAddress>;

} // namespace Model::Serialization
