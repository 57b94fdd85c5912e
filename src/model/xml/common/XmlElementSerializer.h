#pragma once
// The serializer of an element that its row table says whole: one class template for every such
// element, named for its record in the record's serializer header, and the element registered
// once in the serializer's source (XmlElementRegistration.h):
//
//   // AlertImageXmlSerializer.h
//   extern template class XmlElementSerializer<::Model::AlertImage>;
//   // The "alertimage" element.
//   using AlertImageXmlSerializer = XmlElementSerializer<::Model::AlertImage>;
//
//   // AlertImageXmlSerializer.cpp
//   template <> struct XmlElementRows<AlertImage> {
//       static const auto& table() { static const auto rows = XmlRowTable<AlertImage>::Of("alertimage", ...); return rows; }
//   };
//   template class XmlElementSerializer<AlertImage>;
//
// An element printed straight to text where it stands in a document being printed
// (XmlRowWriter::WriteText) is declared with XmlPrinting::AsText, which gives it AppendXmlText.
#include "model/xml/common/CalderixXmlSerializer.h"

namespace Model::Serialization {

class XmlTextElement;

// The rows of R's element: `table()`, and optionally `readable(element)`, which gives the element
// to read (a null node to read nothing) or refuses it, or `read(element, record)`, for an element
// read in another order than it is written. Registered in the serializer's source only.
template <class R> struct XmlElementRows;

enum class XmlPrinting : bool { AsNode, AsText };

template <class R, XmlPrinting Printing = XmlPrinting::AsNode> class XmlElementSerializer : public CalderixXmlSerializer<R> {
public:
    using CalderixXmlSerializer<R>::CalderixXmlSerializer;
    using CalderixXmlSerializer<R>::BuildXml;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;
    void AppendXmlText(XmlTextElement& parent) const
        requires(Printing == XmlPrinting::AsText);

    // The same without a serializer over the record, as the rows of XmlRows::items use them.
    static pugi::xml_node AppendXml(pugi::xml_node parent, const R& record);
    static pugi::xml_document BuildXml(const R& record);
    static void LoadXml(R& record, pugi::xml_node element);
};

} // namespace Model::Serialization
