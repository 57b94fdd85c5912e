#include "core/annotations/StringLengthAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

ValidationResultPtr StringLengthAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    if (PropertyValues::isNone(value))
        return nullptr;
    const qsizetype length = value.toString().size();
    if (length >= MinimumLength && length <= MaximumLength)
        return nullptr;
    return failureFor(validationContext);
}

QString StringLengthAttribute::FormatErrorMessage(const QString& name) const
{
    const QString maximum = QString::number(MaximumLength);
    const QString minimum = QString::number(MinimumLength);
    const QString standard =
        MinimumLength > 0
            ? QStringLiteral("The field %1 must be a string with a minimum length of %2 and a maximum length of %3.")
                  .arg(name, minimum, maximum)
            : QStringLiteral("The field %1 must be a string with a maximum length of %2.").arg(name, maximum);
    return messageOr(standard, {name, maximum, minimum});
}

} // namespace GUI::DataAnnotations
