#pragma once

#include "core/annotations/ValidationAttribute.h"

#include <QObject>
#include <QVariant>

#include <functional>

namespace GUI::DataAnnotations {

/// A rule written as a function of the annotated class: on a property it gets the property's value,
/// as a class rule it gets the object itself (as a QObject pointer in the variant).
class CustomValidationAttribute : public ValidationAttribute {
public:
    using Method = std::function<ValidationResultPtr(const QVariant& value, const ValidationContext& validationContext)>;

    explicit CustomValidationAttribute(Method method) : m_method(std::move(method)) {}

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override
    {
        return m_method ? m_method(value, validationContext) : nullptr;
    }

private:
    Method m_method;
};

/// A class rule that hands the validated object to `validate` (T's static validator).
template <class T, ValidationResultPtr (*validate)(T&)>
CustomValidationAttribute ObjectRule()
{
    return CustomValidationAttribute([](const QVariant& value, const ValidationContext&) -> ValidationResultPtr {
        auto* object = qobject_cast<T*>(value.value<QObject*>());
        return object ? validate(*object) : nullptr;
    });
}

} // namespace GUI::DataAnnotations
