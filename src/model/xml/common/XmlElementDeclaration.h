#pragma once
// The declaration of a registered element's serializer (XmlElementSerializer.h), in the record's
// serializer header, at namespace scope outside any namespace:
//
//   // The "logic_input" element of a device.
//   MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, LogicInputXmlSerializer, ::Model::Devices::LogicInput);
//
// names the serializer `Model::Serialization::Devices::LogicInputXmlSerializer` and declares its
// instantiation, which the registration in the serializer's source (XmlElementRegistration.h)
// makes. The PRINTED form goes with a PRINTED registration (XmlPrinting::AsText).
#include "model/xml/common/XmlElementSerializer.h"

#define MORV_XML_ELEMENT_SERIALIZER_(Namespace, Name, R, Printing)                                            \
    extern template class Model::Serialization::XmlElementSerializer<R, ::Model::Serialization::XmlPrinting::Printing>; \
    namespace Namespace {                                                                                  \
    using Name = ::Model::Serialization::XmlElementSerializer<R, ::Model::Serialization::XmlPrinting::Printing>; \
    }                                                                                                      \
    static_assert(true)

#define MORV_XML_ELEMENT_SERIALIZER(Namespace, Name, R) MORV_XML_ELEMENT_SERIALIZER_(Namespace, Name, R, AsNode)
#define MORV_XML_PRINTED_ELEMENT_SERIALIZER(Namespace, Name, R) MORV_XML_ELEMENT_SERIALIZER_(Namespace, Name, R, AsText)
