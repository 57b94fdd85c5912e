#pragma once
#include "model/records/TelephoneTemplateNode.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "template_node" element with its subtree under "nodes".
class TelephoneTemplateNodeXmlSerializer : public CalderixXmlSerializer<::Model::TelephoneTemplateNode> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    // Menus are a few levels deep; a document nested deeper than this is refused, not followed.
    static constexpr int MaximumDepth = 256;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // Raises XmlReadError for a tree deeper than MaximumDepth.
    void LoadXml(pugi::xml_node element) override;

private:
    void loadXml(pugi::xml_node element, int depth);
};

} // namespace Model::Serialization
