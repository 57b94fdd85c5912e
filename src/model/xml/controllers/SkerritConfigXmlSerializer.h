#pragma once
#include "model/records/SkerritConfig.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The stand-by document "Skerrit" with its "systems".
class SkerritConfigXmlSerializer : public CalderixXmlSerializer<::Model::SkerritConfig> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
