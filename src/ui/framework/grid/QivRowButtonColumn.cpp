/*
 * Draws a push button in each row for which it is shown and passes a completed click to the
 * column's handler. No button widget exists: the delegate paints one and tracks the mouse itself,
 * remembering the pressed cell between press and release. The column supplies text, visibility and
 * handler, and the delegate fetches the row's item from the model.
 */
#include "ui/framework/grid/QivRowButtonColumn.h"

#include "ui/framework/grid/FilteredItemsModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

namespace GUI::DataGrid {

namespace {

/// Paints the button and turns a click on it into the column's handler.
class RowButtonDelegate : public QStyledItemDelegate {
public:
    RowButtonDelegate(const QivRowButtonColumn& column, QObject* parent) : QStyledItemDelegate(parent), m_column(column)
    {
        setObjectName(column.Name());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const SourceItem item = itemOf(index);
        // Rows without an item or a button are painted as ordinary cells.
        if (item.isNull() || !m_column.IsShownFor(item)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(2, 2, -2, -2);
        button.text = m_column.Text();
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (m_pressed == index)
            button.state |= QStyle::State_Sunken;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // Leaves room for the button's frame around the text: a text 60 pixels wide in a font 16
        // high asks for at least 84 by 26.
        const int textWidth = option.fontMetrics.horizontalAdvance(m_column.Text()) + 24;
        return {std::max(hint.width(), textWidth), std::max(hint.height(), option.fontMetrics.height() + 10)};
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex& index) override
    {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressed = index;
            return false; // the press still selects the row
        }
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // A click counts only if press and release fall on the same cell; dragging to another
            // row cancels it.
            const bool onPressed = m_pressed.isValid() && m_pressed == index;
            // Cleared before the handler runs, since the handler may change the rows or take a
            // long time.
            m_pressed = QPersistentModelIndex();
            if (onPressed) {
                m_column.Click(itemOf(index));
                return true;
            }
        }
        return false;
    }

private:
    static SourceItem itemOf(const QModelIndex& index)
    {
        // An index from another kind of model gives a null item, which paints no button and makes
        // Click do nothing.
        if (const auto* model = qobject_cast<const FilteredItemsModel*>(index.model()))
            return model->ItemAt(index.row());
        return {};
    }

    // Held by reference, so the column must live as long as the delegate is in use.
    const QivRowButtonColumn& m_column;
    // Persistent, so it follows its row when rows move and turns invalid on a model reset, after
    // which the release does nothing.
    QPersistentModelIndex m_pressed;
};

} // namespace

QivRowButtonColumn::QivRowButtonColumn(const QString& name, const QString& text, Handler clicked, Predicate shown)
    : m_name(name), m_text(text), m_clicked(std::move(clicked)), m_shown(std::move(shown))
{
    SetCanUserSort(false);
}

void QivRowButtonColumn::Click(const SourceItem& item) const
{
    // Visibility is checked again here because a release reaches this method even in a row whose
    // button is not painted.
    if (!item.isNull() && IsShownFor(item) && m_clicked)
        m_clicked(item);
}

QVariant QivRowButtonColumn::Data(const SourceItem&, int role) const
{
    // The painted text is not a cell value, so it is offered to assistive tools through this role.
    if (role == Qt::AccessibleTextRole)
        return m_text;
    return {};
}

Qt::ItemFlags QivRowButtonColumn::Flags(const SourceItem&) const { return Qt::NoItemFlags; }

QAbstractItemDelegate* QivRowButtonColumn::CreateDelegate(QObject* parent) { return new RowButtonDelegate(*this, parent); }

} // namespace GUI::DataGrid
