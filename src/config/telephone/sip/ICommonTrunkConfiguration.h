/*
 * Gives callers access to the two-way trunk settings without tying them to the class that stores
 * them or to the record format.
 */
#pragma once
// Trunk settings that apply to calls in both directions: keep-alive, call IDs, codecs, media,
// registration timers and session timers.

#include "core/PropertyDeclaration.h"
#include "core/types/TelephoneEnumerations.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Telephone::Trunks {

// Purely abstract. The optional properties, the codec preferences and the bypass and proxy media
// flags, can be without a value, so callers must check before using them; the others always hold
// one.
class ICommonTrunkConfiguration {
public:
    // Virtual, so that an implementation deleted through this interface is destroyed completely.
    virtual ~ICommonTrunkConfiguration() = default;
    // A property added here becomes an obligation for each implementing class, which then also
    // needs its annotation row and record binding to be shown and saved.
    QIV_INTERFACE_PROPERTY(qint32, TcpKeepAlive)
    QIV_INTERFACE_PROPERTY(bool, InboundUseCallIdAsUuid)
    QIV_INTERFACE_PROPERTY(bool, OutboundUseCallIdAsUuid)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, InboundCodecPreferences)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, OutboundCodecPreferences)
    QIV_INTERFACE_PROPERTY(Types::TrunkCodecNegotiationStrategies, InboundCodecNegotiationStrategy)
    QIV_INTERFACE_PROPERTY(bool, InboundLateNegotiation)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, InboundBypassMedia)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, InboundProxyMedia)
    QIV_INTERFACE_PROPERTY(bool, DisableRtpAutoAdjust)
    QIV_INTERFACE_PROPERTY(bool, Ignore183NoSdp)
    QIV_INTERFACE_PROPERTY(bool, EnableSoa)
    QIV_INTERFACE_PROPERTY(bool, DisableTransfer)
    QIV_INTERFACE_PROPERTY(bool, UnregisterOnOptionsFail)
    QIV_INTERFACE_PROPERTY(bool, OptionsPing)
    QIV_INTERFACE_PROPERTY(qint32, RegistrationThreadFrequencySeconds)
    QIV_INTERFACE_PROPERTY(qint32, NonceTtlSeconds)
    QIV_INTERFACE_PROPERTY(bool, EnableSessionTimers)
    QIV_INTERFACE_PROPERTY(qint32, SessionTimeoutSeconds)
    QIV_INTERFACE_PROPERTY(bool, Enable100Rel)
    QIV_INTERFACE_PROPERTY(qint32, MinimumSessionExpiresSeconds)
    QIV_INTERFACE_PROPERTY(bool, Respond503OnBusy)
};

} // namespace ConfigurationObjects::Telephone::Trunks
