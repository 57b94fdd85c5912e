#pragma once
// One line declares a plain configuration property: its Q_PROPERTY, getter, setter and member.
//
//     class EmailList : public GUI::QivViewModelBase, public Interfaces::IEmailList {
//         Q_OBJECT
//         QIV_PROPERTY_OVERRIDE(bool, NotifyOnFault)
//         QIV_PROPERTY(std::optional<QString>, Description, "DisplayString")
//     public:
//         ...
//
// yields `Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)`,
// `std::optional<QString> Description()`, `void SetDescription(const std::optional<QString>&)` going
// through QivViewModelBase::SetProperty (so the setter convention holds: nothing happens for the
// value already there, the property itself is tracked dirty, each name after the member is raised as
// a dependent), and the member `m_Description`, value-initialised (give another start value in the
// constructor's body). moc expands the macro like any other, so the property takes its
// place in the class's declared order.
//
// The `_OVERRIDE` form overrides a getter and a setter an interface declares (non-const, as the
// interfaces declare them); the `_GET_OVERRIDE` form only the getter (the interface has no setter);
// the plain form gives a const getter. A type with a comma needs an alias. All leave the class at
// `public:`. A property whose setter only stores and raises but whose getter shows the stored value
// by rules of the class (a type gate, a default stored on the first read) takes a shown form below.
// Properties whose getter allocates an ID, or whose setter does more than store, stay hand-written.
//
// A read-only value the class works out from others (a display text) is one line too; the getter
// is declared there and defined with the class's code:
//     QIV_DERIVED_OVERRIDE(QString, DisplayString)   // Q_PROPERTY(QString DisplayString READ DisplayString)
//                                                    // and `QString DisplayString() override;`
// QIV_DERIVED gives a const getter of the class's own, QIV_DERIVED_CONST_OVERRIDE overrides a const
// getter, QIV_DERIVED_NONCONST is a non-const getter of the class's own. A getter short enough to sit
// in the class takes the `_AS` form, whose last arguments are what it returns:
//     QIV_DERIVED_OVERRIDE_AS(ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
// Names it depends on raise it as a dependent (the names after a property's member).
//
// Two more kinds:
//     QIV_UNTRACKED(std::optional<QString>, VisualText)     // raised, but never makes the object dirty
//     QIV_PROPERTY_GATED(std::optional<qint32>, EventID, open(Gate::Event), "Event")
// A gated property answers none (its type's default) while the gate expression is false, and keeps
// its stored value, so that opening the gate again brings it back; while the base reads stored values
// (QivViewModelBase::ReadingStoredValues: edit snapshots, cancels, merges) it answers the stored value.

#include <QString>

#include <initializer_list>
#include <type_traits>

namespace GUI {
/// How a declared setter takes its value: scalars (numbers, flags, enumerations) by value, the rest by
/// reference to const, as the interfaces declare them.
template <class T>
using PropertyParameter = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
} // namespace GUI

#define QIV_EMPTY_QUALIFIERS

// The setter through `Store(field, value, name, dependents)` and the member, leaving the class at `public:`.
#define QIV_STORED_SETTER_IMPL(Type, Name, SetterQualifier, Store, ...)                                           \
    void Set##Name(GUI::PropertyParameter<Type> value) SetterQualifier                                           \
    {                                                                                                            \
        Store(m_##Name, value, QStringLiteral(#Name), std::initializer_list<QString>{__VA_ARGS__});              \
    }                                                                                                            \
                                                                                                                 \
private:                                                                                                         \
    Type m_##Name{};                                                                                             \
                                                                                                                 \
public:

// `Shown` is when the getter answers the stored value rather than the type's default.
#define QIV_PROPERTY_IMPL(Type, Name, GetterQualifier, SetterQualifier, Store, Shown, ...)                            \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                              \
public:                                                                                                          \
    Type Name() GetterQualifier { return (Shown) ? m_##Name : Type{}; }                                          \
    QIV_STORED_SETTER_IMPL(Type, Name, SetterQualifier, Store, __VA_ARGS__)

/// A property of the class's own: a const getter and a setter.
#define QIV_PROPERTY(Type, Name, ...) QIV_PROPERTY_IMPL(Type, Name, const, , SetProperty, true, __VA_ARGS__)
/// A property an interface of the class declares, getter and setter both.
#define QIV_PROPERTY_OVERRIDE(Type, Name, ...) QIV_PROPERTY_IMPL(Type, Name, override, override, SetProperty, true, __VA_ARGS__)
/// A property an interface declares with a const getter.
#define QIV_PROPERTY_CONST_OVERRIDE(Type, Name, ...)                                                               \
    QIV_PROPERTY_IMPL(Type, Name, const override, override, SetProperty, true, __VA_ARGS__)
/// A property whose getter an interface declares and whose setter is the class's own.
#define QIV_PROPERTY_GET_OVERRIDE(Type, Name, ...) QIV_PROPERTY_IMPL(Type, Name, override, , SetProperty, true, __VA_ARGS__)
/// A property that shows its stored value only while `Gate` (an expression over the object, such as
/// `open(Gate::Fault)`) holds; see above.
#define QIV_PROPERTY_GATED(Type, Name, Gate, ...)                                                                  \
    QIV_PROPERTY_IMPL(Type, Name, const, , SetProperty, ReadingStoredValues() || (Gate), __VA_ARGS__)
/// What a page has selected in one of the object's lists: raised like a property but never makes the
/// object dirty (QivViewModelBase::SetViewState).
#define QIV_SELECTION(Type, Name, ...) QIV_PROPERTY_IMPL(Type, Name, const, , SetViewState, true, __VA_ARGS__)
#define QIV_SELECTION_OVERRIDE(Type, Name, ...)                                                                   \
    QIV_PROPERTY_IMPL(Type, Name, override, override, SetViewState, true, __VA_ARGS__)
/// A value the object keeps and raises that does not count as a change of the object (it never makes
/// the object dirty), as QIV_SELECTION does for selections.
#define QIV_UNTRACKED(Type, Name, ...) QIV_PROPERTY_IMPL(Type, Name, const, , SetViewState, true, __VA_ARGS__)
#define QIV_UNTRACKED_OVERRIDE(Type, Name, ...)                                                                  \
    QIV_PROPERTY_IMPL(Type, Name, override, override, SetViewState, true, __VA_ARGS__)
#define QIV_UNTRACKED_GET_OVERRIDE(Type, Name, ...)                                                              \
    QIV_PROPERTY_IMPL(Type, Name, override, , SetViewState, true, __VA_ARGS__)

/// A property whose setter only stores and raises, but whose getter shows the stored value by the
/// class's own rules (a value hidden outside some types, a default stored on the first read, a value
/// brought into range): the form gives the Q_PROPERTY, the setter and the member `m_##Name`, and
/// declares the getter (not const: such rules read the object), which the class defines.
///     QIV_PROPERTY_SHOWN(std::optional<qint32>, PollRate)   // the class defines `PollRate()`
#define QIV_PROPERTY_SHOWN_IMPL(Type, Name, GetterQualifier, SetterQualifier, Store, ...)                        \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                              \
public:                                                                                                          \
    Type Name() GetterQualifier;                                                                                 \
    QIV_STORED_SETTER_IMPL(Type, Name, SetterQualifier, Store, __VA_ARGS__)
#define QIV_PROPERTY_SHOWN(Type, Name, ...)                                                                        \
    QIV_PROPERTY_SHOWN_IMPL(Type, Name, QIV_EMPTY_QUALIFIERS, QIV_EMPTY_QUALIFIERS, SetProperty, __VA_ARGS__)
#define QIV_PROPERTY_SHOWN_OVERRIDE(Type, Name, ...)                                                               \
    QIV_PROPERTY_SHOWN_IMPL(Type, Name, override, override, SetProperty, __VA_ARGS__)
/// Shown by the class's rules and stored by the class's own `Store(field, value, name, dependents)`,
/// a member that stores and raises by a table of the class (a reference that announces what its
/// row names); the form gives no dependents of its own.
#define QIV_PROPERTY_SHOWN_STORED_BY(Type, Name, Store)                                                            \
    QIV_PROPERTY_SHOWN_IMPL(Type, Name, QIV_EMPTY_QUALIFIERS, QIV_EMPTY_QUALIFIERS, Store, )
#define QIV_PROPERTY_SHOWN_STORED_BY_OVERRIDE(Type, Name, Store) QIV_PROPERTY_SHOWN_IMPL(Type, Name, override, override, Store, )
/// Shown by the class's rules, raised but never making the object dirty (a value the device reports).
#define QIV_UNTRACKED_SHOWN_OVERRIDE(Type, Name, ...)                                                              \
    QIV_PROPERTY_SHOWN_IMPL(Type, Name, override, override, SetViewState, __VA_ARGS__)
/// Shown by the class's rules, stored as given (QIV_QUIET).
#define QIV_QUIET_SHOWN_OVERRIDE(Type, Name)                                                                       \
    QIV_PROPERTY_SHOWN_IMPL(Type, Name, override, override, GUI::StoreQuietly, )

namespace GUI {
/// The store of the quiet forms: the value as given, no notification, no dirty mark.
template <class T, class U>
void StoreQuietly(T& field, const U& value, const QString&, std::initializer_list<QString>)
{
    field = value;
}
} // namespace GUI

/// A value kept as given: the setter stores it without a notification and without making the object
/// dirty (values the system sets while it builds an object, such as a take's kind).
#define QIV_QUIET_IMPL(Type, Name, GetterQualifier, SetterQualifier)                                            \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                              \
public:                                                                                                          \
    Type Name() GetterQualifier { return m_##Name; }                                                             \
    void Set##Name(GUI::PropertyParameter<Type> value) SetterQualifier { m_##Name = value; }                     \
                                                                                                                 \
private:                                                                                                         \
    Type m_##Name{};                                                                                             \
                                                                                                                 \
public:
#define QIV_QUIET(Type, Name) QIV_QUIET_IMPL(Type, Name, const, QIV_EMPTY_QUALIFIERS)
#define QIV_QUIET_OVERRIDE(Type, Name) QIV_QUIET_IMPL(Type, Name, override, override)
#define QIV_QUIET_CONST_OVERRIDE(Type, Name) QIV_QUIET_IMPL(Type, Name, const override, override)
#define QIV_QUIET_GET_OVERRIDE(Type, Name) QIV_QUIET_IMPL(Type, Name, override, QIV_EMPTY_QUALIFIERS)

/// A read-only property worked out from others: its Q_PROPERTY and the getter's declaration, with
/// the getter's qualifiers (`const`, `override`, both or none).
#define QIV_DERIVED_IMPL(Type, Name, Qualifiers)                                                                 \
    Q_PROPERTY(Type Name READ Name)                                                                              \
public:                                                                                                          \
    Type Name() Qualifiers;
/// The same with the getter defined in place: the arguments after the name are what it returns.
#define QIV_DERIVED_AS_IMPL(Type, Name, Qualifiers, ...)                                                         \
    Q_PROPERTY(Type Name READ Name)                                                                              \
public:                                                                                                          \
    Type Name() Qualifiers { return __VA_ARGS__; }

/// A const getter of the class's own.
#define QIV_DERIVED(Type, Name) QIV_DERIVED_IMPL(Type, Name, const)
/// A getter an interface declares (non-const, as the interfaces declare them).
#define QIV_DERIVED_OVERRIDE(Type, Name) QIV_DERIVED_IMPL(Type, Name, override)
/// A getter an interface declares const.
#define QIV_DERIVED_CONST_OVERRIDE(Type, Name) QIV_DERIVED_IMPL(Type, Name, const override)
/// A getter of the class's own that is not const (it reads through non-const calls).
#define QIV_DERIVED_NONCONST(Type, Name) QIV_DERIVED_IMPL(Type, Name, QIV_EMPTY_QUALIFIERS)

/// The in-place forms, e.g. `QIV_DERIVED_OVERRIDE_AS(IMorv*, ParentSystem, m_parentSystem)`.
#define QIV_DERIVED_AS(Type, Name, ...) QIV_DERIVED_AS_IMPL(Type, Name, const, __VA_ARGS__)
#define QIV_DERIVED_OVERRIDE_AS(Type, Name, ...) QIV_DERIVED_AS_IMPL(Type, Name, override, __VA_ARGS__)
#define QIV_DERIVED_CONST_OVERRIDE_AS(Type, Name, ...) QIV_DERIVED_AS_IMPL(Type, Name, const override, __VA_ARGS__)
#define QIV_DERIVED_NONCONST_AS(Type, Name, ...) QIV_DERIVED_AS_IMPL(Type, Name, QIV_EMPTY_QUALIFIERS, __VA_ARGS__)

/// A child list the class publishes as a live view, whose getter already takes the list's name: the
/// property is the list's items as configuration objects (what the validator and the data form
/// read), through `Name##Items`. The getter is not const, so that it can apply the list's own
/// rules on reading; GUI::ViewModelItems (core/ViewModelItems.h) gives its body.
///     QIV_DERIVED_ITEMS(VisScreens)   // Q_PROPERTY(GUI::ViewModelList VisScreens READ VisScreensItems)
///                                     // and `GUI::ViewModelList VisScreensItems();`
#define QIV_DERIVED_ITEMS(Name)                                                                                  \
    Q_PROPERTY(GUI::ViewModelList Name READ Name##Items)                                                         \
public:                                                                                                          \
    GUI::ViewModelList Name##Items();
