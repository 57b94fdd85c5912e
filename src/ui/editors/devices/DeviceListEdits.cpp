/*
 * Spreads the settings of one list entry of a device to its siblings and turns discovery results
 * into Dante modules, writing through the setters of the configuration objects. The matching
 * methods look for a source entry in the list itself and copy nothing when it is missing or of
 * another kind; MatchZones hands each zone and its source to one of two helpers.
 * UsedDanteModuleNames yields the list that DanteCandidates takes as its filter, and one of the
 * resulting candidates is what CopyDanteModules takes.
 */
#include "ui/editors/devices/DeviceListEdits.h"

#include "config/devices/Device.h"
#include "config/devices/LogicInput.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/DanteReceiver.h"
#include "config/devices/endpoints/DanteTransmitter.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/zones/IAmpSlot.h"
#include "config/faults/FaultTriggerKey.h"
#include "config/faults/interfaces/IFaultTriggerKey.h"
#include "core/IMorv.h"

namespace Controls::Devices {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using ConfigurationObjects::Devices::Device;

void matchRelay(DI::IRelayZone& zone, DI::IRelayZone& first)
{
    zone.SetActivationType(first.ActivationType());
    // The source's keys, read before this zone's are cleared, become keys of this zone.
    const QList<DI::IRelayZone::KeyPtr> keys(first.TriggerKeys().begin(), first.TriggerKeys().end());
    zone.ClearTriggerKeys();
    // Keys are rebuilt rather than shared because each is constructed with the zone it belongs to.
    // Null entries are dropped.
    for (const auto& key : keys)
        if (key)
            zone.AddTriggerKey(std::make_shared<ConfigurationObjects::Faults::FaultTriggerKey>(
                &zone, key->FaultType(), key->FaultNumber(), key->DeviceID(), key->DeviceTypeID()));
}

void matchAudio(DI::IAudioZone& zone, DI::IAudioZone& first)
{
    zone.SetBGMChannel(first.BGMChannel());
    const DI::LevelDictionary& source = first.LevelsDictionary();
    const DI::LevelDictionary& target = zone.LevelsDictionary();
    // Levels are paired by key, and only the value moves: the zone keeps its own level objects.
    // With source keys A and B and target keys B and C, B is copied, A is passed over and C keeps
    // its value.
    for (auto it = source.cbegin(); it != source.cend(); ++it)
        if (const DI::LevelPtr* level = target.get(it.key()); level && *level && it.value())
            (*level)->SetCurrentValue(it.value()->CurrentValue());
    zone.SetEmergencyOffset(first.EmergencyOffset());
    zone.SetNightTimeOffset(first.NightTimeOffset());
    zone.SetDelayMS(first.DelayMS());
    // Raised after the setters, so a listener that reads a level in response finds the matched
    // value. Every listed name is reported, whether or not its value changed.
    if (auto* tracked = dynamic_cast<GUI::IQivViewModelBase*>(&zone))
        for (const QString& name : DeviceListEdits::MatchedLevelNames())
            tracked->TrackPropertyChanged(true, name);
}

// New channels of `module`, one per name, numbered from 1; an absent list counts as empty.
template <class Channel, class Ptr>
QList<Ptr> numberedChannels(ConfigurationObjects::Devices::DanteModule& module, const std::optional<QList<QString>>& names)
{
    QList<Ptr> channels;
    // Blank and repeated names still take a number: "In", "", "In" gives channels 1, 2 and 3.
    qint32 number = 0;
    for (const QString& name : names.value_or(QList<QString>{})) {
        auto channel = std::make_shared<Channel>(&module);
        channel->SetName(name);
        channel->SetNumber(++number);
        channels.append(std::move(channel));
    }
    return channels;
}

} // namespace

const QStringList& DeviceListEdits::MatchedLevelNames()
{
    static const QStringList names{QStringLiteral("BgmLevel"),     QStringLiteral("EmergencyLevel"), QStringLiteral("DuckLevel"),
                                   QStringLiteral("HandsetLevel"), QStringLiteral("MicLevel"),       QStringLiteral("LineoutLevel"),
                                   QStringLiteral("OverallLevel"), QStringLiteral("PagingLevel"),    QStringLiteral("ToneLevel"),
                                   QStringLiteral("VideoLevel")};
    return names;
}

void DeviceListEdits::MatchZones(const QList<ZonePtr>& zones)
{
    if (zones.isEmpty())
        return;
    // Only the very first entry can be the relay source. If the list starts with another kind of
    // zone this stays null, and relay zones further down receive no relay settings.
    const std::shared_ptr<DI::IRelayZone> firstRelay = std::dynamic_pointer_cast<DI::IRelayZone>(zones.first());
    std::shared_ptr<DI::IAudioZone> first;
    // The audio source may stand anywhere in the list. With zone 1 disabled and zones 2 and 3
    // enabled, zone 2 is the source, zone 3 is matched and zone 1 is skipped below.
    for (const ZonePtr& zone : zones)
        if (auto audio = std::dynamic_pointer_cast<DI::IAudioZone>(zone); audio && audio->IsEnabled()) {
            first = audio;
            break;
        }
    for (const ZonePtr& zone : zones) {
        if (!zone)
            continue;
        auto* audio = dynamic_cast<DI::IAudioZone*>(zone.get());
        // The sources are left out so they are not put into edit and rewritten with their own
        // values. A source that was not found is null and equals no zone here, since null zones
        // are already skipped.
        if ((audio && !audio->IsEnabled()) || zone == first || zone == firstRelay)
            continue;
        // BeginEdit has to precede the setters, so that the edit opens on the old values. It also
        // runs for a zone that neither branch below goes on to match.
        if (auto* edited = dynamic_cast<GUI::IQivViewModelBase*>(zone.get()))
            edited->BeginEdit();
        // The relay case is tried first: a zone with both interfaces gets only the relay settings
        // when there is a relay source.
        if (auto* relay = dynamic_cast<DI::IRelayZone*>(zone.get()); relay && firstRelay)
            matchRelay(*relay, *firstRelay);
        else if (audio && first)
            matchAudio(*audio, *first);
    }
}

bool DeviceListEdits::OneToOneBgm(Device& device)
{
    using enum Types::DeviceTypes;
    static constexpr std::array routed{BrantisAmpFrame, BrantisZoneOutput, BrantisTransitFrame, BrantisAmpFrameMonPointsA,
                                       BrantisRouterA,  BrantisRouterB,    BrantisRouterC,      BrantisRouterD,
                                       CardAmpFrame,    DuskoDante,        CardAmpFrameB};
    const auto type = device.Type();
    // A device without a type is turned down like an unlisted one, before any zone is touched.
    if (!type || std::find(routed.begin(), routed.end(), *type) == routed.end())
        return false;
    // The zone with ID 3 gets index -3. Disabled audio zones are routed too, and the result is
    // true even if the device has no audio zone.
    for (const auto& zone : device.Zones())
        if (auto* audio = dynamic_cast<DI::IAudioZone*>(zone.get()))
            audio->SetBGMChannelIndex(-audio->ID());
    return true;
}

void DeviceListEdits::MatchAmpSlots(Device& device)
{
    const auto& ampSlots = device.AmpSlots();
    // A single slot has nothing to match, and a null first slot offers no source. Null slots
    // further on are just passed over.
    if (ampSlots.size() < 2 || !ampSlots.at(0))
        return;
    const auto& first = ampSlots.at(0);
    for (qsizetype i = 1; i < ampSlots.size(); ++i)
        if (const auto& ampSlot = ampSlots.at(i)) {
            ampSlot->SetAmpType(first->AmpType());
            ampSlot->SetBackupEnabled(first->BackupEnabled());
        }
}

void DeviceListEdits::MatchLatches(Device& device)
{
    using ConfigurationObjects::Devices::LogicInput;
    const auto& inputs = device.LogicInputs();
    if (inputs.isEmpty())
        return;
    auto* first = dynamic_cast<LogicInput*>(inputs.at(0).get());
    if (!first)
        return;
    // An absent latch time is passed on as well, so the other inputs do not keep theirs in that
    // case.
    const std::optional<double> latch = first->LatchSeconds();
    for (qsizetype i = 1; i < inputs.size(); ++i)
        if (auto* input = dynamic_cast<LogicInput*>(inputs.at(i).get()))
            input->SetLatchSeconds(latch);
}

QStringList DeviceListEdits::UsedDanteModuleNames(ConfigurationObjects::IMorv& system)
{
    QStringList used;
    for (const auto& device : system.DeviceList()) {
        auto* owner = dynamic_cast<Device*>(device.get());
        if (!owner)
            continue;
        // Names are compared exactly, including case, and stay in the order they are first met.
        for (const auto& module : owner->DanteModules())
            if (const std::optional<QString> name = module ? module->Name() : std::nullopt; name && !name->isEmpty() && !used.contains(*name))
                used.append(*name);
    }
    return used;
}

QList<DanteDeviceSelectionViewModel> DeviceListEdits::DanteCandidates(const QList<DomainServices::DiscoveredDevice>& discovered,
                                                                       const QStringList& used)
{
    QList<DanteDeviceSelectionViewModel> candidates;
    for (const DomainServices::DiscoveredDevice& found : discovered) {
        if (found.Type != Types::DeviceTypes::GenericDanteDevice)
            continue;
        const QList<DomainServices::DanteModule> modules = found.DanteModules.value_or(QList<DomainServices::DanteModule>{});
        bool taken = false;
        // One used name rules out the whole device. Unnamed modules cannot match, so a device with
        // no modules, or only unnamed ones, remains a candidate.
        for (const DomainServices::DanteModule& module : modules)
            taken = taken || (module.Name && !module.Name->isEmpty() && used.contains(*module.Name));
        if (taken)
            continue;
        const QList<QString> addresses = found.IpAddresses.value_or(QList<QString>{});
        candidates.append({addresses.isEmpty() ? QString() : addresses.first(), modules});
    }
    return candidates;
}

bool DeviceListEdits::CopyDanteModules(Device& device, const DanteDeviceSelectionViewModel& chosen)
{
    using ConfigurationObjects::Devices::DanteModule;
    using ConfigurationObjects::Devices::DanteReceiver;
    using ConfigurationObjects::Devices::DanteTransmitter;
    for (qsizetype i = 0; i < chosen.DanteModules.size(); ++i) {
        const DomainServices::DanteModule& found = chosen.DanteModules.at(i);
        std::shared_ptr<DanteModule> module;
        // With one module present and three found, index 0 is rewritten and new modules are made
        // for indexes 1 and 2.
        if (i < device.DanteModules().size()) {
            module = std::dynamic_pointer_cast<DanteModule>(device.DanteModules().at(i));
            // Modules at lower indexes keep what was already copied into them; nothing is rolled
            // back.
            if (!module)
                return false;
        } else {
            module = std::make_shared<DanteModule>(&device);
            device.AddDanteModule(module);
        }
        // A missing name overwrites the old one with an empty string, unlike a missing address,
        // which changes nothing.
        module->SetName(found.Name.value_or(QString()));
        if (!chosen.IpAddress.isEmpty())
            module->SetIpAddress(chosen.IpAddress);
        // Both channel lists are set as a whole, not merged by name, and each channel is built
        // with this module as its parent.
        module->SetTransmitters(numberedChannels<DanteTransmitter, DanteModule::TransmitterPtr>(*module, found.Transmitters));
        module->SetReceivers(numberedChannels<DanteReceiver, DanteModule::ReceiverPtr>(*module, found.Receivers));
    }
    return true;
}

} // namespace Controls::Devices
