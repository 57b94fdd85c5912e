#pragma once
// The SIP side and the trunks of the telephone interface.
//
// Stored forms use the member names; wherever a number stands for a member it is the value given
// here. A value with no member is legal data and is kept as its number. Each subject is a namespace
// of its own inside Types (inline: the values are Types::DeviceTypes and so on), since moc gives a
// namespace one meta-object; Enumerations.h lists them all.

#include <QMetaEnum>
#include <QObject>

namespace Types {
inline namespace TelephoneEnumerations {
Q_NAMESPACE

/// How the SIP side is set up.
enum class SipConfigurationModes : qint32 {
    InternalOnly = 0,
    ExternalViaExtensions = 1,
    ExternalViaTrunking = 2,
};
Q_ENUM_NS(SipConfigurationModes)

/// SIP transport.
enum class SipTransportTypes : qint32 {
    Udp = 0,
    Tcp = 1,
};
Q_ENUM_NS(SipTransportTypes)

/// DTMF signalling.
enum class DtmfTypes : qint32 {
    Rfc2833 = 0,
    Info = 1,
};
Q_ENUM_NS(DtmfTypes)

/// Codec negotiation of inbound trunk calls.
enum class TrunkCodecNegotiationStrategies : qint32 {
    Generous = 0,
    Greedy = 1,
    Scrooge = 2,
};
Q_ENUM_NS(TrunkCodecNegotiationStrategies)

/// Authentication scheme of the outbound trunk registration.
enum class TrunkAuthenticationSchema : qint32 {
    Digest = 0,
    Basic = 1,
};
Q_ENUM_NS(TrunkAuthenticationSchema)

/// Transport of the outbound trunk registration. Tcp is 0 here, unlike SipTransportTypes.
enum class TrunkAuthenticationRegisterTransports : qint32 {
    Tcp = 0,
    Udp = 1,
};
Q_ENUM_NS(TrunkAuthenticationRegisterTransports)

/// Realm of the inbound trunk authentication challenge.
enum class TrunkAuthenticationChallengeRealmTypes : qint32 {
    AutoTo = 0,
    AutoFrom = 1,
    Custom = 2,
};
Q_ENUM_NS(TrunkAuthenticationChallengeRealmTypes)

/// Handling of multiple registrations on the inbound trunk. True is 0 and False is 1:
/// never store a boolean in its place.
enum class TrunkMultipleRegistrationTypes : qint32 {
    True = 0,
    False = 1,
    Contact = 2,
};
Q_ENUM_NS(TrunkMultipleRegistrationTypes)

/// Caller-identity header of outbound trunk calls.
enum class CallerIdTypes : qint32 {
    Pid = 0,
    Rpid = 1,
    None = 2,
};
Q_ENUM_NS(CallerIdTypes)

/// 3pcc call-control mode of a trunk. True is 0 and False is 1.
enum class Trunk3pccModes : qint32 {
    True = 0,
    False = 1,
    Proxy = 2,
};
Q_ENUM_NS(Trunk3pccModes)

} // namespace TelephoneEnumerations
} // namespace Types
