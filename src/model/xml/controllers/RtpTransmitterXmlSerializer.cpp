#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlRowTable.h"

#include <cstring>

namespace Model::Serialization {

namespace {

using ::Model::RtpTransmitter;

const auto& rtpTransmitterRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<RtpTransmitter>::Of(
        "RTPtx",
        attribute("ID", &RtpTransmitter::ID),
        attribute("AudioIP", &RtpTransmitter::AudioIP, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("AudioPort", &RtpTransmitter::AudioPort, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node RtpTransmitterXmlSerializer::AppendXml(pugi::xml_node parent) const { return rtpTransmitterRows().Append(parent, model()); }

void RtpTransmitterXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "RTPtx") != 0)
        throw ArgumentError(QStringLiteral("Incorrect node name"), QStringLiteral("el"));
    rtpTransmitterRows().Read(element, model());
}

} // namespace Model::Serialization
