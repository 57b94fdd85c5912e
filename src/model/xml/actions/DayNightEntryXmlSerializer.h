#pragma once
#include "model/records/DayNightEntry.h"
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

// The "day_night_entry" element.
class DayNightEntryXmlSerializer : public CalderixXmlSerializer<::Model::DayNightEntry> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
