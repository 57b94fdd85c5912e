#pragma once
// An online system for tests of the shell: the fake online context with the members the start
// page and the add-system dialog read set by the test (address, versions), and a first contact and
// a load that succeed or fail as told. Nothing is sent anywhere.

#include "FakeConnectedMorvContext.h"

#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/http/CommunicationError.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace TestSupport {

class ScriptedOnlineSystem : public FakeConnectedMorvContext {
public:
    explicit ScriptedOnlineSystem(std::shared_ptr<ConfigurationObjects::Morv> root = std::make_shared<ConfigurationObjects::Morv>(),
                                  QString address = QStringLiteral("10.0.0.5"))
        : FakeConnectedMorvContext(std::move(root)), Address(std::move(address))
    {
        SetState(Repositories::ControllerState::Online);
    }

    QString Address;
    std::optional<double> Typed;
    QString Orn;
    /// The first contact and the load fail as an unreachable controller does.
    bool Unreachable = false;
    /// The load reports that the configuration could not be read and loads nothing, as the online
    /// context does.
    bool LoadsNothing = false;
    int VersionRefreshes = 0;
    int Loads = 0;

    QString IpAddress() override { return Address; }
    void SetIpAddress(const QString& value) override { Address = value; }
    std::optional<double> TypedVersion() override { return Typed; }
    QString OrnVersion() override { return Orn; }
    QCoro::Task<> RefreshVersionsAsync() override
    {
        ++VersionRefreshes;
        co_return;
    }
    QCoro::Task<> LoadBaseDataAsync() override { return contact(); }
    QCoro::Task<> LoadAllDataAsync() override
    {
        if (LoadsNothing) {
            ++Loads;
            GUI::Messages::SendError(QStringLiteral("Error getting configuration: held back"));
            GUI::Messages::SendError(QStringLiteral("Error loading system"));
            return noop();
        }
        return contact();
    }

private:
    static QCoro::Task<> noop() { co_return; }
    QCoro::Task<> contact()
    {
        ++Loads;
        if (Unreachable)
            throw Helpers::CommunicationError(Helpers::CommunicationError::Kind::NoConnection, QUrl(QStringLiteral("http://") + Address),
                                              QStringLiteral("Connection refused"));
        SetLoaded(true);
        co_return;
    }
};

} // namespace TestSupport
