#include "model/xml/controllers/RtpTransmitterXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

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

template <> struct XmlElementRows<::Model::RtpTransmitter> {
    static const auto& table() { return rtpTransmitterRows(); }
    static pugi::xml_node readable(pugi::xml_node element) { return XmlElementChecks::named(element, "RTPtx", "Incorrect node name"); }
};
template class XmlElementSerializer<::Model::RtpTransmitter>;

} // namespace Model::Serialization
