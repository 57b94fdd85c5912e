#pragma once
// The table of every list page. The page never gives the grid its rows: it sets BaseItemsSource
// and, optionally, Filter, SortMemberPath, SortDirection and GroupMemberPath; the grid derives the
// rows (see FilteredItems) and derives them again when the source changes. A group shows as a
// heading row spanning the grid, then its items. Clicking the heading of a sortable column sorts
// by its path, ascending, then descending.
//
// Rows are painted by the columns' delegates, so a grid of thousands of items costs what its
// visible rows cost. UI thread only.

#include "ui/framework/grid/FilteredItems.h"
#include "ui/framework/grid/QivDataGridColumn.h"

#include <QTableView>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace GUI::DataGrid {

class QivDataGrid : public QTableView, public FilteredItems {
    Q_OBJECT
public:
    explicit QivDataGrid(QWidget* parent = nullptr);
    ~QivDataGrid() override;

    const QString& GroupMemberPath() const { return Model().Settings.GroupMemberPath; }
    /// Refreshes.
    void SetGroupMemberPath(const QString& path);
    Qt::SortOrder SortDirection() const { return Model().Settings.SortDirection; }
    /// Read at the next refresh, like SetSortMemberPath.
    void SetSortDirection(Qt::SortOrder direction) { Model().Settings.SortDirection = direction; }
    /// Begin editing a row as soon as it becomes selected.
    bool AutoEdit = false;
    /// How long after the current cell changes it is scrolled into view.
    std::chrono::milliseconds CurrentCellScrollDelay{100};

    /// Always refused, like SetItemsSource.
    void setModel(QAbstractItemModel* model) override;

    /// Adds a column at the right; the grid owns it.
    QivDataGridColumn& AddColumn(std::unique_ptr<QivDataGridColumn> column);
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    /// Every column as wide as its heading and cells ask for, and `stretching` (a text column)
    /// taking the room left over, instead of the last column, which may be a row of buttons.
    void FitColumnsToContent(int stretching);
    /// The rows FitColumnsToContent measures: those in view first, then others up to this many.
    static constexpr int ContentWidthRows = 60;
    QivDataGridColumn& Column(int index) const { return *m_columns.at(index); }

    SourceItem SelectedItem() const;
    /// Selects the row of `item`; none (or an item not shown) clears the selection.
    void SetSelectedItem(const SourceItem& item);
    bool IsReadOnly() const { return editTriggers() == QAbstractItemView::NoEditTriggers; }
    void SetIsReadOnly(bool readOnly);

    /// What a header click on `column` does (see the class comment).
    void SortByColumn(int column);

    /// `element` when it is a T; otherwise the first T among the children of the chain of
    /// containers below it (each step into the first child that holds widgets of its own).
    template <class T>
    static T* GetChildOfType(QWidget* element)
    {
        for (QWidget* current = element; current;) {
            if (auto* match = qobject_cast<T*>(current))
                return match;
            QWidget* next = nullptr;
            for (QObject* child : current->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (!widget)
                    continue;
                if (auto* match = qobject_cast<T*>(widget))
                    return match;
                if (!next && widget->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    next = widget;
            }
            current = next;
        }
        return nullptr;
    }

protected:
    /// Return or Enter on a row (not while a cell is edited) opens it as a double click does:
    /// doubleClicked is raised for the current cell.
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void updateCells();
    void updateSpans();
    void showSortMarks();

    std::vector<std::unique_ptr<QivDataGridColumn>> m_columns;
};

} // namespace GUI::DataGrid
