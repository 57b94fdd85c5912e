#pragma once
#include <vector>
#include "model/records/MicPassword.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "Password" element of one paging-station login.
class MicPasswordXmlSerializer : public CalderixXmlSerializer<::Model::MicPassword> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
    // The same with the "PhoneNumber" elements below the element's "PhoneNumbers" child already
    // found, as the login document finds them for all logins in one walk.
    void LoadXml(pugi::xml_node element, const std::vector<pugi::xml_node>& phoneNumbers);
};

} // namespace Model::Serialization
