#include "core/annotations/IpAddressAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

IpAddressAttribute::IpAddressAttribute() : RegularExpressionAttribute(QString::fromUtf16(IPAddressRegEx)) {}

ValidationResultPtr IpAddressAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    // The unset address names the property by its member name, not its label.
    if (!AllowEmptyIp && !PropertyValues::isNone(value) && PropertyValues::textOf(value) == QLatin1String("0.0.0.0"))
        return std::make_shared<ValidationResult>(FormatErrorMessage(validationContext.MemberName),
                                                  QStringList{validationContext.MemberName});
    return RegularExpressionAttribute::IsValid(value, validationContext);
}

QString IpAddressAttribute::FormatErrorMessage(const QString& name) const
{
    return name + QStringLiteral(" must be a valid IP Address");
}

} // namespace GUI::DataAnnotations
