#include "config/devices/DeviceZoneRules.h"

#include <algorithm>
#include <array>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

using T = ZoneTotalRule;
using S = ZoneStartRule;
using K = ZoneKind;
using F = ZoneFill;

constexpr DeviceZoneInfo row(DeviceTypes type, qint16 maxZones, T total, qint16 totalValue, S start, K kind,
                             qint16 startBase = 0, F fill = F::Count)
{
    return {type, maxZones, total, totalValue, start, startBase, kind, fill};
}

constexpr DeviceZoneInfo fixed(DeviceTypes type, qint16 maxZones, qint16 total, K kind)
{
    return row(type, maxZones, T::Constant, total, S::FreeBlock, kind);
}

constexpr DeviceZoneInfo station(DeviceTypes type) { return row(type, 1, T::OutputStation, 0, S::OutputStation, K::Audio); }

constexpr DeviceZoneInfo subUnit(DeviceTypes type) { return row(type, 0, T::None, 0, S::None, K::Audio, 0, F::Borrowed); }

constexpr DeviceZoneInfo intercomGroup(DeviceTypes type)
{
    return row(type, 256, T::Constant, 256, S::IntercomGroupPosition, K::Audio, 0, F::Group);
}

// In value order.
constexpr std::array rows{
    station(DeviceTypes::StationM33),
    row(DeviceTypes::BrantisLogicIo, 32, T::StoredWithDefault, 0, S::WhileTotal, K::Relay),
    fixed(DeviceTypes::Barionet50, 4, 4, K::Relay),
    row(DeviceTypes::LIR, 8, T::Constant, 8, S::FreeBlock, K::Relay, 100),
    row(DeviceTypes::SignGroup, 256, T::SignGroup, 0, S::SignGroupPosition, K::Display),
    row(DeviceTypes::BroadcastGroup, 0, T::None, 0, S::None, K::None, 0, F::Group),
    fixed(DeviceTypes::BrantisAmpFrame, 16, 16, K::Audio),
    fixed(DeviceTypes::BrantisZoneOutput, 16, 16, K::Audio),
    fixed(DeviceTypes::BrantisTransitFrame, 16, 16, K::Audio),
    fixed(DeviceTypes::BrantisNoiseLogicRelay, 8, 8, K::Relay),
    fixed(DeviceTypes::BrantisRelayB, 16, 16, K::Relay),
    fixed(DeviceTypes::BrantisRelayC, 32, 32, K::Relay),
    fixed(DeviceTypes::AudioOutputA, 2, 2, K::Audio),
    row(DeviceTypes::Annuncicom100, 1, T::WhileStartStored, 1, S::Stored, K::Audio),
    row(DeviceTypes::ExtM920, 4, T::StoredWithDefault, 4, S::FreeBlock, K::Audio),
    fixed(DeviceTypes::ExtBrantisZone, 1, 1, K::Audio),
    row(DeviceTypes::Display, 0, T::None, 0, S::None, K::Display),
    fixed(DeviceTypes::PelkoAmpA, 4, 4, K::Audio),
    fixed(DeviceTypes::LogicRelayA, 2, 2, K::Relay),
    row(DeviceTypes::GenericCobraNetAudioSource, 0, T::None, 0, S::None, K::Audio),
    fixed(DeviceTypes::NetAmpA, 2, 2, K::Audio),
    fixed(DeviceTypes::NetAmpB, 1, 1, K::Audio),
    fixed(DeviceTypes::BrantisRouterA, 8, 8, K::Audio),
    fixed(DeviceTypes::BrantisRouterB, 16, 16, K::Audio),
    fixed(DeviceTypes::BrantisRouterC, 24, 24, K::Audio),
    fixed(DeviceTypes::BrantisRouterD, 32, 32, K::Audio),
    subUnit(DeviceTypes::TEBRO),
    subUnit(DeviceTypes::YAVIK),
    subUnit(DeviceTypes::QivIPSpeaker),
    station(DeviceTypes::TouchStationM61),
    intercomGroup(DeviceTypes::CobraNetGroup),
    intercomGroup(DeviceTypes::IPEndpointGroup),
    row(DeviceTypes::InternalAudioDevice, 0, T::None, 0, S::FreeBlock, K::None),
    row(DeviceTypes::GenericDanteDevice, 0, T::DanteReceivers, 0, S::FreeBlock, K::Audio),
    station(DeviceTypes::NomraTouchStation),
    fixed(DeviceTypes::PelkoAmpB, 4, 4, K::Audio),
    fixed(DeviceTypes::CardAmpFrame, 12, 12, K::Audio),
    fixed(DeviceTypes::DuskoDante, 8, 4, K::Audio),
    fixed(DeviceTypes::NetAmpADante, 2, 2, K::Audio),
    fixed(DeviceTypes::NetAmpBDante, 1, 1, K::Audio),
    fixed(DeviceTypes::AudioIoDante, 4, 2, K::Audio),
    fixed(DeviceTypes::AudioIoRelay, 6, 6, K::AudioThenRelay),
    fixed(DeviceTypes::BrantisAmpFrameMonPointsA, 16, 16, K::Audio),
    fixed(DeviceTypes::CardAmpFrameB, 12, 12, K::Audio),
    subUnit(DeviceTypes::NetSpeaker),
    fixed(DeviceTypes::DuskoCobranet, 8, 4, K::Audio),
    station(DeviceTypes::StationM36Cobranet),
    station(DeviceTypes::StationM36Dante),
    fixed(DeviceTypes::Glimsy, 1, 1, K::Audio),
    fixed(DeviceTypes::WEMBO, 1, 1, K::Audio),
};

} // namespace

std::span<const DeviceZoneInfo> DeviceZoneRules::Rows() { return rows; }

const DeviceZoneInfo* DeviceZoneRules::Find(std::optional<Types::DeviceTypes> type)
{
    if (!type)
        return nullptr;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const DeviceZoneInfo& info) { return info.Type == *type; });
    return found == rows.end() ? nullptr : &*found;
}

qint32 DeviceZoneRules::MaxZones(std::optional<Types::DeviceTypes> type)
{
    const auto* info = Find(type);
    return info ? info->MaxZones : 0;
}

ZoneKind DeviceZoneRules::KindOf(std::optional<Types::DeviceTypes> type, qint32 id)
{
    const auto* info = Find(type);
    if (!info)
        return ZoneKind::None;
    if (info->Kind == ZoneKind::AudioThenRelay)
        return id <= 2 ? ZoneKind::Audio : ZoneKind::Relay;
    return info->Kind;
}

ZoneFill DeviceZoneRules::FillOf(std::optional<Types::DeviceTypes> type)
{
    const auto* info = Find(type);
    return info ? info->Fill : ZoneFill::Count;
}

} // namespace ConfigurationObjects::Devices
