#include "core/annotations/ItemLookupFieldAttribute.h"

#include "core/annotations/PropertyValues.h"

#include <stdexcept>

namespace GUI::DataAnnotations {

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Types whose values may be none: pointers, shared objects, optional values and texts.
bool canHoldNone(QMetaType type)
{
    if (type.flags() & (QMetaType::IsPointer | QMetaType::PointerToQObject))
        return true;
    const QByteArray name = type.name();
    return name.startsWith("std::optional<") || name.startsWith("std::shared_ptr<") || name == "QString"
           || name == "QVariant";
}

} // namespace

LookupChoice ItemLookupFieldAttribute::Resolve(const QObject& item, const QString& propertyName, bool required) const
{
    const auto source = PropertyValues::read(item, ItemsSourceMemberPath);
    if (!source)
        fail(QStringLiteral("Invalid path: ") + ItemsSourceMemberPath);
    const auto edited = PropertyValues::property(item, propertyName);
    if (!edited)
        fail(QStringLiteral("Invalid property: ") + propertyName);
    const auto items = PropertyValues::asSequence(*source);
    if (!items)
        fail(QStringLiteral("Invalid property value: ") + ItemsSourceMemberPath);

    LookupChoice choice;
    choice.Nullable = canHoldNone(edited->metaType()) && !required;
    choice.Items = *items;
    if (!ItemDisplayMemberPath.trimmed().isEmpty())
        choice.DisplayMemberPath = ItemDisplayMemberPath;
    if (!CollectionFilterPath.trimmed().isEmpty())
        choice.FilterPath = CollectionFilterPath;
    if (UseValueBinding && choice.Nullable)
        fail(QStringLiteral("Nullable value binding doesn't exist yet for nullable types"));
    choice.BindsSelectedValue = UseValueBinding;
    choice.EnumerationItems = edited->isEnumType() || (edited->metaType().flags() & QMetaType::IsEnumeration);
    return choice;
}

} // namespace GUI::DataAnnotations
