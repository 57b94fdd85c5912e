#pragma once
#include "model/records/AmpSlot.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "AmpSlot" element of an amplifier frame.
class AmpSlotXmlSerializer : public CalderixXmlSerializer<::Model::AmpSlot> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
