#pragma once
// One line declares a configuration property: its Q_PROPERTY, getter, setter, member and name
// constant (`DescriptionProperty`, core/PropertyName.h). Eleven forms, five of them (STORED,
// STORED_READ_BY, SHOWN, CARRIED, CARRIED_DEFAULT) over two orthogonal arguments, Scope and Store:
//
//   form                                          getter                 setter            use
//   QIV_PROPERTY(Type, Name, deps...)             the member, const      OWN, TRACKED      the plain property
//   QIV_STORED(Scope, Store, Type, Name, deps...) the member             by Scope, Store   any stored value
//   QIV_STORED_READ_BY(Getter, Scope, Store, Type, Name, deps...)
//                                                 the member, as Getter  by Scope, Store   an interface's getter of the
//                                                                                          name answers another type
//   QIV_SHOWN(Scope, Store, Type, Name, deps...)  the class's own        by Scope, Store   the getter shows the value by
//                                                                                          rules of its own
//   QIV_CARRIED(Scope, Store, Type, Name, Gate, deps...)
//                                                 member while Gate      by Scope, Store   none while `Gate` is false
//   QIV_CARRIED_DEFAULT(Scope, Store, Type, Name, Gate, Default, deps...)
//                                                 member while Gate,     by Scope, Store   a carried optional that takes
//                                                 Default on first read                    a start value once
//   QIV_COMPUTED(Scope, Type, Name)               the class's own        none              read-only, worked out
//   QIV_COMPUTED_AS(Scope, Type, Name, expr...)   `return expr;`         none              the same, short enough inline
//   QIV_WRITABLE(Type, Name)                      the class's own        the class's own   both hand-written
//   QIV_DERIVED_ITEMS(Name)                       `Name##Items()`        none              a child list as objects
//   QIV_INTERFACE_PROPERTY(Type, Name)            pure virtual           pure virtual      in an interface
//
//   Scope               getter           setter
//   OWN                 const            the class's own
//   NONCONST            not const        the class's own    (the getter reads the object)
//   OVERRIDE            override         override
//   CONST_OVERRIDE      const override   override
//   GET_OVERRIDE        override         the class's own
//   CONST_GET_OVERRIDE  const override   the class's own
//
//   Store       what the setter does with a new value
//   TRACKED     SetProperty: stored, the object dirty, the property raised
//   UNTRACKED   SetViewState: stored and raised, never dirty (a selection, a value the device reports)
//   QUIET       stored as given: no notification, no dirty mark (values set while an object is built)
//   BY(fn)      the class's own `fn(field, value, name, deps)`, which stores and raises by a table
//
// Nothing happens for the value already there. `deps` are the name constants raised after the
// property (a setter's body sees the whole class, so a dependent may be declared further down).
// QIV_CARRIED's stored value is kept while the gate is closed, so that opening it brings the value
// back, and is answered while the base reads stored values (edit snapshots, cancels, merges).
// A name that no form declares (a notification-only or hand-written property) gets its constant
// from QIV_PROPERTY_NAME(Name) in a public section of its class. e.g.
//
//     class EmailList : public GUI::QivViewModelBase, public Interfaces::IEmailList {
//         Q_OBJECT
//         QIV_STORED(OVERRIDE, TRACKED, bool, NotifyOnFault)
//         QIV_PROPERTY(std::optional<QString>, Description, DisplayStringProperty)
//         QIV_COMPUTED(OVERRIDE, QString, DisplayString)
//     public:
//         ...
//
// QIV_PROPERTY there yields `Q_PROPERTY(std::optional<QString> Description READ Description WRITE
// SetDescription)`, `std::optional<QString> Description() const`, `void SetDescription(const
// std::optional<QString>&)` through SetProperty, the member `m_Description` and the constant
// `DescriptionProperty`, which notifications, error rows, annotation rows and binding rows use
// instead of the literal name. moc expands the macros like any other, so each property takes its
// place in the class's declared order. A type with a comma needs an alias. All forms leave the class
// at `public:`. The member starts value-initialised; a class gives another start value in its
// constructor (member initialiser or body), where no notification runs.

#include "core/PropertyName.h"

#include <initializer_list>
#include <type_traits>

namespace GUI {
/// How a declared setter takes its value: scalars (numbers, flags, enumerations) by value, the rest by
/// reference to const, as the interfaces declare them.
template <class T>
using PropertyParameter = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
} // namespace GUI

// The axes: a scope's getter and setter qualifiers, a store's member. Arguments are pasted, never
// macros of their own.
#define QIV_GETTER_OWN const
#define QIV_SETTER_OWN
#define QIV_GETTER_NONCONST
#define QIV_SETTER_NONCONST
#define QIV_GETTER_OVERRIDE override
#define QIV_SETTER_OVERRIDE override
#define QIV_GETTER_CONST_OVERRIDE const override
#define QIV_SETTER_CONST_OVERRIDE override
#define QIV_GETTER_GET_OVERRIDE override
#define QIV_SETTER_GET_OVERRIDE
#define QIV_GETTER_CONST_GET_OVERRIDE const override
#define QIV_SETTER_CONST_GET_OVERRIDE
#define QIV_STORE_TRACKED SetProperty
#define QIV_STORE_UNTRACKED SetViewState
#define QIV_STORE_QUIET GUI::StoreQuietly
#define QIV_STORE_BY(Store) Store

namespace GUI {
/// The store of QUIET: the value as given, no notification, no dirty mark.
template <class T, class U>
void StoreQuietly(T& field, const U& value, const QString&, std::initializer_list<QString>)
{
    field = value;
}
} // namespace GUI

// The setter through `Store(field, value, name, dependents)`, the member and the name constant,
// leaving the class at `public:`.
#define QIV_STORED_SETTER_IMPL(Type, Name, SetterQualifier, Store, ...)                                           \
    void Set##Name(GUI::PropertyParameter<Type> value) SetterQualifier                                           \
    {                                                                                                            \
        Store(m_##Name, value, Name##Property, std::initializer_list<QString>{__VA_ARGS__});                      \
    }                                                                                                            \
    QIV_PROPERTY_NAME(Name)                                                                                      \
                                                                                                                 \
private:                                                                                                         \
    Type m_##Name{};                                                                                             \
                                                                                                                 \
public:

// `Shown` is when the getter answers the stored value rather than the type's default.
#define QIV_PROPERTY_READ_IMPL(Type, Name, Getter, GetterQualifier, SetterQualifier, Store, Shown, ...)          \
    Q_PROPERTY(Type Name READ Getter WRITE Set##Name)                                                            \
public:                                                                                                          \
    Type Getter() GetterQualifier { return (Shown) ? m_##Name : Type{}; }                                        \
    QIV_STORED_SETTER_IMPL(Type, Name, SetterQualifier, Store, __VA_ARGS__)
#define QIV_PROPERTY_IMPL(Type, Name, GetterQualifier, SetterQualifier, Store, Shown, ...)                       \
    QIV_PROPERTY_READ_IMPL(Type, Name, Name, GetterQualifier, SetterQualifier, Store, Shown, __VA_ARGS__)

#define QIV_PROPERTY_SHOWN_IMPL(Type, Name, GetterQualifier, SetterQualifier, Store, ...)                        \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                              \
public:                                                                                                          \
    Type Name() GetterQualifier;                                                                                 \
    QIV_STORED_SETTER_IMPL(Type, Name, SetterQualifier, Store, __VA_ARGS__)

#define QIV_COMPUTED_IMPL(Type, Name, Qualifiers)                                                                \
    Q_PROPERTY(Type Name READ Name)                                                                              \
public:                                                                                                          \
    Type Name() Qualifiers;                                                                                      \
    QIV_PROPERTY_NAME(Name)

#define QIV_COMPUTED_AS_IMPL(Type, Name, Qualifiers, ...)                                                        \
    Q_PROPERTY(Type Name READ Name)                                                                              \
public:                                                                                                          \
    Type Name() Qualifiers { return __VA_ARGS__; }                                                               \
    QIV_PROPERTY_NAME(Name)

// The forms (see the top of the file).
#define QIV_STORED(Scope, Store, Type, Name, ...)                                                                 \
    QIV_PROPERTY_IMPL(Type, Name, QIV_GETTER_##Scope, QIV_SETTER_##Scope, QIV_STORE_##Store, true, __VA_ARGS__)
#define QIV_STORED_READ_BY(Getter, Scope, Store, Type, Name, ...)                                                \
    QIV_PROPERTY_READ_IMPL(Type, Name, Getter, QIV_GETTER_##Scope, QIV_SETTER_##Scope, QIV_STORE_##Store, true, __VA_ARGS__)
#define QIV_PROPERTY(Type, Name, ...) QIV_STORED(OWN, TRACKED, Type, Name, __VA_ARGS__)
#define QIV_SHOWN(Scope, Store, Type, Name, ...)                                                                  \
    QIV_PROPERTY_SHOWN_IMPL(Type, Name, QIV_GETTER_##Scope, QIV_SETTER_##Scope, QIV_STORE_##Store, __VA_ARGS__)
#define QIV_COMPUTED(Scope, Type, Name) QIV_COMPUTED_IMPL(Type, Name, QIV_GETTER_##Scope)
#define QIV_COMPUTED_AS(Scope, Type, Name, ...) QIV_COMPUTED_AS_IMPL(Type, Name, QIV_GETTER_##Scope, __VA_ARGS__)
#define QIV_WRITABLE(Type, Name)                                                                                  \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                              \
public:                                                                                                          \
    QIV_PROPERTY_NAME(Name)

/// A child list the class publishes as a live view, whose getter already takes the list's name: the
/// property is the list's items as configuration objects (what the validator and the data form
/// read), through `Name##Items`. The getter is not const, so that it can apply the list's own
/// rules on reading; GUI::ViewModelItems (core/ViewModelItems.h) gives its body.
///     QIV_DERIVED_ITEMS(VisScreens)   // Q_PROPERTY(GUI::ViewModelList VisScreens READ VisScreensItems)
///                                     // and `GUI::ViewModelList VisScreensItems();`
#define QIV_DERIVED_ITEMS(Name)                                                                                  \
    Q_PROPERTY(GUI::ViewModelList Name READ Name##Items)                                                         \
public:                                                                                                          \
    GUI::ViewModelList Name##Items();                                                                            \
    QIV_PROPERTY_NAME(Name)

/// The interface side: the pure-virtual getter and setter a QIV_STORED(OVERRIDE, ...) or
/// QIV_SHOWN(OVERRIDE, ...) implements, with the setter's parameter as the forms take it, and the
/// name constant for callers that hold only the interface.
#define QIV_INTERFACE_PROPERTY(Type, Name)                                                                       \
    virtual Type Name() = 0;                                                                                     \
    virtual void Set##Name(GUI::PropertyParameter<Type> value) = 0;                                              \
    QIV_PROPERTY_NAME(Name)

// ---- Carried settings: a value behind a gate ----
// A setting only some kinds of object carry (a device's type-gated settings and references, an
// action's settings of its kind: `QIV_CARRIED(OWN, TRACKED, ..., gateOpen(Gate::TTS))`):
//
//     QIV_CARRIED(Scope, Store, Type, Name, Gate, dependents...)   the getter answers none while the
//                                   expression `Gate` over the object (`carries(Carrier::Glimsy)`) is
//                                   false, the stored value otherwise; the stored value is kept while
//                                   the gate is shut, and answered while the base reads stored values
//                                   (edit snapshots, cancels), so a cancel restores what was stored
//     QIV_CARRIED_DEFAULT(Scope, Store, Type, Name, Gate, Default, dependents...)  the same for an
//                                   optional whose carried none takes `Default` on the first read,
//                                   stored quietly (no notification, no dirty mark); reading stored
//                                   values stores nothing and answers `Default` for a carried none,
//                                   so a snapshot taken before the first read and a cancel after it
//                                   see the same value
//
// The gate is evaluated by the getter, so the scope must give one that may call it (NONCONST,
// OVERRIDE, GET_OVERRIDE for a gate that reads non-const members).
#define QIV_CARRIED(Scope, Store, Type, Name, Gate, ...)                                                          \
    QIV_PROPERTY_IMPL(Type, Name, QIV_GETTER_##Scope, QIV_SETTER_##Scope, QIV_STORE_##Store, ReadingStoredValues() || (Gate), \
                      __VA_ARGS__)
#define QIV_CARRIED_DEFAULT(Scope, Store, Type, Name, Gate, Default, ...)                                         \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                              \
public:                                                                                                          \
    Type Name() QIV_GETTER_##Scope                                                                               \
    {                                                                                                            \
        if (ReadingStoredValues())                                                                               \
            return m_##Name || !(Gate) ? m_##Name : Type(Default);                                               \
        if (!(Gate))                                                                                             \
            return Type{};                                                                                       \
        if (!m_##Name)                                                                                           \
            m_##Name = Default;                                                                                  \
        return m_##Name;                                                                                         \
    }                                                                                                            \
    QIV_STORED_SETTER_IMPL(Type, Name, QIV_SETTER_##Scope, QIV_STORE_##Store, __VA_ARGS__)
