#pragma once
// The network on which the window's controller is reached: the copy the save compares against,
// the adoption of a newly detected network at start-up, and editing and sending the network
// settings of a stand-by or telephone-interface system.
//
// Only a signed-in installer edits and sends the settings, and only settings that make a network
// are sent: an IPv4 address, a contiguous IPv4 mask and a gateway inside the subnet (or
// "0.0.0.0"). Otherwise the reason is reported, nothing is sent and the editors keep what was
// typed.
//
// UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "services/soap/contracts/NetworkDescription.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace Views {

class MainWindowHeader;

class ControllerNetwork : public QObject {
    Q_OBJECT

public:
    using Network = DomainServices::NetworkDescription;

    /// `titleChanged` recomputes the window's title.
    ControllerNetwork(Repositories::IMorvContext& context, MainWindowHeader& header, std::function<void()> titleChanged,
                      QObject* parent = nullptr);

    /// Takes the context's network as the saved copy, unless it is being edited.
    void NetworkChanged(const std::optional<Network>& network);
    const std::optional<Network>& OriginalNetwork() const { return m_originalNetwork; }
    bool IsEditingNetworkInformation() const { return m_editing; }
    void SetIsEditingNetworkInformation(bool value);

    void NetworkInformation_DoubleClick();
    void SaveNetworkInfo_Click();
    QCoro::Task<> SendNetworkPropertiesAsync(Network network);

    /// The start-up network step: a local controller for the root, the controller's adapters,
    /// and in smMORV the adoption of one of them.
    QCoro::Task<> GetNetworkAsync(std::shared_ptr<ConfigurationObjects::Morv> root);
    QCoro::Task<> MatchControllerNetworkAsync(QList<Network> networks);
    /// The stand-by window's choice of its network.
    QCoro::Task<> ChooseSkerritNetworkAsync();

    /// Why `address`, `mask` and `gateway` make no network; none when they do.
    static std::optional<QString> CheckSettings(const Network& network);

signals:
    /// A send of the network settings has ended.
    void NetworkSent();

private:
    Repositories::IConnectedMorvContext* connected() const;
    bool installerSignedIn() const;

    QPointer<Repositories::IMorvContext> m_context;
    MainWindowHeader& m_header;
    std::function<void()> m_titleChanged;
    std::optional<Network> m_originalNetwork;
    bool m_editing = false;
};

} // namespace Views
