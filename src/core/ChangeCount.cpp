#include "core/ChangeCount.h"

#include <atomic>

namespace GUI {

namespace {
// Objects live on the thread that made them, and a root may be built on another thread: a change
// there only makes a value here be worked out again.
std::atomic<quint64> changes{0};
} // namespace

quint64 ChangeCount() { return changes.load(std::memory_order_relaxed); }

void CountChange() { changes.fetch_add(1, std::memory_order_relaxed); }

} // namespace GUI
