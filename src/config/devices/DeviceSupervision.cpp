// The device's supervision settings and its view of the system's active faults.

#include "config/devices/Device.h"

#include "config/devices/DeviceFaultView.h"

#include <QLocale>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

bool Device::testsMicCapsule() { return carries(Carrier::PanelStations) && Model() != QLatin1String("HDTG"); }

// SupervisionMethod also uses this list as its check for valid numbers, so a method left out of it
// reads as Ping.
const QList<Types::ExternalSupervisionMethod>& Device::SupervisionMethods()
{
    static const QList<Types::ExternalSupervisionMethod> methods{
        Types::ExternalSupervisionMethod::Ping, Types::ExternalSupervisionMethod::QIVNet, Types::ExternalSupervisionMethod::SNMP};
    return methods;
}

std::optional<Types::ExternalSupervisionMethod> Device::SupervisionMethod()
{
    // The stored read hands out the raw number, even one that is no known method.
    if (ReadingStoredValues())
        return m_SupervisionMethod;
    if (Type() != DeviceTypes::ExternalSupervisedDevice)
        return std::nullopt;
    // Only an unset method is replaced in the field. An unknown number reads as Ping below but
    // stays stored, so a stored read still finds it.
    if (!m_SupervisionMethod)
        m_SupervisionMethod = Types::ExternalSupervisionMethod::Ping;
    // A stored number that is no method reads as Ping.
    return SupervisionMethods().contains(*m_SupervisionMethod) ? *m_SupervisionMethod : Types::ExternalSupervisionMethod::Ping;
}

namespace {

QList<DeviceFaultView::FaultPtr> systemFaults(IMorv* system) { return system ? system->FaultList().items() : QList<DeviceFaultView::FaultPtr>(); }

} // namespace

QList<std::shared_ptr<DisplayFault>> Device::FaultList()
{
    using Faults = QList<std::shared_ptr<DisplayFault>>;
    // The list is built once and served until its cache entry is dropped; the fault count and the
    // expanded text are made from it.
    if (HasCachedValue(FaultListProperty))
        return GetCachedValue<Faults>(FaultListProperty);
    const bool station = IsDigitalMicStation();
    // The facts are filled by position. Only a digital mic station passes a mic number, and the
    // fourth value, false here, is where IsOnline tells whether the type is a Dante device.
    const DeviceFaultView::Facts facts{ID(), station, station ? GetMicNumber(1) : std::nullopt, false, m_ownerDeviceID};
    Faults faults = DeviceFaultView::FaultsOf(systemFaults(m_parentSystem), facts);
    SetCachedValue(FaultListProperty, faults);
    return faults;
}

QString Device::FaultString()
{
    const auto count = FaultList().size();
    // No faults give an empty text instead of "0"; other counts are formatted by the default
    // locale.
    return count == 0 ? QString() : QLocale().toString(count);
}

QString Device::FaultGlyph() { return HasFaults() ? QString(QChar(DeviceFaultView::FaultGlyph)) : QString(); }

QString Device::ExpandedFaultString() { return DeviceFaultView::ExpandedFaultString(FaultList()); }

// Worked out from the system's faults on each call, without the cached list, because it passes
// different facts.
bool Device::IsOnline()
{
    const auto type = Type();
    const bool station = IsDigitalMicStation();
    const DeviceFaultView::Facts facts{ID(), station, station ? GetMicNumber(1) : std::nullopt,
                                       type && DanteDeviceTypes().contains(*type), m_ownerDeviceID};
    return DeviceFaultView::IsOnline(systemFaults(m_parentSystem), facts);
}

QString Device::DeviceStatusGlyph()
{
    return CanBeDisabled() && Disabled() ? QString(QChar(DeviceFaultView::DisabledGlyph)) : QString();
}

// Announces the properties that depend on the system's faults. DeviceStatusGlyph is not among
// them, as it follows the disabled state alone. A new property computed from the faults has to be
// added here, or its viewers miss the change.
void Device::FaultChanged()
{
    for (const GUI::PropertyName& name :
         {FaultListProperty, HasFaultsProperty, FaultGlyphProperty, FaultStringProperty, ExpandedFaultStringProperty, IsOnlineProperty})
        TrackPropertyChanged(false, name);
}

} // namespace ConfigurationObjects::Devices
