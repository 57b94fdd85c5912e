/*
 * Links the trunk settings for both call directions to the editor and to the Trunk record. Three
 * pieces have to agree on each property: the annotation table gives its label, group, field size
 * and allowed range, the record binding pairs it with a Trunk member, and the constructor gives a
 * new object its starting values. ParseModel and ApplyToModel run that same binding in opposite
 * directions, so a new setting needs one entry there to be both loaded and saved.
 */
#include "config/telephone/sip/CommonTrunkConfiguration.h"

#include "config/telephone/sip/TrunkAnnotations.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"

#include <limits>

namespace ConfigurationObjects::Telephone::Trunks {

using namespace TrunkAnnotations;
using Model::Trunk;

namespace {

// Held as a double for the RangeAttribute bounds; 2147483647 fits a double exactly, so the upper
// limit is not rounded.
constexpr double kMaxInt = std::numeric_limits<qint32>::max();

// One row per property: the catalogue name, the group and, where given, the field size and rules.
// Only rows with Rules limit the value here: TcpKeepAlive must lie in 10000 to 120000, for
// example, and NonceTtlSeconds in 0 to 65535. DisplayString has a row only to hide it. A default
// set in the constructor should stay inside its row's range, or a new object starts out invalid.
const AnnotationRegistration<CommonTrunkConfiguration> annotations{AnnotationTable{{
    {CommonTrunkConfiguration::TcpKeepAliveProperty, Field("TcpKeepAlive", "Basic", SmallFieldAttribute(), Rules(RangeAttribute(10000, 120000), RequiredAttribute()))},
    {CommonTrunkConfiguration::InboundUseCallIdAsUuidProperty, Field("InboundUseCallIdAsUuid", "CallID")},
    {CommonTrunkConfiguration::OutboundUseCallIdAsUuidProperty, Field("OutboundUseCallIdAsUuid", "CallID")},
    {CommonTrunkConfiguration::InboundCodecPreferencesProperty, Field("InboundCodecPreferences", "Codec")},
    {CommonTrunkConfiguration::OutboundCodecPreferencesProperty, Field("OutboundCodecPreferences", "Codec")},
    {CommonTrunkConfiguration::InboundCodecNegotiationStrategyProperty, Field("InboundCodecNegotiationStrategy", "Codec", MediumFieldAttribute())},
    {CommonTrunkConfiguration::InboundLateNegotiationProperty, Field("InboundLateNegotiation", "Codec")},
    {CommonTrunkConfiguration::InboundBypassMediaProperty, Field("InboundBypassMedia", "Media")},
    {CommonTrunkConfiguration::InboundProxyMediaProperty, Field("InboundProxyMedia", "Media")},
    {CommonTrunkConfiguration::DisableRtpAutoAdjustProperty, Field("DisableRtpAutoAdjust", "Media")},
    {CommonTrunkConfiguration::Ignore183NoSdpProperty, Field("Ignore183NoSdp", "Media")},
    {CommonTrunkConfiguration::EnableSoaProperty, Field("EnableSoa", "Media")},
    {CommonTrunkConfiguration::DisableTransferProperty, Field("DisableTransfer", "Miscellaneous")},
    {CommonTrunkConfiguration::UnregisterOnOptionsFailProperty, Field("UnregisterOnOptionsFail", "Registration")},
    {CommonTrunkConfiguration::OptionsPingProperty, Field("OptionsPing", "Registration")},
    {CommonTrunkConfiguration::OptionPingIntervalSecondsProperty, Field("OptionPingIntervalSeconds", "Registration", SmallFieldAttribute(), Rules(RangeAttribute(0, kMaxInt)))},
    {CommonTrunkConfiguration::RegistrationThreadFrequencySecondsProperty,
     Field("RegistrationThreadFrequencySeconds", "Registration", SmallFieldAttribute(), Rules(RangeAttribute(0, kMaxInt)))},
    {CommonTrunkConfiguration::NonceTtlSecondsProperty, Field("NonceTtlSeconds", "Registration", SmallFieldAttribute(), Rules(RangeAttribute(0, 65535)))},
    {CommonTrunkConfiguration::EnableSessionTimersProperty, Field("EnableSessionTimers", "SipOptions")},
    {CommonTrunkConfiguration::SessionTimeoutSecondsProperty, Field("SessionTimeoutSeconds", "SipOptions", SmallFieldAttribute())},
    {CommonTrunkConfiguration::Enable100RelProperty, Field("Enable100Rel", "SipOptions")},
    {CommonTrunkConfiguration::MinimumSessionExpiresSecondsProperty,
     Field("MinimumSessionExpiresSeconds", "SipOptions", SmallFieldAttribute(), Rules(RangeAttribute(90, kMaxInt)))},
    {CommonTrunkConfiguration::Respond503OnBusyProperty, Field("Respond503OnBusy", "SipOptions")},
    {CommonTrunkConfiguration::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

/// A media flag the record leaves unset reads as `fallback`; it is written back with a value.
template <bool fallback>
std::optional<bool> flagOr(const std::optional<bool>& value)
{
    // The test is whether a value is present, not whether it is true: with a fallback of true, a
    // stored false stays false and only an unset flag becomes true.
    return value ? value : std::optional<bool>(fallback);
}

// The write side of the two media flags. It does not turn a fallback back into an unset flag, so a
// record without InboundBypassMedia that is parsed and applied again then holds true.
std::optional<bool> same(const std::optional<bool>& value) { return value; }

} // namespace

// The pairs are by member pointer, so names may differ between the two sides:
// OptionPingIntervalSeconds goes with OptionsPingIntervalSeconds, EnableSessionTimers with
// EnableSipSessionTimers. The two media flags need their own converters because the record may
// leave them unset; their fallbacks, true for bypass and false for proxy, match the constructor,
// so an unset flag reads like a new object's. Keep the two places in step.
const GUI::RecordBinding<CommonTrunkConfiguration, Trunk> CommonTrunkConfiguration::recordBinding{
    GUI::Bind(CommonTrunkConfiguration::TcpKeepAliveProperty, &Trunk::TcpKeepAlive),
    GUI::Bind(CommonTrunkConfiguration::InboundUseCallIdAsUuidProperty, &Trunk::InboundUseCallIdAsUuid),
    GUI::Bind(CommonTrunkConfiguration::OutboundUseCallIdAsUuidProperty, &Trunk::OutboundUseCallIdAsUuid),
    GUI::Bind(CommonTrunkConfiguration::InboundCodecPreferencesProperty, &Trunk::InboundCodecPreferences),
    GUI::Bind(CommonTrunkConfiguration::OutboundCodecPreferencesProperty, &Trunk::OutboundCodecPreferences),
    GUI::Bind(CommonTrunkConfiguration::InboundCodecNegotiationStrategyProperty, &Trunk::InboundCodecNegotiationStrategy),
    GUI::Bind(CommonTrunkConfiguration::InboundLateNegotiationProperty, &Trunk::InboundLateNegotiation),
    GUI::Bind<std::optional<bool>>(InboundBypassMediaProperty, &Trunk::InboundBypassMedia, &flagOr<true>, &same),
    GUI::Bind<std::optional<bool>>(InboundProxyMediaProperty, &Trunk::InboundProxyMedia, &flagOr<false>, &same),
    GUI::Bind(CommonTrunkConfiguration::DisableRtpAutoAdjustProperty, &Trunk::DisableRtpAutoAdjust),
    GUI::Bind(CommonTrunkConfiguration::Ignore183NoSdpProperty, &Trunk::Ignore183NoSdp),
    GUI::Bind(CommonTrunkConfiguration::EnableSoaProperty, &Trunk::EnableSoa),
    GUI::Bind(CommonTrunkConfiguration::DisableTransferProperty, &Trunk::DisableTransfer),
    GUI::Bind(CommonTrunkConfiguration::UnregisterOnOptionsFailProperty, &Trunk::UnregisterOnOptionsFail),
    GUI::Bind(CommonTrunkConfiguration::OptionsPingProperty, &Trunk::OptionsPing),
    GUI::Bind(CommonTrunkConfiguration::OptionPingIntervalSecondsProperty, &Trunk::OptionsPingIntervalSeconds),
    GUI::Bind(CommonTrunkConfiguration::RegistrationThreadFrequencySecondsProperty, &Trunk::RegistrationThreadFrequency),
    GUI::Bind(CommonTrunkConfiguration::NonceTtlSecondsProperty, &Trunk::NonceTtlSeconds),
    GUI::Bind(CommonTrunkConfiguration::EnableSessionTimersProperty, &Trunk::EnableSipSessionTimers),
    GUI::Bind(CommonTrunkConfiguration::SessionTimeoutSecondsProperty, &Trunk::SessionTimeoutSeconds),
    GUI::Bind(CommonTrunkConfiguration::Enable100RelProperty, &Trunk::Enable100Rel),
    GUI::Bind(CommonTrunkConfiguration::MinimumSessionExpiresSecondsProperty, &Trunk::MinimumSipSessionExpiresSeconds),
    GUI::Bind(CommonTrunkConfiguration::Respond503OnBusyProperty, &Trunk::Respond503OnBusy),
};

// Assigns the fields directly rather than through the setters, so building an object does not go
// through their change handling.
CommonTrunkConfiguration::CommonTrunkConfiguration()
{
    // Both directions start with the same preference text. QString has value semantics, so a later
    // change to one direction leaves the other alone.
    const QString codecs = QStringLiteral("G722,G711U,G711A");
    m_TcpKeepAlive = 30000;
    m_InboundUseCallIdAsUuid = true;
    m_OutboundUseCallIdAsUuid = true;
    m_InboundCodecPreferences = codecs;
    m_OutboundCodecPreferences = codecs;
    m_InboundCodecNegotiationStrategy = Types::TrunkCodecNegotiationStrategies::Greedy;
    m_InboundLateNegotiation = true;
    m_InboundBypassMedia = true;
    m_InboundProxyMedia = false;
    m_DisableRtpAutoAdjust = true;
    m_Ignore183NoSdp = true;
    m_EnableSoa = true;
    m_DisableTransfer = true;
    // Used until a record is parsed; like the next two intervals it lies within the range its
    // annotation row allows.
    m_OptionPingIntervalSeconds = 60;
    m_RegistrationThreadFrequencySeconds = 30;
    m_NonceTtlSeconds = 60;
    m_SessionTimeoutSeconds = 1800;
    m_Enable100Rel = true;
    // Above the row's lower bound of 90 and below the session timeout of 1800 set two lines
    // earlier.
    m_MinimumSessionExpiresSeconds = 120;
}

// Reads the bound members of the record over whatever the object held, defaults included.
void CommonTrunkConfiguration::ParseModel(const Model::Trunk& m) { recordBinding.Parse(*this, m); }

// Writes into the caller's record through this table alone. The inbound settings bind other
// members of the same Trunk type, so each part can fill its own share of one record.
void CommonTrunkConfiguration::ApplyToModel(Model::Trunk& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects::Telephone::Trunks

#include "moc_CommonTrunkConfiguration.cpp"
