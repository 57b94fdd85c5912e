#pragma once
// A drop-down list whose selection can be cleared: an inner QivComboBox "cmbItems" beside a
// clear button. The page gives the items, how they are shown and the filter and sort path; the
// box reports selection changes as its own.
//
// BindsToEnum shows enumeration members by their display names: switching it on takes the item
// template stored under "EnumDataTemplate" in the box's own resources and clears the display
// path; switching it off clears the template and leaves the display path as it is.

#include "ui/framework/controls/ItemTemplate.h"
#include "ui/framework/controls/QivComboBox.h"

#include <QHash>
#include <QWidget>

class QToolButton;

namespace GUI::Controls {

class NullableComboBox : public QWidget {
    Q_OBJECT
public:
    explicit NullableComboBox(QWidget* parent = nullptr);

    const std::shared_ptr<GUI::DataGrid::SourceList>& ItemsSource() const;
    void SetItemsSource(std::shared_ptr<GUI::DataGrid::SourceList> source);
    /// "DisplayString" unless the page or SetEnum changes it.
    const QString& DisplayMemberPath() const { return m_box->DisplayMemberPath(); }
    void SetDisplayMemberPath(const QString& path) { m_box->SetDisplayMemberPath(path); }
    const ItemTemplate& GetItemTemplate() const { return m_box->GetItemTemplate(); }
    void SetItemTemplate(ItemTemplate itemTemplate) { m_box->SetItemTemplate(std::move(itemTemplate)); }
    const GUI::DataGrid::ItemFilter& Filter() const { return m_box->Filter(); }
    void SetFilter(GUI::DataGrid::ItemFilter filter) { m_box->SetFilter(std::move(filter)); }
    const QString& SortMemberPath() const { return m_box->SortMemberPath(); }
    void SetSortMemberPath(const QString& path) { m_box->SetSortMemberPath(path); }

    GUI::DataGrid::SourceItem SelectedItem() const { return m_box->SelectedItem(); }
    void SetSelectedItem(const GUI::DataGrid::SourceItem& item) { m_box->SetSelectedItem(item); }
    /// The selected item's value as the page gave it; no value when nothing is selected.
    QVariant SelectedValue() const { return SelectedItem().Value; }
    /// Selects the item whose value is `value` (the same object for objects); no value clears.
    void SetSelectedValue(const QVariant& value);

    bool BindsToEnum() const { return m_bindsToEnum; }
    void SetBindsToEnum(bool on);
    /// Shows enumeration display names (on) or the display path (off); see above.
    void SetEnum(bool on);

    /// The box's own item templates by resource key; "EnumDataTemplate" shows an enumeration
    /// member's display name.
    QHash<QString, ItemTemplate>& Resources() { return m_resources; }

    /// Refreshes the inner box.
    void RefreshItemsSource() { m_box->RefreshItemsSource(); }

    QivComboBox& Box() { return *m_box; }
    QToolButton& ClearButton() { return *m_clear; }

signals:
    /// The inner box's selection changed: to `index` of its rows (-1: none).
    void SelectionChanged(int index);

private:
    QivComboBox* m_box;
    QToolButton* m_clear;
    bool m_bindsToEnum = false;
    QHash<QString, ItemTemplate> m_resources;
};

} // namespace GUI::Controls
