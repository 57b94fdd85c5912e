#pragma once
// What a person meets pressing Tab through a window: the widgets that take the keyboard in turn,
// and whether that is the order they read the window in.

#include <QList>
#include <QStringList>

class QWidget;

namespace TestSupport {

/// The widgets that take the keyboard as Tab is pressed in `window`, from the one that has it
/// until the walk comes round to it again, at most `limit` widgets. A widget that keeps Tab for
/// itself (`limit` presses in a row) ends the walk: it is then the last entry twice.
QList<QWidget*> walkTab(QWidget& window, int limit = 80);

/// Where Tab leaves the reading order: each step of `walk` that goes to a field above the one
/// before it, or to its left in the same row, and each of `buttons` met before a field or out of
/// its order. Fields are the stops of the walk that are not among `buttons`. Empty: in order.
QStringList outOfReadingOrder(QWidget& window, const QList<QWidget*>& walk, const QList<QWidget*>& buttons);

/// A widget as a reader of a failure can find it: its name, class and place in `window`.
QString describe(QWidget& window, const QWidget* widget);

} // namespace TestSupport
