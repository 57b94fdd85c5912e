/*
 * Presses Tab through a window, lists the widgets that take the keyboard, and checks that list
 * against reading order. walkTab gives the raw stops; outOfReadingOrder folds those inside a
 * nested dialog into one field through fieldOf, then compares positions in window coordinates. Its
 * result is a list of fault texts, empty when the order holds.
 */
#include "support/TabWalk.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

namespace TestSupport {

namespace {

QRect placeIn(QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// A dialog of Qt's own laid into the window (a colour chooser) is one field, walked in its own order.
const QWidget* fieldOf(QWidget& window, const QWidget* stop)
{
    const QWidget* field = stop;
    // No break at the first match: the outermost dialog below the window wins.
    for (const QWidget* up = stop->parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QDialog*>(up))
            field = up;
    return field;
}

} // namespace

QList<QWidget*> walkTab(QWidget& window, int limit)
{
    QList<QWidget*> walk;
    QWidget* start = window.focusWidget();
    if (!start)
        return walk;
    walk.append(start);
    // A grid moves from cell to cell with Tab before it lets go: a widget keeps the keyboard for
    // a few presses, but one that keeps it for `limit` presses keeps it for good.
    int kept = 0;
    // Two bounds: a ring that never comes back to `start` ends at limit + 1 entries, and presses
    // that stay inside grids add no entry, so they are capped separately.
    for (int presses = 0; presses < 20 * limit && walk.size() <= limit; ++presses) {
        QWidget* before = window.focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* now = window.focusWidget();
        if (now == start)
            break;
        if (now != before) {
            walk.append(now);
            kept = 0;
        } else if (++kept == limit) {
            // Listed a second time, so a walk that got stuck ends with the same widget twice,
            // while a full round ends without repeating `start`.
            walk.append(now);
            break;
        }
    }
    return walk;
}

QString describe(QWidget& window, const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    const QRect at = placeIn(window, *widget);
    return QStringLiteral("%1 (%2) at %3,%4")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
        .arg(at.x())
        .arg(at.y());
}

QStringList outOfReadingOrder(QWidget& window, const QList<QWidget*>& walk, const QList<QWidget*>& buttons)
{
    QStringList faults;
    const QWidget* lastField = nullptr;
    const QWidget* lastButton = nullptr;
    QList<const QWidget*> met;
    for (const QWidget* stop : walk) {
        const QWidget* widget = fieldOf(window, stop);
        if (widget == lastField && widget != stop)
            continue;
        // The walk's last widget is exempt, since a stuck walk repeats it.
        if (met.contains(widget) && widget != walk.last()) {
            faults << QStringLiteral("%1 is met twice").arg(describe(window, widget));
            continue;
        }
        met.append(widget);
        const QRect at = placeIn(window, *widget);
        if (buttons.contains(widget)) {
            // Buttons follow their order in `buttons`, not their position.
            if (lastButton && buttons.indexOf(widget) < buttons.indexOf(lastButton))
                faults << QStringLiteral("%1 after %2").arg(describe(window, widget), describe(window, lastButton));
            lastButton = widget;
            continue;
        }
        if (lastButton)
            faults << QStringLiteral("field %1 after the button %2").arg(describe(window, widget), describe(window, lastButton));
        if (lastField) {
            const QRect before = placeIn(window, *lastField);
            // A field is in the same row when its middle lies within the previous field's height:
            // after one with top 10 and height 20 (bottom 29), a middle at 25 must not start
            // further left, and one at 35 may start anywhere.
            const bool sameRow = at.center().y() >= before.top() && at.center().y() <= before.bottom();
            if (at.center().y() < before.top() || (sameRow && at.left() < before.left()))
                faults << QStringLiteral("%1 after %2").arg(describe(window, widget), describe(window, lastField));
        }
        lastField = widget;
    }
    return faults;
}

} // namespace TestSupport
