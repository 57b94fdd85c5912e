#pragma once
// How the system registers with the trunk and calls out through it.

#include "core/Forward.h"
#include "core/types/TelephoneEnumerations.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone::Trunks {

class IOutboundTrunkConfiguration {
public:
    virtual ~IOutboundTrunkConfiguration() = default;
    virtual bool Register() = 0;
    virtual void SetRegister(bool value) = 0;
    virtual std::optional<Types::TrunkAuthenticationSchema> Schema() = 0;
    virtual void SetSchema(const std::optional<Types::TrunkAuthenticationSchema>& value) = 0;
    virtual std::optional<QString> Realm() = 0;
    virtual void SetRealm(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Username() = 0;
    virtual void SetUsername(const std::optional<QString>& value) = 0;
    /// The user name while left empty.
    virtual std::optional<QString> AuthenticationUsername() = 0;
    virtual void SetAuthenticationUsername(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Password() = 0;
    virtual void SetPassword(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> DistinctTo() = 0;
    virtual void SetDistinctTo(const std::optional<QString>& value) = 0;
    virtual std::optional<bool> CallerIdInFrom() = 0;
    virtual void SetCallerIdInFrom(const std::optional<bool>& value) = 0;
    virtual std::optional<QString> Extension() = 0;
    virtual void SetExtension(const std::optional<QString>& value) = 0;
    virtual bool ExtensionInContact() = 0;
    virtual void SetExtensionInContact(bool value) = 0;
    virtual std::optional<QString> Proxy() = 0;
    virtual void SetProxy(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> ExpireSeconds() = 0;
    virtual void SetExpireSeconds(const std::optional<qint32>& value) = 0;
    virtual qint32 RetrySeconds() = 0;
    virtual void SetRetrySeconds(qint32 value) = 0;
    /// The user name while left empty.
    virtual std::optional<QString> FromUsername() = 0;
    virtual void SetFromUsername(const std::optional<QString>& value) = 0;
    /// The realm while left empty.
    virtual std::optional<QString> FromDomain() = 0;
    virtual void SetFromDomain(const std::optional<QString>& value) = 0;
    virtual std::optional<Types::TrunkAuthenticationRegisterTransports> RegisterTransport() = 0;
    virtual void SetRegisterTransport(const std::optional<Types::TrunkAuthenticationRegisterTransports>& value) = 0;
    virtual Types::CallerIdTypes CallerIdType() = 0;
    virtual void SetCallerIdType(Types::CallerIdTypes value) = 0;
    virtual bool PassCalleeId() = 0;
    virtual void SetPassCalleeId(bool value) = 0;
    virtual bool ManualRedirect() = 0;
    virtual void SetManualRedirect(bool value) = 0;
    virtual std::shared_ptr<GUI::Tools::IpLocation> OutboundProxy() = 0;
    virtual void SetOutboundProxy(const std::shared_ptr<GUI::Tools::IpLocation>& value) = 0;
    virtual bool SendDisplayUpdate() = 0;
    virtual void SetSendDisplayUpdate(bool value) = 0;
};

} // namespace ConfigurationObjects::Telephone::Trunks
