#include "model/xml/devices/CobranetReceiverXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

#include "model/xml/devices/CobranetBundleAttributes.h"

namespace Model::Serialization::Devices {

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::Receiver> {
    static const auto& table() { return Devices::CobranetBundleAttributes::Rows<::Model::Receiver>("Receiver"); }
};
template class XmlElementSerializer<::Model::Receiver>;

} // namespace Model::Serialization
