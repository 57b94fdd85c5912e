#pragma once
// The bold heading above a grid of a live page. Its text is shown as plain text.

#include <QString>

class QLabel;
class QWidget;

namespace Views::ActivityMonitor {

/// A new heading label with `text`, owned by `parent`.
QLabel* PageHeading(const QString& text, QWidget* parent);

} // namespace Views::ActivityMonitor
