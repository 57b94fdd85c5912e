#pragma once
// A list of plain values of a configuration object (zone numbers, IDs of the objects it refers to,
// phone numbers), declared once: the observable list, its read-only view, Add/Remove/Clear with the
// dirty mark, the record step and the edit snapshot's part. The values' counterpart of
// core/ChildList.h, with the same forms:
//
//     class ZoneGroup : ... {
//         Q_OBJECT
//         QIV_VALUE_LIST_OVERRIDE(QString, PhoneNumber, PhoneNumbers, m_phoneNumbers)
//     };
//     // the binding:  GUI::ValueListStep(PhoneNumbersProperty, &MicPassword::m_phoneNumbers, &Model::MicPassword::PhoneNumbers),
//     // the edit:     GUI::ValueListPart(&MicPassword::m_phoneNumbers)
//
// Add appends a value the list does not hold yet (with `.Unique = false` any value); Remove takes
// out the first equal value; Clear empties the list. Each marks the owner dirty when it changed
// the list (unless `.MarksDirty = false`), and nothing when it did not.

#include "core/ChildListItems.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "core/RecordBinding.h"

#include <QList>

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace GUI {

/// How Add and Remove take a value: a number or an enumeration by value, anything else by
/// reference (the forms declared by interfaces, `AddZone(qint32)`, `AddPhoneNumber(const QString&)`).
template <class T>
using ValueParam = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T, const T&>;

/// What a list of values does beyond the plain behaviour.
struct ValueListHooks {
    /// An add of a listed value does nothing.
    bool Unique = true;
    /// Each change marks the owner dirty.
    bool MarksDirty = true;
    /// A cancel (or a merge) puts the values back in one change (a reset of the list) instead of
    /// a clear and one add per value.
    bool RestoresInOneChange = false;
    /// Add takes values only while this says so (an owner whose kind has the list); empty: always.
    std::function<bool()> Accepts = {};
};

template <class T>
class ChildListOfValues : public ChildListItems<T> {
    using Base = ChildListItems<T>;
    using Base::m_list;

public:
    explicit ChildListOfValues(QivViewModelBase& owner, ValueListHooks hooks = {}) : Base(owner), m_hooks(hooks) {}
    ~ChildListOfValues();

    /// Appends `value` unless the list is unique and holds it; true when it was appended.
    bool Add(const T& value);

    /// Takes the first `value` out of the list; true when one was there.
    bool Remove(const T& value);

    /// Puts `value` in the place of the entry at `index` (a listed value that changed); true when
    /// it changed the list, nothing for an index outside it.
    bool Replace(qsizetype index, const T& value);

    /// Empties the list; true when it held any value.
    bool Clear();

    /// The list becomes `values`: cleared, then each added in order (a record read).
    void Assign(const QList<T>& values);

    /// The list becomes `values` again (a cancel, a merge); nothing when it holds them.
    void Restore(const QList<T>& values);

private:
    void changed() { Base::changed(m_hooks.MarksDirty); }

    ValueListHooks m_hooks;
};

// Apart from the class, and not inline, so that a list of values instantiated explicitly (below,
// and QIV_VALUE_LIST_EXTERN for a layer's own value types) is compiled once.

template <class T>
ChildListOfValues<T>::~ChildListOfValues() = default;

template <class T>
bool ChildListOfValues<T>::Add(const T& value)
{
    if ((m_hooks.Accepts && !m_hooks.Accepts()) || (m_hooks.Unique && m_list.contains(value)))
        return false;
    m_list.Append(value);
    changed();
    return true;
}

template <class T>
bool ChildListOfValues<T>::Remove(const T& value)
{
    if (!m_list.Remove(value))
        return false;
    changed();
    return true;
}

template <class T>
bool ChildListOfValues<T>::Replace(qsizetype index, const T& value)
{
    if (index < 0 || index >= m_list.size() || m_list.at(index) == value)
        return false;
    m_list.Replace(index, value);
    changed();
    return true;
}

template <class T>
bool ChildListOfValues<T>::Clear()
{
    if (m_list.isEmpty())
        return false;
    m_list.Clear();
    changed();
    return true;
}

template <class T>
void ChildListOfValues<T>::Assign(const QList<T>& values)
{
    Clear();
    for (const auto& value : values)
        Add(value);
}

template <class T>
void ChildListOfValues<T>::Restore(const QList<T>& values)
{
    if (m_list.items() == values)
        return;
    if (!m_hooks.RestoresInOneChange) {
        Assign(values);
        return;
    }
    m_list.Reset(values);
    changed();
}

/// What a list of values' record step does beyond the plain behaviour.
struct ValueListRecords {
    /// An empty list leaves the record's field absent.
    bool EmptyAbsent = false;
    /// An absent field empties the list (else it leaves the list alone).
    bool AbsentClears = false;
};

/// The record step of the list of values `member`, bound to the record's list `field`: a present
/// field replaces the values (Assign), the values are written in list order.
template <class Owner, class T, class Record, class Field>
BindingRow<Record> ValueListStep(RowName name, ChildListOfValues<T> Owner::*member, std::optional<QList<Field>> Record::*field,
                                 ValueListRecords options = {})
{
    BindingRow<Record> row;
    row.Name = name.Name;
    row.IsStep = true;
    row.Parse = [member, field, options](QObject& object, const Record& record, const QMetaProperty&) {
        auto& list = static_cast<Owner&>(object).*member;
        const auto& values = record.*field;
        if (!values) {
            if (options.AbsentClears)
                list.Clear();
            return;
        }
        list.Clear();
        for (const auto& value : *values)
            list.Add(T(value));
    };
    row.Apply = [member, field, options](QObject& object, Record& record, const QMetaProperty&) {
        const auto& list = static_cast<Owner&>(object).*member;
        if (options.EmptyAbsent && list.isEmpty())
            return;
        QList<Field> values;
        values.reserve(list.size());
        for (const auto& value : list)
            values.append(Field(value));
        record.*field = std::move(values);
    };
    return row;
}

/// The edit snapshot's part of a list of values: a cancel puts the values back (Restore).
template <class Owner, class T>
EditedPart ValueListPart(ChildListOfValues<T> Owner::*member)
{
    return DeclaredListPart(member);
}

} // namespace GUI

// The lists of plain values, compiled once in core/ChildListOfValues.cpp; a layer declares the lists
// of its own value types with QIV_VALUE_LIST_EXTERN after its namespace and compiles them with
// QIV_VALUE_LIST_INSTANTIATE in one of its sources (as core/ChildList.h's QIV_CHILD_LIST_EXTERN).
#define QIV_VALUE_LIST_EXTERN(Type)                                                                              \
    extern template class GUI::ObservableList<Type>;                                                            \
    extern template class GUI::ChildListItems<Type>;                                                            \
    extern template class GUI::ChildListOfValues<Type>;
#define QIV_VALUE_LIST_INSTANTIATE(Type)                                                                         \
    template class GUI::ObservableList<Type>;                                                                   \
    template class GUI::ChildListItems<Type>;                                                                   \
    template class GUI::ChildListOfValues<Type>;
extern template class GUI::ChildListItems<qint32>;
extern template class GUI::ChildListOfValues<qint32>;
extern template class GUI::ChildListItems<quint16>;
extern template class GUI::ChildListOfValues<quint16>;
extern template class GUI::ChildListItems<QString>;
extern template class GUI::ChildListOfValues<QString>;

// The view getter, Add, Remove and Clear of one list of values and its member, leaving the class at `public:`.
#define QIV_VALUE_LIST_IMPL(Type, Singular, Plural, Member, ViewQualifier, EditQualifier, ...)                     \
public:                                                                                                          \
    const GUI::ReadOnlyObservableList<Type>& Plural() ViewQualifier { return Member.view(); }                    \
    QIV_VALUE_LIST_EDITS_IMPL(Type, Singular, Plural, Member, EditQualifier, EditQualifier, , __VA_ARGS__)

/// A list of values of the class's own.
#define QIV_VALUE_LIST(Type, Singular, Plural, Member, ...) \
    QIV_VALUE_LIST_IMPL(Type, Singular, Plural, Member, , , __VA_ARGS__)
/// A list of values whose view, Add and Remove an interface of the class declares.
#define QIV_VALUE_LIST_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_VALUE_LIST_IMPL(Type, Singular, Plural, Member, override, override, __VA_ARGS__)
/// A list of values whose view alone an interface declares.
#define QIV_VALUE_LIST_VIEW_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_VALUE_LIST_IMPL(Type, Singular, Plural, Member, override, , __VA_ARGS__)

// Add, Remove and Clear of one list of values and its member, for a class whose view getter is its own.
#define QIV_VALUE_LIST_EDITS_IMPL(Type, Singular, Plural, Member, AddQualifier, RemoveQualifier, ClearQualifier, ...) \
public:                                                                                                          \
    void Add##Singular(GUI::ValueParam<Type> value) AddQualifier { Member.Add(value); }                          \
    void Remove##Singular(GUI::ValueParam<Type> value) RemoveQualifier { Member.Remove(value); }                 \
    void Clear##Plural() ClearQualifier { Member.Clear(); }                                                      \
                                                                                                                 \
private:                                                                                                         \
    GUI::ChildListOfValues<Type> Member{*this __VA_OPT__(, ) __VA_ARGS__};                                       \
                                                                                                                 \
public:
#define QIV_VALUE_LIST_EDITS(Type, Singular, Plural, Member, ...) \
    QIV_VALUE_LIST_EDITS_IMPL(Type, Singular, Plural, Member, , , , __VA_ARGS__)
#define QIV_VALUE_LIST_EDITS_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_VALUE_LIST_EDITS_IMPL(Type, Singular, Plural, Member, override, override, , __VA_ARGS__)
/// Add, Remove and Clear each with its own qualifier (`override` or nothing), where an interface
/// declares Clear or only some of them.
#define QIV_VALUE_LIST_EDITS_QUALIFIED(Type, Singular, Plural, Member, AddQualifier, RemoveQualifier, ClearQualifier, ...) \
    QIV_VALUE_LIST_EDITS_IMPL(Type, Singular, Plural, Member, AddQualifier, RemoveQualifier, ClearQualifier, __VA_ARGS__)
/// A list of values of the class's own with a const view.
#define QIV_VALUE_LIST_CONST(Type, Singular, Plural, Member, ...) \
    QIV_VALUE_LIST_IMPL(Type, Singular, Plural, Member, const, , __VA_ARGS__)
