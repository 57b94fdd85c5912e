#pragma once
// A stand-by controller of this product line. It may be the local controller's own stand-by
// system (then it owns sound cards, and recorded messages and the configuration are pushed to it)
// and it may back up remote controllers.

#include "config/controllers/Controller.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/IMorvSkerrit.h"
#include "core/PropertyDeclaration.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class MorvSkerrit : public Controller, public virtual IMorvSkerrit, public virtual IDeviceOwner {
    Q_OBJECT
    /// The local controller names this controller's ID as its stand-by system.
    QIV_COMPUTED(NONCONST, bool, IsLocalSkerrit)
    QIV_COMPUTED(NONCONST, bool, IsCobranet)
    QIV_COMPUTED(NONCONST, bool, IsDante)
    /// The addresses of the first and second stand-by sound card (by device ID) while this is the
    /// local system's stand-by controller.
    QIV_COMPUTED(NONCONST, std::optional<QString>, SoundCardIP)
    QIV_COMPUTED(NONCONST, std::optional<QString>, SoundCardIP2)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, CobranetDeviceIP, TypedCobranetDeviceIPProperty, AllIpAddressesProperty)
    /// The root's stand-by devices by type, then ID, while this is the local system's stand-by
    /// controller; empty otherwise.
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>>, DeviceList)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>, CurrentlySelectedDevice)
    /// The local controller's resolved stand-by system is this very object.
    QIV_COMPUTED(OVERRIDE, bool, PushTakesAndConfig)

public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    /// The `OwnerDeviceID` of the devices of the local system's stand-by controller.
    static constexpr qint32 LocalSkerritOwnerId = -2;

    /// `system` is a non-owning back-link.
    explicit MorvSkerrit(IMorv* system);

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::MorvSkerrit; }
    /// `IP`, then the CobraNet device address when set.
    QStringList AllIpAddresses() override { return AddressesWith(m_CobranetDeviceIP, true); }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return TypedAddressesWith(TypedCobranetDeviceIP()); }

    std::optional<Tools::IPv4Address> TypedCobranetDeviceIP() override { return TypedAddressOf(m_CobranetDeviceIP); }

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

private:
    static const GUI::RecordBinding<MorvSkerrit, Record> recordBinding;
    QList<DevicePtr> soundCards();
    void applyComputed(Record& m);

public:
    QIV_PROPERTY_NAME(TypedCobranetDeviceIP)
};

} // namespace ConfigurationObjects::Controllers
