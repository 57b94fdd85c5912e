#include "support/RecordingWindow.h"

// The coroutine bodies of RecordingWindow.h: here rather than in the header, which GCC would compile
// again in every test source that includes it.

namespace TestSupport {

QCoro::Task<bool> RecordingWindow::SaveAsync()
{
    ++SaveCalls;
    co_return Saves;
}

} // namespace TestSupport
