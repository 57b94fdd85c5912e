#pragma once
// A system window over scripted contexts: an online one whose versions, mode, loads, clock,
// network, saves and live feed the test sets, and an offline one that loads nothing from disk.
// The window's dialogs (also the message facade's questions), launcher, exit, clock and periods
// are the test's; every error and status text sent while the test runs is kept.

#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "support/LocalDataFixture.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeMorvLookup.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/mainwindow/MorvMainWindow.h"
#include "services/contexts/DisplayAnnc.h"

#include "LiveFeed/SignalWait.h"

#include <QTreeWidgetItem>

#include <deque>
#include <memory>
#include <stdexcept>

namespace WindowTest {

using namespace std::chrono_literals;
using Repositories::MorvSystemMode;

inline DomainServices::GenericResponse responseOf(bool success, const QString& message = {})
{
    DomainServices::GenericResponse response;
    response.Success = success;
    if (!message.isEmpty())
        response.Message = message;
    return response;
}

/// What a held save waits for.
class SaveGate : public QObject {
    Q_OBJECT
signals:
    void released();
};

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

    // ---- The clock ----
    /// The controller's answers to the time requests, one per request ("fail" fails it); the last
    /// one stays.
    std::deque<QString> TimeScript{QStringLiteral("01/15/2027 10:00:00")};
    int TimeRequests = 0;
    QStringList TimesSet;
    QCoro::Task<QString> GetSystemTimeAsync() override
    {
        ++TimeRequests;
        const QString answer = TimeScript.front();
        if (TimeScript.size() > 1)
            TimeScript.pop_front();
        if (answer == QLatin1String("fail"))
            throw std::runtime_error("the controller did not answer");
        co_return answer;
    }
    QCoro::Task<GenericResponse> SetSystemTimeAsync(QString time) override
    {
        TimesSet.append(time);
        co_return responseOf(true);
    }

    // ---- The network ----
    /// The adapters the controller reports; none: as the offline context answers (the local
    /// controller's), or the system network when one is set.
    std::optional<QList<DomainServices::NetworkDescription>> Networks;
    bool FailNetworks = false;
    /// Each SetNetworkPropertiesAsync: new address, mask, gateway, old address.
    QList<QStringList> NetworkSends;
    QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> GetNetworkPropertiesAsync() override
    {
        if (FailNetworks)
            throw std::runtime_error("the controller did not answer");
        if (Networks) {
            // A copy: QCoro's co_return of an lvalue of another type moves from it.
            std::optional<QList<DomainServices::NetworkDescription>> answer = *Networks;
            co_return answer;
        }
        if (const auto network = SystemNetwork())
            co_return QList<DomainServices::NetworkDescription>{*network};
        QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> local = InMemoryMorvContext::GetNetworkPropertiesAsync();
        co_return co_await std::move(local);
    }
    QCoro::Task<GenericResponse> SetNetworkPropertiesAsync(QString newIp, QString netmask, QString gateway, QString oldIp) override
    {
        NetworkSends.append({newIp, netmask, gateway, oldIp});
        co_return responseOf(true);
    }

    // ---- The save ----
    /// The answers of the saves, one per save; the last one stays.
    std::deque<GenericResponse> SaveScript{responseOf(true)};
    int Saves = 0;
    /// Each save waits for ReleaseSave while set.
    bool HoldSave = false;
    bool ResetLocalIpValue = false;
    QList<bool> ResetLocalIpAtSave;
    bool ResetLocalIp() override { return ResetLocalIpValue; }
    void SetResetLocalIp(bool value) override { ResetLocalIpValue = value; }
    QCoro::Task<GenericResponse> PerformSaveAsync() override
    {
        ++Saves;
        ResetLocalIpAtSave.append(ResetLocalIpValue);
        const GenericResponse answer = SaveScript.front();
        if (SaveScript.size() > 1)
            SaveScript.pop_front();
        if (HoldSave) {
            auto waiting = LiveFeed::waitForSignal(&m_saveGate, &SaveGate::released, std::chrono::seconds(10));
            co_await std::move(waiting);
        }
        co_return answer;
    }
    void ReleaseSave() { emit m_saveGate.released(); }

    // ---- The live feed and the stand-by reset (the rows are the fake's) ----
    std::shared_ptr<LiveFeed::LiveDataFeed> Feed;
    QStringList Resets;
    std::shared_ptr<LiveFeed::LiveDataFeed> LiveDataFeed() override { return Feed; }
    QCoro::Task<GenericResponse> SendQivNetResetAsync(QString ip) override
    {
        Resets.append(ip);
        co_return responseOf(true);
    }

private:
    QString m_last;
    std::optional<double> m_typed;
    SaveGate m_saveGate;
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
        services.Now = [this] { return now; };
        GUI::Messages::SetDialogHost(dialogs);
    }
    ~WindowFixture() override
    {
        dialogs->Answer(Platform::ContentDialogResult::None);
        window.reset();
        GUI::Messages::SetDialogHost(nullptr);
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
    /// The computer's time as the window sees it.
    QDateTime now{QDate(2027, 1, 15), QTime(9, 0)};
    std::unique_ptr<Views::MorvMainWindow> window;
    QStringList errors;
    QStringList statuses;
    int exits = 0;

private:
    QObject m_receiver;
};

} // namespace WindowTest
