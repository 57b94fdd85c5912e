/*
 * Validates an object through its meta-object: each property is read, checked for values that
 * cannot be stored, then run through its annotated rules, and the class rules follow if all of
 * that passed. Failures are appended to the caller's list, while local flags decide whether later
 * stages run. Rules signal success with a null result. The registry supplies the annotations and
 * display names, and PropertyValues turns what was read into the form the rules expect.
 */
#include "core/annotations/AnnotationValidator.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/PropertyValues.h"
#include "core/types/CarriedText.h"

#include <QDateTime>
#include <QMetaProperty>
#include <optional>

namespace GUI::DataAnnotations {

namespace {

// What the configuration's transfer forms cannot carry, so that a save would have to refuse it:
// a text holding a character XML forbids, a date outside the years 1 to 9999.
std::optional<QString> uncarriedValue(const QVariant& read)
{
    const QVariant value = PropertyValues::ruleValue(read);
    // The type must match exactly; values that are neither text nor date fall through to the end
    // and count as carried.
    if (value.metaType() == QMetaType::fromType<QString>())
        return Types::CarriedText::TextProblem(value.toString());
    std::optional<QDateTime> date;
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        date = value.toDateTime();
    else if (value.metaType() == QMetaType::fromType<std::optional<QDateTime>>())
        date = value.value<std::optional<QDateTime>>();
    // An empty or invalid date passes here. Year 9999 is accepted, year 10000 is not.
    if (date && date->isValid() && (date->date().year() < 1 || date->date().year() > 9999))
        return QStringLiteral("the date lies outside the years 1 to 9999, which the configuration documents cannot carry");
    return std::nullopt;
}

} // namespace

ValidationContext AnnotationValidator::ContextFor(QObject& instance, const QString& propertyName)
{
    return ValidationContext{&instance, propertyName, AnnotationRegistry::DisplayName(*instance.metaObject(), propertyName)};
}

bool AnnotationValidator::TryValidateObject(QObject& instance, QList<ValidationResultPtr>& results,
                                            bool validateAllProperties)
{
    const QMetaObject& type = *instance.metaObject();
    bool propertyFailed = false;
    QStringList seen;
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QString name = QString::fromLatin1(type.property(i).name());
        // The property index runs over inherited properties too, so a redeclared name turns up
        // twice. It is checked once, at the place of its first appearance.
        if (seen.contains(name))
            continue;
        seen.append(name);
        // A name declared again by a derived class is read through the derived declaration.
        const QMetaProperty property = type.property(type.indexOfProperty(type.property(i).name()));
        // A read-only property or one marked as not stored is skipped here, but its annotated
        // rules still run below.
        if (validateAllProperties && property.isWritable() && property.isStored()) {
            if (const auto problem = uncarriedValue(property.read(&instance))) {
                results.append(std::make_shared<ValidationResult>(ContextFor(instance, name).DisplayName + QStringLiteral(": ") + *problem,
                                                                  QStringList{name}));
                // There is no jump to the next property, so the same property can also report
                // failures of its rules.
                propertyFailed = true;
            }
        }
        const PropertyAnnotations* annotations = AnnotationRegistry::Find(type, name);
        if (!annotations || annotations->Rules.isEmpty())
            continue;
        const QVariant value = PropertyValues::ruleValue(property.read(&instance));
        const ValidationContext context = ContextFor(instance, name);

        // Required rules first: a missing value makes the other rules of the property moot.
        bool requiredFailed = false;
        // All required rules run even after one has failed, so each can report.
        for (const RulePtr& rule : annotations->Rules) {
            if (!rule->IsRequiredRule())
                continue;
            if (auto result = rule->IsValid(value, context)) {
                results.append(std::move(result));
                requiredFailed = true;
            }
        }
        propertyFailed = propertyFailed || requiredFailed;
        // With required rules only, the property is finished here whether it passed or not.
        if (requiredFailed || !validateAllProperties)
            continue;
        for (const RulePtr& rule : annotations->Rules) {
            if (rule->IsRequiredRule())
                continue;
            if (auto result = rule->IsValid(value, context)) {
                results.append(std::move(result));
                propertyFailed = true;
            }
        }
    }
    // This gate applies in both modes: with required rules only, the class rules still run once
    // every required value is present.
    if (propertyFailed)
        return false;

    bool classFailed = false;
    // The member name is empty because the failure belongs to the whole object; the class name
    // stands in for a display name.
    const ValidationContext context{&instance, QString(), QString::fromLatin1(type.className())};
    for (const RulePtr& rule : AnnotationRegistry::ClassRules(type)) {
        if (auto result = rule->IsValid(PropertyValues::fromObject(&instance), context)) {
            results.append(std::move(result));
            classFailed = true;
        }
    }
    return !classFailed;
}

QList<ValidationResultPtr> AnnotationValidator::Validate(QObject& instance)
{
    QList<ValidationResultPtr> results;
    // The returned flag can be dropped, since each failure also appends a result: an empty list
    // means the object passed.
    TryValidateObject(instance, results, true);
    return results;
}

} // namespace GUI::DataAnnotations
