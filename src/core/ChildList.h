#pragma once
// One child list of a configuration object, declared once: the observable list, its read-only view,
// Add/Remove/Clear with the dirty mark (and, where the list asks for it, the owner's pending
// deletions), the owned objects and the edit snapshot's part. The record step is one row of the
// owner's binding (core/ChildListStep.h).
//
//     class DayTemplate : public GUI::QivViewModelBase, public Interfaces::IDayTemplate {
//         Q_OBJECT
//         QIV_CHILD_LIST_OVERRIDE(ToneChange, ToneChange, ToneChanges, m_changes)
//         ...
//     };
//
// yields `ToneChanges()` (the read-only view), `AddToneChange`, `RemoveToneChange` (both
// overriding the interface's), `ClearToneChanges` and the member `GUI::ChildList<ToneChange>
// m_changes`. The plain form `QIV_CHILD_LIST` overrides nothing, `QIV_CHILD_LIST_VIEW_OVERRIDE` only
// the view, `QIV_CHILD_LIST_EDIT_OVERRIDE` only Add and Remove; the `_CONST_` forms the same for an
// interface whose view is const; the `_EDITS` forms declare no view, for a class whose view getter
// is its own. All leave the class at `public:`.
// A list that needs more than the plain behaviour gives hooks after the member's name:
//     QIV_CHILD_LIST_OVERRIDE(Tone, Tone, Tones, m_tones, {.Adopt = [this](const TonePtr& t) { t->SetOwner(this); }})
// The class lists the rest once, where it lists the same for its properties:
//     GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_changes); }
//     const QList<GUI::EditedPart>& EditedParts() const override
//     { static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&DayTemplate::m_changes)}; return parts; }
//
// Add takes no null and no child the list holds already (the same object, or with `Same` an equal
// one); Remove takes out the child (with `Same` the first equal one); Clear empties the list. Each
// marks the owner dirty when it changed the list, and nothing when it did not. Listeners subscribe
// to `List()`; every change goes through the one ObservableList, so their order is the list's.

#include "core/CachedCast.h"
#include "core/ChildListItems.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"

#include <QList>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace GUI {

/// Which changes of a child list mark its owner dirty.
enum class ChildListDirty {
    /// Every Add, Remove and Clear that changed the list.
    EveryChange,
    /// Only a Remove the owner's pending deletions do not record (those that do make the owner
    /// dirty by themselves); adding and clearing are a load's business until the owner is saved.
    UnrecordedRemovals,
    /// None: a list of what is shown, not of what is saved.
    Never,
};

/// The child as a configuration object, or none when its class is not one.
template <class T>
ViewModelPtr AsViewModel(const std::shared_ptr<T>& child)
{
    if constexpr (std::is_convertible_v<T*, QivViewModelBase*>)
        return child;
    else
        return TypePointerCast<QivViewModelBase>(child);
}

/// What a child list does beyond the plain behaviour; every hook may be left empty.
template <class T>
struct ChildListHooks {
    /// Runs before a new child enters the list (its back-link to the owner, its kind, ...).
    std::function<void(const std::shared_ptr<T>&)> Adopt = {};
    /// Children equal by value: an add of a child equal to a listed one does nothing, a remove
    /// takes out the first equal one. Empty: identity.
    std::function<bool(const T& listed, const T& other)> Same = {};
    /// A removed child goes on the owner's pending deletions (the controller deletes it on save); a
    /// cancel that puts it back takes it off again. Clear records nothing: it is a reload.
    bool RecordsDeletions = false;
    /// Which changes mark the owner dirty (Never: a list that is the owner's view state, not its
    /// configuration, such as measurements a run reports).
    ChildListDirty Dirty = ChildListDirty::EveryChange;
    /// Children that may not be listed twice although they are other objects: an add of a child
    /// that duplicates a listed one does nothing; remove still takes out only the child itself.
    std::function<bool(const T& listed, const T& other)> Duplicate = {};
    /// A cancel (or a merge) puts the children back in one change (a reset of the list) instead of
    /// a clear and one add per child.
    bool RestoresInOneChange = false;
    /// Clear puts every child on the owner's pending deletions (a group whose members the controller
    /// deletes with it).
    bool ClearRecordsDeletions = false;
    /// Runs after Remove took the child out (and recorded it): what leaves with the child.
    std::function<void(const std::shared_ptr<T>&)> Removed = {};
    /// The child as a configuration object. An owner whose header only names the child's class
    /// makes its hooks where the class is known, and the list never needs to know it.
    ViewModelPtr (*AsObject)(const std::shared_ptr<T>&) = [](const std::shared_ptr<T>& child) { return AsViewModel(child); };
};

template <class T>
class ChildList : public ChildListItems<std::shared_ptr<T>> {
    using Base = ChildListItems<std::shared_ptr<T>>;
    using Base::m_list;
    using Base::m_owner;

public:
    using Ptr = std::shared_ptr<T>;

    explicit ChildList(QivViewModelBase& owner, ChildListHooks<T> hooks = {}) : Base(owner), m_hooks(std::move(hooks)) {}
    ~ChildList();

    /// Appends `child` unless it is null or listed already; true when it was appended.
    bool Add(const Ptr& child) { return Insert(m_list.size(), child); }

    /// Inserts `child` at `index` unless it is null, listed already or `index` lies past the end;
    /// true when it was inserted. A negative index is a programming error (std::out_of_range).
    bool Insert(qsizetype index, const Ptr& child);

    /// Takes `child` (with `Same`, the first equal child) out of the list; true when one was there.
    bool Remove(const Ptr& child);

    /// Empties the list; true when it held any child.
    bool Clear();

    /// The list becomes `children`: cleared, then each added in order (a record read, a cancel).
    void Assign(const QList<Ptr>& children);

    /// The list becomes `children` in one change (a cancel of an edit that kept the children's
    /// values too); true when it changed.
    bool Reset(const QList<Ptr>& children);

    /// Appends the children that are configuration objects to `owned`, in list order.
    void AppendOwned(ViewModelList& owned) const;

    /// Puts back the children an edit began with; those the edit removed leave the pending deletions.
    void Restore(const QList<Ptr>& children);

private:
    /// After a change: marks the owner dirty as the list's `Dirty` says; `unrecordedRemoval`: the
    /// change is a Remove the pending deletions do not record.
    void changed(bool unrecordedRemoval)
    {
        Base::changed(m_hooks.Dirty == ChildListDirty::EveryChange
                      || (m_hooks.Dirty == ChildListDirty::UnrecordedRemovals && unrecordedRemoval));
    }

    bool duplicates(const T& child) const;
    qsizetype find(const T& child, const Ptr& pointer) const;

    ChildListHooks<T> m_hooks;
};

// The members are defined apart from the class, and not inline, so that the child lists a layer
// instantiates explicitly (QIV_CHILD_LIST_EXTERN below) are compiled once, in that layer, and not
// again in every unit that includes their owner.

template <class T>
ChildList<T>::~ChildList() = default;

template <class T>
bool ChildList<T>::Insert(qsizetype index, const Ptr& child)
{
    if (index < 0)
        throw std::out_of_range("ChildList::Insert: index " + std::to_string(index) + " is negative");
    if (!child || find(*child, child) >= 0 || duplicates(*child) || index > m_list.size())
        return false;
    if (m_hooks.Adopt)
        m_hooks.Adopt(child);
    m_list.Insert(index, child);
    changed(false);
    return true;
}

template <class T>
bool ChildList<T>::Remove(const Ptr& child)
{
    if (!child)
        return false;
    const qsizetype index = find(*child, child);
    if (index < 0)
        return false;
    if (m_hooks.RecordsDeletions) {
        if (auto object = m_hooks.AsObject(m_list.at(index)))
            m_owner.AddDeletedObject(object);
    }
    const Ptr removed = m_list.at(index);
    m_list.RemoveAt(index);
    changed(!m_hooks.RecordsDeletions);
    if (m_hooks.Removed)
        m_hooks.Removed(removed);
    return true;
}

template <class T>
bool ChildList<T>::Clear()
{
    if (m_list.isEmpty())
        return false;
    if (m_hooks.ClearRecordsDeletions) {
        ViewModelList deleted;
        AppendOwned(deleted);
        m_owner.AddDeletedObjects(deleted);
    }
    m_list.Clear();
    changed(false);
    return true;
}

template <class T>
void ChildList<T>::Assign(const QList<Ptr>& children)
{
    Clear();
    for (const auto& child : children)
        Add(child);
}

template <class T>
bool ChildList<T>::Reset(const QList<Ptr>& children)
{
    if (m_list.items() == children)
        return false;
    m_list.Reset(children);
    changed(false);
    return true;
}

template <class T>
void ChildList<T>::AppendOwned(ViewModelList& owned) const
{
    for (const auto& child : m_list) {
        if (auto object = m_hooks.AsObject(child))
            owned.append(std::move(object));
    }
}

template <class T>
void ChildList<T>::Restore(const QList<Ptr>& children)
{
    if (m_list.items() == children)
        return;
    if (m_hooks.RestoresInOneChange)
        Reset(children);
    else
        Assign(children);
    if (!m_hooks.RecordsDeletions && !m_hooks.ClearRecordsDeletions)
        return;
    for (const auto& child : children) {
        if (auto object = m_hooks.AsObject(child))
            m_owner.RemoveDeletedObject(object);
    }
}

template <class T>
bool ChildList<T>::duplicates(const T& child) const
{
    if (!m_hooks.Duplicate)
        return false;
    for (const auto& listed : m_list) {
        if (m_hooks.Duplicate(*listed, child))
            return true;
    }
    return false;
}

template <class T>
qsizetype ChildList<T>::find(const T& child, const Ptr& pointer) const
{
    if (!m_hooks.Same)
        return m_list.contains(pointer) ? m_list.indexOf(pointer) : -1;
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        if (m_hooks.Same(*m_list.at(i), child))
            return i;
    }
    return -1;
}

/// The owned objects of the given child lists, list after list.
template <class... Lists>
ViewModelList OwnedChildren(const Lists&... lists)
{
    ViewModelList owned;
    (lists.AppendOwned(owned), ...);
    return owned;
}

/// The edit snapshot's part of a child list: which children, in which order; a cancel puts the
/// same objects back (their values are their own edits' business).
template <class Owner, class T>
EditedPart ChildListPart(ChildList<T> Owner::*member)
{
    return DeclaredListPart(member);
}

} // namespace GUI

/// The explicit instantiation of the child list of `Type` (named in full: it stands at global
/// scope). The header of each class that declares such a list declares it after the class's
/// namespace, `QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IZone)`, and one
/// source of the layer that owns `Type` compiles it once, `QIV_CHILD_LIST_INSTANTIATE(...)`: no
/// other unit instantiates the list's members (its list, items and edits) again.
#define QIV_CHILD_LIST_EXTERN(Type)                                                                              \
    extern template class GUI::ObservableList<std::shared_ptr<Type>>;                                           \
    extern template class GUI::ChildListItems<std::shared_ptr<Type>>;                                           \
    extern template class GUI::ChildList<Type>;
#define QIV_CHILD_LIST_INSTANTIATE(Type)                                                                         \
    template class GUI::ObservableList<std::shared_ptr<Type>>;                                                  \
    template class GUI::ChildListItems<std::shared_ptr<Type>>;                                                  \
    template class GUI::ChildList<Type>;

// The view getter, Add, Remove and Clear of one child list and its member, leaving the class at `public:`.
#define QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, ViewQualifier, EditQualifier, ...)                     \
public:                                                                                                          \
    const GUI::ReadOnlyObservableList<std::shared_ptr<Type>>& Plural() ViewQualifier { return Member.view(); }   \
    QIV_CHILD_LIST_EDITS_IMPL(Type, Singular, Plural, Member, EditQualifier, __VA_ARGS__)

/// A child list of the class's own.
#define QIV_CHILD_LIST(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, , , __VA_ARGS__)
/// A child list whose view, Add and Remove an interface of the class declares.
#define QIV_CHILD_LIST_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, override, override, __VA_ARGS__)
/// A child list whose view alone an interface declares.
#define QIV_CHILD_LIST_VIEW_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, override, , __VA_ARGS__)
/// The same two for an interface that declares the view const.
#define QIV_CHILD_LIST_CONST_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, const override, override, __VA_ARGS__)
#define QIV_CHILD_LIST_CONST_VIEW_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, const override, , __VA_ARGS__)
/// A child list whose Add and Remove an interface declares, but not its view.
#define QIV_CHILD_LIST_EDIT_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, , override, __VA_ARGS__)
/// A child list of the class's own with a const view.
#define QIV_CHILD_LIST_CONST(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_IMPL(Type, Singular, Plural, Member, const, , __VA_ARGS__)

// Add, Remove and Clear of one child list and its member, for a class whose view getter is its
// own (a view that completes the list on reading, a name the interface gives otherwise).
#define QIV_CHILD_LIST_EDITS_IMPL(Type, Singular, Plural, Member, EditQualifier, ...)                             \
public:                                                                                                          \
    void Add##Singular(const std::shared_ptr<Type>& child) EditQualifier { Member.Add(child); }                  \
    void Remove##Singular(const std::shared_ptr<Type>& child) EditQualifier { Member.Remove(child); }            \
    void Clear##Plural() { Member.Clear(); }                                                                     \
                                                                                                                 \
private:                                                                                                         \
    GUI::ChildList<Type> Member{*this __VA_OPT__(, ) __VA_ARGS__};                                               \
                                                                                                                 \
public:
#define QIV_CHILD_LIST_EDITS(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_EDITS_IMPL(Type, Singular, Plural, Member, , __VA_ARGS__)
#define QIV_CHILD_LIST_EDITS_OVERRIDE(Type, Singular, Plural, Member, ...) \
    QIV_CHILD_LIST_EDITS_IMPL(Type, Singular, Plural, Member, override, __VA_ARGS__)

// One member of a child list with a name of its own (QIV_CHILD_LIST_NAMED); nothing when the name
// is left empty.
#define QIV_CHILD_LIST_VIEW_AS(Type, Member, Qualifier, ...)                                                     \
    __VA_OPT__(const GUI::ReadOnlyObservableList<std::shared_ptr<Type>>& __VA_ARGS__() Qualifier { return Member.view(); })
#define QIV_CHILD_LIST_ADD_AS(Type, Member, Qualifier, ...)                                                      \
    __VA_OPT__(void __VA_ARGS__(const std::shared_ptr<Type>& child) Qualifier { Member.Add(child); })
#define QIV_CHILD_LIST_REMOVE_AS(Type, Member, Qualifier, ...)                                                   \
    __VA_OPT__(void __VA_ARGS__(const std::shared_ptr<Type>& child) Qualifier { Member.Remove(child); })
#define QIV_CHILD_LIST_CLEAR_AS(Member, Qualifier, ...) __VA_OPT__(void __VA_ARGS__() Qualifier { Member.Clear(); })

/// A child list whose view, Add, Remove and Clear carry names of their own, each with its own
/// qualifier (`override` or nothing); a member whose name is left empty is not declared (a list
/// whose view a getter of the owner completes, a list nothing removes from):
///     QIV_CHILD_LIST_NAMED(IMorvTake, m_chimes, Chimes, override, AddChime, override, RemoveChime, override, ClearChimes)
///     QIV_CHILD_LIST_NAMED(IZoneGroup, m_zoneGroups, , , AddZoneGroup, override, RemoveZoneGroup, override, ClearZoneGroups)
/// Hooks follow as with the other forms. Leaves the class at `public:`.
#define QIV_CHILD_LIST_NAMED(Type, Member, View, ViewQualifier, Add, AddQualifier, Remove, RemoveQualifier, Clear, ...) \
    QIV_CHILD_LIST_NAMED_CLEAR(Type, Member, View, ViewQualifier, Add, AddQualifier, Remove, RemoveQualifier, Clear, , __VA_ARGS__)
/// The same, for an interface that declares Clear as well (`override` after its name).
#define QIV_CHILD_LIST_NAMED_CLEAR(Type, Member, View, ViewQualifier, Add, AddQualifier, Remove, RemoveQualifier, Clear, ClearQualifier, ...) \
public:                                                                                                          \
    QIV_CHILD_LIST_VIEW_AS(Type, Member, ViewQualifier, View)                                                    \
    QIV_CHILD_LIST_ADD_AS(Type, Member, AddQualifier, Add)                                                       \
    QIV_CHILD_LIST_REMOVE_AS(Type, Member, RemoveQualifier, Remove)                                              \
    QIV_CHILD_LIST_CLEAR_AS(Member, ClearQualifier, Clear)                                                       \
                                                                                                                 \
private:                                                                                                         \
    GUI::ChildList<Type> Member{*this __VA_OPT__(, ) __VA_ARGS__};                                               \
                                                                                                                 \
public:
