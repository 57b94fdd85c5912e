#include "support/FakeMorvLookup.h"

#include "services/contexts/IMorvContext.h"

#include <QCoro/QCoroSignal>

#include <stdexcept>

// The coroutine bodies of FakeMorvLookup.h: here rather than in the header, which GCC would compile
// again in every test source that includes it.

namespace TestSupport {

QCoro::Task<std::shared_ptr<Repositories::IMorvContext>> FakeMorvLookup::GetMorvAsync(QUuid id)
{
    ++Calls;
    if (Hold)
        co_await qCoro(this, &FakeMorvLookup::released);
    if (Fail)
        throw std::runtime_error("the repository is locked");
    for (const auto& system : Systems) {
        if (system->Uid() == id)
            co_return system;
    }
    co_return std::shared_ptr<Repositories::IMorvContext>();
}

} // namespace TestSupport

#include "moc_FakeMorvLookup.cpp"
