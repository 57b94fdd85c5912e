/*
 * Works out the Tab order of an area from where its widgets lie on screen and moves the focus
 * along it. Stops collects the widgets that take Tab, Chain groups them into fields and sorts
 * these with InReadingOrder, and MoveFocus finds the focused stop in that chain and steps to its
 * neighbour. Nothing is cached: each move computes the chain again, so widgets shown, hidden or
 * moved in between are taken into account.
 */
#include "platform/TabOrder.h"

#include <QDialog>
#include <QHash>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace Platform::TabOrder {

namespace {

bool takesTab(const QWidget& widget)
{
    // A widget with a focus proxy passes its focus on to another widget, which counts as a stop in
    // its own right.
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.focusProxy() == nullptr;
}

bool reachable(const QWidget& widget) { return takesTab(widget) && widget.isVisible() && widget.isEnabled(); }

// A widget inside another stop is a part of that control (a spin box's edit, a cell editor of a
// grid): Tab reaches it through its control. A plain scrolled area only holds the stops it shows.
bool partOfAStop(const QWidget& widget, const QWidget& area)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &area; up = up->parentWidget())
        if (takesTab(*up) && !qobject_cast<const QScrollArea*>(up))
            return true;
    return false;
}

// The field a stop belongs to: the outermost dialog laid into the area that holds it, or itself.
QWidget* fieldOf(QWidget* stop, const QWidget& area)
{
    QWidget* field = stop;
    for (QWidget* up = stop->parentWidget(); up && up != &area; up = up->parentWidget())
        if (qobject_cast<QDialog*>(up))
            field = up;
    return field;
}

QRect shownAt(const QWidget& widget, const QWidget& area)
{
    // mapTo needs `area` to be an ancestor of the widget, so InReadingOrder may be given only
    // widgets that lie inside the area.
    return {widget.mapTo(&area, QPoint(0, 0)), widget.size()};
}

// The next widget of the window's own chain, past the area's stops, that takes Tab; none when
// the area holds all of them.
QWidget* beyond(const QWidget& area, QWidget* from, bool forward)
{
    const QWidget* window = area.window();
    // The focus chain is a ring, so coming back to `from` means that every widget has been looked
    // at.
    for (QWidget* widget = forward ? from->nextInFocusChain() : from->previousInFocusChain(); widget && widget != from;
         widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (widget != window && !area.isAncestorOf(widget) && reachable(*widget))
            return widget;
    }
    return nullptr;
}

} // namespace

QList<QWidget*> Stops(const QWidget& area)
{
    QList<QWidget*> stops;
    QWidget* window = area.window();
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window; widget = widget->nextInFocusChain()) {
        // isVisibleTo asks whether the widget would show if the area did, so the stops can be
        // listed before the window is shown.
        if (!area.isAncestorOf(widget) || !takesTab(*widget) || !widget->isVisibleTo(&area) || !widget->isEnabled() ||
            partOfAStop(*widget, area))
            continue;
        stops.append(widget);
    }
    return stops;
}

QList<QWidget*> InReadingOrder(const QWidget& area, QList<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [&area](const QWidget* a, const QWidget* b) {
        return shownAt(*a, area).top() < shownAt(*b, area).top();
    });
    QList<QWidget*> ordered;
    ordered.reserve(widgets.size());
    for (qsizetype first = 0; first < widgets.size();) {
        // The topmost widget left sets the row, and others join while their centre is not below
        // its bottom. With a first widget at top 10 and height 20, the bottom is 29: one at top 14
        // and height 24 has its centre at 25 and joins, one at top 25 and height 20 has it at 34
        // and starts the next row.
        const QRect row = shownAt(*widgets[first], area);
        qsizetype end = first + 1;
        while (end < widgets.size() && shownAt(*widgets[end], area).center().y() <= row.bottom())
            ++end;
        QList<QWidget*> inRow = widgets.mid(first, end - first);
        std::stable_sort(inRow.begin(), inRow.end(), [&area](const QWidget* a, const QWidget* b) {
            return shownAt(*a, area).left() < shownAt(*b, area).left();
        });
        ordered.append(inRow);
        first = end;
    }
    return ordered;
}

QList<QWidget*> Chain(const QWidget& area, const QList<QWidget*>& after)
{
    QList<QWidget*> fields;
    QHash<QWidget*, QList<QWidget*>> stopsOf;
    for (QWidget* stop : Stops(area)) {
        if (after.contains(stop))
            continue;
        QWidget* field = fieldOf(stop, area);
        // Only fields are sorted by position. The stops of one embedded dialog stay together, in
        // the order of the window's focus chain.
        if (!stopsOf.contains(field))
            fields.append(field);
        stopsOf[field].append(stop);
    }
    QList<QWidget*> chain;
    for (QWidget* field : InReadingOrder(area, fields))
        chain.append(stopsOf.value(field));
    // These go last in the order given, even if they lie inside the area. Null, hidden, disabled
    // and repeated entries are left out.
    for (QWidget* widget : after)
        if (widget && reachable(*widget) && !chain.contains(widget))
            chain.append(widget);
    return chain;
}

bool MoveFocus(const QWidget& area, const QList<QWidget*>& after, bool forward, bool wrap)
{
    QWidget* focus = area.window()->focusWidget();
    if (!focus)
        return false;
    const QList<QWidget*> chain = Chain(area, after);
    // The focus may sit in an inner part of a control, such as a spin box's edit, so the stop that
    // contains it counts as the current one.
    const auto holding = std::find_if(chain.begin(), chain.end(),
                                      [focus](const QWidget* stop) { return stop == focus || stop->isAncestorOf(focus); });
    if (holding == chain.end())
        return false;
    const qsizetype at = holding - chain.begin();
    const qsizetype next = forward ? at + 1 : at - 1;
    QWidget* target = nullptr;
    // In a chain of three, forward from index 2 gives 3, which is outside: with `wrap` the focus
    // goes to the first stop, without it to the next widget beyond the area, and to the first stop
    // again if there is none. The chain cannot be empty here, since `holding` was found in it.
    if (next >= 0 && next < chain.size())
        target = chain.at(next);
    else if (!wrap)
        target = beyond(area, forward ? chain.last() : chain.first(), forward);
    if (!target)
        target = forward ? chain.first() : chain.last();
    // The reason tells the widget how it was reached; a line edit, for one, selects its text on
    // Tab.
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace Platform::TabOrder
