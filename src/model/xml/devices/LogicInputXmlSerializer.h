#pragma once
#include "model/records/LogicInput.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "logic_input" element of a device; any element name is read.
class LogicInputXmlSerializer : public CalderixXmlSerializer<::Model::Devices::LogicInput> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
