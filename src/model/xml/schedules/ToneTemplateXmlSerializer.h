#pragma once
#include "model/records/ToneTemplate.h"

#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// The "tone_template" element with its tones.
class ToneTemplateXmlSerializer {
public:
    static pugi::xml_node AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::ToneTemplate& toneTemplate);
    static pugi::xml_document BuildXml(const ::Model::ToneSchedules::ToneTemplate& toneTemplate);
    // Raises the argument error for parameter "el" for an element of another name.
    static void LoadXml(::Model::ToneSchedules::ToneTemplate& toneTemplate, pugi::xml_node element);
};

} // namespace Model::Serialization::ToneSchedules
