#pragma once
// A drop-down list on the filtered-list scheme: the page sets BaseItemsSource, Filter and
// SortMemberPath (each change refreshes); the box shows the derived items and keeps its
// selection where the item is still shown. A refresh without a source keeps the items it has.

#include "ui/framework/controls/ComboBoxItemTemplateSelector.h"
#include "ui/framework/controls/ItemTemplate.h"
#include "ui/framework/grid/FilteredItems.h"

#include <QComboBox>

#include <optional>

namespace GUI::Controls {

class QivComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QivComboBox(QWidget* parent = nullptr);

    const std::shared_ptr<GUI::DataGrid::SourceList>& BaseItemsSource() const { return m_items.BaseItemsSource(); }
    void SetBaseItemsSource(std::shared_ptr<GUI::DataGrid::SourceList> source) { m_items.SetBaseItemsSource(std::move(source)); }
    const GUI::DataGrid::ItemFilter& Filter() const { return m_items.Filter(); }
    void SetFilter(GUI::DataGrid::ItemFilter filter) { m_items.SetFilter(std::move(filter)); }
    const QString& SortMemberPath() const { return m_items.SortMemberPath(); }
    void SetSortMemberPath(const QString& path) { m_items.SetSortMemberPath(path); }
    void RefreshItemsSource() { m_items.RefreshItemsSource(); }

    /// The items shown; none when there is no source.
    std::optional<QList<GUI::DataGrid::SourceItem>> ItemsSource() const { return m_items.ItemsSource(); }
    /// Always refused: the box derives its items itself.
    [[noreturn]] void SetItemsSource(const QVariant&) { m_items.RefuseItemsSource(); }
    /// Always refused, like SetItemsSource.
    void setModel(QAbstractItemModel* model) override;

    const QString& DisplayMemberPath() const { return m_displayMemberPath; }
    void SetDisplayMemberPath(const QString& path);
    const ItemTemplate& GetItemTemplate() const { return m_itemTemplate; }
    void SetItemTemplate(ItemTemplate itemTemplate);
    /// Shows the closed box and the open list through the selector's templates.
    void SetItemTemplateSelector(std::optional<ComboBoxItemTemplateSelector> selector);

    GUI::DataGrid::SourceItem SelectedItem() const;
    /// Selects the row of `item`; none (and an item not shown) clears the selection.
    void SetSelectedItem(const GUI::DataGrid::SourceItem& item);

    GUI::DataGrid::FilteredItemsModel& Model() { return m_items.Model(); }

private:
    void applyDisplay();

    GUI::DataGrid::FilteredItems m_items;
    QString m_displayMemberPath;
    ItemTemplate m_itemTemplate;
    std::optional<ComboBoxItemTemplateSelector> m_selector;
};

} // namespace GUI::Controls
