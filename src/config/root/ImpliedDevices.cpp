#include "config/root/ImpliedDevices.h"

#include "config/controllers/IController.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/tools/ipv4/IPAddressExtensions.h"
#include "core/IMorv.h"
#include "core/Messages.h"

#include <QHash>
#include <QSet>

namespace ConfigurationObjects {

using Devices::Device;
using DevicePtr = IMorv::DevicePtr;
using Types::DeviceTypes;
using Types::SoundcardTypes;

namespace {

bool ownedBy(Devices::Interfaces::IDevice& device, qint32 owner)
{
    return device.OwnerDeviceID() == owner;
}

bool isSoundcard(Devices::Interfaces::IDevice& device)
{
    const auto type = device.Type();
    return type == DeviceTypes::PCI_1 || type == DeviceTypes::USB_1;
}

/// Whether some device has `type` and belongs to `owner`.
bool holds(IMorv& root, DeviceTypes type, qint32 owner)
{
    for (const auto& device : root.DeviceList())
        if (device && device->Type() == type && ownedBy(*device, owner))
            return true;
    return false;
}

DevicePtr firstOf(IMorv& root, auto&& match)
{
    for (const auto& device : root.DeviceList())
        if (device && match(*device))
            return device;
    return nullptr;
}

std::shared_ptr<Device> make(IMorv& root, DeviceTypes type, const QString& description, qint32 owner,
                             const std::optional<QString>& ip = std::nullopt)
{
    auto device = std::make_shared<Device>(&root);
    device->SetType(type);
    device->SetDescription(description);
    device->SetOwnerDeviceID(owner);
    if (ip)
        device->SetIP(*ip);
    return device;
}

/// Lists the device and gives it the action slots of its type (a logic unit's inputs), as a read
/// device gets them on loading: made later, the slots would first appear at the next load.
void addImplied(IMorv& root, const std::shared_ptr<Device>& device)
{
    root.AddDevice(device);
    device->BuildActionSlots();
}

QString textOf(const std::optional<QString>& text) { return text.value_or(QString()); }

/// The address after the controller's, for its sound card. A controller address that is no IP
/// address (a host name) gives none, and says so.
std::optional<QString> cardAddressOf(Controllers::IController* controller)
{
    const auto ip = controller ? controller->IP() : std::nullopt;
    const QString address = ip && !ip->isEmpty() ? *ip : QStringLiteral("0.0.0.0");
    const auto next = Tools::IPAddressExtensions::IncrementIp(address);
    if (!next)
        GUI::Messages::SendError(QStringLiteral("The controller address \"%1\" is not an IP address: its sound card gets no address.")
                                     .arg(address));
    return next;
}

} // namespace

void ImpliedDevices::FillOutDevices(IMorv& root)
{
    const auto local = root.LocalSystem();
    const QString localName = local ? textOf(local->Description()) : QString();
    const QString soundCard = QStringLiteral(" (Sound Card)");

    QList<std::shared_ptr<Device>> toAdd;
    QList<DevicePtr> toRemove;

    // The controller's sound card, and with Dante its stand-by partner's.
    switch (root.SoundcardType()) {
    case SoundcardTypes::CobranetSoundcard8Channel:
    case SoundcardTypes::CobranetSoundcard16Channel:
        if (!holds(root, DeviceTypes::PCI_1, LocalSystemOwner))
            addImplied(root, make(root, DeviceTypes::PCI_1, localName + soundCard, LocalSystemOwner, cardAddressOf(local.get())));
        break;
    case SoundcardTypes::DanteSoundcard8Channel:
    case SoundcardTypes::DanteSoundcard16Channel:
    case SoundcardTypes::DanteSoundcard32Channel:
        if (!holds(root, DeviceTypes::USB_1, LocalSystemOwner))
            addImplied(root, make(root, DeviceTypes::USB_1, localName + soundCard, LocalSystemOwner, cardAddressOf(local.get())));
        if (const auto partner = local ? local->SkerritSystem() : nullptr;
            partner && !holds(root, DeviceTypes::USB_1, PartnerOwner))
            addImplied(root, make(root, DeviceTypes::USB_1, textOf(partner->Description()) + soundCard, PartnerOwner,
                                  cardAddressOf(partner.get())));
        break;
    default:
        if (const auto stale = firstOf(root, [](Devices::Interfaces::IDevice& d) {
                return (ownedBy(d, LocalSystemOwner) || ownedBy(d, PartnerOwner)) && isSoundcard(d);
            }))
            root.RemoveDevice(stale);
        break;
    }

    // The controller's telephone interface and logic unit.
    if (!holds(root, DeviceTypes::TelephoneInterface, LocalSystemOwner))
        toAdd.append(make(root, DeviceTypes::TelephoneInterface, localName + QStringLiteral(" (MorvTel)"), LocalSystemOwner));
    if (local) {
        if (local->IsM347()) {
            if (!holds(root, DeviceTypes::LIR, LocalSystemOwner))
                toAdd.append(make(root, DeviceTypes::LIR, localName + QStringLiteral(" (LIR)"), LocalSystemOwner));
        } else if (const auto unit = firstOf(root, [](Devices::Interfaces::IDevice& d) {
                       return d.Type() == DeviceTypes::LIR && ownedBy(d, LocalSystemOwner);
                   })) {
            root.RemoveDevice(unit);
        }
    }

    // A sound card for each telephone interface the operator added; none for owned ones. The list
    // does not change in these two walks: what each owner holds is gathered once, not looked up
    // through the whole list per interface.
    const QList<DevicePtr> listed(root.DeviceList().begin(), root.DeviceList().end());
    QHash<qint32, QSet<int>> typesByOwner;
    QHash<qint32, DevicePtr> firstCardByOwner;
    for (const auto& device : listed) {
        const auto owner = device ? device->OwnerDeviceID() : std::nullopt;
        if (!owner)
            continue;
        if (const auto type = device->Type())
            typesByOwner[*owner].insert(int(*type));
        if (isSoundcard(*device) && !firstCardByOwner.contains(*owner))
            firstCardByOwner.insert(*owner, device);
    }
    for (const auto& phone : listed) {
        if (!phone || phone->Type() != DeviceTypes::TelephoneInterface || phone->OwnerDeviceID())
            continue;
        const qint32 id = phone->ID();
        const auto cardType = root.IsCobranet() ? std::optional(DeviceTypes::PCI_1)
            : root.IsDante()                    ? std::optional(DeviceTypes::USB_1)
                                                : std::nullopt;
        if (cardType && !typesByOwner.value(id).contains(int(*cardType)))
            toAdd.append(make(root, *cardType, phone->DisplayString() + soundCard, id));
    }
    for (const auto& phone : listed) {
        if (!phone || phone->Type() != DeviceTypes::TelephoneInterface || !phone->OwnerDeviceID())
            continue;
        if (const auto card = firstCardByOwner.value(phone->ID()))
            toRemove.append(card);
    }

    for (const auto& device : toAdd)
        addImplied(root, device);
    for (const auto& device : toRemove)
        root.RemoveDevice(device);
}

} // namespace ConfigurationObjects
