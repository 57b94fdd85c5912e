/*
 * Settles which text a failed rule shows: customMessage looks for a replacement, messageOr fills
 * its placeholders or falls back to the standard text, and failureFor wraps the outcome in a
 * result.
 */
#include "core/annotations/ValidationAttribute.h"

namespace GUI::DataAnnotations {

QString ValidationAttribute::FormatErrorMessage(const QString& name) const
{
    return messageOr(QStringLiteral("The field %1 is invalid.").arg(name), {name});
}

std::optional<QString> ValidationAttribute::customMessage() const
{
    // Tests whether a text was set, not whether it has content, so an empty one still wins over
    // the resource.
    if (ErrorMessage)
        return ErrorMessage;
    // A key without a text in the resource is shown as the message itself.
    if (!ErrorMessageResourceName.isEmpty() && ErrorMessageResourceType)
        return ErrorMessageResourceType->text(ErrorMessageResourceName).value_or(ErrorMessageResourceName);
    return std::nullopt;
}

QString ValidationAttribute::formatted(QString text, const QStringList& arguments)
{
    // "{0}: at most {1}" with the arguments Name and 5 gives "Name: at most 5".
    for (qsizetype i = 0; i < arguments.size(); ++i)
        text.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), arguments.at(i));
    return text;
}

QString ValidationAttribute::messageOr(const QString& standard, const QStringList& arguments) const
{
    if (const auto custom = customMessage())
        return formatted(*custom, arguments);
    return standard;
}

ValidationResultPtr ValidationAttribute::failureFor(const ValidationContext& validationContext) const
{
    return std::make_shared<ValidationResult>(FormatErrorMessage(validationContext.DisplayName),
                                              QStringList{validationContext.MemberName});
}

} // namespace GUI::DataAnnotations
