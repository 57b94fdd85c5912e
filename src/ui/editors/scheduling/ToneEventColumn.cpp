/*
 * Decides row by row whether a cell opens for editing; the data, delegate and write functions go
 * to the base column.
 */
#include "ui/editors/scheduling/ToneEventColumn.h"

#include "config/schedules/ToneEvent.h"

namespace Controls::Scheduling {

// `write` is copied, not moved, into the base, which is initialised first, so bool(write) still
// sees the function.
ToneEventColumn::ToneEventColumn(const QVariant& header, CellData data, CellWrite write, Editable editable,
                                 DelegateFactory delegate)
    : QivDataGridTemplateColumn(header, std::move(data), std::move(delegate), write), m_writable(bool(write)),
      m_editable(std::move(editable))
{
}

Qt::ItemFlags ToneEventColumn::Flags(const GUI::DataGrid::SourceItem& item) const
{
    if (!m_writable)
        return Qt::NoItemFlags;
    auto* event = qobject_cast<Event*>(item.Object);
    if (!event || (m_editable && !m_editable(*event)))
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable;
}

} // namespace Controls::Scheduling
