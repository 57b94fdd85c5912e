#include "config/devices/Zone.h"

#include "config/devices/interfaces/IAmpSlotOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IDeviceRecordHost.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/RecordBinding.h"

#include <QLocale>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

bool among(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

} // namespace

// The record's zone number is not read: the zone's ID and its device's first number decide it.
const GUI::RecordBinding<Zone, Model::Zone> Zone::recordBinding{
    GUI::Bind(Zone::DescriptionProperty, &Model::Zone::Description),
    GUI::Bind(Zone::IDProperty, &Model::Zone::ID),
    GUI::ApplyStep(NumberProperty, &Zone::applyNumber),
    GUI::Bind(Zone::IsEnabledProperty, &Model::Zone::IsEnabled),
};

Zone::Zone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description) : m_owner(owner)
{
    SetID(id);
    m_Description = std::move(description);
}

Zone::~Zone() = default;

Interfaces::IDevice* Zone::ownerDevice() const { return m_ownerDevice(m_owner); }

std::optional<Types::DeviceTypes> Zone::ownerType() const
{
    auto* device = ownerDevice();
    return device ? device->Type() : std::nullopt;
}

void Zone::raiseOnOwner(const QString& name) const
{
    if (auto* owner = m_ownerObject(m_owner))
        owner->TrackPropertyChanged(false, name);
}

qint32 Zone::ID()
{
    if (m_ID == 0 && m_owner && !ReadingStoredValues()) {
        m_ID = -1;
        m_ID = m_owner->NextZoneID();
    }
    return m_ID;
}

std::optional<bool> Zone::inUseBySlots()
{
    auto* frame = m_ownerSlots(m_owner);
    if (!frame || frame->AmpSlots().isEmpty())
        return std::nullopt;
    const auto zones = m_owner->Zones();
    qsizetype position = -1;
    for (qsizetype i = 0; i < zones.size(); ++i) {
        if (zones[i].get() == static_cast<Interfaces::IZone*>(this)) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return std::nullopt;
    const qsizetype slot = position / 2;
    const qint32 need = position % 2 == 0 ? 1 : 2;
    const auto& cards = frame->AmpSlots();
    return slot < cards.size() && cards.at(slot) && cards.at(slot)->CardNumChannels() >= need;
}

bool Zone::IsEnabled()
{
    if (ReadingStoredValues())
        return m_isEnabled;
    // Never cached: the cards may change under the zone without telling it, and a zone read before
    // its frame's cards were known would go on showing the stored flag.
    if (const auto bySlots = inUseBySlots())
        return *bySlots;
    return m_isEnabled;
}

void Zone::SetIsEnabled(bool value)
{
    if (m_isEnabled == value)
        return;
    m_isEnabled = value;
    TrackPropertyChanged(true, IsEnabledProperty);
    TrackPropertyChanged(false, BGMEnableProperty);
    raiseOnOwner(Interfaces::IZoneOwner::RepresentativeAudioZoneProperty);
    raiseOnOwner(Interfaces::IZoneOwner::RepresentativeZoneProperty);
}

qint32 Zone::ZoneNumber()
{
    std::optional<qint32> base;
    if (auto* device = ownerDevice()) {
        if (const auto group = device->OwnerDevice(); group && group->Start())
            base = group->Start();
        else
            base = device->Start();
    }
    // A first number near the top of the range must not wrap round.
    if (!base)
        return ID();
    const qint64 number = qint64(*base) + ID() - 1;
    return qint32(std::clamp<qint64>(number, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QString Zone::NumberedDisplayString()
{
    if (!IsEnabled())
        return {};
    return QStringLiteral("%1: %2").arg(ZoneNumber()).arg(DisplayString());
}

QString Zone::ZoneDisplayString()
{
    auto* device = ownerDevice();
    return (device ? device->DisplayString() : QString()) + QStringLiteral(", ") + DisplayString();
}

QString Zone::DisplayString()
{
    const auto type = ownerType();
    if (among(type, {DeviceTypes::StationM33, DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                     DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante}))
        return ownerDevice()->DisplayString() + QStringLiteral(" Output");
    if (m_Description && !m_Description->isEmpty())
        return *m_Description;
    auto* device = ownerDevice();
    const bool node = (device && device->IsIpSpeaker()) ||
                      among(type, {DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup});
    return (node ? QStringLiteral("Node ") : QStringLiteral("Zone ")) + QLocale().toString(ZoneNumber());
}

void Zone::BeginEdit()
{
    // The device's own name, not the one its getter takes from its zone.
    if (!m_deviceDescriptionAtBeginEdit) {
        if (const auto* device = dynamic_cast<Interfaces::IDeviceRecordHost*>(ownerDevice()))
            m_deviceDescriptionAtBeginEdit = device->StoredDescription();
    }
    GUI::QivViewModelBase::BeginEdit();
}

void Zone::CancelEdit()
{
    GUI::QivViewModelBase::CancelEdit();
    const auto kept = std::exchange(m_deviceDescriptionAtBeginEdit, std::nullopt);
    if (!kept)
        return;
    auto* device = ownerDevice();
    if (const auto* host = dynamic_cast<Interfaces::IDeviceRecordHost*>(device); host && host->StoredDescription() != *kept)
        device->SetDescription(*kept);
}

void Zone::EndEdit()
{
    GUI::QivViewModelBase::EndEdit();
    m_deviceDescriptionAtBeginEdit.reset();
}

void Zone::applyNumber(Model::Zone& record) { record.Number = ZoneNumber(); }

void Zone::ParseModel(const Model::Zone& record)
{
    recordBinding.Parse(*this, record);
    // Lists showing the name follow a read even when the name was already there.
    TrackPropertyChanged(false, DescriptionProperty);
}

void Zone::ApplyToModel(Model::Zone& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices

#include "moc_Zone.cpp"
