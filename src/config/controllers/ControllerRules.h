#pragma once
// Annotation pieces and small lookups every controller kind uses: the system-number uniqueness
// rule, lookups over the root's lists, visibility by a flag of the object, and the ID of a chosen
// controller or device.

#include "config/controllers/IController.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/ItemLookupFieldAttribute.h"
#include "core/annotations/UniqueInOwnerAttribute.h"
#include "core/annotations/VisibilityControlledAttribute.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers::ControllerRules {

/// No other controller of the root has the same system number, unless the root lets them share.
inline GUI::DataAnnotations::UniqueInOwnerAttribute UniqueSystemNumber()
{
    GUI::DataAnnotations::UniqueInOwnerAttribute rule(IController::ParentSystemProperty, {IMorv::ControllersProperty});
    rule.IgnoreMemberPath = IController::IgnoreUniquenessCheckProperty;
    return rule;
}

/// A dotted IPv4 address, or none.
inline GUI::DataAnnotations::IpAddressAttribute AddressAllowingNone()
{
    GUI::DataAnnotations::IpAddressAttribute rule;
    rule.AllowEmptyIp = true;
    return rule;
}

/// A choice among the object's `items`, shown by their display text and kept to those `filter`
/// (an invokable predicate of the object) lets through.
inline GUI::DataAnnotations::ItemLookupFieldAttribute Lookup(const QString& items, const QString& filter = QStringLiteral(""),
                                                             const QString& display = GUI::IQivViewModelBase::DisplayStringProperty)
{
    return GUI::DataAnnotations::ItemLookupFieldAttribute{.ItemsSourceMemberPath = items,
                                                          .ItemDisplayMemberPath = display,
                                                          .SortMemberPath = display,
                                                          .CollectionFilterPath = filter};
}

inline GUI::DataAnnotations::VisibilityControlledAttribute ShownWhile(const QString& member)
{
    return GUI::DataAnnotations::VisibilityControlledAttribute{member};
}

inline std::optional<qint32> IdOf(IController* controller)
{
    return controller ? std::optional<qint32>(controller->ID()) : std::nullopt;
}

inline std::optional<qint32> IdOf(const std::shared_ptr<Devices::Interfaces::IDevice>& device)
{
    return device ? std::optional<qint32>(device->ID()) : std::nullopt;
}

/// The first device of the root with that ID; none without an ID or a root.
inline std::shared_ptr<Devices::Interfaces::IDevice> DeviceById(IMorv* system, const std::optional<qint32>& id)
{
    if (!id || !system)
        return nullptr;
    for (const auto& device : system->DeviceList()) {
        if (device && device->ID() == *id)
            return device;
    }
    return nullptr;
}

/// The first controller of the root with that ID; none without an ID or a root.
inline std::shared_ptr<IController> ControllerById(IMorv* system, const std::optional<qint32>& id)
{
    if (!id || !system)
        return nullptr;
    for (const auto& object : system->Controllers()) {
        auto controller = std::dynamic_pointer_cast<IController>(object);
        if (controller && controller->ID() == *id)
            return controller;
    }
    return nullptr;
}

/// The device's primary address; none without one.
inline std::optional<QString> AddressOf(Devices::Interfaces::IDevice& device)
{
    const QStringList addresses = device.IPAddresses();
    return addresses.isEmpty() ? std::nullopt : std::optional<QString>(addresses.first());
}

/// Devices by type (a device without one first), then by ID; equal ones keep their order.
inline QList<std::shared_ptr<Devices::Interfaces::IDevice>> SortedByType(QList<std::shared_ptr<Devices::Interfaces::IDevice>> devices)
{
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    std::stable_sort(devices.begin(), devices.end(), [](const DevicePtr& a, const DevicePtr& b) {
        const auto typeA = a->Type();
        const auto typeB = b->Type();
        if (typeA != typeB)
            return typeA < typeB;
        return a->ID() < b->ID();
    });
    return devices;
}

/// The root's devices of an owner (the local controller -1, its stand-by system -2) by type (a
/// device without one first), then by ID: as the root keeps them, or sorted here.
inline QList<std::shared_ptr<Devices::Interfaces::IDevice>> DevicesOwnedBy(IMorv* system, qint32 owner)
{
    if (!system)
        return {};
    if (auto kept = system->DevicesOfOwnerByType(owner))
        return std::move(*kept);
    return SortedByType(system->DevicesOfOwner(owner));
}

/// The sound cards (PCI_1, USB_1) among an owner's devices, by ID.
inline QList<std::shared_ptr<Devices::Interfaces::IDevice>> SoundCardsOwnedBy(IMorv* system, qint32 owner)
{
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    QList<DevicePtr> cards = DevicesOwnedBy(system, owner);
    cards.removeIf([](const DevicePtr& device) {
        const auto type = device->Type();
        return type != Types::DeviceTypes::PCI_1 && type != Types::DeviceTypes::USB_1;
    });
    std::stable_sort(cards.begin(), cards.end(), [](const DevicePtr& a, const DevicePtr& b) { return a->ID() < b->ID(); });
    return cards;
}

} // namespace ConfigurationObjects::Controllers::ControllerRules
