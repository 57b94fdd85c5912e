#pragma once
// The page-object kinds of a touch template and their serializers, in one place:
//   for (const auto& button : *page.Buttons)
//       TouchMicTemplateObjectFactory::GetSerializer(button).AppendXml(objects);
//   if (auto object = TouchMicTemplateObjectFactory::FromXElement(element))
//       std::visit([&](auto& kind) { ... }, *object);
// The records stay plain values in lists of their own kind; only an element of unknown kind
// needs the variant.
#include "model/records/TouchMicTemplatePageObject.h"
#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"

#include <optional>
#include <pugixml.hpp>
#include <type_traits>

namespace Model::Serialization::MicTemplates {

// The serializer of each page-object kind.
template <class T> struct TouchMicTemplateObjectSerializerOf;
template <> struct TouchMicTemplateObjectSerializerOf<::Model::MicTemplates::TouchMicTemplateActionButton> {
    using type = TouchMicTemplateActionButtonXmlSerializer;
};
template <> struct TouchMicTemplateObjectSerializerOf<::Model::MicTemplates::TouchMicTemplateIconPanel> {
    using type = TouchMicTemplateIconPanelXmlSerializer;
};
template <> struct TouchMicTemplateObjectSerializerOf<::Model::MicTemplates::TouchMicTemplateZonePicker> {
    using type = TouchMicTemplateZonePickerXmlSerializer;
};
template <> struct TouchMicTemplateObjectSerializerOf<::Model::MicTemplates::TouchMicTemplateDataEntry> {
    using type = TouchMicTemplateDataEntryXmlSerializer;
};
template <> struct TouchMicTemplateObjectSerializerOf<::Model::MicTemplates::TouchMicTemplateFasWidget> {
    using type = TouchMicTemplateFasWidgetXmlSerializer;
};

class TouchMicTemplateObjectFactory {
public:
    // A new serializer of the record's kind over the record (const records: writing only).
    template <class T> static auto GetSerializer(T& record)
    {
        using Serializer = typename TouchMicTemplateObjectSerializerOf<std::remove_const_t<T>>::type;
        return Serializer(record);
    }

    // The object an "object" element describes, chosen by its "type" (exact letter case); none
    // when the type is missing or names no kind. Raises what the kind's reader raises.
    static std::optional<::Model::MicTemplates::TouchMicTemplatePageObject> FromXElement(pugi::xml_node element);
};

} // namespace Model::Serialization::MicTemplates
