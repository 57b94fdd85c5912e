#pragma once
#include "model/records/UserGroup.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "company" element of one user group.
class UserGroupXmlSerializer : public CalderixXmlSerializer<::Model::UserGroup> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
