#include "core/ChangeCount.h"

#include <atomic>

namespace GUI {

namespace {
// Objects live on the thread that made them, and a root may be built on another thread: a change
// there only makes a value here be worked out again.
std::atomic<quint64> changes{0};
thread_local bool uncounted = false;
} // namespace

quint64 ChangeCount() { return changes.load(std::memory_order_relaxed); }

void CountChange()
{
    if (!uncounted)
        changes.fetch_add(1, std::memory_order_relaxed);
}

UncountedChanges::UncountedChanges() : m_was(uncounted) { uncounted = true; }
UncountedChanges::~UncountedChanges() { uncounted = m_was; }

ListenersCount::ListenersCount() : m_was(uncounted) { uncounted = false; }
ListenersCount::~ListenersCount() { uncounted = m_was; }

} // namespace GUI
