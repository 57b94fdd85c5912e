#pragma once
// What a page has selected in one of the root's lists, declared once in the root:
//     QIV_ROOT_SELECTION(IMorvTake, CurrentlySelectedChime, , [this] { return firstOf(m_chimes.view()); })
// yields the getter `CurrentlySelectedChime()`, the setter `SetCurrentlySelectedChime` (each with
// the qualifier given, `override` or nothing) and the member holding the selection. The commands
// that work on the selection ask to be told (Tells) when they are made.
//
// Reading: the selected object; when none is and the selection has a first-read rule, the rule's
// pick is stored silently (it only shows what a page shows anyway) and returned, and a rule that
// finds nothing runs again on the next read. Writing: nothing when the object is the one selected
// (identity); otherwise it is stored, the commands told before the notice are asked to look again
// whether they can run, the property is raised without dirtying the owner (a selection is no
// configuration), then the commands told after it are asked, each side in the order they asked.
// Any object or none is accepted.

#include "core/QivViewModelBase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace ConfigurationObjects {

template <class T>
class RootSelection {
public:
    using Ptr = std::shared_ptr<T>;
    using FirstRead = std::function<Ptr()>;
    /// Asks the named command to look again whether it can run.
    using Reevaluate = std::function<void(const QString& command)>;

    RootSelection(GUI::QivViewModelBase& owner, QString name, Reevaluate reevaluate, FirstRead firstRead = {})
        : m_owner(owner), m_name(std::move(name)), m_reevaluate(std::move(reevaluate)), m_firstRead(std::move(firstRead))
    {
    }
    RootSelection(const RootSelection&) = delete;
    RootSelection& operator=(const RootSelection&) = delete;

    Ptr Get()
    {
        if (!m_value && m_firstRead)
            m_value = m_firstRead();
        return m_value;
    }

    /// Asks the named command to look again at each change, before the notice or after it.
    void Tells(QString command, bool beforeTheNotice)
    {
        (beforeTheNotice ? m_before : m_after).append(std::move(command));
    }

    void Set(const Ptr& value)
    {
        if (m_value == value)
            return;
        m_value = value;
        for (const auto& command : m_before)
            m_reevaluate(command);
        m_owner.TrackPropertyChanged(false, m_name);
        for (const auto& command : m_after)
            m_reevaluate(command);
    }

private:
    GUI::QivViewModelBase& m_owner;
    QString m_name;
    Reevaluate m_reevaluate;
    FirstRead m_firstRead;
    QStringList m_before;
    QStringList m_after;
    Ptr m_value;
};

} // namespace ConfigurationObjects

/// One selection of the root and its getter and setter; leaves the class at `public:`.
#define QIV_ROOT_SELECTION(Type, Name, Qualifier, ...)                                                          \
public:                                                                                                        \
    std::shared_ptr<Type> Name() Qualifier { return m_##Name.Get(); }                                          \
    void Set##Name(const std::shared_ptr<Type>& value) Qualifier { m_##Name.Set(value); }                      \
                                                                                                               \
private:                                                                                                       \
    ::ConfigurationObjects::RootSelection<Type> m_##Name{                                                      \
        *this, QStringLiteral(#Name), [this](const QString& command) { emit CommandStateChanged(command); }     \
        __VA_OPT__(, ) __VA_ARGS__};                                                                           \
                                                                                                               \
public:
