#include "model/xml/actions/SnmpEndpointXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node SnmpEndpointXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& endpoint = model();
    pugi::xml_node element = parent.append_child("endpoint");
    if (endpoint.IP)
        X::SetAttribute(element, "ip", *endpoint.IP);
    if (endpoint.Port)
        X::SetAttribute(element, "port", QString::number(*endpoint.Port));
    if (endpoint.Community)
        X::SetAttribute(element, "community", *endpoint.Community);
    return element;
}

void SnmpEndpointXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& endpoint = model();
    if (const auto ip = X::ReadAttributeValue(element, "ip"))
        endpoint.IP = ip;
    if (const auto port = X::ReadAttributeValue(element, "port")) {
        const auto number = X::ParseInt(*port);
        if (!number)
            throw XmlReadError(QStringLiteral("attribute `port` of `endpoint`: '%1' is not an integer").arg(*port));
        endpoint.Port = number;
    }
    if (const auto community = X::ReadAttributeValue(element, "community"))
        endpoint.Community = community;
}

} // namespace Model::Serialization
