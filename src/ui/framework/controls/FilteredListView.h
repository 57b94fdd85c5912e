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

class FilteredListView : public QListView, public GUI::DataGrid::FilteredItems {
    Q_OBJECT
public:
    /// Always refused, like SetItemsSource.
    void setModel(QAbstractItemModel* model) override;

    const QString& DisplayMemberPath() const { return m_displayMemberPath; }
    void SetDisplayMemberPath(const QString& path);
    void SetItemTemplate(ItemTemplate itemTemplate);

    GUI::DataGrid::SourceItem SelectedItem() const;
    void SetSelectedItem(const GUI::DataGrid::SourceItem& item);

protected:
    FilteredListView(GUI::DataGrid::FilteredItems::Traits traits, bool selects, QWidget* parent);

private:
    QString m_displayMemberPath;
    ItemTemplate m_itemTemplate;
};

} // namespace GUI::Controls
