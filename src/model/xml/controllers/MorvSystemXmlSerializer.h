#pragma once
#include "model/records/MorvController.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "system" element of a controller, in the local form for this system's own controller and the remote form otherwise.
class MorvSystemXmlSerializer : public CalderixXmlSerializer<::Model::MorvController> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
