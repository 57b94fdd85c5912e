/*
 * Decides by fixed sets of types whether a sound card can serve a device, and builds the texts the
 * operator reads. A second matter is kept apart from that: Dante modules that devices hold
 * although the card is no Dante card. It is tested on the plain record and listed by name from the
 * built objects, and both go by modulesFollowCard, so they agree on the types concerned. The
 * functions keep no state and change no device.
 */
#include "config/root/SoundcardAdmission.h"

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/IMorv.h"
#include "core/types/EnumDisplayNames.h"
#include "model/records/Morv.h"

#include <algorithm>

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
    // Card values not named above admit every type, Unknown included.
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
        // An entry that is no Device gives a null pointer here and is left out of the report.
        const auto* device = dynamic_cast<const Devices::Device*>(listed.get());
        if (device && device->AdmissionFailure())
            report.append(systemName + QStringLiteral(": ") + *device->AdmissionFailure());
    }
    return report;
}

namespace {

bool isDanteCard(Types::SoundcardTypes card)
{
    using enum Types::SoundcardTypes;
    return card == DanteSoundcard8Channel || card == DanteSoundcard16Channel || card == DanteSoundcard32Channel;
}

/// A type whose modules follow the card: a switcher never keeps any, the CobraNet-Dante bridge
/// always keeps its own.
bool modulesFollowCard(std::optional<Types::DeviceTypes> type)
{
    return type && *type != Types::DeviceTypes::TovekSwitcher && *type != Types::DeviceTypes::AudioBridgeCobranetDante
           && Devices::Device::DanteDeviceTypes().contains(*type);
}

constexpr qsizetype NamedDevices = 10;

} // namespace

bool SoundcardAdmission::DropsModulesOf(Types::SoundcardTypes card, const Model::Morv& record)
{
    // The record's device list is optional, so it has to be tested before it is dereferenced
    // below; without one there is nothing to drop.
    if (isDanteCard(card) || !record.Devices)
        return false;
    return std::ranges::any_of(*record.Devices, [](const Model::Devices::Device& device) {
        // SubUnits is optional as well: absent and empty both count as holding no modules.
        return modulesFollowCard(device.Type) && device.SubUnits && !device.SubUnits->isEmpty();
    });
}

QStringList SoundcardAdmission::DevicesWithHeldModules(Morv& root)
{
    QStringList names;
    for (const auto& device : root.DeviceList()) {
        if (device && modulesFollowCard(device->Type()) && !device->DanteModules().isEmpty())
            names.append(device->DisplayString());
    }
    return names;
}

QString SoundcardAdmission::HeldModulesText(const QString& systemName, Types::SoundcardTypes card, const QStringList& devices)
{
    // mid stops at the end of a shorter list. With 12 devices the text has ten names and " and 2
    // more"; with exactly ten it has no addition.
    QString named = devices.mid(0, NamedDevices).join(QStringLiteral(", "));
    if (devices.size() > NamedDevices)
        named += QStringLiteral(" and %1 more").arg(devices.size() - NamedDevices);
    // Each later arg fills the lowest marker still open, so the count (%3) has to come before the
    // names (%4).
    return QStringLiteral("System <%1>: the sound card \"%2\" has no Dante modules, but %3 devices hold some (%4). "
                          "They are kept as they are until the sound card is changed.")
        .arg(systemName, Types::EnumDisplayNames::friendlyName(card))
        .arg(devices.size())
        .arg(named);
}

} // namespace ConfigurationObjects
