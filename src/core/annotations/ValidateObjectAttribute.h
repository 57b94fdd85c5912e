#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// The object a property holds must pass all of its own rules. Answers a CompositeValidationResult
/// holding every inner failure. A property holding no object passes.
class ValidateObjectAttribute : public ValidationAttribute {
public:
    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
};

} // namespace GUI::DataAnnotations
