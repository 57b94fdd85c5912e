#include "config/root/EntryCodeIndex.h"

#include "config/actions/MorvAction.h"

#include <algorithm>
#include <limits>

namespace ConfigurationObjects {

namespace {

bool sameRanges(const QList<EntryCodeRangeEntry>& a, const QList<EntryCodeRangeEntry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const EntryCodeRangeEntry& x, const EntryCodeRangeEntry& y) {
        return x.EntryCodeStart() == y.EntryCodeStart() && x.EntryCodeEnd() == y.EntryCodeEnd();
    });
}

} // namespace

EntryCodeIndex::EntryCodeIndex(const Actions& actions) : m_actions(&actions)
{
    actions.Subscribe(&m_context, [this](const GUI::ListChange<std::shared_ptr<MorvAction>>& change) { onListChanged(change); });
}

EntryCodeIndex::~EntryCodeIndex() { clear(); }

void EntryCodeIndex::Enter(const std::shared_ptr<MorvAction>& action) { enter(action, false); }

bool EntryCodeIndex::InUse(qint32 code)
{
    if (m_actions && !m_current)
        recount();
    return m_counts.contains(code);
}

std::optional<qint32> EntryCodeIndex::FirstFree(const QList<EntryCodeRangeEntry>& ranges)
{
    if (m_actions && !m_current)
        recount();
    if (!sameRanges(ranges, m_ranges)) {
        m_ranges = ranges;
        resetSearch();
    }
    for (; m_range < m_ranges.size(); ++m_range) {
        if (m_code < m_ranges[m_range].EntryCodeStart())
            m_code = m_ranges[m_range].EntryCodeStart();
        for (; m_code <= m_ranges[m_range].EntryCodeEnd(); ++m_code) {
            // The free code is not taken yet: the next search starts on it again.
            if (!m_counts.contains(qint32(m_code)))
                return qint32(m_code);
        }
        m_code = std::numeric_limits<qint64>::min();
    }
    return std::nullopt;
}

void EntryCodeIndex::onListChanged(const GUI::ListChange<std::shared_ptr<MorvAction>>& change)
{
    if (!m_current || change.Phase != GUI::ListChangePhase::After)
        return;
    using Action = GUI::ListChangeAction;
    switch (change.Action) {
    case Action::Reset:
        recount();
        return;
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
    auto& taken = m_taken[action.get()];
    if (taken.Listings++ > 0)
        return;
    taken.Code = action->EntryCode();
    taken.End = action->EndEntryCode();
    count(taken, 1);
    if (watch) {
        const MorvAction* watched = action.get();
        taken.Watch = QObject::connect(action.get(), &GUI::QivViewModelBase::PropertyChanged, &m_context, [this, watched](const QString& name) {
            if (name == QLatin1String("EntryCode") || name == QLatin1String("EndEntryCode"))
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
    count(after, 1);
    count(before, -1);
}

void EntryCodeIndex::count(const Taken& taken, int delta)
{
    if (!taken.Code)
        return;
    // A run whose end lies before its code takes nothing.
    const qint64 last = taken.End ? qint64(*taken.End) : qint64(*taken.Code);
    for (qint64 code = *taken.Code; code <= last; ++code) {
        const auto c = qint32(code);
        if (delta > 0) {
            ++m_counts[c];
        } else if (auto it = m_counts.find(c); it != m_counts.end() && --*it == 0) {
            m_counts.erase(it);
            freed(c);
        }
    }
}

void EntryCodeIndex::freed(qint32 code)
{
    // The search goes back to the first place the code has in the ranges, when that lies before it.
    for (qsizetype i = 0; i < m_ranges.size() && i <= m_range; ++i) {
        if (!m_ranges[i].Contains(code))
            continue;
        if (i < m_range || code < m_code) {
            m_range = i;
            m_code = code;
        }
        return;
    }
}

void EntryCodeIndex::clear()
{
    for (const auto& taken : std::as_const(m_taken))
        QObject::disconnect(taken.Watch);
    m_taken.clear();
    m_counts.clear();
    m_current = false;
    resetSearch();
}

void EntryCodeIndex::resetSearch()
{
    m_range = 0;
    m_code = std::numeric_limits<qint64>::min();
}

} // namespace ConfigurationObjects
