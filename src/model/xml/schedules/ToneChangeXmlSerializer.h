#pragma once
#include "model/records/ToneChange.h"

#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// The "tone_change" element.
class ToneChangeXmlSerializer {
public:
    static pugi::xml_node AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::ToneChange& toneChange);
    static pugi::xml_document BuildXml(const ::Model::ToneSchedules::ToneChange& toneChange);
    // Raises the argument error for parameter "el" for an element of another name.
    static void LoadXml(::Model::ToneSchedules::ToneChange& toneChange, pugi::xml_node element);
};

} // namespace Model::Serialization::ToneSchedules
