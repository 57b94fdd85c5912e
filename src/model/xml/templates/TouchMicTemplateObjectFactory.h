#pragma once
// The page-object kinds of a touch template in one place: each kind's serializer is its
// XmlElementSerializer (the headers below), and an "object" element of unknown kind is read as
// the variant of the kinds:
//   if (auto object = TouchMicTemplateObjectFactory::FromXElement(element))
//       std::visit([&](auto& kind) { ... }, *object);
// The records stay plain values in lists of their own kind (the page's "objects" row).
#include "model/records/TouchMicTemplatePageObject.h"
#include "model/xml/templates/TouchMicTemplateActionButtonXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"

#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization::MicTemplates {

class TouchMicTemplateObjectFactory {
public:
    // The object an "object" element describes, chosen by its "type" (exact letter case); none
    // when the type is missing or names no kind. Raises what the kind's reader raises.
    static std::optional<::Model::MicTemplates::TouchMicTemplatePageObject> FromXElement(pugi::xml_node element);
};

} // namespace Model::Serialization::MicTemplates
