#pragma once
#include <QtGlobal>
#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization::ToneSchedules {

// Pieces shared by the tone-schedule elements.
class ToneScheduleXml {
public:
    // Raises the argument error for parameter "el" when the element has another name.
    static void CheckName(pugi::xml_node element, const char* expected);
    // The same as an element's registration names it: the element, once its name is checked.
    struct Expecting {
        constexpr explicit Expecting(const char* name_) : name(name_) {}
        const char* name;
        pugi::xml_node operator()(pugi::xml_node element) const
        {
            CheckName(element, name);
            return element;
        }
    };
};

} // namespace Model::Serialization::ToneSchedules
