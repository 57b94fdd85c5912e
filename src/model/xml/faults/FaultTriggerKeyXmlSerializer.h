#pragma once
#include "model/records/FaultTriggerKey.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization {

// The "trigger" element of a relay zone: all four numbers always, "*" where any value matches.
class FaultTriggerKeyXmlSerializer : public CalderixXmlSerializer<::Model::FaultTriggerKey> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The same element printed straight to text.
    void AppendXmlText(XmlTextElement& parent) const;
    // Every field is assigned; a missing, "*" or unreadable attribute gives no value.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
