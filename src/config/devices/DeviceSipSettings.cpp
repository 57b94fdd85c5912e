// The device's SIP side (the telephone interface's extension lists and the system's SIP settings
// as it shows them) and the stream settings of a few network devices.

#include "config/devices/Device.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/IRtpTransmitter.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/devices/DeviceRtpSettings.h"
#include "config/telephone/ISipConfiguration.h"

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

/// The system's SIP configuration when this device shows its user domain.
Telephone::ISipConfiguration* domainShownBy(IMorv* system, std::optional<DeviceTypes> type)
{
    // An absent type compares unequal to TelephoneInterface, so a device without a type shows no
    // domain.
    if (!system || type != DeviceTypes::TelephoneInterface)
        return nullptr;
    auto* sip = system->SipConfiguration().get();
    // With external trunking the domain is not shown on the device: UserDomain then reads none and
    // SetUserDomain changes nothing.
    if (!sip || sip->SipConfigurationMode() == Types::SipConfigurationModes::ExternalViaTrunking)
        return nullptr;
    return sip;
}

std::shared_ptr<Interfaces::ISipExtension> asExtension(const GUI::ViewModelPtr& item)
{
    return std::dynamic_pointer_cast<Interfaces::ISipExtension>(item);
}

} // namespace

std::optional<QString> Device::UserDomain()
{
    auto* sip = domainShownBy(m_parentSystem, Type());
    return sip ? sip->UserDomain() : std::nullopt;
}

void Device::SetUserDomain(const std::optional<QString>& value)
{
    // The domain lives in the system's configuration and not in the device, so the setter passes
    // the same gate as the getter and the new value holds for the whole system.
    auto* sip = domainShownBy(m_parentSystem, Type());
    if (!sip || sip->UserDomain() == value)
        return;
    sip->SetUserDomain(value);
    TrackPropertyChanged(true, UserDomainProperty);
}

QString Device::LocalSipIpAddress()
{
    // A stored read must tell an unset address from one equal to the IP, so it returns a null text
    // for unset and does not fall back to IP() as the last line does.
    if (ReadingStoredValues())
        return m_localSipIpAddress.value_or(QString());
    if (Type() != DeviceTypes::TelephoneInterface)
        return QString();
    return m_localSipIpAddress ? *m_localSipIpAddress : IP();
}

void Device::SetLocalSipIpAddress(const QString& value)
{
    // A null text is none; the device's own address is kept as none so it follows the IP.
    std::optional<QString> stored;
    // Typing the device's current IP stores none, and the getter then shows whatever IP() gives
    // later. While stored values are written, a text equal to the IP is kept as it came.
    if (!value.isNull() && (WritingStoredValues() || value != IP()))
        stored = value;
    if (stored == m_localSipIpAddress)
        return;
    m_localSipIpAddress = stored;
    TrackPropertyChanged(true, LocalSipIpAddressProperty);
}

// The three filters split the extensions without overlap: local ones, others with an action, and
// others without. An item that is no ISipExtension passes none of them. Each filter is a function
// static that captures nothing, so all devices share it and the returned reference stays valid.
const Device::ListFilter& Device::LocalSipExtensionsFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        const auto extension = asExtension(item);
        return extension && extension->IsLocal();
    };
    return filter;
}

const Device::ListFilter& Device::DirectSipExtensionsFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        const auto extension = asExtension(item);
        return extension && !extension->IsLocal() && extension->HasAction();
    };
    return filter;
}

const Device::ListFilter& Device::PromptingSipExtensionsFilter()
{
    static const ListFilter filter = [](const GUI::ViewModelPtr& item) {
        const auto extension = asExtension(item);
        return extension && !extension->IsLocal() && !extension->HasAction();
    };
    return filter;
}

void Device::SetCurrentlySelectedLocalSIPExtension(const ExtensionPtr& value)
{
    SetViewState(m_currentlySelectedLocalSIPExtension, value, CurrentlySelectedLocalSIPExtensionProperty);
}

void Device::SetCurrentlySelectedDirectActionSIPExtension(const ExtensionPtr& value)
{
    SetViewState(m_currentlySelectedDirectActionSIPExtension, value, CurrentlySelectedDirectActionSIPExtensionProperty);
}

void Device::SetCurrentlySelectedPromptingSIPExtension(const ExtensionPtr& value)
{
    SetViewState(m_currentlySelectedPromptingSIPExtension, value, CurrentlySelectedPromptingSIPExtensionProperty);
}

// ---- Stream settings ----

template <class T>
std::optional<T> Device::rtpSetting(std::optional<T>& field, int setting)
{
    // A stored read returns the field as it is, unset or 0 included, and writes no default into
    // it.
    if (ReadingStoredValues())
        return field;
    const auto which = DeviceRtpSettings::Setting(setting);
    const auto type = Type();
    // Only an Annuncicom100's sample rate depends on its codec; no other read stores a codec.
    const auto codec = which == DeviceRtpSettings::SampleRate && type == DeviceTypes::Annuncicom100 ? Codec() : std::nullopt;
    const auto rule = DeviceRtpSettings::DefaultFor(which, type, codec);
    // A type without a rule reads none even if the field holds a value; the field itself is left
    // alone.
    if (!rule)
        return std::nullopt;
    // The first ordinary read stores the default, which is why these getters are not const. A
    // stored sample rate of 0 becomes 44100 on an InternalAudioDevice, but stays 0 on a Glimsy,
    // whose row does not count 0 as unset. The cast turns the table's number into the field's
    // type, so an RtpMode of 0 is stored as false.
    if (!field || (rule->ZeroIsUnset && *field == T{}))
        field = T(rule->Value);
    return field;
}

std::optional<Types::RtpCodec> Device::Codec() { return rtpSetting(m_Codec, DeviceRtpSettings::Codec); }
// On an Annuncicom100 with nothing stored, this read first runs Codec(), which stores QIVPCMSW,
// and so stores 24000. A nonzero rate already in the field is returned without a new look at the
// codec.
std::optional<qint32> Device::SampleRate() { return rtpSetting(m_SampleRate, DeviceRtpSettings::SampleRate); }
std::optional<qint32> Device::BitDepth() { return rtpSetting(m_BitDepth, DeviceRtpSettings::BitDepth); }
std::optional<bool> Device::RtpMode() { return rtpSetting(m_RtpMode, DeviceRtpSettings::RtpMode); }
std::optional<qint32> Device::LocalReceivePort() { return rtpSetting(m_LocalReceivePort, DeviceRtpSettings::LocalReceivePort); }
std::optional<qint32> Device::RemoteReceivePort() { return rtpSetting(m_RemoteReceivePort, DeviceRtpSettings::RemoteReceivePort); }
std::optional<qint32> Device::ReportPort() { return rtpSetting(m_ReportPort, DeviceRtpSettings::ReportPort); }
std::optional<qint32> Device::CommandPort() { return rtpSetting(m_CommandPort, DeviceRtpSettings::CommandPort); }

std::optional<QString> Device::MulticastGroup()
{
    // The group is not a setting of the speaker: it is the audio address of the first transmitter
    // of the local system, looked up on each call. Other device types, a missing system and an
    // empty transmitter list give none.
    if (!IsIpSpeaker() || !m_parentSystem)
        return std::nullopt;
    auto* owner = dynamic_cast<Controllers::IRtpTransmitterOwner*>(m_parentSystem->LocalSystem().get());
    if (!owner)
        return std::nullopt;
    const auto transmitters = owner->RtpTransmitters();
    if (transmitters.isEmpty() || !transmitters.first())
        return std::nullopt;
    return transmitters.first()->AudioIP();
}

} // namespace ConfigurationObjects::Devices
