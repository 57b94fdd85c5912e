#pragma once
// The filtered-list scheme every list control shares: the page sets an unfiltered source, a
// filter and a sort path (the grid also a direction and a group path); the control derives what
// it shows and derives it again when the source changes. One of these belongs to each control;
// the control says how it differs (its traits) and how its selection is read and restored.
//
// Errors: the page's own calls (the setters, RefreshItemsSource) throw InvalidOperationError. A
// refresh started by a source change never throws: it reports the error through
// GUI::Messages::SendError and shows the rows filtered, unsorted and ungrouped.

#include "ui/framework/grid/FilteredItemsModel.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/framework/grid/RowDerivation.h"

#include <QString>

#include <functional>
#include <memory>

namespace GUI::DataGrid {

class FilteredItems {
public:
    struct Traits {
        QString ControlName;              // for the refusal of a direct items source
        bool KeepsItemsWithoutSource = false; // a refresh without a source changes nothing
        bool SortPathChangeRefreshes = true;
        bool RestoresSelection = false;
    };
    using ReadSelection = std::function<SourceItem()>;
    using RestoreSelection = std::function<void(const SourceItem&)>;

    FilteredItems(QObject* owner, Traits traits, ReadSelection read = {}, RestoreSelection restore = {});

    FilteredItemsModel& Model() { return *m_model; }
    const FilteredItemsModel& Model() const { return *m_model; }

    const std::shared_ptr<SourceList>& BaseItemsSource() const { return m_model->BaseItemsSource(); }
    void SetBaseItemsSource(std::shared_ptr<SourceList> source);
    const ItemFilter& Filter() const { return m_model->Settings.Filter; }
    void SetFilter(ItemFilter filter);
    const QString& SortMemberPath() const { return m_model->Settings.SortMemberPath; }
    void SetSortMemberPath(const QString& path);

    /// Derives the rows again (or shows the source itself) and restores the selection.
    void RefreshItemsSource();
    /// The refresh of a source change: never throws.
    void RefreshAfterSourceChange() noexcept;

    /// The items shown; none when there is no source.
    std::optional<QList<SourceItem>> ItemsSource() const { return m_model->ShownItems(); }
    /// The refusal of a direct items source: "Don't set ItemsSource on <control>.  Set
    /// BaseItemsSource instead".
    [[noreturn]] void RefuseItemsSource() const;

private:
    Traits m_traits;
    ReadSelection m_read;
    RestoreSelection m_restore;
    FilteredItemsModel* m_model; // owned by the control, through its parent
};

} // namespace GUI::DataGrid
