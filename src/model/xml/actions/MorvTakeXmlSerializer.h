#pragma once
#include "model/records/MorvTake.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "take" element of a recorded message, chime or telephone prompt.
class MorvTakeXmlSerializer : public CalderixXmlSerializer<::Model::MorvTake> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
