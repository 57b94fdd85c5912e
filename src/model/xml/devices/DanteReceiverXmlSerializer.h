#pragma once
#include "model/records/DanteReceiver.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "Receiver" element of a Dante module.
class DanteReceiverXmlSerializer : public CalderixXmlSerializer<::Model::Devices::DanteReceiver> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
