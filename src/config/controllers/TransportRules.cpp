/*
 * Answers three questions from constant tables: which transports to offer, which devices may serve
 * as a bridge, and which transport to report for a stored one. Each caller picks the table of its
 * controller kind and passes it to the shared functions, which keep no state of their own. Row
 * order is part of the rules: offers are appended in that order, the first offer is the fallback
 * in Reported, and the first matching bridge row decides alone.
 */
#include "config/controllers/TransportRules.h"

#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"

#include <array>

namespace ConfigurationObjects::Controllers::TransportRules {

using Types::AudioTransportType;
using Types::DeviceTypes;

namespace {

// With CobraNet only, an empty list becomes digital audio bus, CobraNet-Dante bridge, CNet, RTP,
// unicast RTP. With neither card just the last two are offered, so RTP comes first and becomes the
// fallback.
constexpr std::array remoteOffers{
    OfferRow{SoundCard::CobranetOrDante, AudioTransportType::DigitalAudioBus},
    OfferRow{SoundCard::CobranetOrDante, AudioTransportType::AudioBridgeCobranetDante},
    OfferRow{SoundCard::Dante, AudioTransportType::Dante},
    OfferRow{SoundCard::Cobranet, AudioTransportType::CNet},
    OfferRow{SoundCard::Always, AudioTransportType::RTP},
    OfferRow{SoundCard::Always, AudioTransportType::UnicastRtp},
};

// The older series is never offered CobraNet or the digital audio bus.
constexpr std::array m710Offers{
    OfferRow{SoundCard::Always, AudioTransportType::RTP},
    OfferRow{SoundCard::Always, AudioTransportType::UnicastRtp},
    OfferRow{SoundCard::Dante, AudioTransportType::Dante},
    OfferRow{SoundCard::Cobranet, AudioTransportType::AudioBridgeCobranetDante},
};

// No row is marked Always, so a root with neither card adds nothing here; Reported then keeps the
// stored transport if the list is empty.
constexpr std::array ozdOffers{
    OfferRow{SoundCard::Cobranet, AudioTransportType::CNet},
    OfferRow{SoundCard::Dante, AudioTransportType::AudioBridgeCobranetDante},
};

// The None row names no transport, so it must follow the Any row: without a local controller the
// CobraNet-Dante bridge transport accepts just its own device, while other transports accept all
// three kinds. The table is const and not constexpr because its rows hold QLists.
const std::array remoteBridges{
    BridgeRow{AudioTransportType::AudioBridgeCobranetDante, LocalSystem::Any, {DeviceTypes::AudioBridgeCobranetDante}},
    BridgeRow{std::nullopt, LocalSystem::None,
              {DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::AudioBridgeDante, DeviceTypes::AudioBridgeCobranet}},
    BridgeRow{AudioTransportType::CNet, LocalSystem::Cobranet, {DeviceTypes::AudioBridgeCobranet}},
    BridgeRow{AudioTransportType::Dante, LocalSystem::Cobranet, {DeviceTypes::AudioBridgeCobranetDante}},
    BridgeRow{AudioTransportType::Dante, LocalSystem::Dante, {DeviceTypes::AudioBridgeDante}},
    BridgeRow{AudioTransportType::CNet, LocalSystem::Dante, {DeviceTypes::AudioBridgeCobranetDante}},
};

// With a local controller, a pairing without a row, such as CNet on a CobraNet root, accepts no
// device.
const std::array m710Bridges{
    BridgeRow{AudioTransportType::AudioBridgeCobranetDante, LocalSystem::Any, {DeviceTypes::AudioBridgeCobranetDante}},
    BridgeRow{std::nullopt, LocalSystem::None,
              {DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::AudioBridgeDante, DeviceTypes::AudioBridgeCobranet}},
    BridgeRow{AudioTransportType::Dante, LocalSystem::Dante, {DeviceTypes::AudioBridgeDante}},
};

// The OZD line's bridge depends on the local sound card only.
const std::array ozdBridges{
    BridgeRow{std::nullopt, LocalSystem::Cobranet, {DeviceTypes::AudioBridgeCobranet}},
    BridgeRow{std::nullopt, LocalSystem::Dante, {DeviceTypes::AudioBridgeCobranetDante}},
};

bool applies(SoundCard when, IMorv* system)
{
    const bool cobranet = system && system->IsCobranet();
    const bool dante = system && system->IsDante();
    switch (when) {
    case SoundCard::Always:
        return true;
    case SoundCard::CobranetOrDante:
        return cobranet || dante;
    case SoundCard::Cobranet:
        return cobranet;
    case SoundCard::Dante:
        return dante;
    }
    return false;
}

// Judges by the flags alone and never answers None; QualifiesAsBridge settles that case through
// LocalSystem(). A null root gives Neither, which no table row names, so just the Any rows can
// match it.
LocalSystem localSystem(IMorv* system)
{
    if (system && system->IsCobranet())
        return LocalSystem::Cobranet;
    if (system && system->IsDante())
        return LocalSystem::Dante;
    return LocalSystem::Neither;
}

} // namespace

std::span<const OfferRow> RemoteOffers() { return remoteOffers; }
std::span<const OfferRow> M710Offers() { return m710Offers; }
std::span<const OfferRow> OzdOffers() { return ozdOffers; }
std::span<const BridgeRow> RemoteBridges() { return remoteBridges; }
std::span<const BridgeRow> M710Bridges() { return m710Bridges; }
std::span<const BridgeRow> OzdBridges() { return ozdBridges; }

// Transports from an earlier sound card stay until the caller clears the list. With `atMostOne`,
// rows already held are passed over rather than counted: if both flags hold, a first call with the
// OZD rows appends CNet and a second one the bridge transport.
void Offer(GUI::ObservableList<AudioTransportType>& offered, std::span<const OfferRow> rows, IMorv* system, bool atMostOne)
{
    for (const auto& row : rows) {
        if (!applies(row.When, system) || offered.contains(row.Transport))
            continue;
        offered.Append(row.Transport);
        if (atMostOne)
            return;
    }
}

bool QualifiesAsBridge(std::span<const BridgeRow> rows, AudioTransportType transport, IMorv* system,
                       Devices::Interfaces::IDevice* device)
{
    if (!device)
        return false;
    const bool hasLocal = system && system->LocalSystem();
    const LocalSystem local = localSystem(system);
    for (const auto& row : rows) {
        if (row.Transport && *row.Transport != transport)
            continue;
        const bool localMatches = row.Local == LocalSystem::Any || (row.Local == LocalSystem::None ? !hasLocal : row.Local == local);
        if (!localMatches)
            continue;
        // The first matching row gives the final answer, even a negative one; later rows are not
        // tried. A device without a type does not qualify.
        const auto type = device->Type();
        return type && row.Devices.contains(*type);
    }
    return false;
}

AudioTransportType Reported(const GUI::ReadOnlyObservableList<AudioTransportType>& offered, AudioTransportType stored,
                            bool fromRecord, IMorv* system)
{
    if (offered.contains(stored) || offered.isEmpty())
        return stored;
    // A stored CNet read from a record stays CNet while the offers are just RTP and unicast RTP;
    // the same value not from a record is reported as RTP. A null root does not take this branch.
    if (fromRecord && system && !system->IsDante() && !system->IsCobranet())
        return stored;
    return offered.at(0);
}

} // namespace ConfigurationObjects::Controllers::TransportRules
