#pragma once
#include "model/records/GlobalAction.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "global_action" element; reading refuses an element of another name.
class GlobalActionXmlSerializer : public CalderixXmlSerializer<::Model::GlobalAction> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
