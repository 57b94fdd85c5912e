#pragma once
// How calls from the trunk are accepted: credentials, the extension they reach, the local
// signalling and audio addresses, codec handling and registration behaviour.

#include "core/Forward.h"
#include "core/types/TelephoneEnumerations.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone::Trunks {

class ITrunkConfiguration;

class IInboundTrunkConfiguration {
public:
    virtual ~IInboundTrunkConfiguration() = default;
    virtual ITrunkConfiguration* Owner() = 0;
    virtual std::optional<QString> Username() = 0;
    virtual void SetUsername(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Password() = 0;
    virtual void SetPassword(const std::optional<QString>& value) = 0;
    /// None while calls go to the To user.
    virtual std::optional<qint64> Extension() = 0;
    virtual void SetExtension(const std::optional<qint64>& value) = 0;
    virtual bool ExtensionAutoToUser() = 0;
    virtual void SetExtensionAutoToUser(bool value) = 0;
    virtual std::optional<Types::TrunkAuthenticationChallengeRealmTypes> ChallengeRealmType() = 0;
    virtual void SetChallengeRealmType(const std::optional<Types::TrunkAuthenticationChallengeRealmTypes>& value) = 0;
    virtual bool CanSetChallengeRealm() = 0;
    /// None unless the realm type is Custom.
    virtual std::optional<QString> ChallengeRealm() = 0;
    virtual void SetChallengeRealm(const std::optional<QString>& value) = 0;
    virtual bool AuthenticateAllPackets() = 0;
    virtual void SetAuthenticateAllPackets(bool value) = 0;
    virtual bool AuthenticateCalls() = 0;
    virtual void SetAuthenticateCalls(bool value) = 0;
    virtual std::shared_ptr<GUI::Tools::IpLocation> Sip() = 0;
    virtual std::optional<QString> RtpIpAddress() = 0;
    virtual void SetRtpIpAddress(const std::optional<QString>& value) = 0;
    virtual bool DisableTranscoding() = 0;
    virtual void SetDisableTranscoding(bool value) = 0;
    virtual bool RenegotiateCodecOnReinvite() = 0;
    virtual void SetRenegotiateCodecOnReinvite(bool value) = 0;
    virtual bool DisableRegister() = 0;
    virtual void SetDisableRegister(bool value) = 0;
    virtual Types::TrunkMultipleRegistrationTypes MultipleRegistrations() = 0;
    virtual void SetMultipleRegistrations(Types::TrunkMultipleRegistrationTypes value) = 0;
    virtual bool AcceptBlindRegistration() = 0;
    virtual void SetAcceptBlindRegistration(bool value) = 0;
    virtual bool InboundForceMatchingUsername() = 0;
    virtual void SetInboundForceMatchingUsername(bool value) = 0;
    virtual std::optional<qint32> ForceExpireSeconds() = 0;
    virtual void SetForceExpireSeconds(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> ExpiresMaxDeviationSeconds() = 0;
    virtual void SetExpiresMaxDeviationSeconds(const std::optional<qint32>& value) = 0;
};

} // namespace ConfigurationObjects::Telephone::Trunks
