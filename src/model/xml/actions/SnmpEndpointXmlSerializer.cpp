#include "model/xml/actions/SnmpEndpointXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node SnmpEndpointXmlSerializer::AppendXml(pugi::xml_node parent) const { return snmpEndpointRows().Append(parent, model()); }

void SnmpEndpointXmlSerializer::LoadXml(pugi::xml_node element)
{
    snmpEndpointRows().Read(element, model());
}

} // namespace Model::Serialization
