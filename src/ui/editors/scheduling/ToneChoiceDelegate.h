#pragma once
// The editor of a bells-grid cell that refers to another object (a take or chime, a zone group):
// a drop-down list of the choices the column gives for the cell, each a text and the value the
// column writes; the cell's edit value preselects its entry. UI thread only.

#include "ui/framework/grid/QivCellDelegate.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <utility>

namespace Controls::Scheduling {

class ToneChoiceDelegate : public GUI::DataGrid::QivCellDelegate {

public:
    using Choices = QList<std::pair<QString, QVariant>>;
    using ChoiceSource = std::function<Choices()>;

    ToneChoiceDelegate(ChoiceSource choices, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    ChoiceSource m_choices;
};

} // namespace Controls::Scheduling
