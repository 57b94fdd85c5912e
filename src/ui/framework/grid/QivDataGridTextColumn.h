#pragma once

#include "ui/framework/grid/BoundProperty.h"
#include "ui/framework/grid/QivDataGridSortableColumn.h"

namespace GUI::DataGrid {

/// A column of one property shown as text and edited in a line editor. Not sortable by a header
/// click until it has a sort path.
class QivDataGridTextColumn : public QivDataGridSortableColumn {
public:
    QivDataGridTextColumn(const QVariant& header, const QString& bindingPath, const QString& sortMemberPath = {});

    const BoundProperty& Binding() const { return m_binding; }
    bool IsReadOnly = false;

    QVariant Data(const SourceItem& item, int role) const override;
    bool SetData(const SourceItem& item, const QVariant& value) override;
    Qt::ItemFlags Flags(const SourceItem& item) const override;

private:
    BoundProperty m_binding;
};

} // namespace GUI::DataGrid
