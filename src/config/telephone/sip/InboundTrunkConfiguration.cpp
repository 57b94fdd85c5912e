/*
 * Holds the inbound half of a SIP trunk and fills gaps in it from the local controller. Several
 * getters return something other than the stored field: a missing SIP host or RTP address is
 * replaced by the controller's address, and the extension and realm are hidden while another
 * setting rules them out. ReadingStoredValues switches this off and exposes the raw fields. The
 * record binding moves plain values directly and uses paired parse and apply steps for the
 * extension and the SIP location, and three object rules check settings that depend on each other.
 */
#include "config/telephone/sip/InboundTrunkConfiguration.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/telephone/sip/ITrunkConfiguration.h"
#include "config/telephone/sip/TrunkAnnotations.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/ValidateObjectAttribute.h"
#include "strings/ApplicationStrings.h"

#include <limits>

namespace ConfigurationObjects::Telephone::Trunks {

using namespace TrunkAnnotations;
using Model::Trunk;
using Types::TrunkAuthenticationChallengeRealmTypes;

namespace {

// The upper limit for the two expiry fields; a double holds this integer exactly.
constexpr double kMaxInt = std::numeric_limits<qint32>::max();

// Shared by the SIP and RTP rows so that both offer the same list, taken from
// DiscoveredIpAddresses.
ItemLookupFieldAttribute discoveredAddresses()
{
    return ItemLookupFieldAttribute{.ItemsSourceMemberPath = InboundTrunkConfiguration::DiscoveredIpAddressesProperty};
}

// Built in a function because the data type is not among the arguments of Field and has to be set
// on the finished row.
PropertyAnnotations password()
{
    auto row = Field("Password", "Authentication", MediumFieldAttribute());
    row.DataType = DataTypeAttribute{DataType::Password};
    return row;
}

// Besides the rows, the table registers three rules for the whole object, needed where one value's
// validity depends on another. The hidden rows are helpers for other rows: CanSetChallengeRealm
// controls whether the realm is shown, and DiscoveredIpAddresses feeds the lookups.
const AnnotationRegistration<InboundTrunkConfiguration> annotations{AnnotationTable{
    {
        {InboundTrunkConfiguration::DiscoveredIpAddressesProperty, {.Hidden = HiddenAttribute()}},
        {InboundTrunkConfiguration::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
        {InboundTrunkConfiguration::UsernameProperty, Field("Username", "Authentication", MediumFieldAttribute())},
        {InboundTrunkConfiguration::PasswordProperty, password()},
        {InboundTrunkConfiguration::ExtensionProperty, {.Display = DisplayAttribute::FromCatalogue("Extension", "ExtensionDescription"),
                       .FieldSize = MediumFieldAttribute(), .GroupDisplay = Group("Authentication")}},
        {InboundTrunkConfiguration::ExtensionAutoToUserProperty, {.Hidden = HiddenAttribute()}},
        {InboundTrunkConfiguration::ChallengeRealmTypeProperty, Field("ChallengeRealmType", "Authentication", MediumFieldAttribute())},
        {InboundTrunkConfiguration::CanSetChallengeRealmProperty, {.Hidden = HiddenAttribute()}},
        {InboundTrunkConfiguration::ChallengeRealmProperty, [] {
             auto row = Field("ChallengeRealm", "Authentication", MediumFieldAttribute());
             // Names the property that decides visibility, so the realm field is shown only under
             // a Custom realm type, the same test the getter and the validation use.
             row.VisibilityControlled = VisibilityControlledAttribute{InboundTrunkConfiguration::CanSetChallengeRealmProperty};
             return row;
         }()},
        {InboundTrunkConfiguration::AuthenticateAllPacketsProperty, Field("AuthenticateAllPackets", "Authentication")},
        {InboundTrunkConfiguration::AuthenticateCallsProperty, Field("AuthenticateCalls", "Authentication")},
        {InboundTrunkConfiguration::SipProperty, {.Display = DisplayAttribute::FromCatalogue("LocalSipIp", "ttLocalSipIp"), .FieldSize = MediumFieldAttribute(),
                 .GroupDisplay = Group("Basic"), .ItemLookupField = discoveredAddresses(),
                 .Rules = Rules(RequiredAttribute(), ValidateObjectAttribute())}},
        {InboundTrunkConfiguration::RtpIpAddressProperty, {.Display = DisplayAttribute::FromCatalogue("RtpIpAddress"), .Resettable = ResettableAttribute(),
                          .FieldSize = MediumFieldAttribute(), .GroupDisplay = Group("Basic"),
                          .ItemLookupField = discoveredAddresses(), .Rules = Rules(RequiredAttribute(), IpAddressAttribute())}},
        {InboundTrunkConfiguration::DisableTranscodingProperty, Field("DisableTranscoding", "Codec")},
        {InboundTrunkConfiguration::RenegotiateCodecOnReinviteProperty, Field("RenegotiateCodecOnReinvite", "Codec")},
        {InboundTrunkConfiguration::DisableRegisterProperty, Field("DisableRegister", "Registration")},
        {InboundTrunkConfiguration::MultipleRegistrationsProperty, Field("MultipleRegistrations", "Registration", MediumFieldAttribute())},
        {InboundTrunkConfiguration::AcceptBlindRegistrationProperty, Field("AcceptBlindRegistration", "Registration")},
        {InboundTrunkConfiguration::InboundForceMatchingUsernameProperty, Field("InboundForceMatchingUsername", "Registration")},
        {InboundTrunkConfiguration::ForceExpireSecondsProperty, Field("ForceExpiresSeconds", "SipOptions", SmallFieldAttribute(), Rules(RangeAttribute(0, kMaxInt)))},
        {InboundTrunkConfiguration::ExpiresMaxDeviationSecondsProperty,
         Field("ExpiresMaxDeviation", "SipOptions", SmallFieldAttribute(), Rules(RangeAttribute(0, kMaxInt)))},
    },
    Rules(ObjectRule<InboundTrunkConfiguration, &InboundTrunkConfiguration::ValidateChallengeRealm>(),
          ObjectRule<InboundTrunkConfiguration, &InboundTrunkConfiguration::ValidateUserAndPassword>(),
          ObjectRule<InboundTrunkConfiguration, &InboundTrunkConfiguration::ValidateAddresses>())}};

} // namespace

// Username and Password pair with InboundUsername and InboundPassword, as the record serves both
// directions. The extension needs a step because one text member carries two properties, the
// number and the auto flag; SIP needs one because its host and port live in a separate object.
const GUI::RecordBinding<InboundTrunkConfiguration, Trunk> InboundTrunkConfiguration::recordBinding{
    GUI::Bind(InboundTrunkConfiguration::AuthenticateCallsProperty, &Trunk::AuthenticateCalls),
    GUI::Bind(InboundTrunkConfiguration::AuthenticateAllPacketsProperty, &Trunk::AuthenticateAllPackets),
    // The realm comes back only under a Custom realm type.
    GUI::Bind(InboundTrunkConfiguration::ChallengeRealmTypeProperty, &Trunk::ChallengeRealmType).WithSample(TrunkAuthenticationChallengeRealmTypes::Custom),
    GUI::Bind(InboundTrunkConfiguration::ChallengeRealmProperty, &Trunk::ChallengeRealm),
    GUI::Step("InboundExtension", &InboundTrunkConfiguration::parseExtension, &InboundTrunkConfiguration::applyExtension),
    GUI::Bind(InboundTrunkConfiguration::PasswordProperty, &Trunk::InboundPassword),
    GUI::Bind(InboundTrunkConfiguration::UsernameProperty, &Trunk::InboundUsername),
    GUI::Bind(InboundTrunkConfiguration::RtpIpAddressProperty, &Trunk::RtpIpAddress),
    GUI::Step(SipProperty, &InboundTrunkConfiguration::parseSip, &InboundTrunkConfiguration::applySip),
    GUI::Bind(InboundTrunkConfiguration::DisableTranscodingProperty, &Trunk::DisableTranscoding),
    GUI::Bind(InboundTrunkConfiguration::RenegotiateCodecOnReinviteProperty, &Trunk::RenegotiateCodecOnReinvite),
    GUI::Bind(InboundTrunkConfiguration::DisableRegisterProperty, &Trunk::DisableRegister),
    GUI::Bind(InboundTrunkConfiguration::MultipleRegistrationsProperty, &Trunk::MultipleRegistrations),
    GUI::Bind(InboundTrunkConfiguration::AcceptBlindRegistrationProperty, &Trunk::AcceptBlindRegistration),
    GUI::Bind(InboundTrunkConfiguration::InboundForceMatchingUsernameProperty, &Trunk::InboundForceMatchingUsername),
    GUI::Bind(InboundTrunkConfiguration::ForceExpireSecondsProperty, &Trunk::ForceExpiresSeconds),
    GUI::Bind(InboundTrunkConfiguration::ExpiresMaxDeviationSecondsProperty, &Trunk::ExpiresMaxDeviationSeconds),
};

// The owner is kept as a plain pointer and may be null; the controller lookups then find nothing.
// The SIP location is created here and later used without a null check, so it must never be empty.
InboundTrunkConfiguration::InboundTrunkConfiguration(ITrunkConfiguration* owner)
    : m_owner(owner), m_sip(std::make_shared<GUI::Tools::IpLocation>(true, DefaultSipPort))
{
    m_DisableRegister = true;
    m_DisableTranscoding = true;
    m_ExpiresMaxDeviationSeconds = 600;
    m_ForceExpireSeconds = 1800;
    m_MultipleRegistrations = Types::TrunkMultipleRegistrationTypes::True;
    m_RenegotiateCodecOnReinvite = true;
}

// Walks from the owner to its system and on to the local controller. Either of the first two may
// be missing, and then the result is null, which callers must test.
std::shared_ptr<Controllers::ILocalMorvController> InboundTrunkConfiguration::localController()
{
    IMorv* system = m_owner ? m_owner->ParentSystem() : nullptr;
    return system ? system->LocalSystem() : nullptr;
}

std::optional<QString> InboundTrunkConfiguration::controllerAddress()
{
    const auto local = localController();
    auto address = local ? local->IP() : std::nullopt;
    // Empty text is turned into none, so callers need only one check and never store an empty
    // string as an address.
    return IsEmptyText(address) ? std::nullopt : address;
}

QStringList InboundTrunkConfiguration::DiscoveredIpAddresses()
{
    const auto local = localController();
    // Without a controller the list is empty, which ValidateAddresses takes as nothing to compare
    // with.
    return local ? local->DiscoveredIpAddresses() : QStringList();
}

std::optional<qint64> InboundTrunkConfiguration::Extension()
{
    // The number is only masked, not erased: with 1001 stored and the flag on, callers see none,
    // while a read of the stored values still gets 1001.
    if (m_ExtensionAutoToUser && !ReadingStoredValues())
        return std::nullopt;
    return m_Extension;
}

bool InboundTrunkConfiguration::CanSetChallengeRealm() { return m_ChallengeRealmType == TrunkAuthenticationChallengeRealmTypes::Custom; }

std::optional<QString> InboundTrunkConfiguration::ChallengeRealm()
{
    // Under any other realm type the stored text stays in the field but reads as none, so it
    // reappears when the type is Custom again.
    return ReadingStoredValues() || CanSetChallengeRealm() ? m_ChallengeRealm : std::nullopt;
}

// This getter can change the object: it corrects the port and fills in the host before returning.
// Port 80 or 5060 becomes DefaultSipPort, 5080 stays, and a port with no value is left unset.
std::shared_ptr<GUI::Tools::IpLocation> InboundTrunkConfiguration::Sip()
{
    // Must come before the corrections, so that reading the stored state does not alter it.
    if (ReadingStoredValues())
        return m_sip;
    // The controller listens for the trunk on a port of its own: the SIP extensions' 5060 and the
    // privileged ports are never it.
    if (const auto port = m_sip->Port(); port && (*port < 1024 || *port == 5060 || *port > 65535))
        m_sip->SetPort(DefaultSipPort);
    // The address found is stored in the location, so from then on the host no longer follows the
    // controller by itself; ChangeLocalSystemIpAddress has to update it.
    if (!m_sip->HostName()) {
        if (const auto address = controllerAddress())
            m_sip->SetHostName(address);
    }
    // Shares the object itself, so callers that set its host or port change this trunk's settings.
    return m_sip;
}

std::optional<QString> InboundTrunkConfiguration::RtpIpAddress()
{
    // Unlike the SIP host, the controller's address is only returned, not stored, so an unset RTP
    // address follows the controller when it changes.
    if (!m_rtpIpAddress && !ReadingStoredValues())
        return controllerAddress();
    return m_rtpIpAddress;
}

void InboundTrunkConfiguration::SetRtpIpAddress(const std::optional<QString>& value)
{
    if (m_rtpIpAddress == value)
        return;
    const auto address = controllerAddress();
    // Choosing the controller's own address is stored as none, which keeps the setting following
    // the controller. Any other address is stored as given, and so is this one when no controller
    // address is known.
    m_rtpIpAddress = address && value == address ? std::nullopt : value;
    TrackPropertyChanged(true, RtpIpAddressProperty);
}

void InboundTrunkConfiguration::ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress)
{
    // Only an explicitly stored address needs replacing. Going through the setter also turns the
    // new address into none if the controller already reports it.
    if (m_rtpIpAddress == oldAddress)
        SetRtpIpAddress(newAddress);
    // Needed because Sip() may have stored the old address. A host that the user set to something
    // else is left alone.
    if (m_sip->HostName() == oldAddress)
        m_sip->SetHostName(newAddress);
}

void InboundTrunkConfiguration::parseExtension(const Model::Trunk& m)
{
    const QString field = ExtensionProperty;
    // Done before any return, so an error from an earlier parse does not outlive a record that no
    // longer causes it.
    RemoveErrors(field);
    if (IsEmptyText(m.InboundExtension))
        return;
    const QString text = *m.InboundExtension;
    // Compared exactly, before trimming, and before the number conversion, which would reject the
    // marker as an error.
    if (text == QLatin1String(AutoToUser)) {
        SetExtensionAutoToUser(true);
        return;
    }
    bool ok = false;
    // Surrounding spaces are accepted: " 1001 " gives 1001, while "10a" clears ok and leads to the
    // error below.
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        // Keep what the object holds and read the rest: one bad field must not lose the trunk.
        AddError(field, QStringLiteral("The record's InboundExtension '%1' is neither a whole number nor '%2'; the extension was "
                                       "left as it was")
                            .arg(text, QLatin1String(AutoToUser)));
        return;
    }
    SetExtension(number);
    // The flag must be cleared as well, or the getter would go on hiding the number just read.
    SetExtensionAutoToUser(false);
}

void InboundTrunkConfiguration::applyExtension(Model::Trunk& m)
{
    // The flag wins over a stored number, so the marker is written even if 1001 is still held.
    // With neither, the record gets an empty string.
    if (m_ExtensionAutoToUser)
        m.InboundExtension = QString::fromLatin1(AutoToUser);
    else
        m.InboundExtension = m_Extension ? QString::number(*m_Extension) : QString();
}

void InboundTrunkConfiguration::parseSip(const Model::Trunk& m)
{
    // Works on the shared location object rather than replacing it, so code already holding it
    // sees the new host and port.
    Sip()->SetHostName(m.SipIpAddress);
    Sip()->SetPort(m.SipPort);
}

void InboundTrunkConfiguration::applySip(Model::Trunk& m)
{
    // Fetched once, so host and port come from the same location after any corrections made by
    // Sip().
    const auto sip = Sip();
    m.SipIpAddress = sip->HostName();
    // The record's port takes a plain number, so an unset port is written as the default.
    m.SipPort = sip->Port().value_or(DefaultSipPort);
}

const QList<GUI::EditedPart>& InboundTrunkConfiguration::EditedParts() const
{
    // The SIP location is an object of its own, so its state takes part in an edit through this
    // pair of save and restore functions. The list holds only member pointers and no instance, so
    // one static copy serves all objects and the returned reference stays valid.
    static const QList<GUI::EditedPart> parts{
        GUI::EditedPart::Of(&InboundTrunkConfiguration::sipState, &InboundTrunkConfiguration::restoreSip)};
    return parts;
}

// Runs the bindings and both parse steps against the record; a bad extension is reported as an
// error on its property and does not stop the rest.
void InboundTrunkConfiguration::ParseModel(const Model::Trunk& m) { recordBinding.Parse(*this, m); }

// The counterpart, which uses the apply half of each step.
void InboundTrunkConfiguration::ApplyToModel(Model::Trunk& m) { recordBinding.Apply(*this, m); }

ValidationResultPtr InboundTrunkConfiguration::ValidateUserAndPassword(InboundTrunkConfiguration& settings)
{
    // Credentials are demanded only when calls are authenticated; null means the rule has passed.
    if (!settings.m_AuthenticateCalls)
        return nullptr;
    // Checked first, so when both are missing only the user name is reported until it is filled
    // in.
    if (IsEmptyText(settings.m_Username))
        return MemberFailure(Types::ApplicationStrings::Error_MustProvideUsername(), UsernameProperty);
    if (IsEmptyText(settings.m_Password))
        return MemberFailure(Types::ApplicationStrings::Error_MustProvidePassword(), PasswordProperty);
    return nullptr;
}

ValidationResultPtr InboundTrunkConfiguration::ValidateChallengeRealm(InboundTrunkConfiguration& settings)
{
    // Reading the field directly is enough here, as under Custom the getter would return the same
    // value.
    if (settings.CanSetChallengeRealm() && IsEmptyText(settings.m_ChallengeRealm))
        return MemberFailure(Types::ApplicationStrings::Error_MustProvideChallengeRealm(), ChallengeRealmProperty);
    return nullptr;
}

ValidationResultPtr InboundTrunkConfiguration::ValidateAddresses(InboundTrunkConfiguration& settings)
{
    QStringList known = settings.DiscoveredIpAddresses();
    // With no discovered addresses, a valid entry could not be told from a wrong one, so the rule
    // passes.
    if (known.isEmpty())
        return nullptr;
    // The discovered list may lack the controller's configured address, yet both getters fall back
    // to it; without this line a defaulted value could fail. Only the local copy of the list is
    // extended.
    if (const auto address = settings.controllerAddress())
        known.append(*address);
    const QString message = QStringLiteral("Must be one of the controller's addresses");
    // None follows the controller and is always one of its addresses.
    const auto host = settings.Sip()->HostName();
    // The match is on exact text, and a failure here returns before the RTP address is looked at.
    if (!IsEmptyText(host) && !known.contains(*host))
        return MemberFailure(message, SipProperty);
    // Read through the getter, so an unset address is checked as the controller's own, which was
    // added to the list above.
    const auto rtp = settings.RtpIpAddress();
    if (!IsEmptyText(rtp) && !known.contains(*rtp))
        return MemberFailure(message, RtpIpAddressProperty);
    return nullptr;
}

} // namespace ConfigurationObjects::Telephone::Trunks

#include "moc_InboundTrunkConfiguration.cpp"
