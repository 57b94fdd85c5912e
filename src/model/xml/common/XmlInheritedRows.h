#pragma once
// The rows a record takes from the record it is made from, as one row of its own table: every
// kind of page object has the object's place and size first, then its own attributes.
//
//   MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateDataEntry, "object",
//       inherited<Record, touchMicTemplateObjectRows>(),
//       attribute("prompt", &Record::Prompt), ...);
//
// `Table` is the function that gives the base record's table. Its rows are written into the
// element and read from it where the row stands, with that table's own texts in its errors.
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlRowReader.h"

#include <pugixml.hpp>

namespace Model::Serialization::XmlRows {

template <class R, auto Table> XmlHookRow<R> inherited()
{
    return {nullptr, [](pugi::xml_node element, const R& record, bool fullForm) { Table().Write(element, record, fullForm); },
            [](XmlRowReader& reader, R& record) { Table().Read(reader.element(), record); }};
}

} // namespace Model::Serialization::XmlRows
