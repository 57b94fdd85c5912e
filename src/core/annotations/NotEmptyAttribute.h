#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// A list holding at least one element; anything else (no value, an empty list, a value that is no
/// list) fails.
class NotEmptyAttribute : public ValidationAttribute {
public:
    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;
};

} // namespace GUI::DataAnnotations
