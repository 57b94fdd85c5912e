#pragma once
#include "model/records/ZoneGroup.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "zonegroup" element with its "RemoteZG" children.
class ZoneGroupXmlSerializer : public CalderixXmlSerializer<::Model::ZoneGroup> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
