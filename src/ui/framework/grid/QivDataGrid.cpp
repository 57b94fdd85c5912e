/*
 * Joins the columns to the row model and handles header clicks, selection and scrolling. The model
 * asks for cells and headings through callbacks that look the column up at call time, so painting
 * and editing both end in the column's own methods. A header click changes the sort marks, stores
 * direction and path in the model's settings and then refreshes. Each model reset rebuilds the
 * spans of the group headings. The selection is read and set as an item, not a row number, because
 * rows move when the list is derived again.
 */
#include "ui/framework/grid/QivDataGrid.h"

#include "ui/framework/grid/IQivDataGridSortableColumn.h"
#include "ui/framework/grid/QivCellDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace GUI::DataGrid {

QivDataGrid::QivDataGrid(QWidget* parent)
    : QTableView(parent),
      FilteredItems(this, {QStringLiteral("QivDataGrid"), false, false, true}, [this] { return SelectedItem(); },
              [this](const SourceItem& item) { SetSelectedItem(item); })
{
    // The qualified call is needed because this class's own setModel refuses every model.
    QTableView::setModel(&Model());
    setItemDelegate(new QivCellDelegate(this));
    setAlternatingRowColors(true);
    QPalette colours = palette();
    colours.setColor(QPalette::AlternateBase, QColor::fromRgba(0xFFECECEC));
    setPalette(colours);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys move between rows and cells; Tab moves on to the next field, as in a form,
    // rather than going round the cells for good.
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    // The current cell is scrolled into view by currentChanged, after its delay; a selection
    // scrolls at once.
    setAutoScroll(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without clickable sections the header would not emit sectionClicked, and SortByColumn would
    // not run.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &QivDataGrid::SortByColumn);
    connect(&Model(), &QAbstractItemModel::modelReset, this, &QivDataGrid::updateSpans);
    // The range check matters because the model is given one column even while the grid has none.
    Model().ColumnHeader = [this](int section, int role) -> QVariant {
        if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
            return {};
        return Column(section).Header();
    };
    updateCells();
}

QivDataGrid::~QivDataGrid() = default;

void QivDataGrid::setModel(QAbstractItemModel*)
{
    RefuseItemsSource();
}

void QivDataGrid::SetGroupMemberPath(const QString& path)
{
    Model().Settings.GroupMemberPath = path;
    RefreshItemsSource();
}

QivDataGridColumn& QivDataGrid::AddColumn(std::unique_ptr<QivDataGridColumn> column)
{
    // The reference stays valid after the move and when the vector grows, since the column itself
    // lives on the heap.
    QivDataGridColumn& added = *column;
    m_columns.push_back(std::move(column));
    added.Changed = [this] {
        showSortMarks();
        Model().CellsChanged();
    };
    // Remembered as an item before the cells change and selected again at the end, so adding a
    // column keeps the selection.
    const SourceItem selected = SelectedItem();
    updateCells();
    const int index = ColumnCount() - 1;
    // Runs after updateCells, so that the header already has the section whose width is set below.
    // The view does not own its delegates, hence the grid is passed as the parent.
    if (QAbstractItemDelegate* delegate = added.CreateDelegate(this))
        setItemDelegateForColumn(index, delegate);
    if (added.Width)
        setColumnWidth(index, *added.Width);
    SetSelectedItem(selected);
    return added;
}

void QivDataGrid::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is masked out because the keypad's Enter carries it; Shift+Return still
    // goes to the base class.
    const bool opens = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState;
    if (opens && currentIndex().isValid()) {
        emit doubleClicked(currentIndex());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void QivDataGrid::FitColumnsToContent(int stretching)
{
    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(false);
    // The widths follow the rows in view and a few around them: measuring a thousand rows' texts
    // (Qt's default) at every change of the list, a filter's keystroke among them, costs more
    // than the filter itself on a site of thousands of devices.
    header->setResizeContentsPrecision(ContentWidthRows);
    // Only columns present now are set, so call this after adding them. An index that matches
    // none, such as -1, leaves no column stretching.
    for (int index = 0; index < ColumnCount(); ++index)
        header->setSectionResizeMode(index, index == stretching ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

void QivDataGrid::updateCells()
{
    Model().SetCells(
        std::max(ColumnCount(), 1),
        [this](const SourceItem& item, int column, int role) -> QVariant {
            return column < ColumnCount() ? Column(column).Data(item, role) : QVariant();
        },
        [this](const SourceItem& item, int column, const QVariant& value) {
            return column < ColumnCount() && Column(column).SetData(item, value);
        },
        [this](const SourceItem& item, int column) {
            return column < ColumnCount() ? Column(column).Flags(item) : Qt::NoItemFlags;
        });
}

// Spans are tied to row numbers, so the old ones go first. With three columns, a heading in row 4
// gets setSpan(4, 0, 1, 3); with one column there is nothing to span.
void QivDataGrid::updateSpans()
{
    clearSpans();
    const FilteredItemsModel& model = Model();
    if (!model.IsGrouped())
        return;
    const int columns = std::max(ColumnCount(), 1);
    for (int row = 0, rows = model.rowCount(); row < rows; ++row) {
        if (model.IsHeader(row) && columns > 1)
            setSpan(row, 0, 1, columns);
    }
}

// A column with no mark or a descending one becomes ascending, an ascending one descending. An
// unset CanUserSort does not equal false and lets the click through.
void QivDataGrid::SortByColumn(int index)
{
    if (index < 0 || index >= ColumnCount())
        return;
    QivDataGridColumn& column = Column(index);
    if (column.CanUserSort() == false) {
        // Qt's header has already moved its own indicator to the clicked section, so the real mark
        // is put back.
        showSortMarks();
        return;
    }
    const Qt::SortOrder direction =
        column.SortMark() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    for (int other = 0; other < ColumnCount(); ++other) {
        if (other != index)
            Column(other).SetSortMark(std::nullopt);
    }
    column.SetSortMark(direction);
    // Direction and path are both stored before the single refresh that reads them. A column
    // without this interface only changes its mark.
    if (auto* sortable = dynamic_cast<IQivDataGridSortableColumn*>(&column)) {
        SetSortDirection(direction);
        SetSortMemberPath(sortable->SortMemberPath());
        RefreshItemsSource();
    }
}

void QivDataGrid::showSortMarks()
{
    QHeaderView* header = horizontalHeader();
    for (int index = 0; index < ColumnCount(); ++index) {
        if (const auto mark = Column(index).SortMark()) {
            header->setSortIndicatorShown(true);
            header->setSortIndicator(index, *mark);
            return;
        }
    }
    header->setSortIndicatorShown(false);
    header->setSortIndicator(-1, Qt::AscendingOrder);
}

SourceItem QivDataGrid::SelectedItem() const
{
    // There is no selection model until the constructor has set the model.
    if (!selectionModel())
        return {};
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? SourceItem{} : Model().ItemAt(rows.first().row());
}

void QivDataGrid::SetSelectedItem(const SourceItem& item)
{
    const int row = Model().RowOf(item);
    if (row < 0) {
        clearSelection();
        return;
    }
    // Selecting leads to selectionChanged, which scrolls to the row and, with AutoEdit, starts an
    // edit.
    selectRow(row);
}

void QivDataGrid::SetIsReadOnly(bool readOnly)
{
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

void QivDataGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (selected.isEmpty())
        return;
    const QModelIndex first = selected.indexes().first();
    scrollTo(first);
    if (AutoEdit && !IsReadOnly()) {
        // Prefers the cell the user went to: a click on column 2 of row 5 edits that cell, not
        // column 0. If the current cell is still in another row, the first selected cell is used.
        const QModelIndex cell = currentIndex().isValid() && currentIndex().row() == first.row() ? currentIndex() : first;
        edit(cell);
    }
}

void QivDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    // The rows may change during the delay; a persistent index follows its cell or becomes
    // invalid. Passing the grid as context drops the call if the grid is destroyed first.
    const QPersistentModelIndex cell(current);
    QTimer::singleShot(CurrentCellScrollDelay, this, [this, cell] {
        if (cell.isValid())
            scrollTo(cell);
    });
}

} // namespace GUI::DataGrid

#include "moc_QivDataGrid.cpp"
