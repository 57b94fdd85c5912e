#pragma once

#include "core/annotations/ValidationAttribute.h"

#include <QRegularExpression>

namespace GUI::DataAnnotations {

/// A text that the pattern matches over its whole length. No value and an empty text pass.
class RegularExpressionAttribute : public ValidationAttribute {
public:
    explicit RegularExpressionAttribute(const QString& pattern);

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;
    QString FormatErrorMessage(const QString& name) const override;

    QString Pattern() const { return m_regex.pattern(); }

    /// Whether `regex` matches the whole of `text` (a trailing line break does not count as the end).
    static bool MatchesWhole(const QRegularExpression& regex, const QString& text);

private:
    QRegularExpression m_regex;
};

} // namespace GUI::DataAnnotations
