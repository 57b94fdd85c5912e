#pragma once
// Stands in for the device-type dialog until the editor controls bring it: the members the devices
// page uses, a title and an OK button. The choice is whatever DeviceTypeCounters holds when the
// dialog closes with its primary button.

#include "core/types/Enumerations.h"
#include "platform/ContentDialog.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace Repositories {
class IMorvContext;
}

namespace Controls {

/// One chosen device type and how many devices of it to add.
struct DeviceTypeCounter {
    std::optional<Types::DeviceTypes> DeviceType;
    qint32 NumberOfDevices = 0;
};

class DeviceTypeSelector : public Platform::ContentDialog {
    Q_OBJECT

public:
    explicit DeviceTypeSelector(QWidget* parent = nullptr);

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    void SetContext(Repositories::IMorvContext* value) { m_context = value; }
    bool SingleSelectionMode() const { return m_singleSelectionMode; }
    void SetSingleSelectionMode(bool value) { m_singleSelectionMode = value; }
    /// The types chosen with their counts, in the order chosen.
    const QList<DeviceTypeCounter>& DeviceTypeCounters() const { return m_counters; }
    void SetDeviceTypeCounters(QList<DeviceTypeCounter> value) { m_counters = std::move(value); }

private:
    QPointer<Repositories::IMorvContext> m_context;
    bool m_singleSelectionMode = true;
    QList<DeviceTypeCounter> m_counters;
};

} // namespace Controls
