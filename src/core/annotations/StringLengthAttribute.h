#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// A text of MinimumLength to MaximumLength characters. No value passes.
class StringLengthAttribute : public ValidationAttribute {
public:
    explicit StringLengthAttribute(int maximumLength, int minimumLength = 0)
        : MaximumLength(maximumLength), MinimumLength(minimumLength)
    {
    }

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;

    int MaximumLength;
    int MinimumLength;
};

} // namespace GUI::DataAnnotations
