/*
 * Plans a data form from an object's meta-object and annotations in two passes. The first pass
 * calls planField for each property that is to be shown and collects the fields; the second sorts
 * the finished fields into groups and lays them out. Groups refer to fields by property name and
 * layout entries refer to groups by index.
 */
#include "core/dataform/DataFormPlan.h"

#include "core/OptionalValues.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QMetaProperty>

#include <exception>

namespace GUI::DataForm {

namespace {

using DataAnnotations::PropertyAnnotations;

// Other numeric types, such as float or 64-bit integers, are not listed and keep the text box.
bool isNumber(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The second test asks the property itself, which is valid only while type is the property's own
// type and not one taken out of an optional.
bool isEnumeration(const QMetaProperty& property, QMetaType type)
{
    return (type.flags() & QMetaType::IsEnumeration) || (type == property.metaType() && property.isEnumType());
}

FieldPlan planField(const QObject& item, const QMetaProperty& property, const PropertyAnnotations& annotations)
{
    const QString name = QString::fromLatin1(property.name());
    FieldPlan field;
    field.PropertyName = name;

    bool nullable = false;
    const QMetaType type = DataFormPlan::UnderlyingType(property.metaType(), &nullable);
    // The type gives a first choice of editor. The annotations below may replace it, so their
    // order counts: a lookup overrides the type, and a password overrides both.
    if (type.id() == QMetaType::Bool) {
        field.Editor = EditorKind::CheckBox;
    } else if (isNumber(type)) {
        field.Editor = EditorKind::NumberBox;
        field.NullableNumber = nullable;
    } else if (isEnumeration(property, type)) {
        field.Editor = nullable ? EditorKind::NullableComboBox : EditorKind::ComboBox;
    } else if (type.id() == QMetaType::QString && !property.isWritable()) {
        field.Editor = EditorKind::TextBlock;
    }

    if (annotations.ItemLookupField) {
        field.Lookup = annotations.ItemLookupField->Resolve(item, name, annotations.IsRequired());
        field.Editor = field.Lookup->Nullable ? EditorKind::NullableLookupComboBox : EditorKind::LookupComboBox;
    }
    if (annotations.DataType && annotations.DataType->Type == DataAnnotations::DataType::Password)
        field.Editor = EditorKind::PasswordBox;

    field.Resettable = annotations.Resettable.has_value();
    if (annotations.FieldSize)
        field.Width = annotations.FieldSize->Width;

    // Display is used unchecked here, because Build calls this function only for properties that
    // have one.
    field.Label = annotations.Display->GetName();
    if (!field.Label.endsWith(QLatin1Char(':')))
        field.Label += QLatin1Char(':');
    field.Description = annotations.Display->GetDescription();

    field.Advanced = annotations.AdvancedProperty.has_value();
    // The member rule and the advanced flag combine: both give WhileMemberTrueAndAdvancedShown,
    // one alone gives its own rule, and neither leaves the default Always.
    if (annotations.VisibilityControlled) {
        field.VisibilityMember = annotations.VisibilityControlled->MemberName;
        field.Visibility = field.Advanced ? VisibilityRule::WhileMemberTrueAndAdvancedShown : VisibilityRule::WhileMemberTrue;
    } else if (field.Advanced) {
        field.Visibility = VisibilityRule::WhileAdvancedShown;
    }

    if (annotations.GroupDisplay)
        field.Group = annotations.GroupDisplay->Caption();
    field.Standalone = annotations.StandaloneField.has_value();
    return field;
}

} // namespace

DataFormPlan DataFormPlan::Build(const QObject& item)
{
    DataFormPlan plan;
    const QMetaObject& type = *item.metaObject();
    plan.m_hasAdvancedProperties = DataAnnotations::AnnotationRegistry::HasAdvancedProperties(type);

    // Property indexes already run from the most basic class to the object's own class, each class
    // in declaration order; a name is listed once, where it first appears.
    QStringList seen;
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        const QString name = QString::fromLatin1(property.name());
        if (seen.contains(name))
            continue;
        // Noted before the annotations are looked at, so a name that gets no field is not
        // considered again either.
        seen.append(name);
        const PropertyAnnotations* annotations = DataAnnotations::AnnotationRegistry::Find(type, name);
        if (!annotations || !annotations->Display || !annotations->Display->AutoGenerateField || annotations->Hidden)
            continue;
        // The field is appended after planField has returned, so an exception leaves no
        // half-filled entry behind.
        try {
            plan.m_fields.append(planField(item, property, *annotations));
        } catch (const std::exception& failure) {
            plan.m_failures.append(QStringLiteral("Error generating form: ") + QString::fromUtf8(failure.what()));
        }
    }

    // Ungrouped fields enter the layout at once, while grouped ones are just collected. Fields A,
    // B, C and D with B and D under one caption give the entries A, C and then group 0, which
    // holds B and D.
    for (const FieldPlan& field : plan.m_fields) {
        if (!field.Group) {
            plan.m_layout.append({field.PropertyName, -1});
            continue;
        }
        auto group = std::find_if(plan.m_groups.begin(), plan.m_groups.end(),
                                  [&](const Group& g) { return g.Caption == *field.Group; });
        if (group == plan.m_groups.end()) {
            plan.m_groups.append({*field.Group, {}});
            // Appending may move the list's storage, so the iterator has to be taken anew.
            group = plan.m_groups.end() - 1;
        }
        group->PropertyNames.append(field.PropertyName);
    }
    for (int g = 0; g < plan.m_groups.size(); ++g)
        plan.m_layout.append({QString(), g});
    return plan;
}

// nullable is written before the early return, so a caller gets an answer for plain types too.
QMetaType DataFormPlan::UnderlyingType(QMetaType type, bool* nullable)
{
    const QByteArray name = type.name();
    const bool optional = name.startsWith("std::optional<") && name.endsWith('>');
    if (nullable)
        *nullable = optional;
    if (!optional)
        return type;
    // Known optionals first: a look-up by name finds only types that were used already.
    QMetaType inner = OptionalValues::Inner(type);
    // "std::optional<" is 14 characters and the closing bracket one more: for
    // "std::optional<int>", 18 characters long, mid(14, 3) yields "int".
    if (!inner.isValid())
        inner = QMetaType::fromName(name.mid(14, name.size() - 15));
    // If neither look-up knows the inner type, the optional type itself comes back although
    // nullable is true.
    return inner.isValid() ? inner : type;
}

// Null when no field was planned for the name. The pointer leads into this plan's own list and
// must not outlive the plan.
const FieldPlan* DataFormPlan::Field(const QString& propertyName) const
{
    for (const FieldPlan& field : m_fields)
        if (field.PropertyName == propertyName)
            return &field;
    return nullptr;
}

} // namespace GUI::DataForm
