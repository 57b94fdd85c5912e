#pragma once
#include "model/records/TouchMicTemplateZonePicker.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "object" element of a zone picker.
class TouchMicTemplateZonePickerXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::TouchMicTemplateZonePicker> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // Raises XmlReadError when a part of "zoneids_csv" is not an integer.
    void LoadXml(pugi::xml_node element) override;

    TouchMicTemplateObjectXmlSerializer ObjectSerializer{model()};
};

} // namespace Model::Serialization::MicTemplates
