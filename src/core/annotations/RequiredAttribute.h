#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// The property must hold a value; a text must hold more than white space.
class RequiredAttribute : public ValidationAttribute {
public:
    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;
    bool IsRequiredRule() const override { return true; }

    bool AllowEmptyStrings = false;
};

} // namespace GUI::DataAnnotations
