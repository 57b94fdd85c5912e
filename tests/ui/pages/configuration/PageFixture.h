#pragma once
// What the station and alert pages' tests share: a dialog host whose own-content dialogs a test
// answers (and whose questions it scripts), a main window that records where it was sent, the
// operator's texts, scripted file pickers on the context's shell, and a settle step.

#include "core/Messages.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedShell.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace PageTests {

class DialogHost : public TestSupport::ScriptedDialogHost {
public:
    /// Answers a dialog with content of its own; unset: closed without a choice.
    std::function<Platform::ContentDialogResult(Platform::IContentDialog&)> OnDialog;
    QStringList Dialogs;

    QCoro::Task<Platform::ContentDialogResult> ShowDialogAsync(Platform::IContentDialog& dialog) override
    {
        Dialogs.append(dialog.DialogTitle());
        co_return OnDialog ? OnDialog(dialog) : Platform::ContentDialogResult::None;
    }
};

class PageFixture : public ::testing::Test {
protected:
    PageFixture()
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&receiver, [this](const QString& text) { statuses.append(text); });
    }
    ~PageFixture() override { GUI::Messages::SetDialogHost(keptHost); }

    /// Gives `context` the recording window and a shell with the scripted pickers.
    void attach(Repositories::InMemoryMorvContext& context)
    {
        context.SetMainWindow(&navigation);
        auto shell = std::make_shared<Repositories::ContextShell>();
        shell->Pickers = pickers;
        context.SetShell(shell);
    }
    static void settle(int ms = 20) { QTest::qWait(ms); }
    /// The questions asked, by their text.
    QStringList asked() const
    {
        QStringList texts;
        for (const auto& request : host->Shown)
            texts.append(request.Content);
        return texts;
    }

    std::shared_ptr<DialogHost> host = std::make_shared<DialogHost>();
    std::shared_ptr<Platform::IContentDialogHost> keptHost = GUI::Messages::DialogHost();
    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    TestSupport::RecordingWindow navigation;
    QObject receiver;
    QStringList errors;
    QStringList statuses;
};

} // namespace PageTests
