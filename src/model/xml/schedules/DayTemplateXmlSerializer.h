#pragma once
#include "model/records/DayTemplate.h"

#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// The "day_template" element with its tone changes.
class DayTemplateXmlSerializer {
public:
    static pugi::xml_node AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::DayTemplate& dayTemplate);
    static pugi::xml_document BuildXml(const ::Model::ToneSchedules::DayTemplate& dayTemplate);
    // Raises the argument error for parameter "el" for an element of another name.
    static void LoadXml(::Model::ToneSchedules::DayTemplate& dayTemplate, pugi::xml_node element);
};

} // namespace Model::Serialization::ToneSchedules
