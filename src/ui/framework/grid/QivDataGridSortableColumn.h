#pragma once

#include "ui/framework/grid/IQivDataGridSortableColumn.h"
#include "ui/framework/grid/QivDataGridColumn.h"

namespace GUI::DataGrid {

/// The part the text and template columns share: a sort path of their own, the sort mark as
/// their direction, and no header sorting until the path is set.
class QivDataGridSortableColumn : public QivDataGridColumn, public IQivDataGridSortableColumn {
public:
    QString SortMemberPath() const override { return m_sortMemberPath; }
    /// A path that is not blank makes the column sortable by a header click.
    void SetSortMemberPath(const QString& path) override;
    std::optional<Qt::SortOrder> SortDirection() const override { return SortMark(); }
    void SetSortDirection(std::optional<Qt::SortOrder> direction) override { SetSortMark(direction); }

protected:
    QivDataGridSortableColumn(const QVariant& header, const QString& sortMemberPath);

private:
    QString m_sortMemberPath;
};

} // namespace GUI::DataGrid
