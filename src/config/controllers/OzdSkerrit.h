#pragma once
// A stand-by controller of the older OZD line: only its CobraNet device address.

#include "config/controllers/Controller.h"
#include "core/PropertyName.h"

#include <optional>

namespace ConfigurationObjects::Controllers {

class OzdSkerrit : public Controller {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, CobranetDeviceIP, TypedCobranetDeviceIPProperty, AllIpAddressesProperty)

public:
    /// `system` is a non-owning back-link.
    explicit OzdSkerrit(IMorv* system);

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::OZDSkerrit; }
    /// `IP`, then the CobraNet device address when set.
    QStringList AllIpAddresses() override { return AddressesWith(m_CobranetDeviceIP, true); }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return TypedAddressesWith(TypedCobranetDeviceIP()); }
    std::optional<Tools::IPv4Address> TypedCobranetDeviceIP() { return TypedAddressOf(m_CobranetDeviceIP); }

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

private:
    static const GUI::RecordBinding<OzdSkerrit, Record> recordBinding;

public:
    QIV_PROPERTY_NAME(TypedCobranetDeviceIP)
};

} // namespace ConfigurationObjects::Controllers
