#pragma once
// What the trunk settings' forms and rules share: a catalogue label placed in one of the trunk's
// group boxes, with a field size and rules; a failure on one member.

#include "core/annotations/AnnotationTable.h"
#include "core/annotations/PropertyAnnotations.h"
#include "core/annotations/ValidationResult.h"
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

/// No text or the empty one (a text of spaces counts as given).
inline bool IsEmptyText(const std::optional<QString>& text) { return !text || text->isEmpty(); }

/// A failed rule of the object on one member.
inline ValidationResultPtr MemberFailure(const QString& message, const QString& member)
{
    return std::make_shared<const ValidationResult>(message, QStringList{member});
}

} // namespace ConfigurationObjects::Telephone::Trunks::TrunkAnnotations
