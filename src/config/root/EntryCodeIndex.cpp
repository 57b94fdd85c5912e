/*
 * Keeps the number of takers per entry code in a sorted map of runs and answers from it whether a
 * code is taken and which one is free next. What was counted for an action is remembered in
 * m_taken, so that leaving or changing subtracts exactly what was added. enter, leave and retake
 * pass through count to add, which adjusts the takers and reports freed codes, and these may move
 * the search position back.
 */
#include "config/root/EntryCodeIndex.h"

#include "config/actions/MorvAction.h"
#include "core/ObjectHandOver.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace ConfigurationObjects {

namespace {

// Order matters: the same ranges in another order are different ranges, because the search hands
// out codes in list order.
bool sameRanges(const QList<EntryCodeRangeEntry>& a, const QList<EntryCodeRangeEntry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const EntryCodeRangeEntry& x, const EntryCodeRangeEntry& y) {
        return x.EntryCodeStart() == y.EntryCodeStart() && x.EntryCodeEnd() == y.EntryCodeEnd();
    });
}

} // namespace

// Only the address of the list is kept, and later questions read through it, so the list must
// still exist whenever the index is asked.
EntryCodeIndex::EntryCodeIndex(const Actions& actions) : m_actions(&actions)
{
    GUI::ObjectHandOver::Note(&m_context);
    actions.Subscribe(&m_context, [this](const GUI::ListChange<std::shared_ptr<MorvAction>>& change) { onListChanged(change); });
}

EntryCodeIndex::~EntryCodeIndex() { clear(); }

// Not watched: a later change of this action's codes does not reach the index.
void EntryCodeIndex::Enter(const std::shared_ptr<MorvAction>& action) { enter(action, false); }

bool EntryCodeIndex::InUse(qint32 code)
{
    // An index without a list never recounts, since that would clear what Enter has counted.
    if (m_actions && !m_current)
        recount();
    return holding(code) != m_runs.end();
}

std::optional<qint32> EntryCodeIndex::FirstFree(const QList<EntryCodeRangeEntry>& ranges)
{
    if (m_actions && !m_current)
        recount();
    // The stored position has meaning only for the ranges it was reached in, so other ranges start
    // the search afresh.
    if (!sameRanges(ranges, m_ranges)) {
        m_ranges = ranges;
        resetSearch();
    }
    for (; m_range < m_ranges.size(); ++m_range) {
        const EntryCodeRangeEntry& range = m_ranges[m_range];
        // Skips up to the range's start; a position already inside the range stays as it is.
        m_code = std::max<qint64>(m_code, range.EntryCodeStart());
        while (m_code <= range.EntryCodeEnd()) {
            const auto run = holding(m_code);
            // The free code is not taken yet: the next search starts on it again.
            if (run == m_runs.end())
                return qint32(m_code);
            // Jumps over the whole run. With 100 to 104 taken in a range 100 to 199, the search
            // goes from 100 straight to 105 and returns it.
            m_code = run->second.Last + 1;
        }
        // The next range may start at lower codes than this one, so the position must not carry
        // over.
        m_code = std::numeric_limits<qint64>::min();
    }
    return std::nullopt;
}

void EntryCodeIndex::onListChanged(const GUI::ListChange<std::shared_ptr<MorvAction>>& change)
{
    // Before the first question there is nothing to keep up to date, as that question counts the
    // whole list anyway.
    if (!m_current || change.Phase != GUI::ListChangePhase::After)
        return;
    using Action = GUI::ListChangeAction;
    switch (change.Action) {
    case Action::Reset:
        recount();
        return;
    // The counts do not depend on the order of the list.
    case Action::Move:
        return;
    case Action::Remove:
        for (const auto& action : change.Items)
            leave(action.get());
        return;
    case Action::Replace:
    case Action::Insert:
        for (const auto& action : change.OldItems)
            leave(action.get());
        for (const auto& action : change.Items)
            enter(action, true);
        return;
    }
}

void EntryCodeIndex::recount()
{
    clear();
    for (const auto& action : *m_actions)
        enter(action, true);
    m_current = true;
}

void EntryCodeIndex::enter(const std::shared_ptr<MorvAction>& action, bool watch)
{
    if (!action)
        return;
    // An action listed twice is counted once; Listings remembers how many times it has to leave
    // before its codes go.
    auto& taken = m_taken[action.get()];
    if (taken.Listings++ > 0)
        return;
    taken.Code = action->EntryCode();
    taken.End = action->EndEntryCode();
    count(taken, 1);
    if (watch) {
        // A bare pointer in the lambda: a captured shared_ptr would keep the action alive through
        // its own connection.
        const MorvAction* watched = action.get();
        taken.Watch = QObject::connect(action.get(), &GUI::QivViewModelBase::PropertyChanged, &m_context, [this, watched](const QString& name) {
            if (name == MorvAction::EntryCodeProperty || name == MorvAction::EndEntryCodeProperty)
                retake(watched);
        });
    }
}

void EntryCodeIndex::leave(const MorvAction* action)
{
    const auto it = m_taken.find(action);
    if (it == m_taken.end() || --it->Listings > 0)
        return;
    QObject::disconnect(it->Watch);
    // Copied first, because erasing the entry invalidates the iterator.
    const Taken taken = *it;
    m_taken.erase(it);
    count(taken, -1);
}

void EntryCodeIndex::retake(const MorvAction* action)
{
    const auto it = m_taken.find(action);
    if (it == m_taken.end())
        return;
    const Taken before = *it;
    it->Code = action->EntryCode();
    it->End = action->EndEntryCode();
    if (it->Code == before.Code && it->End == before.End)
        return;
    const Taken after = *it;
    // New codes come before old ones go, so codes in both never drop to zero takers. When 100 to
    // 110 becomes 100 to 105, only 106 to 110 are reported free.
    count(after, 1);
    count(before, -1);
}

// An action without a code takes nothing, whatever its end code. Code 100 without an end takes 100
// alone; with end 104 it takes 100 to 104.
void EntryCodeIndex::count(const Taken& taken, int delta)
{
    if (!taken.Code)
        return;
    // A run whose end lies before its code takes nothing.
    add(*taken.Code, taken.End ? qint64(*taken.End) : qint64(*taken.Code), delta);
}

// Example: 10 to 19 has one taker and 15 to 24 is added. The cut leaves 10 to 14 and 15 to 19, the
// second rises to two takers, and 20 to 24 becomes a new run with one.
void EntryCodeIndex::add(qint64 first, qint64 last, int delta)
{
    if (last < first)
        return;
    // After both cuts the runs from at up to end lie wholly within the codes counted. The second
    // cut leaves the first iterator valid, as inserting into a std::map moves no entry.
    auto at = cutAt(first);
    const auto end = cutAt(last + 1);
    QList<std::pair<qint64, qint64>> freedRuns;
    for (qint64 next = first; next <= last;) {
        if (at == end || at->first > next) {
            // Codes no action took yet: a new run (a count that goes down never meets one).
            const qint64 gapLast = at == end ? last : at->first - 1;
            if (delta > 0)
                m_runs.emplace_hint(at, next, Run{gapLast, qsizetype(delta)});
            next = gapLast + 1;
            continue;
        }
        at->second.Takers += delta;
        next = at->second.Last + 1;
        if (at->second.Takers > 0) {
            ++at;
            continue;
        }
        freedRuns.append({at->first, at->second.Last});
        at = m_runs.erase(at);
    }
    // Inside the codes counted, neighbours kept their difference; only the two edges can meet.
    joinWithPrevious(m_runs.find(last + 1));
    // Looked up again because the loop or the join above may have erased runs. If the codes came
    // free, find gives the end and nothing is joined.
    joinWithPrevious(m_runs.find(first));
    for (const auto& [from, to] : freedRuns)
        freed(from, to);
}

// Cutting 10 to 19 at 15 gives 10 to 14 and 15 to 19 with equal takers. When no run holds the
// code, the result is the next run after it, or the end.
EntryCodeIndex::Runs::iterator EntryCodeIndex::cutAt(qint64 code)
{
    auto at = m_runs.upper_bound(code);
    if (at == m_runs.begin())
        return at;
    auto before = std::prev(at);
    if (before->first == code)
        return before;
    if (before->second.Last < code)
        return at;
    const Run tail{before->second.Last, before->second.Takers};
    before->second.Last = code - 1;
    return m_runs.emplace_hint(at, code, tail);
}

void EntryCodeIndex::joinWithPrevious(Runs::iterator at)
{
    if (at == m_runs.end() || at == m_runs.begin())
        return;
    const auto before = std::prev(at);
    if (before->second.Last + 1 != at->first || before->second.Takers != at->second.Takers)
        return;
    // The earlier run grows and the later one goes, since a map key cannot be changed in place.
    before->second.Last = at->second.Last;
    m_runs.erase(at);
}

EntryCodeIndex::Runs::const_iterator EntryCodeIndex::holding(qint64 code) const
{
    auto at = m_runs.upper_bound(code);
    if (at == m_runs.begin())
        return m_runs.end();
    // The last run that starts at or before the code is the only one that can hold it, as runs are
    // disjoint. With runs 10 to 19 and 30 to 30, code 25 lands on the first, which ends too early.
    --at;
    return at->second.Last >= code ? at : m_runs.end();
}

void EntryCodeIndex::freed(qint64 first, qint64 last)
{
    // The search goes back to the first place the codes have in the ranges, when that lies before it.
    for (qsizetype i = 0; i < m_ranges.size() && i <= m_range; ++i) {
        const qint64 from = std::max<qint64>(first, m_ranges[i].EntryCodeStart());
        const qint64 to = std::min<qint64>(last, m_ranges[i].EntryCodeEnd());
        if (from > to)
            continue;
        // A freed code at or after the position needs no step back, as the search will still come
        // to it.
        if (i < m_range || from < m_code) {
            m_range = i;
            m_code = from;
        }
        return;
    }
}

void EntryCodeIndex::clear()
{
    // as_const keeps the loop from detaching, and so copying, a shared hash.
    for (const auto& taken : std::as_const(m_taken))
        QObject::disconnect(taken.Watch);
    m_taken.clear();
    m_runs.clear();
    m_current = false;
    resetSearch();
}

void EntryCodeIndex::resetSearch()
{
    m_range = 0;
    m_code = std::numeric_limits<qint64>::min();
}

} // namespace ConfigurationObjects
