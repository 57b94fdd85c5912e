#pragma once
// One row of the device-type picker: a device type, its category caption for the system's sound
// card, and how many devices of the type the operator wants to add. UI thread only.

#include "core/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/DeviceEnumerations.h"

#include <QString>

#include <optional>

namespace Controls::Devices {

class DeviceTypeCounter : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Types::DeviceTypes DeviceType READ DeviceType)
    QIV_PROPERTY(qint32, NumberOfDevices)
    Q_PROPERTY(QString DeviceCategory READ DeviceCategory)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `configSystem` is a non-owning back-link to the root the rows are offered for.
    DeviceTypeCounter(ConfigurationObjects::IMorv* configSystem, Types::DeviceTypes deviceType);

    ConfigurationObjects::IMorv* ConfigSystem() const { return m_configSystem; }
    Types::DeviceTypes DeviceType() const { return m_deviceType; }
    /// The type's category caption for the system's sound card, worked out on the first read and
    /// kept; empty without a system or for a type the card does not offer.
    QString DeviceCategory();

    GUI::ViewModelList OwnedObjects() override { return {}; }

    static QString GetDeviceCategory(Types::DeviceTypes type, ConfigurationObjects::IMorv* system);

private:
    ConfigurationObjects::IMorv* m_configSystem;
    Types::DeviceTypes m_deviceType;
    std::optional<QString> m_deviceCategory;
};

} // namespace Controls::Devices
