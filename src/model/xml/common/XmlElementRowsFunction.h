#pragma once
// The rows of an element whose serializer is a class of its own, because it has more to say than
// its rows (a form with further documents, a write that leaves nothing behind when it fails):
// declared once, like a registration, at namespace scope outside any namespace:
//
//   MORV_XML_ELEMENT_ROWS(::Model::Devices::Device, deviceRows, "device",
//                         attribute("id", &Record::ID, {.read = XmlRead::WhenDefault}), ...);
//
// gives `Model::Serialization::deviceRows()`, the table made once (XmlRowTable<R>::Of with the
// arguments after the function's name), in this source alone. The rows see XmlRows and `Record`.
#include "model/xml/common/XmlElementRegistration.h"

#define MORV_XML_ELEMENT_ROWS(R, function, ...) MORV_XML_ROWS_FUNCTION_(R, function, __VA_ARGS__) static_assert(true)
