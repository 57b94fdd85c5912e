#pragma once
// One line declares a bindable property of a control (what a page binds in its markup): its
// Q_PROPERTY with a change signal, the getter, the setter and the member with its default.
//
//     class VUMeter : public QWidget {
//         Q_OBJECT
//         QIV_CONTROL_PROPERTY(qint32, LowerBound, -60, relayout)
//         QIV_CONTROL_PROPERTY(QString, Units, QStringLiteral("dB"), noEffect)
//     public:
//         ...
//
// yields `Q_PROPERTY(qint32 LowerBound READ LowerBound WRITE SetLowerBound NOTIFY LowerBoundChanged)`,
// `qint32 LowerBound() const`, `void SetLowerBound(qint32)`, the signal `LowerBoundChanged(qint32)`
// and the member `m_LowerBound`. The setter does nothing for the value already there; otherwise it
// stores the value, calls the member function named last (the property's effect; `noEffect` for
// none, which the control declares) and then emits the signal. moc expands the macro like any
// other. A type with a comma needs an alias. The macro leaves the class at `public:`.

#include "core/PropertyDeclaration.h"

#define QIV_CONTROL_PROPERTY(Type, Name, Default, Effect)                                                         \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name NOTIFY Name##Changed)                                         \
public:                                                                                                          \
    Type Name() const { return m_##Name; }                                                                       \
    void Set##Name(GUI::PropertyParameter<Type> value)                                                           \
    {                                                                                                            \
        if (m_##Name == value)                                                                                   \
            return;                                                                                              \
        m_##Name = value;                                                                                        \
        Effect();                                                                                                \
        emit Name##Changed(m_##Name);                                                                            \
    }                                                                                                            \
    Q_SIGNAL void Name##Changed(Type value);                                                                     \
                                                                                                                 \
private:                                                                                                         \
    Type m_##Name = Default;                                                                                     \
                                                                                                                 \
public:
