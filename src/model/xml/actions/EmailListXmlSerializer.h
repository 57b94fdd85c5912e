#pragma once
#include "model/records/EmailList.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "sms_list" element with its "phone_numbers".
class EmailListXmlSerializer : public CalderixXmlSerializer<::Model::EmailList> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
