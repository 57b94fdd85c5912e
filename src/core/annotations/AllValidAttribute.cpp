/*
 * Checks a list property by running the full validation of each object in it and folding the first
 * object's failures into one message. An element's own table may hold this rule again, so the
 * check can descend through nested lists.
 */
#include "core/annotations/AllValidAttribute.h"

#include "core/annotations/AnnotationValidator.h"
#include "core/annotations/PropertyValues.h"

#include <QStringList>

namespace GUI::DataAnnotations {

ValidationResultPtr AllValidAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    // A missing list passes; demanding a value is left to a required rule.
    if (PropertyValues::isNone(value))
        return nullptr;
    const auto elements = PropertyValues::asSequence(value);
    if (!elements)
        return std::make_shared<ValidationResult>(validationContext.DisplayName + QStringLiteral(" must be an IEnumerable type"),
                                                  QStringList{validationContext.MemberName});
    for (const QVariant& element : *elements) {
        QObject* object = PropertyValues::asObject(element);
        // Elements that are not objects, such as plain texts, have no rules to run and are passed
        // over.
        if (!object)
            continue;
        const QList<ValidationResultPtr> failures = AnnotationValidator::Validate(*object);
        if (failures.isEmpty())
            continue;
        const QString elementName = PropertyValues::textOf(element);
        // A heading, then one tabbed line per failure: "All Zones must be valid", then "Kitchen:"
        // followed by that element's message.
        QStringList lines{FormatErrorMessage(validationContext.DisplayName)};
        for (const ValidationResultPtr& failure : failures)
            lines.append(QLatin1Char('\t') + elementName + QLatin1Char(':') + failure->ErrorMessage());
        return std::make_shared<ValidationResult>(lines.join(QLatin1Char('\n')), QStringList{validationContext.MemberName});
    }
    return nullptr;
}

QString AllValidAttribute::FormatErrorMessage(const QString& name) const
{
    return QStringLiteral("All ") + name + QStringLiteral(" must be valid");
}

} // namespace GUI::DataAnnotations
