#include "model/xml/devices/DanteReceiverXmlSerializer.h"

#include "model/xml/devices/DanteChannelAttributes.h"

namespace Model::Serialization {

using ::Model::Devices::DanteReceiver;
using Devices::DanteChannelAttributes;

template <> struct XmlElementRows<DanteReceiver> {
    static const auto& table() { return DanteChannelAttributes::Rows<DanteReceiver>("Receiver"); }
    static pugi::xml_node readable(pugi::xml_node element)
    {
        return DanteChannelAttributes::Readable(element, "Receiver", "Incorrect node name");
    }
};
template class XmlElementSerializer<DanteReceiver>;

} // namespace Model::Serialization
