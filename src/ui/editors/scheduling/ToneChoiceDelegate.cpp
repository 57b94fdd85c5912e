/*
 * Fills a drop-down with text and value pairs, preselects the entry matching the cell and writes
 * the chosen value back through the model.
 */
#include "ui/editors/scheduling/ToneChoiceDelegate.h"

#include <QComboBox>

namespace Controls::Scheduling {

ToneChoiceDelegate::ToneChoiceDelegate(ChoiceSource choices, QObject* parent)
    : QivCellDelegate(parent), m_choices(std::move(choices))
{
}

QWidget* ToneChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    // The source is called for each editor opened, so the list reflects the data at that moment.
    for (const auto& [text, value] : m_choices())
        combo->addItem(text, value);
    return combo;
}

void ToneChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    // findData compares the stored values, not the texts, and gives -1 without a match; the first
    // entry is then selected.
    const int found = combo->findData(index.data(Qt::EditRole));
    combo->setCurrentIndex(found >= 0 ? found : 0);
}

void ToneChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentData(), Qt::EditRole);
}

} // namespace Controls::Scheduling
