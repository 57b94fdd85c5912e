#pragma once
// The Start and Stop buttons of an event row of the paging console, painted in one grid cell: the
// cell's row (an EventViewModel, under RowRole) gives the captions and whether each button can be
// pressed, and a click on the view's cells runs the row's command. No widget per row.

#include "ui/Forward.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>

namespace Views::ActivityMonitor {

class EventButtonsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// The role under which the cell gives its row, as a QObject*.
    static constexpr int RowRole = Qt::UserRole + 40;

    /// Paints the cells of `view` (its parent) and takes the clicks on them.
    explicit EventButtonsDelegate(QAbstractItemView* view);

    /// Where the two buttons sit in a cell.
    static QRect StartRect(const QRect& cell);
    static QRect StopRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static ViewModels::EventViewModel* rowOf(const QModelIndex& index);

    QPointer<QAbstractItemView> m_view;
};

} // namespace Views::ActivityMonitor
