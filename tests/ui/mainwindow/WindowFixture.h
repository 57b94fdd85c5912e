#pragma once
// A system window over scripted contexts: an online one whose versions, mode and loads the test
// sets, and an offline one that loads nothing from disk. The window's dialogs, launcher, exit and
// periods are the test's; every error and status text sent while the test runs is kept.

#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/LocalDataFixture.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeMorvLookup.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/mainwindow/MorvMainWindow.h"

#include <QTreeWidgetItem>

#include <deque>
#include <memory>
#include <stdexcept>

namespace WindowTest {

using namespace std::chrono_literals;
using Repositories::MorvSystemMode;

/// An online context whose controller answers as the test says.
class ScriptedOnlineContext : public TestSupport::FakeConnectedMorvContext {
public:
    using FakeConnectedMorvContext::FakeConnectedMorvContext;

    /// The version texts the controller reports, one per refresh; "fail" makes that refresh
    /// fail. The last one stays once the script is used up.
    std::deque<QString> VersionScript;
    QList<DomainServices::VersionInfo> Versions;
    int Refreshes = 0;
    int Updates = 0;
    int Loads = 0;
    int SkerritQuestions = 0;

    std::optional<double> TypedVersion() override { return m_typed; }
    QCoro::Task<> RefreshVersionsAsync() override
    {
        ++Refreshes;
        QString next = VersionScript.empty() ? m_last : VersionScript.front();
        if (!VersionScript.empty())
            VersionScript.pop_front();
        m_last = next;
        if (next == QLatin1String("fail"))
            throw std::runtime_error("the controller is restarting");
        m_typed = Repositories::ConnectedMorvContext::ParseVersion(next);
        co_return;
    }
    QCoro::Task<QList<DomainServices::VersionInfo>> GetVersionsAsync() override { co_return Versions; }
    QCoro::Task<> UpdateSoftwareAsync() override
    {
        ++Updates;
        co_return;
    }
    QCoro::Task<> LoadAllDataAsync() override
    {
        ++Loads;
        co_return;
    }
    void SendSkerritMessage() override { ++SkerritQuestions; }
    void SetCurrentMode(MorvSystemMode value) override
    {
        InMemoryMorvContext::SetCurrentMode(value);
        emit Events().SystemModeChanged({1, value});
    }

private:
    QString m_last;
    std::optional<double> m_typed;
};

/// An offline context whose load reads nothing (or fails when told to).
class StubOfflineContext : public Repositories::InMemoryMorvContext {
public:
    using InMemoryMorvContext::InMemoryMorvContext;
    int Loads = 0;
    bool FailLoad = false;
    QCoro::Task<> LoadAllDataAsync() override
    {
        ++Loads;
        if (FailLoad)
            throw std::runtime_error("the folder cannot be read");
        co_return;
    }
};

class RecordingLauncher : public Platform::ILauncher {
public:
    QStringList Launched;
    bool Opens = true;
    bool LaunchUri(const QString& uri) override
    {
        Launched.append(QUrl(uri).toLocalFile());
        return Opens;
    }
};

class WindowFixture : public TestSupport::LocalDataFixture {
protected:
    WindowFixture()
    {
        GUI::Messages::RegisterErrorHandler(&m_receiver, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&m_receiver, [this](const QString& text) { statuses.append(text); });
        services.Repository = repository;
        services.Dialogs = dialogs;
        services.Launcher = launcher;
        services.Exit = [this] { ++exits; };
        services.Timing = {5, 20ms, 30ms};
    }
    ~WindowFixture() override
    {
        dialogs->Answer(Platform::ContentDialogResult::None);
        window.reset();
    }

    /// A root with identifier `id` and, unless `localName` is none, a local controller of that name.
    static std::shared_ptr<ConfigurationObjects::Morv> rootOf(const QUuid& id, const std::optional<QString>& localName)
    {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(id);
        if (localName) {
            auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
            local->SetDescription(*localName);
            root->AddController(local);
        }
        return root;
    }
    std::shared_ptr<ScriptedOnlineContext> onlineSystem(MorvSystemMode mode = MorvSystemMode::smMORV,
                                                        const std::optional<QString>& localName = QStringLiteral("Hall A"))
    {
        auto context = std::make_shared<ScriptedOnlineContext>(rootOf(OnlineId, localName));
        context->SetCurrentMode(mode);
        repository->Systems.append(context);
        return context;
    }
    std::shared_ptr<StubOfflineContext> offlineSystem(const std::optional<QString>& localName = QStringLiteral("Hall A"))
    {
        auto context = std::make_shared<StubOfflineContext>(rootOf(OfflineId, localName));
        repository->Systems.append(context);
        return context;
    }

    /// Builds the window over `context`; with `show`, shows it and waits for its start-up load.
    Views::MorvMainWindow& open(Repositories::IMorvContext& context, bool show = true)
    {
        window = std::make_unique<Views::MorvMainWindow>(context, services);
        window->resize(1000, 640);
        if (show) {
            bool loaded = false;
            QObject::connect(window.get(), &Views::MorvMainWindow::WindowDataLoaded, [&loaded] { loaded = true; });
            window->show();
            const auto mode = context.CurrentMode();
            if (mode != MorvSystemMode::smSkerritActive && mode != MorvSystemMode::smSkerritMonitoring) {
                EXPECT_TRUE(TestSupport::waitUntil([&] { return loaded; }));
            }
            settle();
        }
        return *window;
    }
    /// Lets queued work run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    /// Whether the navigation item `name` shows.
    bool shows(const char* name) const
    {
        const QTreeWidgetItem* item = window->NavigationItem(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item && !item->isHidden();
    }

    static inline const QUuid OnlineId = QUuid::fromString(QStringLiteral("{6b0d5a1e-7c3f-4e2a-9d8b-1f2e3d4c5b6a}"));
    static inline const QUuid OfflineId = QUuid::fromString(QStringLiteral("{7c1e6b2f-8d4a-4f3b-8e9c-2a3b4c5d6e7f}"));

    std::shared_ptr<TestSupport::FakeMorvLookup> repository = std::make_shared<TestSupport::FakeMorvLookup>();
    std::shared_ptr<TestSupport::ScriptedDialogHost> dialogs = std::make_shared<TestSupport::ScriptedDialogHost>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    Views::MorvWindowServices services;
    std::unique_ptr<Views::MorvMainWindow> window;
    QStringList errors;
    QStringList statuses;
    int exits = 0;

private:
    QObject m_receiver;
};

} // namespace WindowTest
