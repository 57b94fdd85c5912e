#pragma once
// The order in which Tab walks a form: the order people read it in. Fields made in one order and
// laid out in another would otherwise be walked in the order they were made.

#include <QList>

class QWidget;

namespace Platform::TabOrder {

/// The shown widgets of `area` that Tab stops at, one per control (the parts of a spin box, a
/// combo box or a grid are not stops of their own), in their present tab order.
QList<QWidget*> Stops(const QWidget& area);

/// `widgets` from the top down, each row from left to right, by where they are shown in `area`.
/// A widget whose middle lies within the height of the row's first widget shares its row.
QList<QWidget*> InReadingOrder(const QWidget& area, QList<QWidget*> widgets);

/// Makes Tab walk the stops of `area` in reading order and then `after` (the window's buttons, in
/// their order). A dialog of Qt's own laid into the form (a colour chooser) is walked as one
/// field, in its own order.
void FollowReadingOrder(const QWidget& area, const QList<QWidget*>& after = {});

} // namespace Platform::TabOrder
