#pragma once
// One line declares a configuration property: its Q_PROPERTY, getter, setter, member and name
// constant. The vocabulary has two axes, each one argument, so that no form is a combination of
// the others:
//
//     Scope  how the getter and setter meet the class's interfaces:
//            OWN             a const getter and a setter of the class's own
//            NONCONST        a getter of the class's own that is not const (it reads the object)
//            OVERRIDE        getter and setter an interface declares (non-const, as the interfaces do)
//            CONST_OVERRIDE  the same with the interface's getter const
//            GET_OVERRIDE    a getter an interface declares and a setter of the class's own
//            CONST_GET_OVERRIDE  the same with the interface's getter const
//     Store  what the setter does with a new value (nothing at all for the value already there):
//            TRACKED         QivViewModelBase::SetProperty: stored, the object dirty, the property raised
//            UNTRACKED       QivViewModelBase::SetViewState: raised, but never makes the object dirty
//                            (a page's selection, a value the device reports)
//            QUIET           stored as given: no notification, no dirty mark (values the system sets
//                            while it builds an object, such as a take's kind)
//            BY(store)       the class's own `store(field, value, name, dependents)`, a member that
//                            stores and raises by a table of the class
//
// The forms:
//
//     QIV_PROPERTY(Type, Name, dependents...)              the plain property: OWN, TRACKED
//     QIV_STORED(Scope, Store, Type, Name, dependents...)  the getter answers the member
//     QIV_STORED_READ_BY(Getter, Scope, Store, Type, Name, dependents...)  the same, read through a
//                                   getter of another name (an interface's getter of the property's name
//                                   answers another type: `QDate Date()` beside the stored `QDateTime`)
//     QIV_SHOWN(Scope, Store, Type, Name, dependents...)   the class defines the getter: it shows the
//                                   stored value by rules of its own (a type gate, a default stored on
//                                   the first read, a value brought into range)
//     QIV_GATED(Type, Name, Gate, dependents...)           OWN, TRACKED, answering none (the type's
//                                   default) while the expression `Gate` over the object (such as
//                                   `open(Gate::Fault)`) is false; the stored value is kept, so that
//                                   opening the gate again brings it back, and answered while the base
//                                   reads stored values (edit snapshots, cancels, merges)
//     QIV_COMPUTED(Scope, Type, Name)                      read-only, worked out from others; the class
//                                   defines the getter (`QString DisplayString() override;`)
//     QIV_COMPUTED_AS(Scope, Type, Name, expression...)    the same with a getter short enough to sit in
//                                   the class: `QIV_COMPUTED_AS(OVERRIDE, IMorv*, ParentSystem, m_parentSystem)`
//     QIV_WRITABLE(Type, Name)                             a property whose getter and setter are both
//                                   hand-written (an ID allocated on the first read, a setter that does
//                                   more than store): the Q_PROPERTY and the name constant only
//     QIV_DERIVED_ITEMS(Name)                              a child list published as configuration objects
//     QIV_INTERFACE_PROPERTY(Type, Name)                   in an interface: the pure-virtual getter and
//                                   setter pair the implementer's OVERRIDE form implements, and the name
//
// e.g.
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
// std::optional<QString>&)` through SetProperty (so the setter convention holds: nothing happens for
// the value already there, the property itself is tracked dirty, each name after the member is
// raised as a dependent), the member `m_Description`, value-initialised (give another start value in
// the constructor's body), and the name constant `DescriptionProperty` (core/PropertyName.h), which
// notifications, error rows, annotation rows and binding rows use instead of the literal name.
// Dependents are name constants too; a setter's body sees the whole class, so a dependent may be
// declared further down. moc expands the macros like any other, so each property takes its place in
// the class's declared order. A type with a comma needs an alias. All forms leave the class at
// `public:`. The member starts value-initialised; a class gives another start value in its
// constructor (member initialiser or body), where no notification runs.
//
// The older names of single combinations (QIV_PROPERTY_OVERRIDE = QIV_STORED(OVERRIDE, TRACKED, ...),
// ...) remain below as one-line aliases for the classes that still use them.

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
#define QIV_GATED(Type, Name, Gate, ...)                                                                          \
    QIV_PROPERTY_IMPL(Type, Name, const, , SetProperty, ReadingStoredValues() || (Gate), __VA_ARGS__)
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

// The older names, one combination each, for the classes that still use them (the root, the device
// and the classes with child lists); new code uses the forms above.
#define QIV_PROPERTY_OVERRIDE(Type, Name, ...) QIV_STORED(OVERRIDE, TRACKED, Type, Name, __VA_ARGS__)
#define QIV_PROPERTY_GET_OVERRIDE(Type, Name, ...) QIV_STORED(GET_OVERRIDE, TRACKED, Type, Name, __VA_ARGS__)
#define QIV_PROPERTY_GATED(Type, Name, Gate, ...) QIV_GATED(Type, Name, Gate, __VA_ARGS__)
#define QIV_SELECTION(Type, Name, ...) QIV_STORED(OWN, UNTRACKED, Type, Name, __VA_ARGS__)
#define QIV_SELECTION_OVERRIDE(Type, Name, ...) QIV_STORED(OVERRIDE, UNTRACKED, Type, Name, __VA_ARGS__)
#define QIV_UNTRACKED(Type, Name, ...) QIV_STORED(OWN, UNTRACKED, Type, Name, __VA_ARGS__)
#define QIV_UNTRACKED_OVERRIDE(Type, Name, ...) QIV_STORED(OVERRIDE, UNTRACKED, Type, Name, __VA_ARGS__)
#define QIV_UNTRACKED_GET_OVERRIDE(Type, Name, ...) QIV_STORED(GET_OVERRIDE, UNTRACKED, Type, Name, __VA_ARGS__)
#define QIV_PROPERTY_SHOWN(Type, Name, ...) QIV_SHOWN(NONCONST, TRACKED, Type, Name, __VA_ARGS__)
#define QIV_PROPERTY_SHOWN_OVERRIDE(Type, Name, ...) QIV_SHOWN(OVERRIDE, TRACKED, Type, Name, __VA_ARGS__)
#define QIV_PROPERTY_SHOWN_STORED_BY(Type, Name, Store) QIV_SHOWN(NONCONST, BY(Store), Type, Name, )
#define QIV_PROPERTY_SHOWN_STORED_BY_OVERRIDE(Type, Name, Store) QIV_SHOWN(OVERRIDE, BY(Store), Type, Name, )
#define QIV_UNTRACKED_SHOWN_OVERRIDE(Type, Name, ...) QIV_SHOWN(OVERRIDE, UNTRACKED, Type, Name, __VA_ARGS__)
#define QIV_QUIET_SHOWN_OVERRIDE(Type, Name) QIV_SHOWN(OVERRIDE, QUIET, Type, Name, )
#define QIV_QUIET(Type, Name) QIV_STORED(OWN, QUIET, Type, Name, )
#define QIV_QUIET_OVERRIDE(Type, Name) QIV_STORED(OVERRIDE, QUIET, Type, Name, )
#define QIV_QUIET_GET_OVERRIDE(Type, Name) QIV_STORED(GET_OVERRIDE, QUIET, Type, Name, )
#define QIV_DERIVED(Type, Name) QIV_COMPUTED(OWN, Type, Name)
#define QIV_DERIVED_OVERRIDE(Type, Name) QIV_COMPUTED(OVERRIDE, Type, Name)
#define QIV_DERIVED_CONST_OVERRIDE(Type, Name) QIV_COMPUTED(CONST_OVERRIDE, Type, Name)
#define QIV_DERIVED_NONCONST(Type, Name) QIV_COMPUTED(NONCONST, Type, Name)
#define QIV_DERIVED_AS(Type, Name, ...) QIV_COMPUTED_AS(OWN, Type, Name, __VA_ARGS__)
#define QIV_DERIVED_OVERRIDE_AS(Type, Name, ...) QIV_COMPUTED_AS(OVERRIDE, Type, Name, __VA_ARGS__)
#define QIV_DERIVED_CONST_OVERRIDE_AS(Type, Name, ...) QIV_COMPUTED_AS(CONST_OVERRIDE, Type, Name, __VA_ARGS__)
#define QIV_DERIVED_NONCONST_AS(Type, Name, ...) QIV_COMPUTED_AS(NONCONST, Type, Name, __VA_ARGS__)

// ---- Carried settings: a gate with a scope and a store ----
// A setting only some kinds of object carry (a device's type-gated settings and references):
//
//     QIV_CARRIED(Scope, Store, Type, Name, Gate, dependents...)   the getter answers none while the
//                                   expression `Gate` over the object (`carries(Carrier::Glimsy)`) is
//                                   false, the stored value otherwise; the stored value is kept while
//                                   the gate is shut, and answered while the base reads stored values
//                                   (edit snapshots, cancels), so a cancel restores what was stored
//     QIV_CARRIED_DEFAULT(Scope, Store, Type, Name, Gate, Default, dependents...)  the same for an
//                                   optional whose carried none takes `Default` on the first read,
//                                   stored quietly (no notification, no dirty mark); reading stored
//                                   values stores nothing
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
            return m_##Name;                                                                                     \
        if (!(Gate))                                                                                             \
            return Type{};                                                                                       \
        if (!m_##Name)                                                                                           \
            m_##Name = Default;                                                                                  \
        return m_##Name;                                                                                         \
    }                                                                                                            \
    QIV_STORED_SETTER_IMPL(Type, Name, QIV_SETTER_##Scope, QIV_STORE_##Store, __VA_ARGS__)
