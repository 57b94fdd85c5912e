#pragma once
// A content-dialog host whose answers a test sets in advance; it records every request it shows.

#include "core/IContentDialogHost.h"

#include <QList>

#include <deque>

namespace TestSupport {

class ScriptedDialogHost : public Platform::IContentDialogHost {
public:
    std::deque<Platform::ContentDialogResult> Answers;
    QList<Platform::ContentDialogRequest> Shown;

    QCoro::Task<Platform::ContentDialogResult> ShowAsync(Platform::ContentDialogRequest request) override
    {
        Shown.append(request);
        auto answer = Platform::ContentDialogResult::None;
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        co_return answer;
    }
};

} // namespace TestSupport
