#pragma once

#include "ui/framework/grid/IQivDataGridSortableColumn.h"
#include "ui/framework/grid/QivDataGridColumn.h"

#include <functional>

namespace GUI::DataGrid {

/// A column whose cells a page shapes itself: a function gives what a cell shows, a delegate of
/// the page's paints and edits it (the cell and editing templates of a markup page). Sortable as
/// the text column.
class QivDataGridTemplateColumn : public QivDataGridColumn, public IQivDataGridSortableColumn {
public:
    using CellData = std::function<QVariant(const SourceItem& item, int role)>;
    using CellWrite = std::function<bool(const SourceItem& item, const QVariant& value)>;
    using DelegateFactory = std::function<QAbstractItemDelegate*(QObject* parent)>;

    QivDataGridTemplateColumn(const QVariant& header, CellData data, DelegateFactory delegate = {},
                              CellWrite write = {});

    QString SortMemberPath() const override { return m_sortMemberPath; }
    void SetSortMemberPath(const QString& path) override;
    std::optional<Qt::SortOrder> SortDirection() const override { return SortMark(); }
    void SetSortDirection(std::optional<Qt::SortOrder> direction) override { SetSortMark(direction); }

    QVariant Data(const SourceItem& item, int role) const override;
    bool SetData(const SourceItem& item, const QVariant& value) override;
    Qt::ItemFlags Flags(const SourceItem& item) const override;
    QAbstractItemDelegate* CreateDelegate(QObject* parent) override;

private:
    CellData m_data;
    DelegateFactory m_delegate;
    CellWrite m_write;
    QString m_sortMemberPath;
};

} // namespace GUI::DataGrid
