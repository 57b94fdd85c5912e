#include "support/FakeReferences.h"

// The coroutine bodies of FakeReferences.h: here rather than in the header, which GCC would compile
// again in every test source that includes it.

namespace TestSupport {

QCoro::Task<void> FakeEvent::LoadImageBytesAsync(QByteArray)
{
    co_return;
}

FakeLocalController::FakeLocalController(ConfigurationObjects::IMorv* system) : LocalMorvController(system)
{
    SetID(1);
    SetDescription(QStringLiteral("Local"));
    SetIP(QStringLiteral("10.0.0.1"));
}

FakeLocalController::~FakeLocalController() = default;

FakeStandbyController::FakeStandbyController(ConfigurationObjects::IMorv* system) : MorvSkerrit(system)
{
    SetID(2);
    SetDescription(QStringLiteral("Stand-by"));
}

FakeStandbyController::~FakeStandbyController() = default;

} // namespace TestSupport

#include "moc_FakeReferences.cpp"
