#pragma once
#include "model/records/VisScreen.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "VisScreen" element with its messages and alert-image entries.
class VisScreenXmlSerializer : public CalderixXmlSerializer<::Model::VisScreen> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
