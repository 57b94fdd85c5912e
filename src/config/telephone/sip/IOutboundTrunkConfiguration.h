/*
 * Describes the outbound half of a trunk as an abstract set of properties, so that callers depend
 * neither on the storing class nor on the record.
 */
#pragma once
// How the system registers with the trunk and calls out through it.

#include "core/PropertyDeclaration.h"
#include "core/Forward.h"
#include "core/types/TelephoneEnumerations.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone::Trunks {

// Optional properties distinguish "not set" from a value: ExpireSeconds may be absent, while
// RetrySeconds always has a number. OutboundProxy is handed over as a shared pointer, so a change
// made through it is seen by everyone who holds the same location.
class IOutboundTrunkConfiguration {
public:
    // Lets an owner delete the implementation through this interface.
    virtual ~IOutboundTrunkConfiguration() = default;
    // A plain bool, so it has no unset state, unlike CallerIdInFrom, which may be none and must be
    // checked for a value first.
    QIV_INTERFACE_PROPERTY(bool, Register)
    QIV_INTERFACE_PROPERTY(std::optional<Types::TrunkAuthenticationSchema>, Schema)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Realm)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Username)
    /// The user name while left empty.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, AuthenticationUsername)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Password)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, DistinctTo)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, CallerIdInFrom)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Extension)
    QIV_INTERFACE_PROPERTY(bool, ExtensionInContact)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Proxy)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ExpireSeconds)
    QIV_INTERFACE_PROPERTY(qint32, RetrySeconds)
    /// The user name while left empty.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, FromUsername)
    /// The realm while left empty.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, FromDomain)
    QIV_INTERFACE_PROPERTY(std::optional<Types::TrunkAuthenticationRegisterTransports>, RegisterTransport)
    QIV_INTERFACE_PROPERTY(Types::CallerIdTypes, CallerIdType)
    QIV_INTERFACE_PROPERTY(bool, PassCalleeId)
    QIV_INTERFACE_PROPERTY(bool, ManualRedirect)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<GUI::Tools::IpLocation>, OutboundProxy)
    QIV_INTERFACE_PROPERTY(bool, SendDisplayUpdate)
};

} // namespace ConfigurationObjects::Telephone::Trunks
