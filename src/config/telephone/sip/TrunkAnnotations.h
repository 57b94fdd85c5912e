#pragma once
// The form rows the trunk settings share: a catalogue label placed in one of the trunk's group
// boxes, with a field size and rules.

#include "core/annotations/AnnotationTable.h"
#include "core/annotations/PropertyAnnotations.h"
#include "core/types/ResourceType.h"

#include <optional>

namespace ConfigurationObjects::Telephone::Trunks::TrunkAnnotations {

using namespace GUI::DataAnnotations;

/// A group box titled by the catalogue text of `key`.
inline GroupDisplayAttribute Group(const char* key)
{
    return GroupDisplayAttribute{QString::fromLatin1(key), &Types::ResourceType::catalogue()};
}

/// A field labelled by the catalogue text of `label` in the group `group`.
inline PropertyAnnotations Field(const char* label, const char* group, std::optional<FieldSizeAttribute> size = std::nullopt,
                                 QList<RulePtr> rules = {})
{
    return {.Display = DisplayAttribute::FromCatalogue(QString::fromLatin1(label)), .FieldSize = size,
            .GroupDisplay = Group(group), .Rules = std::move(rules)};
}

} // namespace ConfigurationObjects::Telephone::Trunks::TrunkAnnotations
