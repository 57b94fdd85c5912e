/*
 * Joins a Qt list view to a filtered item model and translates between view rows and source items.
 * The two lambdas handed to the FilteredItems base let it read and set the selection, and a new
 * display path or template is passed on to the model through ItemDisplay.
 */
#include "ui/framework/controls/FilteredListView.h"

#include "ui/framework/controls/ItemDisplay.h"

namespace GUI::Controls {

using GUI::DataGrid::SourceItem;

FilteredListView::FilteredListView(GUI::DataGrid::FilteredItems::Traits traits, bool selects, QWidget* parent)
    : QListView(parent),
      FilteredItems(this, std::move(traits), [this] { return SelectedItem(); },
              [this](const SourceItem& item) { SetSelectedItem(item); })
{
    // The call is qualified because this class's own setModel() takes no model.
    QListView::setModel(&Model());
    setSelectionMode(selects ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    setUniformItemSizes(true);
    ItemDisplay::Apply(Model(), m_displayMemberPath, m_itemTemplate);
}

void FilteredListView::setModel(QAbstractItemModel*)
{
    RefuseItemsSource();
}

void FilteredListView::SetDisplayMemberPath(const QString& path)
{
    m_displayMemberPath = path;
    ItemDisplay::Apply(Model(), m_displayMemberPath, m_itemTemplate);
}

void FilteredListView::SetItemTemplate(ItemTemplate itemTemplate)
{
    m_itemTemplate = std::move(itemTemplate);
    ItemDisplay::Apply(Model(), m_displayMemberPath, m_itemTemplate);
}

SourceItem FilteredListView::SelectedItem() const
{
    if (!selectionModel())
        return {};
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? SourceItem{} : Model().ItemAt(rows.first().row());
}

void FilteredListView::SetSelectedItem(const SourceItem& item)
{
    const int row = Model().RowOf(item);
    // An item that has no row in the model, for instance one filtered out, clears the selection.
    if (row < 0)
        clearSelection();
    else
        setCurrentIndex(Model().index(row, 0));
}

} // namespace GUI::Controls

#include "moc_FilteredListView.cpp"
