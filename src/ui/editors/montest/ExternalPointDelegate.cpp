/*
 * Offers the point texts in a combo box whose row number is the value exchanged with the model:
 * "None" sits in row 0, so the first point is 1.
 */
#include "ui/editors/montest/ExternalPointDelegate.h"

#include <QComboBox>

namespace Controls::Devices::MonTest {

ExternalPointDelegate::ExternalPointDelegate(std::function<QStringList()> choices, QObject* parent)
    : QStyledItemDelegate(parent), m_choices(std::move(choices))
{
}

QWidget* ExternalPointDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QComboBox(parent);
    editor->addItem(QStringLiteral("None"));
    // Asked for anew at each edit, so the list matches the points of that moment.
    editor->addItems(m_choices());
    return editor;
}

void ExternalPointDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A model without data for PositionRole gives an invalid variant, which toInt turns into 0,
    // "None".
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(index.data(PositionRole).toInt());
}

void ExternalPointDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Writes the row number, not the text, so points with equal texts stay distinct.
    if (auto* list = qobject_cast<QComboBox*>(editor))
        model->setData(index, list->currentIndex(), Qt::EditRole);
}

} // namespace Controls::Devices::MonTest

#include "moc_ExternalPointDelegate.cpp"
