/*
 * Runs the rules of the object a property holds and folds their failures into one result: the
 * composite's message joins the single texts, while the failures themselves are added as separate
 * results.
 */
#include "core/annotations/ValidateObjectAttribute.h"

#include "core/annotations/AnnotationValidator.h"
#include "core/annotations/CompositeValidationResult.h"
#include "core/annotations/PropertyValues.h"

#include <QStringList>

namespace GUI::DataAnnotations {

ValidationResultPtr ValidateObjectAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    QObject* object = PropertyValues::asObject(value);
    if (!object)
        return nullptr;
    const QList<ValidationResultPtr> failures = AnnotationValidator::Validate(*object);
    if (failures.isEmpty())
        return nullptr;
    QStringList parts;
    // A failure "Too long" that names A and B becomes "A, B: Too long"; these parts are then
    // joined by commas into the outer message.
    for (const ValidationResultPtr& failure : failures)
        parts.append(failure->MemberNames().join(QStringLiteral(", ")) + QStringLiteral(": ") + failure->ErrorMessage());
    auto composite = std::make_shared<CompositeValidationResult>(
        QStringLiteral("Validation for ") + validationContext.DisplayName + QStringLiteral(" failed: ")
        + parts.join(QStringLiteral(", ")));
    for (const ValidationResultPtr& failure : failures)
        composite->AddResult(failure);
    return composite;
}

} // namespace GUI::DataAnnotations
