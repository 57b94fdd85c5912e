#pragma once
// The bold heading above a grid or a group of tiles of a live page. Its text is shown as plain
// text.

#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

namespace Views::ActivityMonitor {

/// A new heading label with `text`, owned by `parent`; `scale` enlarges its font (1: the page's
/// own size).
QLabel* PageHeading(const QString& text, QWidget* parent, qreal scale = 1.0);

} // namespace Views::ActivityMonitor
