#pragma once

#include "core/annotations/RegularExpressionAttribute.h"

namespace GUI::DataAnnotations {

/// A dotted IPv4 address. "0.0.0.0" passes only with AllowEmptyIp; an empty text always passes.
class IpAddressAttribute : public RegularExpressionAttribute {
public:
    static constexpr const char16_t* IPAddressRegEx =
        u"^(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$";

    IpAddressAttribute();

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;

    bool AllowEmptyIp = false;
};

} // namespace GUI::DataAnnotations
