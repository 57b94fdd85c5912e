#include "model/xml/devices/DanteTransmitterXmlSerializer.h"

#include "model/xml/devices/DanteChannelAttributes.h"

namespace Model::Serialization {

using ::Model::Devices::DanteTransmitter;
using Devices::DanteChannelAttributes;

template <> struct XmlElementRows<DanteTransmitter> {
    static const auto& table() { return DanteChannelAttributes::Rows<DanteTransmitter>("Transmitter"); }
    static pugi::xml_node readable(pugi::xml_node element)
    {
        return DanteChannelAttributes::Readable(element, "Transmitter", "Invalid node type");
    }
};
template class XmlElementSerializer<DanteTransmitter>;

} // namespace Model::Serialization
