#pragma once
// An attribute of a parsed element: its name and value as the parser holds them, UTF-8 and
// terminated.
namespace Model::Serialization {

struct XmlNamedAttribute {
    const char* name;
    const char* value;
};

} // namespace Model::Serialization
