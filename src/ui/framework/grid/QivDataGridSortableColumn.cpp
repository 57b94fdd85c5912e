/*
 * Ties permission for header sorting to the sort path.
 */
#include "ui/framework/grid/QivDataGridSortableColumn.h"

namespace GUI::DataGrid {

QivDataGridSortableColumn::QivDataGridSortableColumn(const QVariant& header, const QString& sortMemberPath)
{
    SetHeader(header);
    // Must precede SetSortMemberPath, which turns sorting on for a path that is not blank.
    SetCanUserSort(false);
    SetSortMemberPath(sortMemberPath);
}

void QivDataGridSortableColumn::SetSortMemberPath(const QString& path)
{
    m_sortMemberPath = path;
    if (!path.trimmed().isEmpty())
        SetCanUserSort(true);
}

} // namespace GUI::DataGrid
