/*
 * Shows a bound time as text and edits it in a QTimeEdit. Data hands out the formatted text for
 * display and the QTime itself for editing; the delegate fills its editor from that edit value and
 * sends the picked time back under the same role. SetData then writes the time through the
 * binding, which adapts it to the property's type.
 */
#include "ui/framework/grid/DataGridTimePickerColumn.h"

#include "ui/framework/grid/QivCellDelegate.h"

#include <QTime>
#include <QTimeEdit>

namespace GUI::DataGrid {

namespace {

class TimePickerDelegate : public QivCellDelegate {
public:
    TimePickerDelegate(QObject* parent, QString format) : QivCellDelegate(parent), m_format(std::move(format)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QTimeEdit(parent);
        editor->setDisplayFormat(m_format);
        editor->setFrame(false);
        return editor;
    }
    // The edit starts from the cell's time.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // QTimeEdit ignores an invalid time, so for a cell without one the editor keeps its
        // initial time.
        if (auto* picker = qobject_cast<QTimeEdit*>(editor))
            picker->setTime(index.data(Qt::EditRole).toTime());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* picker = qobject_cast<QTimeEdit*>(editor))
            model->setData(index, picker->time(), Qt::EditRole);
    }

private:
    QString m_format;
};

} // namespace

DataGridTimePickerColumn::DataGridTimePickerColumn(const QVariant& header, const QString& bindingPath)
    : m_binding(bindingPath)
{
    SetHeader(header);
}

QVariant DataGridTimePickerColumn::Data(const SourceItem& item, int role) const
{
    switch (role) {
    case Qt::DisplayRole: {
        const QTime time = m_binding.Read(item).toTime();
        return time.isValid() ? time.toString(DisplayFormat) : QString();
    }
    case Qt::EditRole:
        return m_binding.Read(item).toTime();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

bool DataGridTimePickerColumn::SetData(const SourceItem& item, const QVariant& value)
{
    return m_binding.Write(item, value.toTime());
}

Qt::ItemFlags DataGridTimePickerColumn::Flags(const SourceItem& item) const
{
    // Asked for each item, since items of different classes may differ in whether the property can
    // be written.
    return m_binding.IsWritable(item) ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

QAbstractItemDelegate* DataGridTimePickerColumn::CreateDelegate(QObject* parent)
{
    // The delegate copies the format, so a later change of DisplayFormat reaches the cell text but
    // not a delegate already created.
    return new TimePickerDelegate(parent, DisplayFormat);
}

} // namespace GUI::DataGrid
