/*
 * Paints a truth value as a check box and flips it in place, without opening an editor. The
 * delegate reads the value through the edit role and writes the opposite back through the model,
 * which reaches the column's write function and from there the bound property.
 */
#include "ui/framework/grid/QivDataGridCheckBoxColumn.h"

#include "ui/framework/grid/QivCellDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace GUI::DataGrid {

namespace {

class CheckBoxDelegate : public QivCellDelegate {
public:
    using QivCellDelegate::QivCellDelegate;

    // Shared by painting and hit testing, so the clickable area is exactly the drawn box. In a
    // cell at left 100, top 40 and height 30, a 16-pixel indicator starts at x 108, y 47.
    static QRect boxRect(const QStyleOptionViewItem& option)
    {
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionButton button;
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &button, option.widget);
        return QRect(option.rect.left() + QivDataGridCheckBoxColumn::LeftMargin,
                     option.rect.top() + (option.rect.height() - indicator.height()) / 2, indicator.width(),
                     indicator.height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // With the text cleared, the style draws only the cell's background and selection beneath
        // the box.
        background.text.clear();
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        QStyleOptionButton box;
        box.rect = boxRect(option);
        box.state = QStyle::State_Enabled | (index.data(Qt::EditRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const bool click = event->type() == QEvent::MouseButtonRelease &&
                           boxRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        const bool space = event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        // Returning true for a double click marks it as handled, while other events are left to
        // the view.
        if (!click && !space)
            return event->type() == QEvent::MouseButtonDblClick; // no line editor over a check box
        return model->setData(index, !index.data(Qt::EditRole).toBool(), Qt::EditRole);
    }
};

} // namespace

// The functions use m_binding, which is initialised after the base class; this works because the
// base only stores them. They read the member at each call, so a path given to SetBinding later
// takes effect.
QivDataGridCheckBoxColumn::QivDataGridCheckBoxColumn(const QVariant& header, const QString& bindingPath)
    : QivDataGridTemplateColumn(
          header,
          [this](const SourceItem& item, int role) -> QVariant {
              if (role == Qt::EditRole)
                  return m_binding.Read(item).toBool();
              return {};
          },
          {}, [this](const SourceItem& item, const QVariant& value) { return m_binding.Write(item, value.toBool()); }),
      m_binding(bindingPath)
{
    SetCanUserSort(false);
}

QAbstractItemDelegate* QivDataGridCheckBoxColumn::CreateDelegate(QObject* parent)
{
    return new CheckBoxDelegate(parent);
}

} // namespace GUI::DataGrid
