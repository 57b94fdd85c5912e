#include "ui/framework/grid/QivDataGridTemplateColumn.h"

namespace GUI::DataGrid {

QivDataGridTemplateColumn::QivDataGridTemplateColumn(const QVariant& header, CellData data, DelegateFactory delegate,
                                                     CellWrite write)
    : m_data(std::move(data)), m_delegate(std::move(delegate)), m_write(std::move(write))
{
    SetHeader(header);
    SetCanUserSort(false);
}

void QivDataGridTemplateColumn::SetSortMemberPath(const QString& path)
{
    m_sortMemberPath = path;
    if (!path.trimmed().isEmpty())
        SetCanUserSort(true);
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
    return m_write ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

QAbstractItemDelegate* QivDataGridTemplateColumn::CreateDelegate(QObject* parent)
{
    return m_delegate ? m_delegate(parent) : nullptr;
}

} // namespace GUI::DataGrid
