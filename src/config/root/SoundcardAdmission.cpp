#include "config/root/SoundcardAdmission.h"

#include "config/devices/Device.h"
#include "core/IMorv.h"

namespace ConfigurationObjects {

bool SoundcardAdmission::Admits(Types::SoundcardTypes card, std::optional<Types::DeviceTypes> type)
{
    using enum Types::SoundcardTypes;
    using Devices::Device;
    const auto tested = type.value_or(Types::DeviceTypes::Unknown);
    switch (card) {
    case CobranetSoundcard8Channel:
    case CobranetSoundcard16Channel:
        return Device::CobranetDeviceTypes().contains(tested) || Device::IPOnlyDeviceTypes().contains(tested);
    case DanteSoundcard8Channel:
    case DanteSoundcard16Channel:
    case DanteSoundcard32Channel:
        return Device::DanteDeviceTypes().contains(tested) || Device::IPOnlyDeviceTypes().contains(tested);
    default:
        return true;
    }
}

QString SoundcardAdmission::RefusalText(const QString& deviceDisplayString)
{
    return QStringLiteral("Device <%1> is not a valid device type.").arg(deviceDisplayString);
}

QStringList SoundcardAdmission::ReportOf(IMorv& root, const QString& systemName)
{
    QStringList report;
    for (const auto& listed : root.DeviceList()) {
        const auto* device = dynamic_cast<const Devices::Device*>(listed.get());
        if (device && device->AdmissionFailure())
            report.append(systemName + QStringLiteral(": ") + *device->AdmissionFailure());
    }
    return report;
}

} // namespace ConfigurationObjects
