/*
 * Holds the default behaviour of a read-only column and reports heading and mark changes through
 * Changed.
 */
#include "ui/framework/grid/QivDataGridColumn.h"

namespace GUI::DataGrid {

void QivDataGridColumn::SetHeader(const QVariant& header)
{
    if (header == m_header)
        return;
    m_header = header;
    // Changed is empty until the column is added to a grid, and calling an empty function would
    // throw.
    if (Changed)
        Changed();
}

void QivDataGridColumn::SetSortMark(std::optional<Qt::SortOrder> mark)
{
    m_sortMark = mark;
    if (Changed)
        Changed();
}

bool QivDataGridColumn::SetData(const SourceItem&, const QVariant&)
{
    return false;
}

Qt::ItemFlags QivDataGridColumn::Flags(const SourceItem&) const
{
    return Qt::NoItemFlags;
}

QAbstractItemDelegate* QivDataGridColumn::CreateDelegate(QObject*)
{
    return nullptr;
}

} // namespace GUI::DataGrid
