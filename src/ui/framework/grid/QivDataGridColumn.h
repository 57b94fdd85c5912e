#pragma once
// A column of QivDataGrid: what its cells show and take for an item, and the delegate that
// paints and edits them. Cells are painted by the delegate, never a widget per row; an editor
// exists only while a cell is edited.

#include "ui/framework/grid/SourceItem.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QAbstractItemDelegate;
class QObject;

namespace GUI::DataGrid {

class QivDataGridColumn {
public:
    virtual ~QivDataGridColumn() = default;

    const QVariant& Header() const { return m_header; }
    /// A new heading, when it differs, becomes the column's heading at once.
    void SetHeader(const QVariant& header);
    /// Whether a header click may sort by this column: unset is the toolkit's default (it may);
    /// only an explicit false stops the click.
    std::optional<bool> CanUserSort() const { return m_canUserSort; }
    void SetCanUserSort(std::optional<bool> can) { m_canUserSort = can; }
    /// The column's sort mark.
    std::optional<Qt::SortOrder> SortMark() const { return m_sortMark; }
    void SetSortMark(std::optional<Qt::SortOrder> mark);
    /// The width the grid gives the column when it is added; none leaves the grid's default.
    std::optional<int> Width;

    /// What the cell of `item` shows for `role`.
    virtual QVariant Data(const SourceItem& item, int role) const = 0;
    /// Takes an edited value; false when the cell cannot take it.
    virtual bool SetData(const SourceItem& item, const QVariant& value);
    /// The cell's flags beyond enabled and selectable.
    virtual Qt::ItemFlags Flags(const SourceItem& item) const;
    /// The delegate of the column's cells, owned by `parent`; nullptr for the grid's own.
    virtual QAbstractItemDelegate* CreateDelegate(QObject* parent);

    /// Called by the grid when the heading or the mark changed.
    std::function<void()> Changed;

private:
    QVariant m_header;
    std::optional<bool> m_canUserSort;
    std::optional<Qt::SortOrder> m_sortMark;
};

} // namespace GUI::DataGrid
