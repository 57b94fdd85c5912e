#pragma once
#include "model/records/RemoteMorvSystem.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "system" element of the stand-by document; attributes only.
class RemoteMorvSystemXmlSerializer : public CalderixXmlSerializer<::Model::RemoteMorvSystem> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
