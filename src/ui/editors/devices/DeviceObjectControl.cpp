/*
 * Keeps a list of widgets and places them in a grid, left to right and then down. Changing the row
 * length or the list ends in arrange(), which rebuilds all cells from the list. The list holds
 * guarded pointers, so a widget destroyed elsewhere drops out when it is next read.
 */
#include "ui/editors/devices/DeviceObjectControl.h"

#include <QGridLayout>

namespace Controls::Devices {

DeviceObjectControl::DeviceObjectControl(QWidget* parent) : QWidget(parent), m_layout(new QGridLayout(this))
{
    setObjectName(QStringLiteral("Me"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    SetObjectsPerRow(8);
}

void DeviceObjectControl::SetObjectsPerRow(int value)
{
    if (value == m_objectsPerRow)
        return;
    m_objectsPerRow = value;
    arrange();
    emit ObjectsPerRowChanged();
}

void DeviceObjectControl::SetObjects(const QList<QWidget*>& objects)
{
    // Widgets that are also in the new list must survive, so only the others are deleted.
    for (const QPointer<QWidget>& old : std::as_const(m_objects))
        if (old && !objects.contains(old.data()))
            delete old.data();
    m_objects.clear();
    for (QWidget* object : objects)
        if (object) {
            object->setParent(this);
            m_objects.append(object);
        }
    arrange();
}

QList<QWidget*> DeviceObjectControl::Objects() const
{
    QList<QWidget*> shown;
    for (const QPointer<QWidget>& object : m_objects)
        if (object)
            shown.append(object.data());
    return shown;
}

QPair<int, int> DeviceObjectControl::CellOf(const QWidget* object) const
{
    const int index = m_layout->indexOf(object);
    if (index < 0)
        return {-1, -1};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    m_layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

void DeviceObjectControl::arrange()
{
    const QList<QWidget*> objects = Objects();
    for (QWidget* object : objects)
        m_layout->removeWidget(object);
    // Below 1, the row is as long as the list, and at least 1 so the divisor is never zero. With 8
    // per row, index 10 lands in row 1, column 2.
    const qsizetype perRow = m_objectsPerRow < 1 ? std::max<qsizetype>(objects.size(), 1) : m_objectsPerRow;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        m_layout->addWidget(objects[i], static_cast<int>(i / perRow), static_cast<int>(i % perRow));
        // Needed because setParent hides a widget that changes parent.
        objects[i]->show();
    }
}

} // namespace Controls::Devices

#include "moc_DeviceObjectControl.cpp"
