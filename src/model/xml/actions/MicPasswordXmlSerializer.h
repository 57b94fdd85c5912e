#pragma once
#include "model/records/MicPassword.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "Password" element of one paging-station login.
class MicPasswordXmlSerializer : public CalderixXmlSerializer<::Model::MicPassword> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
