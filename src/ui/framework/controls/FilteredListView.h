#pragma once
// The base of the list views on the filtered-list scheme (items control, list box, repeater): the page sets
// BaseItemsSource, Filter and SortMemberPath, the view shows the derived items in one column,
// ascending only. The kinds differ in their traits: whether they select, restore the selection
// and refresh on a new sort path.

#include "ui/framework/controls/ItemTemplate.h"
#include "ui/framework/grid/FilteredItems.h"

#include <QListView>

#include <optional>

namespace GUI::Controls {

class FilteredListView : public QListView {
    Q_OBJECT
public:
    const std::shared_ptr<GUI::DataGrid::SourceList>& BaseItemsSource() const { return m_items.BaseItemsSource(); }
    void SetBaseItemsSource(std::shared_ptr<GUI::DataGrid::SourceList> source) { m_items.SetBaseItemsSource(std::move(source)); }
    const GUI::DataGrid::ItemFilter& Filter() const { return m_items.Filter(); }
    void SetFilter(GUI::DataGrid::ItemFilter filter) { m_items.SetFilter(std::move(filter)); }
    const QString& SortMemberPath() const { return m_items.SortMemberPath(); }
    void SetSortMemberPath(const QString& path) { m_items.SetSortMemberPath(path); }
    void RefreshItemsSource() { m_items.RefreshItemsSource(); }

    std::optional<QList<GUI::DataGrid::SourceItem>> ItemsSource() const { return m_items.ItemsSource(); }
    /// Always refused: the view derives its items itself.
    [[noreturn]] void SetItemsSource(const QVariant&) { m_items.RefuseItemsSource(); }
    /// Always refused, like SetItemsSource.
    void setModel(QAbstractItemModel* model) override;

    const QString& DisplayMemberPath() const { return m_displayMemberPath; }
    void SetDisplayMemberPath(const QString& path);
    void SetItemTemplate(ItemTemplate itemTemplate);

    GUI::DataGrid::SourceItem SelectedItem() const;
    void SetSelectedItem(const GUI::DataGrid::SourceItem& item);

    GUI::DataGrid::FilteredItemsModel& Model() { return m_items.Model(); }

protected:
    FilteredListView(GUI::DataGrid::FilteredItems::Traits traits, bool selects, QWidget* parent);

private:
    GUI::DataGrid::FilteredItems m_items;
    QString m_displayMemberPath;
    ItemTemplate m_itemTemplate;
};

} // namespace GUI::Controls
