#pragma once
// A content-dialog host whose answers a test sets in advance; it records every request it shows.
// With HoldOpen and no answer left, a dialog stays open until the test answers it (Answer) or the
// code hides it (Hide, which gives None).

#include "core/IContentDialogHost.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <deque>
#include <memory>

namespace TestSupport {

class DialogCloser : public QObject {
    Q_OBJECT
signals:
    void closed(int result);
};

class ScriptedDialogHost : public Platform::IContentDialogHost {
public:
    std::deque<Platform::ContentDialogResult> Answers;
    QList<Platform::ContentDialogRequest> Shown;
    bool HoldOpen = false;
    /// Dialogs shown and not closed yet.
    int Open = 0;

    ScriptedDialogHost();
    ~ScriptedDialogHost() override;

    QCoro::Task<Platform::ContentDialogResult> ShowAsync(Platform::ContentDialogRequest request) override;
    void Hide() override { Answer(Platform::ContentDialogResult::None); }
    /// Closes the open dialogs with `result`.
    void Answer(Platform::ContentDialogResult result) { emit m_closer->closed(int(result)); }

private:
    std::shared_ptr<DialogCloser> m_closer = std::make_shared<DialogCloser>();
};

} // namespace TestSupport
