#pragma once
#include "model/records/EQ.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization {

// The "EQ" element with its "band" children; a "response" wrapper is read through.
class EQXmlSerializer : public CalderixXmlSerializer<::Model::EQ> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The same element printed straight to text.
    void AppendXmlText(XmlTextElement& parent) const;
    void LoadXml(pugi::xml_node element) override;

    // The "EQ" child of a "response" wrapper (none when it has none), else the element itself.
    static pugi::xml_node Unwrap(pugi::xml_node element);
};

} // namespace Model::Serialization
