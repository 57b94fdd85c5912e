#pragma once
// The check a registration names (MORV_XML_ELEMENT_READ) for an element that may come inside
// another: XmlElementChecks::ChildOrSelf("mic_template") reads the element's first child of that
// name when it has one, and the element itself otherwise.
#include <pugixml.hpp>

namespace Model::Serialization::XmlElementChecks {

struct ChildOrSelf {
    constexpr explicit ChildOrSelf(const char* name_) : name(name_) {}
    const char* name;
    pugi::xml_node operator()(pugi::xml_node element) const
    {
        const pugi::xml_node inner = element.child(name);
        return inner ? inner : element;
    }
};

} // namespace Model::Serialization::XmlElementChecks
