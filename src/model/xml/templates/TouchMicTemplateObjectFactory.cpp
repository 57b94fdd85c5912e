#include "model/xml/templates/TouchMicTemplateObjectFactory.h"

#include <cstring>
#include <utility>
#include <variant>

namespace Model::Serialization::MicTemplates {

using ::Model::MicTemplates::TouchMicTemplatePageObject;

namespace {

template <std::size_t... Kinds>
std::optional<TouchMicTemplatePageObject> makeKind(const char* type, pugi::xml_node element,
                                                   std::index_sequence<Kinds...>)
{
    std::optional<TouchMicTemplatePageObject> made;
    // Tries the kinds in the variant's order and stops at the first whose type name matches.
    (void)((std::strcmp(type, std::variant_alternative_t<Kinds, TouchMicTemplatePageObject>::TypeName) == 0
                ? (made.emplace(std::in_place_index<Kinds>),
                   TouchMicTemplateObjectFactory::GetSerializer(std::get<Kinds>(*made)).LoadXml(element), true)
                : false)
           || ...);
    return made;
}

} // namespace

std::optional<TouchMicTemplatePageObject> TouchMicTemplateObjectFactory::FromXElement(pugi::xml_node element)
{
    const pugi::xml_attribute type = element.attribute("type");
    if (!type)
        return std::nullopt;
    return makeKind(type.value(), element,
                    std::make_index_sequence<std::variant_size_v<TouchMicTemplatePageObject>>());
}

} // namespace Model::Serialization::MicTemplates
