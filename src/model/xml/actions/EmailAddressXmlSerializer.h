#pragma once
#include "model/records/EmailAddress.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "phone_number" element.
class EmailAddressXmlSerializer : public CalderixXmlSerializer<::Model::EmailAddress> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
