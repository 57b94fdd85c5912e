#pragma once
#include "model/records/Tone.h"

#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// The "tone" element of tone templates and day schedules.
class ToneXmlSerializer {
public:
    static pugi::xml_node AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::Tone& tone);
    static pugi::xml_document BuildXml(const ::Model::ToneSchedules::Tone& tone);
    // An element of another name is not read at all.
    static void LoadXml(::Model::ToneSchedules::Tone& tone, pugi::xml_node element);
};

} // namespace Model::Serialization::ToneSchedules
