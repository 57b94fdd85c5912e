#include "core/annotations/EmailAddressAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

ValidationResultPtr EmailAddressAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    if (PropertyValues::isNone(value))
        return nullptr;
    bool valid = false;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        const qsizetype at = text.indexOf(QLatin1Char('@'));
        valid = at > 0 && at != text.size() - 1 && at == text.lastIndexOf(QLatin1Char('@'))
                && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
    }
    if (valid)
        return nullptr;
    return failureFor(validationContext);
}

QString EmailAddressAttribute::FormatErrorMessage(const QString& name) const
{
    return messageOr(QStringLiteral("The %1 field is not a valid e-mail address.").arg(name), {name});
}

} // namespace GUI::DataAnnotations
