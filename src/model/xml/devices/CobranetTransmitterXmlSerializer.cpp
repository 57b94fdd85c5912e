#include "model/xml/devices/CobranetTransmitterXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

namespace Model::Serialization::Devices {

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::Transmitter> {
    static const auto& table() { return Devices::CobranetBundleAttributes::Rows<::Model::Transmitter>("Transmitter"); }
};
template class XmlElementSerializer<::Model::Transmitter>;

} // namespace Model::Serialization
