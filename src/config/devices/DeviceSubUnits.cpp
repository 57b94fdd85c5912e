/*
 * Translates between a device's CobraNet addresses and Dante modules and the sub-unit lists of its
 * record. Loading builds modules and address texts from the lists; saving rebuilds the lists from
 * the device in a layout chosen by its type. Position carries meaning in several layouts, so both
 * directions must change together. ApplySubUnits reads the record's network information for a
 * WEMBO line and removes it for the bridges, so that information has to be written before it runs.
 */
#include "config/devices/DeviceSubUnits.h"

#include "config/devices/Device.h"
#include "config/devices/DeviceChannels.h"
#include "config/devices/DeviceAddresses.h"
#include "config/devices/endpoints/DanteModule.h"

namespace ConfigurationObjects::Devices {

namespace {

using Types::DeviceTypes;
using Model::Devices::NetworkInformation;
using Model::Devices::SubUnit;
using ModulePtr = std::shared_ptr<Interfaces::IDanteModule>;

const QString kDanteModules = QStringLiteral("DanteModules");

// The result points into `units` and is valid only while that list lives unchanged; null means
// that it holds no Dante sub-unit.
const SubUnit* firstDante(const QList<SubUnit>& units)
{
    for (const auto& unit : units) {
        if (DeviceSubUnits::IsDante(unit.SubUnitType))
            return &unit;
    }
    return nullptr;
}

ModulePtr moduleFrom(Device& device, const SubUnit& unit)
{
    auto module = std::make_shared<DanteModule>(&device);
    module->ParseModel(unit);
    return module;
}

std::optional<QString> addressOf(const SubUnit& unit) { return unit.Network ? unit.Network->IpAddress : std::nullopt; }

/// A CobraNet sub-unit holding only `address` (and `mac` where given).
SubUnit cobranetUnit(const std::optional<QString>& address, const std::optional<QString>& mac = std::nullopt)
{
    SubUnit unit;
    NetworkInformation network;
    network.IpAddress = address;
    network.MacAddress = mac;
    unit.Network = std::move(network);
    return unit;
}

SubUnit danteUnit(const ModulePtr& module)
{
    SubUnit unit;
    // A module that does not offer the parser interface still yields a sub-unit, left at its
    // defaults, so the modules after it keep their places.
    if (auto* parser = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<SubUnit>*>(module.get()))
        parser->ApplyToModel(unit);
    return unit;
}

QList<SubUnit> danteUnits(const QList<ModulePtr>& modules)
{
    QList<SubUnit> units;
    for (const auto& module : modules) {
        if (module)
            units.append(danteUnit(module));
    }
    return units;
}

} // namespace

bool DeviceSubUnits::IsDante(const std::optional<QString>& type) { return type && *type == QLatin1String("dante"); }

bool DeviceSubUnits::IsCobranet(const std::optional<QString>& type)
{
    return type && type->compare(QLatin1String("cobranet"), Qt::CaseInsensitive) == 0;
}

void DeviceSubUnits::ParseDanteModules(Device& device, const Record& record)
{
    // A record without a list leaves the device's modules as they are, while a list without Dante
    // sub-units replaces them with none.
    if (!record.SubUnits)
        return;
    QList<ModulePtr> modules;
    if (record.Type == DeviceTypes::AudioBridgeCobranetDante) {
        // The bridge has one main module and one backup module at most; further Dante sub-units
        // in the main list are not its own.
        if (const SubUnit* main = firstDante(*record.SubUnits))
            modules.append(moduleFrom(device, *main));
        if (record.BackupSubUnits) {
            if (const SubUnit* backup = firstDante(*record.BackupSubUnits))
                modules.append(moduleFrom(device, *backup));
        }
    } else {
        for (const auto& unit : *record.SubUnits) {
            if (IsDante(unit.SubUnitType))
                modules.append(moduleFrom(device, unit));
        }
    }
    device.Channels().ReplaceDanteModules(modules);
    // A list cached under this name would date from before the replacement.
    device.InvalidateCache(kDanteModules);
}

void DeviceSubUnits::ParseAddresses(Device& device, const Record& record)
{
    if (record.Type == DeviceTypes::AudioBridgeCobranetDante) {
        // The bridge keeps its address list: its addresses are the CobraNet settings.
        if (!record.SubUnits)
            return;
        // The bridge's CobraNet sub-units are told apart only by order: the first is the main
        // interface, the second the backup. Skipping the Dante ones between them turns the saved
        // order CobraNet, Dante, CobraNet, Dante into indexes 0 and 1.
        QList<const SubUnit*> cobranet;
        for (const auto& unit : *record.SubUnits) {
            if (IsCobranet(unit.SubUnitType))
                cobranet.append(&unit);
        }
        // Without a CobraNet sub-unit the present settings stay. With one, both values are set,
        // and missing network information clears them.
        if (!cobranet.isEmpty()) {
            device.SetCobraNetIP(addressOf(*cobranet[0]));
            device.SetMACAddress(cobranet[0]->Network ? cobranet[0]->Network->MacAddress : std::nullopt);
        }
        if (cobranet.size() >= 2)
            device.SetBackupCobranetIP(addressOf(*cobranet[1]));
        return;
    }
    // The device's own addresses: its network address and those of its CobraNet sub-units. A
    // Dante sub-unit's address is its module's, and the CobraNet sub-units of a WEMBO line are the
    // run that follows from its first address: listing them again would give the device addresses
    // it does not have.
    const bool derivedRun = record.Type == DeviceTypes::WEMBO;
    QStringList addresses;
    const auto collect = [&addresses](const std::optional<QString>& address) {
        // An absent address keeps its place (as a null text) so the positions of the later ones
        // hold; the address rules read it as no address.
        const QString text = address.value_or(QString());
        // An address met twice is listed once, at its first place: a network address A with
        // sub-units A and B gives A, B.
        if (!addresses.contains(text))
            addresses.append(text);
    };
    if (record.Network && record.Network->IpAddress)
        collect(record.Network->IpAddress);
    if (record.SubUnits) {
        for (const auto& unit : *record.SubUnits) {
            if (unit.Network && !IsDante(unit.SubUnitType) && !derivedRun)
                collect(unit.Network->IpAddress);
        }
    }
    device.StoreIPAddresses(addresses);
}

void DeviceSubUnits::ApplySubUnits(Device& device, Record& record)
{
    QList<SubUnit> units;
    const auto type = device.Type();
    const QList<ModulePtr> modules = device.DanteModules().items();
    // Only the order tells the four addresses apart: local, global, backup local, backup global.
    if (type == DeviceTypes::AudioBridgeCobranet) {
        units = {cobranetUnit(device.LocalCobraNetIP()), cobranetUnit(device.GlobalCobraNetIP()),
                 cobranetUnit(device.BackupLocalCobraNetIP()), cobranetUnit(device.BackupGlobalCobraNetIP())};
        // ParseAddresses puts the network address ahead of the sub-units, so leaving it in the
        // record would push the four addresses back one place.
        record.Network.reset();
    } else if (type == DeviceTypes::WEMBO) {
        // The run is computed from the address already in the record and the WEMBO type, not from
        // the stored address list, which is why ParseAddresses leaves these sub-units out.
        const std::optional<QString> first = record.Network ? record.Network->IpAddress : std::nullopt;
        for (const auto& address : Device::GetIpAddressRange(first, DeviceAddresses::WemboExtraAddressCount(device.WEMBOType())))
            units.append(cobranetUnit(address));
        units.append(danteUnits(modules));
    } else if (type == DeviceTypes::AudioBridgeCobranetDante) {
        units.append(cobranetUnit(device.CobraNetIP(), device.MACAddress()));
        if (!modules.isEmpty())
            units.append(danteUnit(modules[0]));
        // Written even when the backup address is absent, so the second CobraNet place exists.
        // With a single module the list is CobraNet, Dante, CobraNet.
        units.append(cobranetUnit(device.BackupCobranetIP()));
        if (modules.size() >= 2) {
            // The second module goes into both lists. It is loaded once all the same, since
            // ParseDanteModules takes only the first Dante sub-unit of each list.
            const SubUnit backup = danteUnit(modules[1]);
            units.append(backup);
            record.BackupSubUnits = QList<SubUnit>{backup};
        }
        record.Network.reset();
    } else if (type == DeviceTypes::AudioBridgeDante) {
        units = danteUnits(modules);
        record.Network.reset();
    } else if (!modules.isEmpty()) {
        units = danteUnits(modules);
    } else {
        const QStringList& stored = device.StoredIPAddresses();
        // Starts at 1 because the first address belongs to the record's network information:
        // stored addresses A, B, C give sub-units for B and C, and a single address gives an empty
        // list.
        for (qsizetype i = 1; i < stored.size(); ++i)
            units.append(cobranetUnit(stored[i]));
    }
    record.SubUnits = units;
}

void DeviceSubUnits::ApplyBackupSubUnits(Device& device, Record& record)
{
    const auto backup = device.BackupDanteModules();
    // Returning here keeps the backup list that ApplySubUnits may have written for the
    // CobraNet-Dante bridge.
    if (!backup || backup->isEmpty())
        return;
    record.BackupSubUnits = danteUnits(*backup);
}

} // namespace ConfigurationObjects::Devices
