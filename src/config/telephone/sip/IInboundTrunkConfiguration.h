#pragma once
// How calls from the trunk are accepted: credentials, the extension they reach, the local
// signalling and audio addresses, codec handling and registration behaviour.

#include "core/PropertyDeclaration.h"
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
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Username)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Password)
    /// None while calls go to the To user.
    QIV_INTERFACE_PROPERTY(std::optional<qint64>, Extension)
    QIV_INTERFACE_PROPERTY(bool, ExtensionAutoToUser)
    QIV_INTERFACE_PROPERTY(std::optional<Types::TrunkAuthenticationChallengeRealmTypes>, ChallengeRealmType)
    virtual bool CanSetChallengeRealm() = 0;
    /// None unless the realm type is Custom.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, ChallengeRealm)
    QIV_INTERFACE_PROPERTY(bool, AuthenticateAllPackets)
    QIV_INTERFACE_PROPERTY(bool, AuthenticateCalls)
    virtual std::shared_ptr<GUI::Tools::IpLocation> Sip() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, RtpIpAddress)
    QIV_INTERFACE_PROPERTY(bool, DisableTranscoding)
    QIV_INTERFACE_PROPERTY(bool, RenegotiateCodecOnReinvite)
    QIV_INTERFACE_PROPERTY(bool, DisableRegister)
    QIV_INTERFACE_PROPERTY(Types::TrunkMultipleRegistrationTypes, MultipleRegistrations)
    QIV_INTERFACE_PROPERTY(bool, AcceptBlindRegistration)
    QIV_INTERFACE_PROPERTY(bool, InboundForceMatchingUsername)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ForceExpireSeconds)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ExpiresMaxDeviationSeconds)
};

} // namespace ConfigurationObjects::Telephone::Trunks
