/*
 * Forwards each cell request to the function given for it, with a harmless default where that
 * function is empty.
 */
#include "ui/framework/grid/QivDataGridTemplateColumn.h"

namespace GUI::DataGrid {

QivDataGridTemplateColumn::QivDataGridTemplateColumn(const QVariant& header, CellData data, DelegateFactory delegate,
                                                     CellWrite write)
    : QivDataGridSortableColumn(header, {}), m_data(std::move(data)), m_delegate(std::move(delegate)),
      m_write(std::move(write))
{
}

QVariant QivDataGridTemplateColumn::Data(const SourceItem& item, int role) const
{
    return m_data ? m_data(item, role) : QVariant();
}

bool QivDataGridTemplateColumn::SetData(const SourceItem& item, const QVariant& value)
{
    return m_write && m_write(item, value);
}

Qt::ItemFlags QivDataGridTemplateColumn::Flags(const SourceItem&) const
{
    // The write function alone decides editability, for all items alike; whether a particular
    // value is accepted is its own answer in SetData.
    return m_write ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

QAbstractItemDelegate* QivDataGridTemplateColumn::CreateDelegate(QObject* parent)
{
    // A null result makes the grid keep its general delegate for this column.
    return m_delegate ? m_delegate(parent) : nullptr;
}

} // namespace GUI::DataGrid
