#pragma once
// Lays the device widgets it is given out in rows of ObjectsPerRow (8 from construction; the
// declared default 0 is what the property's declaration says). Below 1, everything sits in one
// row. The control holds the widgets it is given.

#include <QList>
#include <QPointer>
#include <QWidget>

class QGridLayout;

namespace Controls::Devices {

class DeviceObjectControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ObjectsPerRow READ ObjectsPerRow WRITE SetObjectsPerRow NOTIFY ObjectsPerRowChanged)

public:
    /// The value the property is declared with; every instance starts at 8.
    static constexpr int DefaultObjectsPerRow = 0;

    explicit DeviceObjectControl(QWidget* parent = nullptr);

    int ObjectsPerRow() const { return m_objectsPerRow; }
    void SetObjectsPerRow(int value);

    /// Replaces the objects shown; the control takes them over.
    void SetObjects(const QList<QWidget*>& objects);
    QList<QWidget*> Objects() const;
    /// The row and column an object sits in; (-1, -1) for one the control does not hold.
    QPair<int, int> CellOf(const QWidget* object) const;

signals:
    void ObjectsPerRowChanged();

private:
    void arrange();

    int m_objectsPerRow = DefaultObjectsPerRow;
    QList<QPointer<QWidget>> m_objects;
    QGridLayout* m_layout;
};

} // namespace Controls::Devices
