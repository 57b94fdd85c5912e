#pragma once

#include "ui/framework/grid/QivDataGridSortableColumn.h"

#include <functional>

namespace GUI::DataGrid {

/// A column whose cells a page shapes itself: a function gives what a cell shows, a delegate of
/// the page's paints and edits it (the cell and editing templates of a markup page). Sortable as
/// the text column.
class QivDataGridTemplateColumn : public QivDataGridSortableColumn {
public:
    using CellData = std::function<QVariant(const SourceItem& item, int role)>;
    using CellWrite = std::function<bool(const SourceItem& item, const QVariant& value)>;
    using DelegateFactory = std::function<QAbstractItemDelegate*(QObject* parent)>;

    QivDataGridTemplateColumn(const QVariant& header, CellData data, DelegateFactory delegate = {},
                              CellWrite write = {});

    QVariant Data(const SourceItem& item, int role) const override;
    bool SetData(const SourceItem& item, const QVariant& value) override;
    Qt::ItemFlags Flags(const SourceItem& item) const override;
    QAbstractItemDelegate* CreateDelegate(QObject* parent) override;

private:
    CellData m_data;
    DelegateFactory m_delegate;
    CellWrite m_write;
};

} // namespace GUI::DataGrid
