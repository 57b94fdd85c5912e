#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node RtpTransmitterXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& transmitter = model();
    pugi::xml_node element = parent.append_child("RTPtx");
    A::SetNumber(element, "ID", transmitter.ID);
    A::SetTextUnlessBlank(element, "AudioIP", transmitter.AudioIP);
    A::SetOptional(element, "AudioPort", transmitter.AudioPort);
    return element;
}

void RtpTransmitterXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "RTPtx") != 0)
        throw ArgumentError(QStringLiteral("Incorrect node name"), QStringLiteral("el"));
    auto& transmitter = model();
    transmitter.ID = X::ReadInt(element, "ID").value_or(0);
    if (const auto address = X::ReadAttributeValue(element, "AudioIP"))
        transmitter.AudioIP = address;
    if (const auto port = X::ReadInt(element, "AudioPort"))
        transmitter.AudioPort = port;
}

} // namespace Model::Serialization
