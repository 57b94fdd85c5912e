#pragma once

#include "core/types/ResourceType.h"

#include <QString>

namespace GUI::DataAnnotations {

/// Puts a property's field into a titled group box; all fields of one caption share one box.
struct GroupDisplayAttribute {
    /// The caption, or its key when ResourceType is set.
    QString Name{};
    const Types::ResourceType* ResourceType = nullptr;

    /// The caption shown: the resource's text of Name, unless that is missing, empty or only white
    /// space, in which case Name itself.
    QString Caption() const;
};

} // namespace GUI::DataAnnotations
