#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QObject>
#include <QVariantList>

#include <optional>

namespace Helpers {

/// A source of all values of an enumeration chosen at run time by its type, for choice lists.
class EnumDataProvider : public QObject {
    Q_OBJECT

public:
    explicit EnumDataProvider(QObject* parent = nullptr);

    std::optional<QMetaType> EnumType() const { return _enumType; }
    /// Stores the type and raises "EnumType", then "Values".
    void SetEnumType(std::optional<QMetaType> enumType);

    /// Every value of EnumType, each typed as the enumeration, ordered as EnumHelper::GetValues
    /// orders them; empty when no type is set or the type is no registered enumeration.
    QVariantList Values() const;

    /// The meta enum of a registered enumeration type (or of the QFlags of a flag set).
    static std::optional<QMetaEnum> metaEnumOf(QMetaType type);

signals:
    void PropertyChanged(const QString& propertyName);

private:
    std::optional<QMetaType> _enumType;
};

} // namespace Helpers
