/*
 * Builds a bold label from the font it starts with, changing the point size only when the scale is
 * not 1.
 */
#include "ui/monitor/PageHeading.h"

#include <QLabel>

namespace Views::ActivityMonitor {

QLabel* PageHeading(const QString& text, QWidget* parent, qreal scale)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    if (scale != 1.0)
        font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace Views::ActivityMonitor
