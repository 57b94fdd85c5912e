#include "config/telephone/AdvancedPhoneSettingsViewModel.h"

#include "config/telephone/TelephoneInterfaceValue.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"

namespace ConfigurationObjects::Telephone {

using namespace GUI::DataAnnotations;
using Devices::Interfaces::IDevice;

namespace {

const AnnotationRegistration<AdvancedPhoneSettingsViewModel> annotations{AnnotationTable{{
    {AdvancedPhoneSettingsViewModel::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    {AdvancedPhoneSettingsViewModel::ParentSystemProperty, {.Hidden = HiddenAttribute()}},
    {AdvancedPhoneSettingsViewModel::MenuRepeatCountProperty, {.Display = DisplayAttribute::FromCatalogue("MenuRepeatCount"), .FieldSize = SmallFieldAttribute(),
                         .Rules = Rules(RangeAttribute(0, 10))}},
    {AdvancedPhoneSettingsViewModel::NoiseFloorLevelProperty, {.Display = DisplayAttribute::FromCatalogue("IntercomMonitorNoiseFloor", "ttIntercomMonitorNoiseFloor"),
                         .FieldSize = SmallFieldAttribute(), .Rules = Rules(RangeAttribute(0, 32767))}},
    {AdvancedPhoneSettingsViewModel::EchoCancellationTimeMillisecondsProperty, {.Display = DisplayAttribute::FromCatalogue("IntercomMonitorEchoCancellationTime"),
                                          .FieldSize = SmallFieldAttribute(), .Rules = Rules(RangeAttribute(0, 2000))}},
}}};

// No record of its own: the values travel with the device.
const GUI::UnboundClassRegistration<AdvancedPhoneSettingsViewModel> registration;

} // namespace

AdvancedPhoneSettingsViewModel::AdvancedPhoneSettingsViewModel(IMorv* system) : m_parentSystem(system) {}

qint32 AdvancedPhoneSettingsViewModel::MenuRepeatCount()
{
    return ReadTelephoneInterfaceValue(m_parentSystem, &IDevice::PhoneMenuRepeatCount, FallbackMenuRepeatCount);
}

void AdvancedPhoneSettingsViewModel::SetMenuRepeatCount(qint32 value)
{
    if (WriteTelephoneInterfaceValue(m_parentSystem, &IDevice::PhoneMenuRepeatCount, &IDevice::SetPhoneMenuRepeatCount,
                                     IDevice::PhoneMenuRepeatCountProperty, value))
        TrackPropertyChanged(false, MenuRepeatCountProperty);
}

qint32 AdvancedPhoneSettingsViewModel::NoiseFloorLevel()
{
    return ReadTelephoneInterfaceValue(m_parentSystem, &IDevice::PhoneNoiseFloorLevel, FallbackNoiseFloorLevel);
}

void AdvancedPhoneSettingsViewModel::SetNoiseFloorLevel(qint32 value)
{
    if (WriteTelephoneInterfaceValue(m_parentSystem, &IDevice::PhoneNoiseFloorLevel, &IDevice::SetPhoneNoiseFloorLevel,
                                     IDevice::PhoneNoiseFloorLevelProperty, value))
        TrackPropertyChanged(false, NoiseFloorLevelProperty);
}

qint32 AdvancedPhoneSettingsViewModel::EchoCancellationTimeMilliseconds()
{
    return ReadTelephoneInterfaceValue(m_parentSystem, &IDevice::PhoneEchoCancellationTimeMS,
                                       FallbackEchoCancellationTimeMilliseconds);
}

void AdvancedPhoneSettingsViewModel::SetEchoCancellationTimeMilliseconds(qint32 value)
{
    if (WriteTelephoneInterfaceValue(m_parentSystem, &IDevice::PhoneEchoCancellationTimeMS,
                                     &IDevice::SetPhoneEchoCancellationTimeMS, IDevice::PhoneEchoCancellationTimeMSProperty, value))
        TrackPropertyChanged(false, EchoCancellationTimeMillisecondsProperty);
}

} // namespace ConfigurationObjects::Telephone

#include "moc_AdvancedPhoneSettingsViewModel.cpp"
