#pragma once
#include "model/records/RtpTransmitter.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "RTPtx" element of a controller.
class RtpTransmitterXmlSerializer : public CalderixXmlSerializer<::Model::RtpTransmitter> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
