#pragma once
// An attribute every element of a kind carries with the same text, whatever the record holds,
// and that nothing reads back: fixedAttribute<"enabled", "true">().
#include "model/xml/common/XmlLiteral.h"
#include "model/xml/common/XmlRow.h"

#include <pugixml.hpp>

namespace Model::Serialization::XmlRows {

template <class R, XmlLiteral Name, XmlLiteral Text> XmlHookRow<R> fixedAttribute()
{
    return {nullptr, [](pugi::xml_node element, const R&, bool) { element.append_attribute(Name.text).set_value(Text.text); },
            nullptr};
}

} // namespace Model::Serialization::XmlRows
