#pragma once
#include "model/records/IntercomButtonAction.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "ButtonAction" element; which attributes it has depends on the action type.
class IntercomButtonActionXmlSerializer : public CalderixXmlSerializer<::Model::IntercomButtonAction> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
