#pragma once
// Reading the properties of list items by name, for sorting, grouping and the columns. An item's
// properties are the Q_PROPERTYs of the object it refers to; a plain value has none.

#include "ui/framework/grid/SourceItem.h"

#include <QCollator>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include <optional>

namespace GUI::DataGrid {

class ItemProperties {
public:
    /// The property `name` of the item's run-time class; none when it has no such property (a
    /// plain value has none).
    static std::optional<QMetaProperty> Find(const SourceItem& item, const QString& name);
    /// The value of the property `name`, an optional seen through; no value when the item has no
    /// such property or the property holds none.
    static QVariant Read(const SourceItem& item, const QString& name);
    /// The sort key of the item: the property's value when it has an ordering (numbers, texts,
    /// enumerations, truth values, dates and times), otherwise no value; no value for no item.
    /// Throws InvalidOperationError "Property {0} not found in {1}" for a name the item's class
    /// does not have.
    static QVariant GetPropertyValue(const SourceItem& item, const QString& propertyName);
    /// The short name of the item's run-time type, as the error texts show it.
    static QString TypeName(const SourceItem& item);

    /// Orders two keys of GetPropertyValue: no value before every value; numbers and
    /// enumerations numerically, texts by `collator`; keys of different kinds compare equal.
    static int CompareKeys(const QVariant& a, const QVariant& b, const QCollator& collator);
};

} // namespace GUI::DataGrid
