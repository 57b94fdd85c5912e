#pragma once
// The header half of an element's registration (XmlElementRegistration.h): the serializer's name
// for the record, and the word that the element's source compiles that serializer.
//
//   // AlertImageXmlSerializer.h
//   // The "alertimage" element.
//   MORV_XML_ELEMENT_DECLARATION(Model::Serialization, AlertImageXmlSerializer, ::Model::AlertImage);
//
// The PRINTED form names the serializer of an element registered as printed straight to text
// (MORV_XML_PRINTED_ELEMENT).
#include "model/xml/common/XmlElementSerializer.h"

#define MORV_XML_DECLARATION_(Namespace, Alias, R, Printing)                                               \
    extern template class Model::Serialization::XmlElementSerializer<R, ::Model::Serialization::XmlPrinting::Printing>; \
    namespace Namespace {                                                                                 \
    using Alias = ::Model::Serialization::XmlElementSerializer<R, ::Model::Serialization::XmlPrinting::Printing>; \
    }                                                                                                     \
    static_assert(true, "a semicolon follows the declaration")

#define MORV_XML_ELEMENT_DECLARATION(Namespace, Alias, R) MORV_XML_DECLARATION_(Namespace, Alias, R, AsNode)
#define MORV_XML_PRINTED_ELEMENT_DECLARATION(Namespace, Alias, R) MORV_XML_DECLARATION_(Namespace, Alias, R, AsText)
