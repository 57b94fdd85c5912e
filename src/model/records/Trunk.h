/*
 * Keeps the whole SIP configuration in one flat record and lists it for visitors. The constants at
 * the top describe the record's written forms and belong to the type, while the members below hold
 * the values of one configuration. Fields joins the two sides: it passes each value under a fixed
 * name and by reference, so one list can serve both reading and writing. The members are
 * independent of each other, and no rule between them is enforced here.
 */
#pragma once

#include "core/types/TelephoneEnumerations.h"
#include "model/records/OutOfLineMembers.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// The system's SIP settings: configuration mode, proxies, PBX and the trunk towards a telephone
// provider. Its JSON and its data-contract XML carry every field, defaults included and absent
// values as null or nil; the data contract is "Trunk" in the namespace "Qiv.Calderix.Model".
struct Trunk {
    // Trunk.cpp has the matching macro line for the definitions; both lines must name the same
    // type.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(Trunk);

    // These three are static constants, so they can be read from the type at compile time without
    // a record. They take no room in an instance, and Fields does not pass them to visitors.
    static constexpr bool JsonWritesDefaults = true;
    static constexpr const char* DataContractName = "Trunk";
    static constexpr const char* DataContractNamespace = "Qiv.Calderix.Model";

    std::optional<QString> Name;
    // Separate from DisableRegister further down. Both start false, and setting one does not
    // change the other, so code that changes registration has to consider the pair.
    bool Register = false;
    std::optional<qint32> RegistrationTimeoutSeconds;
    std::optional<Types::TrunkAuthenticationSchema> OutboundAuthenticationSchema;
    std::optional<QString> Realm;
    std::optional<QString> InboundUsername;
    std::optional<QString> InboundPassword;
    std::optional<QString> OutboundAuthenticationUsername;
    std::optional<QString> OutboundUsername;
    std::optional<QString> OutboundPassword;
    std::optional<bool> CallerIdInFrom;
    std::optional<QString> InboundExtension;
    std::optional<QString> OutboundExtension;
    bool ExtensionInContact = false;
    std::optional<QString> Proxy;
    // Optional, unlike RetrySeconds below: here absent and 0 are two different states, while
    // RetrySeconds can only say 0.
    std::optional<qint32> OutboundExpireSeconds;
    qint32 RetrySeconds = 0;
    std::optional<QString> FromUser;
    std::optional<QString> FromDomain;
    std::optional<Types::TrunkAuthenticationRegisterTransports> RegisterTransport;
    std::optional<Types::TrunkAuthenticationChallengeRealmTypes> ChallengeRealmType;
    std::optional<QString> ChallengeRealm;
    bool AuthenticateAllPackets = false;
    // A qint32 is wider than a port number, which runs from 0 to 65535, and the struct does no
    // range check. A fresh record holds 0 here.
    qint32 SipPort = 0;
    std::optional<QString> SipIpAddress;
    std::optional<QString> RtpIpAddress;
    qint32 TcpKeepAlive = 0;
    std::optional<bool> InboundBypassMedia;
    std::optional<bool> InboundProxyMedia;
    bool DisableRtpAutoAdjust = false;
    bool Ignore183NoSdp = false;
    bool EnableSoa = false;
    std::optional<QString> InboundCodecPreferences;
    std::optional<QString> OutboundCodecPreferences;
    // Not optional, so a record that was never given a strategy holds Generous and cannot be told
    // from one where Generous was chosen.
    Types::TrunkCodecNegotiationStrategies InboundCodecNegotiationStrategy = Types::TrunkCodecNegotiationStrategies::Generous;
    bool InboundLateNegotiation = false;
    bool DisableTranscoding = false;
    bool RenegotiateCodecOnReinvite = false;
    bool InboundUseCallIdAsUuid = false;
    bool OutboundUseCallIdAsUuid = false;
    Types::CallerIdTypes CallerIdType = Types::CallerIdTypes::Pid;
    bool PassCalleeId = false;
    bool EnableSipSessionTimers = false;
    qint32 SessionTimeoutSeconds = 0;
    bool Enable100Rel = false;
    qint32 MinimumSipSessionExpiresSeconds = 0;
    bool Respond503OnBusy = false;
    std::optional<qint32> ForceExpiresSeconds;
    std::optional<qint32> ExpiresMaxDeviationSeconds;
    std::optional<QString> OutboundProxy;
    bool OutboundSendDisplayUpdate = false;
    bool DisableRegister = false;
    // An enumeration with a value named True, not a bool. A fresh record starts with that value,
    // whereas the bool members around it start false; compare against the enumerators instead of
    // testing it like a flag.
    Types::TrunkMultipleRegistrationTypes MultipleRegistrations = Types::TrunkMultipleRegistrationTypes::True;
    bool AcceptBlindRegistration = false;
    bool InboundForceMatchingUsername = false;
    bool UnregisterOnOptionsFail = false;
    // Turning this on leaves OptionsPingIntervalSeconds at its default of 0, so set the two
    // together.
    bool OptionsPing = false;
    qint32 OptionsPingIntervalSeconds = 0;
    qint32 RegistrationThreadFrequency = 0;
    bool DisableTransfer = false;
    bool ManualRedirect = false;
    qint32 NonceTtlSeconds = 0;
    std::optional<QString> DistinctTo;
    Types::DtmfTypes DtmfType = Types::DtmfTypes::Rfc2833;
    std::optional<QString> PbxIpAddress;
    qint32 PbxPort = 0;
    Types::SipTransportTypes SipTransportType = Types::SipTransportTypes::Udp;
    Types::SipConfigurationModes ConfigurationMode = Types::SipConfigurationModes::InternalOnly;
    bool AuthenticateCalls = false;
    // The backup address and port are two separate optionals, so one can be present without the
    // other; check both before using them as a pair.
    std::optional<QString> BackupPbxIpAddress;
    std::optional<qint32> BackupPbxPort;
    std::optional<QString> StunServerIpAddress;
    std::optional<qint32> StunServerPort;
    std::optional<QString> OutboundServerIpAddress;
    std::optional<qint32> OutboundServerPort;
    std::optional<QString> UserDomain;

    // The calls run in sequence, so their order is the order in which a visitor meets the fields,
    // and a visitor that writes as it goes keeps that order. The quoted names are separate from
    // the member names: renaming a member leaves the visited name as it was, and changing a string
    // changes what visitors see. A new member needs a call here, or it is left out without a
    // compile error.
    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("Register", Register);
        v("RegistrationTimeoutSeconds", RegistrationTimeoutSeconds);
        v("OutboundAuthenticationSchema", OutboundAuthenticationSchema);
        v("Realm", Realm);
        v("InboundUsername", InboundUsername);
        v("InboundPassword", InboundPassword);
        v("OutboundAuthenticationUsername", OutboundAuthenticationUsername);
        v("OutboundUsername", OutboundUsername);
        v("OutboundPassword", OutboundPassword);
        v("CallerIdInFrom", CallerIdInFrom);
        v("InboundExtension", InboundExtension);
        v("OutboundExtension", OutboundExtension);
        v("ExtensionInContact", ExtensionInContact);
        v("Proxy", Proxy);
        v("OutboundExpireSeconds", OutboundExpireSeconds);
        v("RetrySeconds", RetrySeconds);
        v("FromUser", FromUser);
        v("FromDomain", FromDomain);
        v("RegisterTransport", RegisterTransport);
        v("ChallengeRealmType", ChallengeRealmType);
        v("ChallengeRealm", ChallengeRealm);
        v("AuthenticateAllPackets", AuthenticateAllPackets);
        v("SipPort", SipPort);
        v("SipIpAddress", SipIpAddress);
        v("RtpIpAddress", RtpIpAddress);
        v("TcpKeepAlive", TcpKeepAlive);
        v("InboundBypassMedia", InboundBypassMedia);
        v("InboundProxyMedia", InboundProxyMedia);
        v("DisableRtpAutoAdjust", DisableRtpAutoAdjust);
        v("Ignore183NoSdp", Ignore183NoSdp);
        v("EnableSoa", EnableSoa);
        v("InboundCodecPreferences", InboundCodecPreferences);
        v("OutboundCodecPreferences", OutboundCodecPreferences);
        v("InboundCodecNegotiationStrategy", InboundCodecNegotiationStrategy);
        v("InboundLateNegotiation", InboundLateNegotiation);
        v("DisableTranscoding", DisableTranscoding);
        v("RenegotiateCodecOnReinvite", RenegotiateCodecOnReinvite);
        v("InboundUseCallIdAsUuid", InboundUseCallIdAsUuid);
        v("OutboundUseCallIdAsUuid", OutboundUseCallIdAsUuid);
        v("CallerIdType", CallerIdType);
        v("PassCalleeId", PassCalleeId);
        v("EnableSipSessionTimers", EnableSipSessionTimers);
        v("SessionTimeoutSeconds", SessionTimeoutSeconds);
        v("Enable100Rel", Enable100Rel);
        v("MinimumSipSessionExpiresSeconds", MinimumSipSessionExpiresSeconds);
        v("Respond503OnBusy", Respond503OnBusy);
        v("ForceExpiresSeconds", ForceExpiresSeconds);
        v("ExpiresMaxDeviationSeconds", ExpiresMaxDeviationSeconds);
        v("OutboundProxy", OutboundProxy);
        v("OutboundSendDisplayUpdate", OutboundSendDisplayUpdate);
        v("DisableRegister", DisableRegister);
        // The visitor gets the enumeration itself here, not a bool, so it must be able to take
        // enumeration types as well as numbers, text and optionals.
        v("MultipleRegistrations", MultipleRegistrations);
        v("AcceptBlindRegistration", AcceptBlindRegistration);
        v("InboundForceMatchingUsername", InboundForceMatchingUsername);
        v("UnregisterOnOptionsFail", UnregisterOnOptionsFail);
        v("OptionsPing", OptionsPing);
        v("OptionsPingIntervalSeconds", OptionsPingIntervalSeconds);
        v("RegistrationThreadFrequency", RegistrationThreadFrequency);
        v("DisableTransfer", DisableTransfer);
        v("ManualRedirect", ManualRedirect);
        v("NonceTtlSeconds", NonceTtlSeconds);
        v("DistinctTo", DistinctTo);
        v("DtmfType", DtmfType);
        v("PbxIpAddress", PbxIpAddress);
        v("PbxPort", PbxPort);
        v("SipTransportType", SipTransportType);
        v("ConfigurationMode", ConfigurationMode);
        v("AuthenticateCalls", AuthenticateCalls);
        v("BackupPbxIpAddress", BackupPbxIpAddress);
        // For a fresh record the visitor gets 0 for "PbxPort" but an empty optional here, so the
        // first is written as 0 and this one as null or nil.
        v("BackupPbxPort", BackupPbxPort);
        v("StunServerIpAddress", StunServerIpAddress);
        v("StunServerPort", StunServerPort);
        v("OutboundServerIpAddress", OutboundServerIpAddress);
        v("OutboundServerPort", OutboundServerPort);
        v("UserDomain", UserDomain);
    }
};

} // namespace Model
