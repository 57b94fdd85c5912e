#include "config/faults/DisplayFault.h"

#include "core/ObjectHandOver.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"

namespace ConfigurationObjects {

namespace {

QDateTime zeroDate() { return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC); }

} // namespace

DisplayFault::DisplayFault(IMorv* root, quint32 faultID, quint16 faultType, quint16 faultNumber)
    : m_parentSystem(root), m_faultID(faultID), m_faultType(faultType), m_faultNumber(faultNumber),
      m_firstOccurrence(zeroDate()), m_lastOccurrence(zeroDate())
{
    GUI::ObjectHandOver::Note(this);
}

void DisplayFault::SetSuppressed(bool value)
{
    if (m_suppressed == value)
        return;
    m_suppressed = value;
    OnPropertyChanged(QStringLiteral("Suppressed"));
}

void DisplayFault::SetFirstOccurrence(const QDateTime& value)
{
    m_firstOccurrence = value;
    OnPropertyChanged(QStringLiteral("FirstOccurrence"));
}

void DisplayFault::SetLastOccurrence(const QDateTime& value)
{
    m_lastOccurrence = value;
    OnPropertyChanged(QStringLiteral("LastOccurrence"));
}

DisplayFault::DevicePtr DisplayFault::FaultDevice() const
{
    if (!m_parentSystem)
        return nullptr;
    // IDs are compared as 64-bit values: the reported ID is unsigned and a device ID signed, so an
    // ID above 2^31 or a negative one never matches by wrapping round.
    const auto firstWhere = [this](auto&& matches) -> DevicePtr {
        for (const auto& device : m_parentSystem->DeviceList()) {
            if (device && matches(*device))
                return device;
        }
        return nullptr;
    };
    if (m_deviceID != 0)
        return firstWhere([this](Devices::Interfaces::IDevice& device) { return SameDevice(m_deviceID, device.ID()); });
    switch (m_faultType) {
    case StationLineFault:
        return firstWhere([this](Devices::Interfaces::IDevice& device) { return device.HasMicNumber(m_faultNumber); });
    case DanteModuleOffline:
        return firstWhere([this](Devices::Interfaces::IDevice& device) { return SameDevice(m_faultNumber, device.ID()); });
    default:
        return firstWhere([](Devices::Interfaces::IDevice& device) { return device.ID() == 0; });
    }
}

void DisplayFault::SetFaultDevice(const DevicePtr& device)
{
    const qint64 id = device ? device->ID() : 0;
    m_deviceID = id > 0 ? quint32(id) : 0;
}

QString DisplayFault::DeviceString() const
{
    if (const auto device = FaultDevice())
        return device->DisplayString();
    if (m_deviceID != 0)
        return QString();
    if (m_parentSystem) {
        if (const auto local = m_parentSystem->LocalSystem()) {
            const QString text = local->DisplayString();
            if (!text.isNull())
                return text;
        }
    }
    return QStringLiteral("Local System");
}

} // namespace ConfigurationObjects

#include "moc_DisplayFault.cpp"
