#include "core/annotations/NotEmptyAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

ValidationResultPtr NotEmptyAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    const auto elements = PropertyValues::asSequence(value);
    if (elements && !elements->isEmpty())
        return nullptr;
    return std::make_shared<ValidationResult>(FormatErrorMessage(validationContext.DisplayName));
}

QString NotEmptyAttribute::FormatErrorMessage(const QString& name) const
{
    return name + QStringLiteral(" cannot be empty");
}

} // namespace GUI::DataAnnotations
