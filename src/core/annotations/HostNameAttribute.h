#pragma once

#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

/// A DNS host name or a dotted IPv4 address. A value that is no text, or only white space, passes.
class HostNameAttribute : public ValidationAttribute {
public:
    static constexpr const char16_t* ValidIpAddressRegex =
        u"^(([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\\.){3}([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])$";
    static constexpr const char16_t* ValidHostnameRegex =
        u"^(([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]*[a-zA-Z0-9])\\.)*([A-Za-z0-9]|[A-Za-z0-9][A-Za-z0-9\\-]*[A-Za-z0-9])$";

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
};

} // namespace GUI::DataAnnotations
