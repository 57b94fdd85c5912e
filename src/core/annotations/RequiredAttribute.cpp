#include "core/annotations/RequiredAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

ValidationResultPtr RequiredAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    bool valid = !PropertyValues::isNone(value);
    if (valid && value.metaType().id() == QMetaType::QString && !AllowEmptyStrings)
        valid = !value.toString().trimmed().isEmpty();
    if (valid)
        return nullptr;
    return failureFor(validationContext);
}

QString RequiredAttribute::FormatErrorMessage(const QString& name) const
{
    return messageOr(QStringLiteral("The %1 field is required.").arg(name), {name});
}

} // namespace GUI::DataAnnotations
