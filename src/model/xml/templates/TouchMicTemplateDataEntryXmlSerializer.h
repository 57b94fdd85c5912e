#pragma once
#include "model/records/TouchMicTemplateDataEntry.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "object" element of a data-entry field.
class TouchMicTemplateDataEntryXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplateDataEntry> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;

    TouchMicTemplateObjectXmlSerializer ObjectSerializer{model()};
};

} // namespace Model::Serialization::MicTemplates
