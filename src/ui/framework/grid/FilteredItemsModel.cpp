/*
 * Serves a list control's rows either straight from the source or from a derived copy, with
 * m_showsSource telling which. Refresh picks the mode from Settings, and the row lookups branch on
 * it, so data, setData and flags work the same in both. Source changes arrive in follow, which
 * forwards them row by row in the first mode and asks the control for a new derivation in the
 * second. Property changes of the items only cause a redraw. After SetBaseItemsSource the caller
 * must call Refresh, since views are not told of the new source before that.
 */
#include "ui/framework/grid/FilteredItemsModel.h"

#include "core/QivViewModelBase.h"
#include "core/annotations/PropertyValues.h"

#include "ui/framework/palette/Colors.h"

#include <QBrush>
#include <QFont>

namespace GUI::DataGrid {

FilteredItemsModel::FilteredItemsModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Until SetCells supplies something else, a cell shows the whole item as text and answers no
    // role but display.
    m_data = [](const SourceItem& item, int, int role) -> QVariant {
        if (role != Qt::DisplayRole)
            return {};
        if (item.Object)
            return GUI::DataAnnotations::PropertyValues::textOf(GUI::DataAnnotations::PropertyValues::fromObject(item.Object));
        return GUI::DataAnnotations::PropertyValues::textOf(item.Value);
    };
}

FilteredItemsModel::~FilteredItemsModel()
{
    // The source may hold the last reference to its items: none of them may call back into a
    // model that is half gone.
    for (const QObject* watched : std::as_const(m_watched))
        disconnect(watched, nullptr, this, nullptr);
    m_watched.clear();
    m_subscription.Disconnect();
}

void FilteredItemsModel::SetBaseItemsSource(std::shared_ptr<SourceList> source)
{
    // The old source is cut off first, so none of its changes can reach follow once m_source
    // points elsewhere.
    m_subscription.Disconnect();
    m_sourceItems.reset();
    m_source = std::move(source);
    if (m_source)
        m_subscription = m_source->Subscribe(this, [this](const SourceChange& change) { follow(change); });
    if (m_source)
        watchItems(0, m_source->size());
}

void FilteredItemsModel::watchItems(qsizetype first, qsizetype count)
{
    for (qsizetype i = first; m_source && i < first + count && i < m_source->size(); ++i) {
        auto* object = qobject_cast<QivViewModelBase*>(m_source->at(i).Object);
        // An object listed twice is connected once; otherwise each of its changes would call
        // itemChanged twice.
        if (!object || m_watched.contains(object))
            continue;
        m_watched.insert(object);
        connect(object, &QivViewModelBase::PropertyChanged, this, &FilteredItemsModel::itemChanged);
        // A destroyed item leaves the set, so a new object at the same address is watched again
        // and the destructor never touches a dead pointer.
        connect(object, &QObject::destroyed, this, [this, object] { m_watched.remove(object); });
    }
}

void FilteredItemsModel::itemChanged()
{
    // An edit raises several notifications; the cells are drawn again once they are all in.
    if (m_redrawQueued)
        return;
    m_redrawQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the redraw, so a change raised while redrawing queues another one
            // instead of being lost.
            m_redrawQueued = false;
            CellsChanged();
        },
        Qt::QueuedConnection);
}

// Needs a source whenever the cache is empty; Refresh checks that before calling.
const QList<SourceItem>& FilteredItemsModel::sourceItems()
{
    if (!m_sourceItems)
        m_sourceItems = m_source->items();
    return *m_sourceItems;
}

// Runs twice per change, before and after the list is altered, because Qt wants its begin call
// while the old rows still stand and its end call once the new ones do. The cached items are
// dropped both times, so a read between the two phases cannot leave an old copy behind.
void FilteredItemsModel::follow(const SourceChange& change)
{
    m_sourceItems.reset();
    const bool before = change.Phase == ListChangePhase::Before;
    if (m_showsSource) {
        const int first = static_cast<int>(change.Index);
        // Both ends are inclusive: 3 items inserted at index 2 give rows 2 to 4.
        const int last = first + static_cast<int>(change.Count) - 1;
        switch (change.Action) {
        case ListChangeAction::Insert:
            before ? beginInsertRows({}, first, last) : endInsertRows();
            break;
        case ListChangeAction::Remove:
            before ? beginRemoveRows({}, first, last) : endRemoveRows();
            break;
        case ListChangeAction::Replace:
            if (!before)
                emit dataChanged(index(first, 0), index(first, m_columns - 1));
            break;
        case ListChangeAction::Move:
            if (before) {
                const int to = static_cast<int>(change.NewIndex);
                // Qt names the row to insert before, counted while the moved row is still in
                // place. Moving row 1 to index 3 therefore passes 4, while moving row 3 to index 1
                // passes 1.
                beginMoveRows({}, first, first, {}, to > first ? to + 1 : to);
            } else {
                endMoveRows();
            }
            break;
        case ListChangeAction::Reset:
            before ? beginResetModel() : endResetModel();
            break;
        }
    }
    if (!before && (change.Action == ListChangeAction::Insert || change.Action == ListChangeAction::Replace))
        watchItems(change.Index, change.Count);
    else if (!before && change.Action == ListChangeAction::Reset && m_source)
        watchItems(0, m_source->size());
    // Covers settings changed without a refresh as well: derived rows still on show must be
    // renewed even if Settings no longer derive. It comes last, after the end calls, so the reset
    // of a refresh never starts inside an unfinished row change.
    if (!before && (Settings.derives() || !m_showsSource) && OnDerivedSourceChange)
        OnDerivedSourceChange();
}

void FilteredItemsModel::Refresh()
{
    if (!Settings.derives()) {
        beginResetModel();
        m_showsSource = true;
        m_grouped = false;
        m_rows.clear();
        m_groups.clear();
        endResetModel();
        return;
    }
    if (!m_source && KeepRowsWithoutSource)
        return;
    // The derivation finishes before show begins its reset, so an exception leaves the old rows
    // and the views untouched.
    show(m_source ? RowDerivation::Derive(sourceItems(), Settings) : RowDerivation::Derive(nullptr, Settings));
}

void FilteredItemsModel::ShowUnsorted()
{
    show(RowDerivation::Unsorted(m_source.get(), Settings.Filter));
}

void FilteredItemsModel::show(const DerivedItems& derived)
{
    beginResetModel();
    m_showsSource = false;
    // Keeps "no source" apart from "a source with no matching items"; both give zero rows, but
    // ShownItems answers none for the first and an empty list for the second.
    m_hasRows = derived.Items.has_value();
    m_grouped = derived.Groups.has_value();
    m_rows.clear();
    m_groups = derived.Groups.value_or(QList<ItemGroup>());
    if (m_grouped) {
        // Groups are flattened into rows: one of 2 items and one of 1 become 5 rows, with headings
        // at 0 and 3.
        for (qsizetype g = 0; g < m_groups.size(); ++g) {
            m_rows.append(Row{{}, g, true});
            for (const SourceItem& item : m_groups[g].Items)
                m_rows.append(Row{item, g, false});
        }
    } else if (derived.Items) {
        m_rows.reserve(derived.Items->size());
        for (const SourceItem& item : *derived.Items)
            m_rows.append(Row{item, -1, false});
    }
    endResetModel();
}

// An empty `data` keeps the present cell function, so m_data can be called unchecked, whereas an
// empty `write` or `flags` replaces the old one and makes the cells read-only or adds no flags.
void FilteredItemsModel::SetCells(int columns, CellData data, CellWrite write, CellFlags flags)
{
    beginResetModel();
    m_columns = std::max(columns, 1);
    if (data)
        m_data = std::move(data);
    m_write = std::move(write);
    m_flags = std::move(flags);
    endResetModel();
}

void FilteredItemsModel::CellsChanged()
{
    const int rows = rowCount();
    // Without rows there is no valid index to report, but the headings may still have changed.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, m_columns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

bool FilteredItemsModel::IsHeader(int row) const
{
    return !m_showsSource && row >= 0 && row < m_rows.size() && m_rows[row].Header;
}

QString FilteredItemsModel::HeaderText(int row) const
{
    return IsHeader(row) ? m_groups[m_rows[row].Group].Header : QString();
}

SourceItem FilteredItemsModel::ItemAt(int row) const
{
    if (row < 0)
        return {};
    if (m_showsSource)
        return m_source && row < m_source->size() ? m_source->at(row) : SourceItem{};
    return row < m_rows.size() ? m_rows[row].Item : SourceItem{};
}

// Searches from the top, so an item shown more than once gives its first row, and the cost grows
// with the number of rows.
int FilteredItemsModel::RowOf(const SourceItem& item) const
{
    if (item.isNull())
        return -1;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!IsHeader(row) && ItemAt(row) == item)
            return row;
    }
    return -1;
}

std::optional<QList<SourceItem>> FilteredItemsModel::ShownItems() const
{
    if (m_showsSource)
        return m_source ? std::optional(m_source->items()) : std::nullopt;
    if (!m_hasRows)
        return std::nullopt;
    QList<SourceItem> items;
    for (const Row& row : m_rows) {
        if (!row.Header)
            items.append(row.Item);
    }
    return items;
}

int FilteredItemsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    if (parent.isValid())
        return 0;
    if (m_showsSource)
        return m_source ? static_cast<int>(m_source->size()) : 0;
    return static_cast<int>(m_rows.size());
}

int FilteredItemsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant FilteredItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (IsHeader(index.row())) {
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        // A heading stands apart from the alternating rows below it.
        if (role == Qt::BackgroundRole)
            return QBrush(GUI::Colors::PrimaryLightColor().lighter(150));
        return index.column() == 0 && role == Qt::DisplayRole ? QVariant(HeaderText(index.row())) : QVariant();
    }
    const SourceItem item = ItemAt(index.row());
    if (item.isNull())
        return {};
    return m_data(item, index.column(), role);
}

bool FilteredItemsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_write || IsHeader(index.row()))
        return false;
    const SourceItem item = ItemAt(index.row());
    if (item.isNull() || !m_write(item, index.column(), value))
        return false;
    // Reports the edited cell alone; other cells that depend on it are redrawn when the item
    // raises PropertyChanged.
    emit dataChanged(index, index);
    return true;
}

QVariant FilteredItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && ColumnHeader)
        return ColumnHeader(section, role);
    // Keeps the base class from numbering the rows.
    if (orientation == Qt::Vertical)
        return {};
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FilteredItemsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headings stay enabled but cannot be selected or edited.
    if (IsHeader(index.row()))
        return Qt::ItemIsEnabled;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_flags)
        return base;
    return base | m_flags(ItemAt(index.row()), index.column());
}

} // namespace GUI::DataGrid

#include "moc_FilteredItemsModel.cpp"
