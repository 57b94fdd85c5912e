#pragma once

#include "core/annotations/ValidationContext.h"
#include "core/annotations/ValidationResult.h"
#include "core/types/ResourceType.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace GUI::DataAnnotations {

/// A rule that a property value (or, for class rules, a whole object) must meet.
///
/// A rule never throws for a bad value; it answers with a result. A rule's message may be replaced
/// by the annotated class: ErrorMessage gives the text itself, ErrorMessageResourceName a key of
/// ErrorMessageResourceType; "{0}" in it stands for the display name, "{1}", "{2}" for the rule's
/// own arguments.
class ValidationAttribute {
public:
    virtual ~ValidationAttribute() = default;

    /// Null when the value meets the rule.
    virtual ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const = 0;
    /// The rule's message for a property of the given display name.
    virtual QString FormatErrorMessage(const QString& name) const;
    /// Required rules run even when a validation checks only those.
    virtual bool IsRequiredRule() const { return false; }

    std::optional<QString> ErrorMessage;
    QString ErrorMessageResourceName;
    const Types::ResourceType* ErrorMessageResourceType = nullptr;

protected:
    /// The class's replacement message, when it gave one.
    std::optional<QString> customMessage() const;
    /// `text` with {0}, {1}, ... replaced by `arguments`.
    static QString formatted(QString text, const QStringList& arguments);
    /// The message of this rule: the class's replacement formatted, or `standard`.
    QString messageOr(const QString& standard, const QStringList& arguments) const;
    /// The usual failure: this rule's message for the display name, naming the property.
    ValidationResultPtr failureFor(const ValidationContext& validationContext) const;
};

} // namespace GUI::DataAnnotations
