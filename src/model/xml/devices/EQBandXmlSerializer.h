#pragma once
#include "model/records/EQBand.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization {

// The "band" element of an EQ.
class EQBandXmlSerializer : public CalderixXmlSerializer<::Model::EQBand> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The same element printed straight to text.
    void AppendXmlText(XmlTextElement& parent) const;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
