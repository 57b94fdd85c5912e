#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// Every element of a list must pass all of its own rules. Reports the first failing element only.
class AllValidAttribute : public ValidationAttribute {
public:
    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;
};

} // namespace GUI::DataAnnotations
