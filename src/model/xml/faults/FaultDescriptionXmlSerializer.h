#pragma once
#include "model/records/FaultDescription.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "description" element of the fault-description document. The controller's own device is
// 2147483647 in the configuration and 0 in the documents.
class FaultDescriptionXmlSerializer : public CalderixXmlSerializer<::Model::FaultDescription> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    static constexpr qint32 LocalSystemDeviceID = 2147483647;
    static constexpr qint32 TranslateFileToDeviceID(qint32 id) { return id == 0 ? LocalSystemDeviceID : id; }
    static constexpr qint32 TranslateDeviceToFileDeviceID(qint32 id) { return id == LocalSystemDeviceID ? 0 : id; }

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // Every field is assigned; nothing happens for a null element.
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
