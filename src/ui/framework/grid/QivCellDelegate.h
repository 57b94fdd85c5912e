#pragma once
// The delegate of the grid's cells. Qt ends an edit when its editor loses the focus; a cell
// editor that opens a popup of its own (a drop-down list, a time editor, a nullable drop-down)
// must not be ended by it, and an editor tagged "skip" asks the grid to keep it open for now.

#include <QStyledItemDelegate>

namespace GUI::DataGrid {

class QivCellDelegate : public QStyledItemDelegate {
public:
    /// The editor's dynamic property that may hold "skip".
    static constexpr const char* TagProperty = "Tag";

    using QStyledItemDelegate::QStyledItemDelegate;

    /// Whether losing the focus now would end the edit of `editor`: not while a popup that belongs
    /// to the editor is open, not while the editor is tagged "skip".
    static bool EndsEdit(const QWidget* editor);

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

} // namespace GUI::DataGrid
