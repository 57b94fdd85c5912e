#pragma once
// A column of the bells grid: what a cell of a tone event shows, and, where the event takes it,
// what an edit writes. A row whose event cannot take the column's value is not editable (a
// template bell takes no name). UI thread only.

#include "config/Forward.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"

#include <functional>

namespace Controls::Scheduling {

class ToneEventColumn : public GUI::DataGrid::QivDataGridTemplateColumn {
public:
    using Event = ConfigurationObjects::ToneSchedules::ToneEvent;
    using Editable = std::function<bool(Event&)>;

    /// Without `write` the column is read-only; without `editable` every event takes it.
    ToneEventColumn(const QVariant& header, CellData data, CellWrite write = {}, Editable editable = {},
                    DelegateFactory delegate = {});

    Qt::ItemFlags Flags(const GUI::DataGrid::SourceItem& item) const override;

private:
    bool m_writable;
    Editable m_editable;
};

} // namespace Controls::Scheduling
