#include "support/ScriptedDialogHost.h"

#include <QCoro/QCoroSignal>

// The coroutine bodies of ScriptedDialogHost.h: here rather than in the header, which GCC would compile
// again in every test source that includes it.

namespace TestSupport {

ScriptedDialogHost::ScriptedDialogHost() = default;
ScriptedDialogHost::~ScriptedDialogHost() = default;

QCoro::Task<Platform::ContentDialogResult> ScriptedDialogHost::ShowAsync(Platform::ContentDialogRequest request)
{
    Shown.append(request);
    auto answer = Platform::ContentDialogResult::None;
    if (!Answers.empty()) {
        answer = Answers.front();
        Answers.pop_front();
    } else if (HoldOpen) {
        const auto closer = m_closer;
        ++Open;
        answer = Platform::ContentDialogResult(co_await qCoro(closer.get(), &DialogCloser::closed));
        --Open;
    }
    co_return answer;
}

} // namespace TestSupport

#include "moc_ScriptedDialogHost.cpp"
