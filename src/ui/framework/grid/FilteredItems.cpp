/*
 * Passes a control's source, filter and sort path to its FilteredItemsModel and has the rows
 * derived again, carrying the selection across where the traits ask for it. Calls from the page
 * let errors through, while a refresh started by the source reports them and falls back to
 * unsorted rows.
 */
#include "ui/framework/grid/FilteredItems.h"

#include "core/Messages.h"
#include "ui/framework/grid/InvalidOperationError.h"

namespace GUI::DataGrid {

FilteredItems::FilteredItems(QObject* owner, Traits traits, ReadSelection read, RestoreSelection restore)
    : m_traits(std::move(traits)), m_read(std::move(read)), m_restore(std::move(restore)),
      m_model(new FilteredItemsModel(owner))
{
    m_model->KeepRowsWithoutSource = m_traits.KeepsItemsWithoutSource;
    // The handler captures this object, so it must stay at the same address for as long as the
    // model can report changes.
    m_model->OnDerivedSourceChange = [this] { RefreshAfterSourceChange(); };
}

void FilteredItems::SetBaseItemsSource(std::shared_ptr<DataGrid::SourceList> source)
{
    m_model->SetBaseItemsSource(std::move(source));
    RefreshItemsSource();
}

void FilteredItems::SetFilter(ItemFilter filter)
{
    m_model->Settings.Filter = std::move(filter);
    RefreshItemsSource();
}

void FilteredItems::SetSortMemberPath(const QString& path)
{
    m_model->Settings.SortMemberPath = path;
    if (m_traits.SortPathChangeRefreshes)
        RefreshItemsSource();
}

void FilteredItems::RefreshItemsSource()
{
    // The selection is read first because the reset inside Refresh makes views drop theirs.
    const SourceItem selected = m_traits.RestoresSelection && m_read ? m_read() : SourceItem{};
    m_model->Refresh();
    if (m_traits.RestoresSelection && m_restore)
        m_restore(selected);
}

// The selection callbacks run outside the try block and must not throw: an exception leaving a
// noexcept function ends the program.
void FilteredItems::RefreshAfterSourceChange() noexcept
{
    const SourceItem selected = m_traits.RestoresSelection && m_read ? m_read() : SourceItem{};
    try {
        m_model->Refresh();
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QString::fromStdString(e.what()));
        m_model->ShowUnsorted();
    }
    if (m_traits.RestoresSelection && m_restore)
        m_restore(selected);
}

void FilteredItems::RefuseItemsSource() const
{
    throw InvalidOperationError(QStringLiteral("Don't set ItemsSource on %1.  Set BaseItemsSource instead")
                                    .arg(m_traits.ControlName));
}

} // namespace GUI::DataGrid
