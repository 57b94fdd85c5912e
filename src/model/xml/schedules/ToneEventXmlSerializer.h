#pragma once
#include "model/records/ToneEvent.h"

#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// The "tone_event" element.
class ToneEventXmlSerializer {
public:
    static pugi::xml_node AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::ToneEvent& toneEvent);
    static pugi::xml_document BuildXml(const ::Model::ToneSchedules::ToneEvent& toneEvent);
    // Raises the argument error for parameter "el" for an element of another name.
    static void LoadXml(::Model::ToneSchedules::ToneEvent& toneEvent, pugi::xml_node element);
};

} // namespace Model::Serialization::ToneSchedules
