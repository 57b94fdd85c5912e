#include "config/devices/CoController.h"

namespace ConfigurationObjects::Devices {

QString CoController::DisplayString() { return m_IpAddress.value_or(QStringLiteral("0.0.0.0")); }

} // namespace ConfigurationObjects::Devices
