#pragma once
// The entry codes a root's actions take, counted, so that handing out the next free code walks no
// list: a code (or the run from a code to its end code) is counted once per action, as the action
// enters or leaves the list and as a listed action's EntryCode or EndEntryCode changes. The codes
// in use are held as sorted, disjoint runs, each with how many actions take its codes: a run of
// any length (up to the largest code) costs one entry, never one per code. The search for a free
// code goes on from where the last one stopped, and goes back only when a code before that place
// comes free or the ranges change: numbering thousands of new actions one after another costs one
// pass over the ranges, not one per action.
//
// An index that follows a list counts nothing until it is first asked (most roots never number an
// entry code); from then on it keeps up with the list. UI thread only, like the list.

#include "core/EntryCodeRangeEntry.h"
#include "core/ObservableList.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class MorvAction;

class EntryCodeIndex {
public:
    using Actions = GUI::ReadOnlyObservableList<std::shared_ptr<MorvAction>>;

    /// Counts the codes of the actions it is given (Enter), once.
    EntryCodeIndex() = default;
    /// Counts the codes of the actions `actions` holds, from the first question on, and follows it.
    explicit EntryCodeIndex(const Actions& actions);
    ~EntryCodeIndex();
    EntryCodeIndex(const EntryCodeIndex&) = delete;
    EntryCodeIndex& operator=(const EntryCodeIndex&) = delete;

    /// Counts the codes `action` takes, unless it is counted already.
    void Enter(const std::shared_ptr<MorvAction>& action);

    /// Whether an action takes `code`.
    bool InUse(qint32 code);
    /// The first code of `ranges`, in their order, that no action takes; none when every one is.
    std::optional<qint32> FirstFree(const QList<EntryCodeRangeEntry>& ranges);
    /// How many runs of codes in use the index holds (what it costs, whatever the runs' lengths).
    qsizetype HeldRuns() const { return qsizetype(m_runs.size()); }

private:
    /// What one counted action takes, as last counted.
    struct Taken {
        std::optional<qint32> Code;
        std::optional<qint32> End;
        qsizetype Listings = 0;
        QMetaObject::Connection Watch;
    };
    /// Codes from a run's first (its key) to Last, each taken by Takers actions.
    struct Run {
        qint64 Last;
        qsizetype Takers;
    };
    using Runs = std::map<qint64, Run>;

    void onListChanged(const GUI::ListChange<std::shared_ptr<MorvAction>>& change);
    /// Counts the whole list afresh and watches every listed action.
    void recount();
    void enter(const std::shared_ptr<MorvAction>& action, bool watch);
    void leave(const MorvAction* action);
    /// The listed action's code or end code changed: its old codes go, its new ones come.
    void retake(const MorvAction* action);
    void count(const Taken& taken, int delta);
    /// Adds `delta` takers to every code from `first` to `last`; reports the codes that come free.
    void add(qint64 first, qint64 last, int delta);
    /// The run that starts at `code`, made by cutting the run holding it in two where needed.
    Runs::iterator cutAt(qint64 code);
    /// Joins the run at `at` with the run before it when they meet and have as many takers.
    void joinWithPrevious(Runs::iterator at);
    /// The run that holds `code`, or the end.
    Runs::const_iterator holding(qint64 code) const;
    void freed(qint64 first, qint64 last);
    void clear();
    void resetSearch();

    const Actions* m_actions = nullptr;
    bool m_current = false;
    QHash<const MorvAction*, Taken> m_taken;
    Runs m_runs;
    // Where the last search stopped: every code of the ranges before (m_range, m_code) is taken.
    QList<EntryCodeRangeEntry> m_ranges;
    qsizetype m_range = 0;
    qint64 m_code = 0;
    // The subscriptions' context, declared last: they end before anything they use.
    QObject m_context;
};

} // namespace ConfigurationObjects
