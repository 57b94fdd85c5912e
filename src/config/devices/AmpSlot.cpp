/*
 * Models one amplifier slot, whose card kind determines its channel count, its line-driver flag
 * and whether it can be backed up. The kind has two ways in: SetAmpType is the operator's choice
 * and also takes disabled zones out of groups and actions, while storeAmpType just stores and
 * announces, for records and restored edits. What the slot may hold depends on its owner, which is
 * asked through dynamic casts for its device and zone sides, so an owner lacking one simply skips
 * that part.
 */
#include "config/devices/AmpSlot.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IAmpSlotOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IZoneGroup.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices {

using Types::AmpTypes;
using Types::DeviceTypes;

namespace {

bool isCardFrame(Interfaces::IDevice* device)
{
    // A missing device or type gives an empty optional, which equals neither kind, so the answer
    // is false.
    const auto type = device ? device->Type() : std::nullopt;
    return type == DeviceTypes::CardAmpFrame || type == DeviceTypes::CardAmpFrameB;
}

bool isBrantisFrame(Interfaces::IDevice* device) { return device && device->IsBrantisPowerAmpUnit(); }

} // namespace

// Channels and the line-driver flag follow the card kind: written, and read only where the
// record names no kind.
const GUI::RecordBinding<AmpSlot, Model::AmpSlot> AmpSlot::recordBinding{
    {
    GUI::Step(IDProperty, &AmpSlot::parseSlotNumber, &AmpSlot::applySlotNumber),
    GUI::Bind(BackupEnabledProperty, &Model::AmpSlot::BackupEnabled),
    GUI::Step(AmpTypeProperty, &AmpSlot::parseCardKind, &AmpSlot::applyCardKind),
    },
    {
        // A slot outside a frame has no backup amplifier, so its backup flag reads off.
        .Variants = {},
        .Exempt = {BackupEnabledProperty},
    },
};

AmpSlot::AmpSlot(Interfaces::IAmpSlotOwner* owner, qint32 slotNumber) : m_owner(owner), m_slotNumber(slotNumber)
{
    // The list holds None from the start, before the owner is first asked which kinds it takes.
    m_availableAmpTypes.Append(AmpTypes::None);
}

AmpSlot::AmpSlot(Interfaces::IAmpSlotOwner* owner, qint32 slotNumber, Types::AmpTypes ampType, bool backupEnabled)
    : AmpSlot(owner, slotNumber)
{
    // Assigned directly, not through SetAmpType: building or cloning a slot must not touch the
    // zones of its owner.
    m_ampType = ampType;
    SetBackupEnabled(backupEnabled);
}

// The cast selects the constructor that takes an owner; a bare nullptr would fit both pointer
// types. The argument is not used, so the slot has no owner and cannot be backed up.
AmpSlot::AmpSlot(ConfigurationObjects::IMorv*) : AmpSlot(static_cast<Interfaces::IAmpSlotOwner*>(nullptr)) {}

AmpSlot::~AmpSlot() = default;

qint32 AmpSlot::CardNumChannels() const
{
    switch (m_ampType) {
    case AmpTypes::None:
        return 0;
    case AmpTypes::SingleChannel:
        return 1;
    case AmpTypes::DualChannel:
    case AmpTypes::DualChannelLineDriver:
    case AmpTypes::AmpCardLow:
    case AmpTypes::AmpCardMid:
    case AmpTypes::AmpCardHigh:
    case AmpTypes::AmpCardLine:
        return 2;
    }
    return 0; // a kind without a member
}

bool AmpSlot::IsLineDriver() const { return m_ampType == AmpTypes::DualChannelLineDriver || m_ampType == AmpTypes::AmpCardLine; }

bool AmpSlot::CanBeBackedUp() { return m_ampType != AmpTypes::None && m_owner && m_owner->BackupAmpInstalled(); }

bool AmpSlot::BackupEnabled()
{
    // While stored values are read the raw flag is returned; otherwise it is masked, not cleared.
    // A flag that is on reads off while no backup amplifier is installed and on again once there
    // is one.
    if (ReadingStoredValues())
        return m_BackupEnabled;
    return CanBeBackedUp() && m_BackupEnabled;
}

// Zones, groups, actions and errors stay untouched, which is what sets this apart from SetAmpType.
void AmpSlot::storeAmpType(Types::AmpTypes value)
{
    if (m_ampType == value)
        return;
    m_ampType = value;
    TrackPropertyChanged(true, AmpTypeProperty);
    TrackPropertyChanged(false, CanBeBackedUpProperty);
    TrackPropertyChanged(false, BackupEnabledProperty);
}

void AmpSlot::SetAmpType(Types::AmpTypes value)
{
    if (m_ampType == value)
        return;
    // The new kind must be in place before the zones are asked whether they are enabled, or they
    // would be judged by the old card.
    m_ampType = value;
    // A newly chosen kind settles the error parseCardKind may have left on this property.
    RemoveErrors(AmpTypeProperty);
    removeZonesOutOfUse();
    TrackPropertyChanged(true, AmpTypeProperty);
    TrackPropertyChanged(false, CanBeBackedUpProperty);
    TrackPropertyChanged(false, BackupEnabledProperty);
}

void AmpSlot::removeZonesOutOfUse()
{
    // The owner is known here by its slot side only; one that has no zones needs no clean-up.
    auto* frame = dynamic_cast<Interfaces::IZoneOwner*>(m_owner);
    if (!frame)
        return;
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    IMorv* system = device ? device->ParentSystem() : nullptr;
    for (const auto& zone : frame->Zones()) {
        if (!zone)
            continue;
        // Groups and actions are reached through the root, so without one there is nothing to
        // remove from. The zones are still announced below.
        if (!zone->IsEnabled() && system) {
            const qint32 number = zone->ZoneNumber();
            for (const auto& group : system->ZoneGroups())
                group->RemoveZone(number);
            for (const auto& action : system->ActionList())
                action->RemoveZone(number);
        }
        // Announced for enabled zones as well, because a new card can also bring a zone into use.
        if (auto* object = dynamic_cast<GUI::IQivViewModelBase*>(zone.get()))
            object->TrackPropertyChanged(false, Interfaces::IZone::IsEnabledProperty);
    }
    if (device)
        device->TrackPropertyChanged(false, Interfaces::IZoneOwner::ZonesProperty);
}

const GUI::ReadOnlyObservableList<Types::AmpTypes>& AmpSlot::AvailableAmpTypes()
{
    const QString name = QStringLiteral("AvailableAmpTypes");
    // The cached value is just a marker that the list is up to date; the kinds themselves live in
    // the member list. Once the marker is dropped, the next call works them out again.
    if (HasCachedValue(name))
        return m_availableAmpTypesView;
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    QList<AmpTypes> kinds{AmpTypes::None};
    if (isBrantisFrame(device))
        kinds << AmpTypes::SingleChannel << AmpTypes::DualChannel << AmpTypes::DualChannelLineDriver;
    else if (isCardFrame(device))
        kinds << AmpTypes::AmpCardLow << AmpTypes::AmpCardMid << AmpTypes::AmpCardHigh << AmpTypes::AmpCardLine;
    // Reset only on a real difference, so that working out the same kinds again does not disturb
    // whoever watches the list.
    if (m_availableAmpTypes.items() != kinds)
        m_availableAmpTypes.Reset(kinds);
    SetCachedValue(name, true);
    return m_availableAmpTypesView;
}

// The card kind is kept as a part, not through its setter: a cancelled edit or a merge must not
// take zones out of groups and actions.
QList<QMetaProperty> AmpSlot::EditedProperties() const
{
    auto properties = QivViewModelBase::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) { return property.name() == AmpTypeProperty; });
    return properties;
}

const QList<GUI::EditedPart>& AmpSlot::EditedParts() const
{
    // One list serves every slot, as it holds member pointers and no slot's values.
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&AmpSlot::ampTypeStored, &AmpSlot::storeAmpType)};
    return parts;
}

void AmpSlot::parseCardKind(const Model::AmpSlot& record)
{
    // A recorded kind wins without a check against the frame. The channel count and line-driver
    // flag are consulted only when it is absent.
    if (record.AmpType) {
        storeAmpType(*record.AmpType);
        return;
    }
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    const bool brantis = isBrantisFrame(device);
    const bool cardFrame = isCardFrame(device);
    switch (record.NumChannels) {
    // No channels means an empty slot whatever the owner is; the counts below need a known frame
    // and otherwise leave the kind alone.
    case 0:
        storeAmpType(AmpTypes::None);
        break;
    case 1:
        if (brantis) {
            storeAmpType(AmpTypes::SingleChannel);
        } else if (cardFrame) {
            // The frame takes no single-channel card: keep the earlier kind and ask the operator.
            AddError(AmpTypeProperty, SingleChannelCardFrameError());
        }
        break;
    case 2:
        // Two channels with the line-driver flag give DualChannelLineDriver in a Brantis frame and
        // AmpCardLine in a card frame. Two channels cannot tell low, mid and high cards apart, so
        // without the flag a card frame gets AmpCardLow.
        if (brantis)
            storeAmpType(record.IsLineDriver ? AmpTypes::DualChannelLineDriver : AmpTypes::DualChannel);
        else if (cardFrame)
            storeAmpType(record.IsLineDriver ? AmpTypes::AmpCardLine : AmpTypes::AmpCardLow);
        break;
    default:
        break;
    }
}

void AmpSlot::applyCardKind(Model::AmpSlot& record)
{
    // Both older fields are derived from the kind, so the three agree: AmpCardMid writes 2
    // channels, no line driver and AmpCardMid. Only the last lets a mid card be read back as one.
    record.NumChannels = CardNumChannels();
    record.IsLineDriver = IsLineDriver();
    record.AmpType = m_ampType;
}

void AmpSlot::ParseModel(const Model::AmpSlot& record) { recordBinding.Parse(*this, record); }

void AmpSlot::ApplyToModel(Model::AmpSlot& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<AmpSlot> AmpSlot::Clone(Interfaces::IAmpSlotOwner* owner)
{
    return std::make_shared<AmpSlot>(owner, m_slotNumber, m_ampType, BackupEnabled());
}

} // namespace ConfigurationObjects::Devices

#include "moc_AmpSlot.cpp"
