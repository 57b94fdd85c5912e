#pragma once
#include "model/records/SubUnit.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "DanteModule" element: a sub-unit's network settings and its channels.
class DanteModuleXmlSerializer : public CalderixXmlSerializer<::Model::Devices::SubUnit> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
