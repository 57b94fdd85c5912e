/*
 * Sets up a titled Qt group box and hands out, through Panel, the vertical layout its fields are
 * added to.
 */
#include "ui/framework/dataform/GroupBox.h"

#include <QVBoxLayout>

namespace GUI::Controls {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent), m_panel(new QVBoxLayout(this))
{
    m_panel->setContentsMargins(8, 4, 8, 6);
    m_panel->setSpacing(2);
}

void GroupBox::SetHeader(const QString& value)
{
    m_header = value;
    setTitle(value);
}

} // namespace GUI::Controls

#include "moc_GroupBox.cpp"
