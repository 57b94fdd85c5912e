#include "support/FakeReferences.h"

// The coroutine bodies of FakeReferences.h: here rather than in the header, which GCC would compile
// again in every test source that includes it.

namespace TestSupport {

QCoro::Task<void> FakeEvent::LoadImageBytesAsync(QByteArray)
{
    co_return;
}

} // namespace TestSupport

#include "moc_FakeReferences.cpp"
