#pragma once
#include "model/records/DaySchedule.h"

#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// The "day" element: the day's templates, extra tones and resolved events.
class DayScheduleXmlSerializer {
public:
    static pugi::xml_node AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::DaySchedule& daySchedule);
    static pugi::xml_document BuildXml(const ::Model::ToneSchedules::DaySchedule& daySchedule);
    // Raises the argument error for parameter "el" for an element of another name.
    static void LoadXml(::Model::ToneSchedules::DaySchedule& daySchedule, pugi::xml_node element);
};

} // namespace Model::Serialization::ToneSchedules
