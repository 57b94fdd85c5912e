#pragma once

#include "core/Forward.h"

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace GUI::DataForm {

/// Binds one editor to one Q_PROPERTY of a configuration object, both ways.
///
/// Values cross as plain values: an optional is its value, or an invalid QVariant for none. The
/// binding shows the property's value in the editor when it is made and whenever the object raises
/// PropertyChanged for the property; the editor hands what the operator entered to Write, which goes
/// through the setter. Neither side echoes the other: a notification raised while the binding
/// writes is not shown again (the editor already holds what was typed), and a value being shown is
/// never written back. The binding is a child of the editor, so it ends with it; it watches the
/// object without keeping it alive.
class PropertyBinding : public QObject {
    Q_OBJECT

public:
    using Show = std::function<void(const QVariant& value)>;

    /// Throws std::invalid_argument when the object's class has no property `propertyName`.
    PropertyBinding(QWidget& editor, QivViewModelBase& source, const QString& propertyName, Show show);

    /// The property's value now; invalid for none or when the object is gone.
    QVariant Read() const;
    /// Writes `value` (invalid for none) through the setter, converted to the property's type. A
    /// value that does not convert, a read-only property, a value being shown and an object that is
    /// gone write nothing. A setter's failure is reported to the operator and logged, never thrown:
    /// Write runs from the editors' signals.
    void Write(const QVariant& value);
    /// Shows the property's value in the editor again. A getter's failure is reported and logged,
    /// never thrown, like a setter's.
    void Refresh();

    const QString& PropertyName() const { return m_propertyName; }
    const QMetaProperty& Property() const { return m_property; }
    QivViewModelBase* Source() const;

    /// The value `value` becomes when written into a property of type `type`; invalid when it does
    /// not convert. An invalid `value` is the type's default (none for an optional).
    static QVariant ToPropertyType(QMetaType type, const QVariant& value);

private:
    QPointer<QObject> m_source;
    QString m_propertyName;
    QMetaProperty m_property;
    Show m_show;
    bool m_showing = false;
    bool m_writing = false;
};

} // namespace GUI::DataForm
