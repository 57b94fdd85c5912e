#include "ui/monitor/PageHeading.h"

#include <QLabel>

namespace Views::ActivityMonitor {

QLabel* PageHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace Views::ActivityMonitor
