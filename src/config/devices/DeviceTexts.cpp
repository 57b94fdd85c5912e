// The two texts of a device that people read in lists: its description and its summary line.

#include "config/devices/Device.h"
#include "config/devices/DeviceActionSlots.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/endpoints/IVisScreen.h"
#include "config/devices/interfaces/IZone.h"
#include "config/stations/IMicM33Template.h"
#include "core/types/EnumNames.h"

#include <algorithm>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

/// Who a sound card or interface is named after: its owner's display text and the devices it owns.
struct Owner {
    QString Name;
    QList<Device::DevicePtr> Devices;
};

// A template because owning devices and systems reach it through different types that share only
// these two calls.
template <class O>
Owner ownerOf(O& owner)
{
    return Owner{owner.DisplayString(), owner.DeviceList()};
}

// One suffix for an owner's only card, and two for the first and second card in order of ID.
struct CardSuffixes {
    const char* Single;
    const char* First;
    const char* Second;
};

QString optionalNumber(const std::optional<qint32>& value) { return value ? QString::number(*value) : QString(); }

} // namespace

// Builds the description of a device that is named after its owner. None means that no such name
// applies, and Description() goes on to the zone's name or the stored text.
std::optional<QString> Device::ownerDerivedDescription(DeviceTypes type)
{
    // An owning device comes first; without one, -1 stands for the local system and -2 for the
    // standby system, which only USB_1 looks at. An absent ID becomes 0 and matches neither.
    const qint32 ownerID = m_ownerDeviceID.value_or(0);
    const auto local = localSystem();
    const auto owner = OwnerDevice();
    switch (type) {
    case DeviceTypes::PCI_1:
    case DeviceTypes::USB_1: {
        const bool pci = type == DeviceTypes::PCI_1;
        const CardSuffixes suffixes = pci ? CardSuffixes{" (PCI)", " (Local PCI)", " (Remote PCI)"}
                                          : CardSuffixes{" (Dante Soundcard)", " (Local Dante Soundcard)", " (Remote Dante Soundcard)"};
        std::optional<Owner> found;
        if (owner)
            found = ownerOf(*owner);
        else if (ownerID == -1)
            found = local ? ownerOf(*local) : Owner{};
        else if (ownerID == -2 && !pci && local) {
            // The cast gives null for a missing standby system as well as for one that owns no
            // devices, so this one test covers the use of `standby` inside.
            const auto standby = local->SkerritSystem();
            if (auto* devices = dynamic_cast<Controllers::IDeviceOwner*>(standby.get()))
                found = Owner{standby->DisplayString(), devices->DeviceList()};
        }
        // With no owner found the suffix stands alone, as for a PCI_1 whose owner ID is -2.
        if (!found)
            return QString::fromLatin1(suffixes.Single);
        QList<DevicePtr> cards;
        for (const auto& device : found->Devices) {
            if (device && device->Type() == type)
                cards.append(device);
        }
        // The count can be 0 too, for instance when the owner ID is -1 and there is no local
        // system; the name is then empty.
        if (cards.size() <= 1)
            return found->Name + QLatin1String(suffixes.Single);
        // Sorting by ID makes the naming independent of the order of the owner's list: of two PCI
        // cards with IDs 12 and 7, 7 is the local one and 12 the remote one.
        std::stable_sort(cards.begin(), cards.end(), [](const DevicePtr& a, const DevicePtr& b) { return a->ID() < b->ID(); });
        const auto* self = static_cast<Interfaces::IDevice*>(this);
        // The cast to the interface makes both sides of the comparison the same pointer type. A
        // device missing from the list gets the list's size, at least 2 here, and so ends with
        // none like a third card.
        const auto position = std::find_if(cards.begin(), cards.end(), [self](const DevicePtr& card) { return card.get() == self; }) - cards.begin();
        if (position == 0)
            return found->Name + QLatin1String(suffixes.First);
        if (position == 1)
            return found->Name + QLatin1String(suffixes.Second);
        return std::nullopt;
    }
    case DeviceTypes::LIR:
    case DeviceTypes::TelephoneInterface: {
        const QLatin1String suffix(type == DeviceTypes::LIR ? " (LIR)" : " (Telephone Interface)");
        if (owner)
            return owner->DisplayString() + suffix;
        // A missing local system still gives the suffix here, whereas an InternalAudioDevice then
        // gets no derived text.
        if (ownerID == -1)
            return (local ? local->DisplayString() : QString()) + suffix;
        return std::nullopt;
    }
    case DeviceTypes::InternalAudioDevice: {
        const QLatin1String suffix(" (Internal Audio Device)");
        if (owner)
            return owner->DisplayString() + suffix;
        if (ownerID == -1 && local)
            return local->DisplayString() + suffix;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> Device::Description()
{
    if (ReadingStoredValues())
        return m_Description;
    // The owner's display text may lead back to this device's description. The raised flag makes
    // such an inner call skip the derivation and answer from the zone or the stored text, which
    // ends the recursion.
    if (const auto type = Type(); type && !m_derivingDescription) {
        // The initialiser raises the member and binds to it in one step; the destructor lowers it
        // on each way out, the early return included.
        struct Flag {
            bool& Raised;
            ~Flag() { Raised = false; }
        } flag{m_derivingDescription = true};
        const auto derived = ownerDerivedDescription(*type);
        if (derived)
            return derived;
    }
    // A device with one zone is known by its zone's name.
    if (m_zones.size() == 1 && m_zones.first())
        return m_zones.first()->Description();
    // The first ordinary read turns an unset description into an empty one, so later stored reads
    // see an empty text instead of none.
    if (!m_Description)
        m_Description = QString();
    return m_Description;
}

void Device::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_Description, value, DescriptionProperty, {DisplayStringProperty});
    // The getter answers with the single zone's name, so the zone must receive the text too, or
    // the edit would not show. The device keeps its own copy for when it no longer has exactly one
    // zone.
    if (m_zones.size() == 1 && m_zones.first())
        m_zones.first()->SetDescription(value);
}

QStringList Device::WEMBOInfoParts(const std::optional<QString>& deviceName, std::optional<Types::WEMBOType> wemboType)
{
    return {QStringLiteral("Device Name: ") + deviceName.value_or(QString()),
            QStringLiteral("Type: ") + (wemboType ? Types::EnumNames::toName(*wemboType) : QString())};
}

// Collects the parts that apply in a fixed order and joins them with commas at the end, so an
// absent value leaves no gap.
QString Device::ExtraInfo()
{
    QStringList parts;
    const auto type = Type();
    if (type == DeviceTypes::WEMBO)
        parts << WEMBOInfoParts(m_deviceName, WEMBOType());
    const auto frame = FrameNumber();
    const auto handle = DeviceHandle();
    if (frame && handle)
        parts << QStringLiteral("Frame: %1(%2)").arg(*frame).arg(*handle);
    const bool group = type == DeviceTypes::CobraNetGroup || type == DeviceTypes::IPEndpointGroup;
    const auto total = Total();
    const auto start = Start();
    // A group is kept out of the first branch even when it has a total and a start, since it is
    // described by its endpoints. An IP speaker's overrides are counted only when the zone range
    // was not shown.
    if (total && start && !group) {
        parts << QStringLiteral("%1 Zones, Start Zone: %2").arg(*total).arg(*start);
    } else if (group) {
        parts << QStringLiteral("%1 Endpoints").arg(DeviceList().size());
        parts << QStringLiteral("Start Zone: ") + optionalNumber(start);
    } else if (IsIpSpeaker()) {
        qsizetype overrides = 0;
        // Empty slots and actions of type Unused are no overrides, and a count of 0 adds no part.
        for (const auto& action : m_actionSlots->StoredActions())
            overrides += action && action->Type() != Types::ActionTypes::Unused ? 1 : 0;
        if (overrides > 0)
            parts << QStringLiteral("%1 Action Overrides").arg(overrides);
    }
    if (const auto mic = GetMicNumber(1))
        parts << QStringLiteral("Mic %1").arg(*mic);
    if (const auto buttons = ButtonTemplate())
        parts << QStringLiteral("Template: ") + buttons->DisplayString();
    if (const auto tovek = TovekDevice())
        parts << QStringLiteral("TOVEK: ") + tovek->DisplayString();
    if (const auto backup = BackupPelkoDevice())
        parts << QStringLiteral("Backup PELKO: ") + backup->DisplayString();
    // A code of 0 or below counts as no room number.
    if (const auto code = AccessCode(); code && *code > 0)
        parts << QStringLiteral("Room Number: %1").arg(*code);
    if (type == DeviceTypes::Display) {
        QStringList zoneIds;
        QStringList displayIds;
        // A missing screen or ID adds an empty text to its list, so the same position in both
        // lists means the same screen: zone IDs 3, none and 5 read as 3--5.
        for (const auto& screen : VisScreens()) {
            zoneIds << optionalNumber(screen ? screen->ZoneID() : std::nullopt);
            displayIds << optionalNumber(screen ? screen->DisplayID() : std::nullopt);
        }
        parts << QStringLiteral("Zone IDs (") + zoneIds.join(QLatin1Char('-')) + QStringLiteral(") DisplayIds (") +
                     displayIds.join(QLatin1Char('-')) + QLatin1Char(')');
    }
    if (IsBGMSource().value_or(false))
        parts << QStringLiteral("BGM SOURCE(%1 Channels)").arg(NumChannels().value_or(0));
    if (type == DeviceTypes::ExtBrantisZone || type == DeviceTypes::ExtBrantisSource) {
        if (const auto channel = InputOutputChannel())
            parts << QStringLiteral("Channel: ") + Types::EnumNames::toName(*channel);
    }
    if (IsIpSpeaker())
        parts << QStringLiteral("IP: ") + IP();
    return parts.join(QStringLiteral(", "));
}

} // namespace ConfigurationObjects::Devices
