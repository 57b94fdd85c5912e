#pragma once
#include "model/records/MicM33ScrollItem.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

// The "scroll_item" element: one choice of a scroll box.
class MicM33ScrollItemXmlSerializer : public CalderixXmlSerializer<::Model::MicTemplates::MicM33ScrollItem> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization::MicTemplates
