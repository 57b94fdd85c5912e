#pragma once

#include "ui/framework/grid/BoundProperty.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"

namespace GUI::DataGrid {

/// A column of one truth value shown as a two-state check box: 8 pixels from the cell's left
/// edge, vertically centred; a click on the box, or the space key, flips the value. Not sortable
/// by a header click.
class QivDataGridCheckBoxColumn : public QivDataGridTemplateColumn {
public:
    /// The box's left margin in the cell.
    static constexpr int LeftMargin = 8;

    QivDataGridCheckBoxColumn(const QVariant& header, const QString& bindingPath);

    const BoundProperty& Binding() const { return m_binding; }
    void SetBinding(const QString& path) { m_binding = BoundProperty(path); }

    QAbstractItemDelegate* CreateDelegate(QObject* parent) override;

private:
    BoundProperty m_binding;
};

} // namespace GUI::DataGrid
