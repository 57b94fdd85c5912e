#pragma once

#include "ui/framework/grid/SourceItem.h"

#include <QString>
#include <QVariant>

namespace GUI::DataGrid {

/// A column's binding: one property of the items, read for display and written after an edit.
class BoundProperty {
public:
    BoundProperty() = default;
    explicit BoundProperty(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }
    bool IsSet() const { return !m_path.isEmpty(); }
    /// The value, an optional seen through; no value when unbound or the item lacks the property.
    QVariant Read(const SourceItem& item) const;
    /// The value as text; empty for no value.
    QString Text(const SourceItem& item) const;
    /// Writes `value`, wrapping it in the property's std::optional where it has one; false when
    /// the property is missing, read-only or refuses the value.
    bool Write(const SourceItem& item, const QVariant& value) const;
    bool IsWritable(const SourceItem& item) const;

private:
    QString m_path;
};

} // namespace GUI::DataGrid
