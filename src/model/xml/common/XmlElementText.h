#pragma once
#include <QString>
#include <pugixml.hpp>

namespace Model::Serialization {

// The text content of an element as the documents mean it: every text and CDATA node below it,
// joined in document order.
class XmlElementText {
public:
    static QString AllText(pugi::xml_node element);
};

} // namespace Model::Serialization
