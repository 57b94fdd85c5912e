#pragma once
// The class rule of a configuration class whose static validator checks the object as a whole, and
// the failure the validators answer with (a message that concerns no one property).

#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/ValidationResult.h"

#include <QObject>
#include <QVariant>

namespace ConfigurationObjects {

inline GUI::DataAnnotations::ValidationResultPtr Failure(const QString& message)
{
    return std::make_shared<GUI::DataAnnotations::ValidationResult>(message);
}

/// A class rule that hands the validated object to `validate` (T's static validator).
template <class T, GUI::DataAnnotations::ValidationResultPtr (*validate)(T&)>
GUI::DataAnnotations::CustomValidationAttribute ObjectValidator()
{
    return GUI::DataAnnotations::ObjectRule<T, validate>();
}

/// Whether a text is absent, empty or only white space.
inline bool IsBlank(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

} // namespace ConfigurationObjects
