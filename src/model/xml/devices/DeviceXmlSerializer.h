#pragma once
#include "model/records/Device.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization::Devices {

// The "device" element: the unit of the configuration's "devices" section and of the
// device-configuration messages. The element's name is not examined on reading; a reader is
// given a new record, so whatever the element does not set stays at its default.
class DeviceXmlSerializer : public CalderixXmlSerializer<::Model::Devices::Device> {
public:
    using CalderixXmlSerializer::BuildXml;
    using CalderixXmlSerializer::CalderixXmlSerializer;

    // With `withZoneDocuments` every zone carries its EQ, sound-masking EQ and ambient
    // documents; only the device-configuration message asks for that.
    pugi::xml_document BuildXml(bool withZoneDocuments) const;
    pugi::xml_node AppendXml(pugi::xml_node parent) const override { return AppendXml(parent, false); }
    pugi::xml_node AppendXml(pugi::xml_node parent, bool withZoneDocuments) const;
    // The rows of the device written into `element` (a "device" printed straight to text), the
    // same bytes and errors as AppendXml printed. After an error the text is to be thrown away.
    void WriteXmlText(XmlTextElement& element, bool withZoneDocuments) const;

    // Throws XmlReadError for a service port that is not an unsigned 32-bit number, an
    // intercom request setting that is not an integer, and an alert-image category given twice.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::Devices
