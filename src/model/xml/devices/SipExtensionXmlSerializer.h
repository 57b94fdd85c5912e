#pragma once
#include "model/records/SipExtension.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization {

// The "sip_extension" element; every value is an attribute.
class SipExtensionXmlSerializer : public CalderixXmlSerializer<::Model::SipExtension> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The same element printed straight to text.
    void AppendXmlText(XmlTextElement& parent) const;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
