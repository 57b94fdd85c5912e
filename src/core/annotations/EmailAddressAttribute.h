#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// An e-mail address: one "@" with text on both sides and no line breaks. No value passes.
class EmailAddressAttribute : public ValidationAttribute {
public:
    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;
};

} // namespace GUI::DataAnnotations
