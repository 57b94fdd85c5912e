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
    // The same with the first "name" and "abbreviation" elements below `element` already found
    // (null when there is none), as the user-group document finds them for all groups in one walk.
    void LoadXml(pugi::xml_node element, pugi::xml_node name, pugi::xml_node abbreviation);
};

} // namespace Model::Serialization
