#pragma once
#include "model/records/TelephoneTemplateNode.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "template_node" element with its subtree under "nodes".
class TelephoneTemplateNodeXmlSerializer : public CalderixXmlSerializer<::Model::TelephoneTemplateNode> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    // Menus are a few levels deep; one nested deeper than TransferLimits::MaxNesting levels, the
    // limit of the JSON form too, is refused, not followed: XmlWriteError on writing,
    // XmlReadError on reading.
    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
