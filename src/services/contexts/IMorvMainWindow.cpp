#include "services/contexts/IMorvMainWindow.h"

namespace Repositories {

// In a source rather than the header: a coroutine body in a header is compiled again in every
// source that includes it.
QCoro::Task<bool> IMorvMainWindow::SaveAsync()
{
    co_return false;
}

} // namespace Repositories
