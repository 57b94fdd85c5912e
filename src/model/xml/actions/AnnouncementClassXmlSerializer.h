#pragma once
#include "model/records/AnnouncementClass.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "announcement" element.
class AnnouncementClassXmlSerializer : public CalderixXmlSerializer<::Model::AnnouncementClass> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
