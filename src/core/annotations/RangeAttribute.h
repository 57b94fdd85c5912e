#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// A number within Minimum and Maximum, both included. No value (or an empty text) passes; a value
/// that is no number fails.
class RangeAttribute : public ValidationAttribute {
public:
    RangeAttribute(double minimum, double maximum) : Minimum(minimum), Maximum(maximum) {}

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;

    double Minimum;
    double Maximum;
};

} // namespace GUI::DataAnnotations
