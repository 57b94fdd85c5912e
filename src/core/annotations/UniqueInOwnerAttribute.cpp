/*
 * Checks that a value does not occur a second time among the objects below an owner. IsValid first
 * sorts out the cases where the rule does not apply, then reads the owner from the validated
 * object and hands it to ExamineCollection. That method goes down one collection member per level
 * by recursion and stops at the first duplicate. errorText words the failure, from resource texts
 * when they are complete.
 */
#include "core/annotations/UniqueInOwnerAttribute.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataAnnotations {

namespace {

bool isSet(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

UniqueInOwnerAttribute::UniqueInOwnerAttribute(QString ownerMemberPath, QStringList collectionMemberPaths)
    : m_ownerMemberPath(std::move(ownerMemberPath)), m_collectionMemberPaths(std::move(collectionMemberPaths))
{
}

ValidationResultPtr UniqueInOwnerAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    QObject* instance = validationContext.ObjectInstance;
    if (!instance || m_collectionMemberPaths.isEmpty())
        return nullptr;
    // The switch must hold a real bool: a member that cannot be read, or holds another type,
    // leaves the rule on.
    if (isSet(IgnoreMemberPath)) {
        const auto ignore = PropertyValues::read(*instance, IgnoreMemberPath);
        if (ignore && ignore->metaType().id() == QMetaType::Bool && ignore->toBool())
            return nullptr;
    }
    // A missing value is no duplicate, so several objects may lack one side by side.
    if (PropertyValues::isNone(value))
        return nullptr;
    const auto owner = PropertyValues::read(*instance, m_ownerMemberPath);
    QObject* ownerObject = owner ? PropertyValues::asObject(*owner) : nullptr;
    if (!ownerObject)
        return nullptr;
    if (ExamineCollection(*ownerObject, 0, *instance, validationContext.MemberName, value))
        return nullptr;
    return std::make_shared<ValidationResult>(errorText(validationContext.DisplayName),
                                              QStringList{validationContext.MemberName});
}

// Answers true when no duplicate lies below examineObject. IsValid starts at index 0 with a
// non-empty path list and the recursion stops at the last level, so the index stays in range.
bool UniqueInOwnerAttribute::ExamineCollection(QObject& examineObject, qsizetype index, const QObject& instance,
                                               const QString& memberName, const QVariant& value) const
{
    const auto collection = PropertyValues::read(examineObject, m_collectionMemberPaths.at(index));
    const auto elements = collection ? PropertyValues::asSequence(*collection) : std::nullopt;
    // A member that is absent or no sequence holds nothing to compare, so this branch counts as
    // unique.
    if (!elements)
        return true;
    const bool lastLevel = index == m_collectionMemberPaths.size() - 1;
    for (const QVariant& element : *elements) {
        QObject* object = PropertyValues::asObject(element);
        // Compared by identity, since the object would otherwise collide with its own value. The
        // skip applies on every level, so nothing beneath the object is examined either.
        if (object == &instance)
            continue;
        if (lastLevel) {
            if (!UseMemberNameInLookup) {
                if (PropertyValues::sameValue(element, value))
                    return false;
                continue;
            }
            // An element that is no object, or lacks the member, cannot collide and is passed
            // over.
            const auto other = object ? PropertyValues::read(*object, memberName) : std::nullopt;
            if (other && PropertyValues::sameValue(*other, value))
                return false;
        } else if (object && !ExamineCollection(*object, index + 1, instance, memberName, value)) {
            return false;
        }
    }
    return true;
}

QString UniqueInOwnerAttribute::errorText(const QString& displayName) const
{
    // Both names must resolve to text that is not blank, otherwise the general sentence is used.
    // With the texts "Station" and "ports", a property shown as "Name" gives "Name must be unique
    // among Station's ports".
    if (ResourceType && isSet(OwnerDisplayName) && isSet(CollectionDisplayName)) {
        const auto owner = ResourceType->text(OwnerDisplayName);
        const auto collection = ResourceType->text(CollectionDisplayName);
        if (owner && isSet(*owner) && collection && isSet(*collection))
            return displayName + QStringLiteral(" must be unique among ") + *owner + QStringLiteral("'s ") + *collection;
    }
    return displayName + QStringLiteral(" must be unique among parent's objects");
}

} // namespace GUI::DataAnnotations
