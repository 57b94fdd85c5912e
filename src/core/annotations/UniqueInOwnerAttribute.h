#pragma once

#include "core/annotations/ValidationAttribute.h"

#include <QStringList>

namespace GUI::DataAnnotations {

/// The value must not occur again among the owner's objects. The owner is the validated object's
/// member OwnerMemberPath; CollectionMemberPaths lead from the owner down to the values compared,
/// one member per level. At the last level the elements' member of the validated property's name
/// is compared (UseMemberNameInLookup), or the elements themselves. The validated object itself is
/// never compared with.
class UniqueInOwnerAttribute : public ValidationAttribute {
public:
    UniqueInOwnerAttribute(QString ownerMemberPath, QStringList collectionMemberPaths);

    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override;

    const QString& OwnerMemberPath() const { return m_ownerMemberPath; }
    const QStringList& CollectionMemberPaths() const { return m_collectionMemberPaths; }

    const Types::ResourceType* ResourceType = nullptr;
    QString OwnerDisplayName;
    QString CollectionDisplayName;
    bool UseMemberNameInLookup = true;
    /// A boolean member of the validated object that, while true, switches the rule off.
    QString IgnoreMemberPath;

private:
    bool ExamineCollection(QObject& examineObject, qsizetype index, const QObject& instance, const QString& memberName,
                           const QVariant& value) const;
    QString errorText(const QString& displayName) const;

    QString m_ownerMemberPath;
    QStringList m_collectionMemberPaths;
};

} // namespace GUI::DataAnnotations
