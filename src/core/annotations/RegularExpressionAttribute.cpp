#include "core/annotations/RegularExpressionAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

RegularExpressionAttribute::RegularExpressionAttribute(const QString& pattern) : m_regex(pattern) {}

bool RegularExpressionAttribute::MatchesWhole(const QRegularExpression& regex, const QString& text)
{
    const QRegularExpressionMatch match = regex.match(text);
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
}

ValidationResultPtr RegularExpressionAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    if (PropertyValues::isNone(value))
        return nullptr;
    const QString text = PropertyValues::textOf(value);
    if (text.isEmpty() || MatchesWhole(m_regex, text))
        return nullptr;
    return failureFor(validationContext);
}

QString RegularExpressionAttribute::FormatErrorMessage(const QString& name) const
{
    return messageOr(QStringLiteral("The field %1 must match the regular expression '%2'.").arg(name, Pattern()),
                     {name, Pattern()});
}

} // namespace GUI::DataAnnotations
