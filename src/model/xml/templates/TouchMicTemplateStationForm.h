#pragma once
#include "model/records/TouchMicTemplate.h"

#include <pugixml.hpp>

namespace Model::Serialization::MicTemplates {

// The "template" element a touch-screen station reads: the pages laid side by side in one strip
// (an object's x is its left plus the widths of the pages before it), the page's picker and
// data-entry IDs copied onto the objects that need them, and the station's fixed settings.
class TouchMicTemplateStationForm {
public:
    // Numbers the template's pages 1, 2, 3 ... in list order before anything is placed, so
    // every object lands on the page it belongs to; the numbers stay in the record.
    static pugi::xml_document Build(::Model::MicTemplates::TouchMicTemplate& touchTemplate);
};

} // namespace Model::Serialization::MicTemplates
