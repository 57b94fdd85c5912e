#pragma once
// The part of an "object" element every page-object kind shares: "type", "id", "width",
// "height", "left", "top". Each kind's element takes these rows first (XmlRows::inherited) and
// adds its own; the type is written, and read by the page to choose the kind.
#include "model/records/TouchMicTemplateObject.h"
#include "model/xml/common/XmlInheritedRows.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

inline const auto& touchMicTemplateObjectRows()
{
    using namespace XmlRows;
    using O = ::Model::MicTemplates::TouchMicTemplateObject;
    static const auto table = XmlRowTable<O>::Of(
        "object",
        attribute("type", &O::ObjectTypeName, {.write = XmlWrite::Always, .read = XmlRead::Never}),
        attribute("id", &O::ID, {.read = XmlRead::WhenRead}),
        attribute("width", &O::Width, {.read = XmlRead::WhenRead}),
        attribute("height", &O::Height, {.read = XmlRead::WhenRead}),
        attribute("left", &O::Left, {.read = XmlRead::WhenRead}),
        attribute("top", &O::Top, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace Model::Serialization::MicTemplates
