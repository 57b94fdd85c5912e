#pragma once
// The order in which Tab walks a form: the order people read it in. Qt walks the widgets in the
// order they were made, which is not where they are shown once rows come and go or a window
// makes its buttons before its content; an area that walks as it is read hands Tab to MoveFocus.

#include <QList>

class QWidget;

namespace Platform::TabOrder {

/// The shown, enabled widgets of `area` that Tab stops at, one per control (the parts of a spin
/// box, a combo box or a grid are not stops of their own), in their present tab order.
QList<QWidget*> Stops(const QWidget& area);

/// `widgets` from the top down, each row from left to right, by where they are shown in `area`.
/// A widget whose middle lies within the height of the row's first widget shares its row.
QList<QWidget*> InReadingOrder(const QWidget& area, QList<QWidget*> widgets);

/// The stops of `area` in reading order, then those of `after` that are shown and enabled (the
/// window's buttons, in their order). A dialog of Qt's own laid into the form (a colour chooser)
/// is one field, walked in its own order.
QList<QWidget*> Chain(const QWidget& area, const QList<QWidget*>& after = {});

/// Gives the keyboard to the stop after (`forward`) or before the one that has it. Past either
/// end it goes round (`wrap`), or leaves the area for the next widget of its window that takes
/// Tab (round again when there is none). False when the keyboard is not in the chain.
bool MoveFocus(const QWidget& area, const QList<QWidget*>& after, bool forward, bool wrap);

} // namespace Platform::TabOrder
