#pragma once

#include "core/annotations/ValidationContext.h"
#include "core/annotations/ValidationResult.h"

#include <QList>
#include <QObject>

namespace GUI::DataAnnotations {

/// Runs the validation rules of an object's annotation table.
///
/// Properties are checked in the class's property order, base class first. A property whose
/// required rule fails is not checked further. The class rules run only when no property failed.
/// With all rules, every writable stored property (not a view of another) is also checked for
/// what the configuration's transfer forms cannot carry (a character XML forbids, a date past the
/// year 9999), so a save never has to refuse it.
class AnnotationValidator {
public:
    /// Validates `instance` and appends each failure to `results`. With `validateAllProperties`
    /// every rule of every property runs; otherwise only the required rules. Returns whether
    /// nothing failed.
    static bool TryValidateObject(QObject& instance, QList<ValidationResultPtr>& results, bool validateAllProperties);
    /// The failures of `instance`, all rules.
    static QList<ValidationResultPtr> Validate(QObject& instance);

    /// The context handed to the rules of one property.
    static ValidationContext ContextFor(QObject& instance, const QString& propertyName);
};

} // namespace GUI::DataAnnotations
