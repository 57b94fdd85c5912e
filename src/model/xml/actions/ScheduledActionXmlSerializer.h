#pragma once
#include "model/records/ScheduledAction.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "scheduled_action" element.
class ScheduledActionXmlSerializer : public CalderixXmlSerializer<::Model::ScheduledAction> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
