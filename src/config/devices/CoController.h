#pragma once
// One co-controller address of an external older-series controller device.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices {

class CoController : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_WRITABLE(std::optional<QString>, IpAddress)
    /// The address; "0.0.0.0" without one.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    CoController() = default;

    std::optional<QString> IpAddress() const { return m_ipAddress; }
    /// Stores the address in its canonical form; a text that is no IP address leaves the stored one
    /// as it was, and none or an empty text becomes "0.0.0.0". Announced on every set of another text, so an
    /// editor shows the address that was kept.
    void SetIpAddress(const std::optional<QString>& value);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    // The edit keeps the address of the first BeginEdit until EndEdit: a second edit that is
    // cancelled goes back to that address too.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

private:
    std::optional<QString> m_ipAddress;
    std::optional<std::optional<QString>> m_snapshot;
};

} // namespace ConfigurationObjects::Devices
