/*
 * Shows and edits one bound property, with separate paths for display and editing.
 */
#include "ui/framework/grid/QivDataGridTextColumn.h"

namespace GUI::DataGrid {

QivDataGridTextColumn::QivDataGridTextColumn(const QVariant& header, const QString& bindingPath,
                                             const QString& sortMemberPath)
    : QivDataGridSortableColumn(header, sortMemberPath), m_binding(bindingPath)
{
}

QVariant QivDataGridTextColumn::Data(const SourceItem& item, int role) const
{
    // Display gets the binding's text, while an editor gets the value itself and so keeps its
    // type.
    switch (role) {
    case Qt::DisplayRole:
        return m_binding.Text(item);
    case Qt::EditRole:
        return m_binding.Read(item);
    default:
        return {};
    }
}

bool QivDataGridTextColumn::SetData(const SourceItem& item, const QVariant& value)
{
    // Checked here as well as in Flags, because setData can be called without an editor.
    return !IsReadOnly && m_binding.Write(item, value);
}

Qt::ItemFlags QivDataGridTextColumn::Flags(const SourceItem& item) const
{
    return !IsReadOnly && m_binding.IsWritable(item) ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

} // namespace GUI::DataGrid
