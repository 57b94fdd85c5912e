#pragma once
// What each controller kind offers as audio transports and which devices of this system may carry
// its audio: tables by kind, asked against the root's sound card.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/ObservableList.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QList>

#include <optional>
#include <span>

namespace ConfigurationObjects::Controllers::TransportRules {

/// When an offer row applies, by the root's sound card.
enum class SoundCard { Always, CobranetOrDante, Cobranet, Dante };

struct OfferRow {
    SoundCard When;
    Types::AudioTransportType Transport;
};

/// The local system as the bridge filters see it: CobraNet wins when both flags hold.
/// `None`: the root has no local controller; `Neither`: its sound card is neither kind.
enum class LocalSystem { Any, None, Cobranet, Dante, Neither };

struct BridgeRow {
    /// None: any transport.
    std::optional<Types::AudioTransportType> Transport;
    LocalSystem Local;
    QList<Types::DeviceTypes> Devices;
};

/// The offers of the remote, M710 and OZD controllers, in each kind's append order.
std::span<const OfferRow> RemoteOffers();
std::span<const OfferRow> M710Offers();
std::span<const OfferRow> OzdOffers();

/// The bridge-device tables of the remote, M710 and OZD controllers (first matching row wins).
std::span<const BridgeRow> RemoteBridges();
std::span<const BridgeRow> M710Bridges();
std::span<const BridgeRow> OzdBridges();

/// Appends to `offered` the transports of the rows that apply and it does not hold yet; nothing is
/// removed. `atMostOne`: stop after the first one appended.
void Offer(GUI::ObservableList<Types::AudioTransportType>& offered, std::span<const OfferRow> rows, IMorv* system,
           bool atMostOne = false);

/// Whether `device` may carry the audio of a controller using `transport`, by the first row of
/// `rows` that matches the transport and the local system.
bool QualifiesAsBridge(std::span<const BridgeRow> rows, Types::AudioTransportType transport, IMorv* system,
                       Devices::Interfaces::IDevice* device);

/// The transport a controller reports for its `stored` one: that one while it is offered (or
/// nothing is), and while it came from the controller's record and the root does not know its sound
/// card yet (the offers cannot tell a CobraNet or Dante link from an impossible one then, and a
/// save would move the link to RTP); otherwise the first offer. The stored value is never replaced.
Types::AudioTransportType Reported(const GUI::ReadOnlyObservableList<Types::AudioTransportType>& offered,
                                   Types::AudioTransportType stored, bool fromRecord, IMorv* system);

} // namespace ConfigurationObjects::Controllers::TransportRules
