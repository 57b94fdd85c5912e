#pragma once
// A holder of one object that a resource can point at and bindings elsewhere read.

#include <QObject>
#include <QPointer>

namespace Helpers {

class BindableObjectReference : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* Object READ Object WRITE SetObject NOTIFY ObjectChanged)

public:
    using QObject::QObject;

    /// None at first, and once the object is gone.
    QObject* Object() const { return m_object.data(); }
    void SetObject(QObject* value)
    {
        if (value == m_object)
            return;
        m_object = value;
        emit ObjectChanged();
    }

signals:
    void ObjectChanged();

private:
    QPointer<QObject> m_object;
};

} // namespace Helpers
