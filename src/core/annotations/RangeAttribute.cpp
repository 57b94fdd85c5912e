#include "core/annotations/RangeAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

namespace {

QString bound(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

ValidationResultPtr RangeAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    if (PropertyValues::isNone(value) || (value.metaType().id() == QMetaType::QString && value.toString().isEmpty()))
        return nullptr;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && number >= Minimum && number <= Maximum)
        return nullptr;
    return failureFor(validationContext);
}

QString RangeAttribute::FormatErrorMessage(const QString& name) const
{
    return messageOr(QStringLiteral("The field %1 must be between %2 and %3.").arg(name, bound(Minimum), bound(Maximum)),
                     {name, bound(Minimum), bound(Maximum)});
}

} // namespace GUI::DataAnnotations
