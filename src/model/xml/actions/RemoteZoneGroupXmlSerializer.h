#pragma once
#include "model/records/RemoteZoneGroup.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "RemoteZG" element.
class RemoteZoneGroupXmlSerializer : public CalderixXmlSerializer<::Model::RemoteZoneGroup> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
