#include "model/xml/actions/SnmpEndpointXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::SnmpEndpoint;

const auto& snmpEndpointRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<SnmpEndpoint>::Of(
        "endpoint",
        attribute("ip", &SnmpEndpoint::IP, {.read = XmlRead::WhenRead}),
        attribute("port", &SnmpEndpoint::Port, {.read = XmlRead::WhenRead, .strict = true}),
        attribute("community", &SnmpEndpoint::Community, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::SnmpEndpoint> {
    static const auto& table() { return snmpEndpointRows(); }
};
template class XmlElementSerializer<::Model::SnmpEndpoint>;

} // namespace Model::Serialization
