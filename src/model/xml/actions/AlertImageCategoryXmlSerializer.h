#pragma once
#include "model/records/AlertImageCategory.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "alertimagecategory" element.
class AlertImageCategoryXmlSerializer : public CalderixXmlSerializer<::Model::AlertImageCategory> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
