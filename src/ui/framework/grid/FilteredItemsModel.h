#pragma once
// The item model every filtered list control shows: its source itself while nothing derives the
// rows (following the source's changes row by row), or the rows derived at the last refresh
// (copied, sorted, filtered and grouped; a group is a heading row followed by its items).
//
// The control that owns the model sets the source and the settings and calls Refresh; a change
// of the source while the settings derive the rows calls the control's source-change handler,
// which refreshes without letting an error cross the event loop. UI thread only.

#include "core/ObservableList.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/framework/grid/RowDerivation.h"

#include <QAbstractTableModel>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace GUI::DataGrid {

class FilteredItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// What a cell shows: (item, column, role) → value.
    using CellData = std::function<QVariant(const SourceItem& item, int column, int role)>;
    using CellWrite = std::function<bool(const SourceItem& item, int column, const QVariant& value)>;
    using CellFlags = std::function<Qt::ItemFlags(const SourceItem& item, int column)>;

    explicit FilteredItemsModel(QObject* parent = nullptr);
    ~FilteredItemsModel() override;

    // The source and the settings of the derivation.
    const std::shared_ptr<SourceList>& BaseItemsSource() const { return m_source; }
    /// Moves the change subscription to `source`; does not refresh.
    void SetBaseItemsSource(std::shared_ptr<SourceList> source);
    /// Ends the change subscription and keeps the rows as they are.
    void StopFollowing()
    {
        m_subscription.Disconnect();
        m_sourceItems.reset();
    }
    DerivationSettings Settings;
    /// Whether a refresh without a source keeps the rows it has (the combo box does).
    bool KeepRowsWithoutSource = false;
    /// Called after a source change while Settings derive the rows.
    std::function<void()> OnDerivedSourceChange;

    /// Shows the source itself, or derives the rows again; throws what the derivation throws
    /// and then keeps the rows it had.
    void Refresh();
    /// Shows the source filtered but neither sorted nor grouped: after a refresh that failed.
    void ShowUnsorted();

    // The cells.
    void SetCells(int columns, CellData data, CellWrite write = {}, CellFlags flags = {});
    /// Tells the views that every cell may show something else (a column or template changed).
    void CellsChanged();
    /// What the column headings show: (section, role) → value.
    std::function<QVariant(int section, int role)> ColumnHeader;

    // The rows.
    bool ShowsSource() const { return m_showsSource; }
    bool IsGrouped() const { return m_grouped; }
    bool IsHeader(int row) const;
    QString HeaderText(int row) const;
    /// The item of an item row; a null item for a heading or a row out of range.
    SourceItem ItemAt(int row) const;
    /// The row of `item`; -1 when it is not shown.
    int RowOf(const SourceItem& item) const;
    /// The shown items in row order, without headings; none when there is no source.
    std::optional<QList<SourceItem>> ShownItems() const;
    /// The groups of the last refresh that grouped.
    const QList<ItemGroup>& Groups() const { return m_groups; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        SourceItem Item;
        qsizetype Group = -1;
        bool Header = false;
    };

    void follow(const SourceChange& change);
    void show(const DerivedItems& derived);
    /// Watches the source's items from `first` on (all of them when the source was replaced):
    /// a change of an item's property redraws the cells, once per turn of the event loop.
    void watchItems(qsizetype first, qsizetype count);
    void itemChanged();
    /// The source's items as the last refresh read them, read again after a change of the source.
    const QList<SourceItem>& sourceItems();

    std::shared_ptr<SourceList> m_source;
    ListSubscription m_subscription;
    /// Reading the source's items costs a conversion of each to the object it refers to: a
    /// refresh that only filters anew (a keystroke in a filter box) reads the ones it read before.
    std::optional<QList<SourceItem>> m_sourceItems;
    bool m_showsSource = true;
    bool m_hasRows = false; // the derived rows came from a source
    bool m_grouped = false;
    QList<Row> m_rows;
    QList<ItemGroup> m_groups;
    int m_columns = 1;
    CellData m_data;
    CellWrite m_write;
    CellFlags m_flags;
    QSet<const QObject*> m_watched;
    bool m_redrawQueued = false;
};

} // namespace GUI::DataGrid
