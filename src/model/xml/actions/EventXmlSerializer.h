#pragma once
#include "model/records/Event.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "event" element.
class EventXmlSerializer : public CalderixXmlSerializer<::Model::Event> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
