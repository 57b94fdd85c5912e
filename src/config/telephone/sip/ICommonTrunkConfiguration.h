#pragma once
// Trunk settings that apply to calls in both directions: keep-alive, call IDs, codecs, media,
// registration timers and session timers.

#include "core/types/TelephoneEnumerations.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Telephone::Trunks {

class ICommonTrunkConfiguration {
public:
    virtual ~ICommonTrunkConfiguration() = default;
    virtual qint32 TcpKeepAlive() = 0;
    virtual void SetTcpKeepAlive(qint32 value) = 0;
    virtual bool InboundUseCallIdAsUuid() = 0;
    virtual void SetInboundUseCallIdAsUuid(bool value) = 0;
    virtual bool OutboundUseCallIdAsUuid() = 0;
    virtual void SetOutboundUseCallIdAsUuid(bool value) = 0;
    virtual std::optional<QString> InboundCodecPreferences() = 0;
    virtual void SetInboundCodecPreferences(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> OutboundCodecPreferences() = 0;
    virtual void SetOutboundCodecPreferences(const std::optional<QString>& value) = 0;
    virtual Types::TrunkCodecNegotiationStrategies InboundCodecNegotiationStrategy() = 0;
    virtual void SetInboundCodecNegotiationStrategy(Types::TrunkCodecNegotiationStrategies value) = 0;
    virtual bool InboundLateNegotiation() = 0;
    virtual void SetInboundLateNegotiation(bool value) = 0;
    virtual std::optional<bool> InboundBypassMedia() = 0;
    virtual void SetInboundBypassMedia(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> InboundProxyMedia() = 0;
    virtual void SetInboundProxyMedia(const std::optional<bool>& value) = 0;
    virtual bool DisableRtpAutoAdjust() = 0;
    virtual void SetDisableRtpAutoAdjust(bool value) = 0;
    virtual bool Ignore183NoSdp() = 0;
    virtual void SetIgnore183NoSdp(bool value) = 0;
    virtual bool EnableSoa() = 0;
    virtual void SetEnableSoa(bool value) = 0;
    virtual bool DisableTransfer() = 0;
    virtual void SetDisableTransfer(bool value) = 0;
    virtual bool UnregisterOnOptionsFail() = 0;
    virtual void SetUnregisterOnOptionsFail(bool value) = 0;
    virtual bool OptionsPing() = 0;
    virtual void SetOptionsPing(bool value) = 0;
    virtual qint32 RegistrationThreadFrequencySeconds() = 0;
    virtual void SetRegistrationThreadFrequencySeconds(qint32 value) = 0;
    virtual qint32 NonceTtlSeconds() = 0;
    virtual void SetNonceTtlSeconds(qint32 value) = 0;
    virtual bool EnableSessionTimers() = 0;
    virtual void SetEnableSessionTimers(bool value) = 0;
    virtual qint32 SessionTimeoutSeconds() = 0;
    virtual void SetSessionTimeoutSeconds(qint32 value) = 0;
    virtual bool Enable100Rel() = 0;
    virtual void SetEnable100Rel(bool value) = 0;
    virtual qint32 MinimumSessionExpiresSeconds() = 0;
    virtual void SetMinimumSessionExpiresSeconds(qint32 value) = 0;
    virtual bool Respond503OnBusy() = 0;
    virtual void SetRespond503OnBusy(bool value) = 0;
};

} // namespace ConfigurationObjects::Telephone::Trunks
