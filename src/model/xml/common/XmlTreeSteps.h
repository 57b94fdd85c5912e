#pragma once
// Read-only steps through a parsed pugixml tree without a call into the library per step: the
// names, values, types and links of nodes and attributes, read from the library's own records of
// them. The readers of a large document take millions of such steps (each a call, out of line and
// through the library's relocation table, when made through pugi::xml_node), and the calls cost
// more than the reading does.
//
//   for (XmlTreeSteps::Attribute* a = XmlTreeSteps::firstAttribute(element); a; a = a->next)
//       use(XmlTreeSteps::nameOf(a), XmlTreeSteps::valueOf(a));
//
// The records are laid out as pugixml 1.13 lays them out (pugixml.cpp, without PUGIXML_COMPACT);
// the build refuses another version, and a test walks documents both ways and compares each step.
// Nothing here changes a tree.
#include <pugixml.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(PUGIXML_VERSION == 1130, "the node records below are those of pugixml 1.13");
#if defined(PUGIXML_COMPACT) || defined(PUGIXML_WCHAR_MODE)
#error "the node records below are those of pugixml's default build"
#endif

namespace Model::Serialization::XmlTreeSteps {

struct Attribute {
    std::uintptr_t header;
    const char* name; // null for none, as for a value
    const char* value;
    Attribute* previousCyclic;
    Attribute* next;
};

struct Node {
    std::uintptr_t header; // the low four bits: the pugi::xml_node_type
    const char* name;
    const char* value;
    Node* parent;
    Node* firstChild;
    Node* previousSiblingCyclic;
    Node* nextSibling;
    Attribute* firstAttribute;
};

static_assert(sizeof(pugi::xml_node) == sizeof(Node*) && sizeof(pugi::xml_attribute) == sizeof(Attribute*));

inline Node* of(pugi::xml_node node) { return reinterpret_cast<Node*>(std::bit_cast<pugi::xml_node_struct*>(node)); }
inline Attribute* of(pugi::xml_attribute attribute)
{
    return reinterpret_cast<Attribute*>(std::bit_cast<pugi::xml_attribute_struct*>(attribute));
}
inline pugi::xml_node handle(Node* node) { return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(node)); }
inline pugi::xml_attribute handle(Attribute* attribute)
{
    return pugi::xml_attribute(reinterpret_cast<pugi::xml_attribute_struct*>(attribute));
}

inline pugi::xml_node_type typeOf(const Node* node) { return pugi::xml_node_type(node->header & 15); }
inline bool isElement(const Node* node) { return typeOf(node) == pugi::node_element; }
// "" for none, as pugixml gives them.
inline const char* nameOf(const Node* node) { return node->name ? node->name : ""; }
inline const char* valueOf(const Node* node) { return node->value ? node->value : ""; }
inline const char* nameOf(const Attribute* attribute) { return attribute->name ? attribute->name : ""; }
inline const char* valueOf(const Attribute* attribute) { return attribute->value ? attribute->value : ""; }

// How many bytes from the start of an attribute's name may be read. Where name and value both lie
// in the text the document was parsed from (neither set since, which the header's bits 32 and 16
// would say), the value comes after the name and every byte up to it is of that text; otherwise
// nothing is known beyond the name's terminator (0).
inline std::size_t readableFromName(const Attribute* attribute)
{
    constexpr std::uintptr_t setSinceParse = 32 | 16; // name, value allocated apart from the text
    if ((attribute->header & setSinceParse) != 0 || !attribute->name || !attribute->value)
        return 0;
    const auto name = reinterpret_cast<std::uintptr_t>(attribute->name);
    const auto value = reinterpret_cast<std::uintptr_t>(attribute->value);
    return value > name ? value - name : 0;
}

} // namespace Model::Serialization::XmlTreeSteps
