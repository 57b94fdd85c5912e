#pragma once
#include "model/records/AudioBusEntry.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "BusEntry" element of a controller.
class BusEntryXmlSerializer : public CalderixXmlSerializer<::Model::AudioBusEntry> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
