/*
 * Builds input tiles from the devices in use and rebuilds them when the device list or a watched
 * device property changes. The constructor subscribes to the list, watches the devices already
 * there, then fills the panel through MatchContexts. Devices that arrive later are watched before
 * the rebuild they cause. A rebuild reads the live root again and replaces the tiles as a whole.
 */
#include "ui/monitor/tiles/InputsMonitorControlDataContext.h"

#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/QivViewModelBase.h"
#include "ui/monitor/tiles/InputMonitorDataContext.h"

#include <algorithm>

namespace ViewModels::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;

InputsMonitorControlDataContext::InputsMonitorControlDataContext(const std::shared_ptr<ConfigurationObjects::IMorv>& root)
    : m_root(root)
{
    if (root) {
        root->DeviceList().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<DI::IDevice>>& change) {
            if (change.Phase != GUI::ListChangePhase::After)
                return;
            for (const auto& device : change.Items)
                watch(dynamic_cast<QObject*>(device.get()));
            // After a reset the watch list is taken from the root itself, so it does not depend on
            // what the change carries. Devices already watched are unaffected, as the connection
            // is unique.
            if (change.Action == GUI::ListChangeAction::Reset) {
                if (auto live = m_root.lock())
                    for (const auto& device : live->DeviceList())
                        watch(dynamic_cast<QObject*>(device.get()));
            }
            MatchContexts();
        });
        for (const auto& device : root->DeviceList())
            watch(dynamic_cast<QObject*>(device.get()));
    }
    MatchContexts();
}

// Accepts null, since the cast then yields null too. The slot has to stay a member function: Qt
// cannot detect duplicates of a lambda connection.
void InputsMonitorControlDataContext::watch(QObject* device)
{
    auto* observed = qobject_cast<GUI::QivViewModelBase*>(device);
    if (!observed)
        return;
    // Unique: a device added twice, or watched again after a reset, rebuilds once per change.
    connect(observed, &GUI::QivViewModelBase::PropertyChanged, this, &InputsMonitorControlDataContext::deviceChanged,
            Qt::UniqueConnection);
}

// Devices raise "MicNumber" for a change of any of their inputs' numbers.
void InputsMonitorControlDataContext::deviceChanged(const QString& name)
{
    if (name == QLatin1String("MicNumber") || name == QLatin1String("MicNumbers") || name == QLatin1String("Disabled"))
        MatchContexts();
}

// The unchecked cast requires that the panel holds no tiles but those MatchContexts creates.
void InputsMonitorControlDataContext::ForEachInput(const std::function<void(InputMonitorDataContext&)>& f) const
{
    ForEachTyped([&](TypedTile& tile) { f(static_cast<InputMonitorDataContext&>(tile)); });
}

void InputsMonitorControlDataContext::MatchContexts()
{
    // The shared pointers keep the devices alive while they are sorted and their tiles built.
    QList<std::shared_ptr<DI::IDevice>> devices;
    if (auto root = m_root.lock()) {
        for (const auto& device : root->DeviceList()) {
            if (device && !device->Disabled())
                devices.append(device);
        }
    }
    // Devices with equal mic numbers keep their device list order, so a rebuild does not shuffle
    // them.
    std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) { return a->MicNumber() < b->MicNumber(); });
    QList<TypedTilePtr> tiles;
    for (const auto& device : devices) {
        for (qint32 index = 1; index <= InputCount; ++index) {
            // Inputs without a number get no tile: if just inputs 1 and 3 are numbered, 40 and 42,
            // the device yields tiles 40 and 42. The tile receives the number, not the index.
            if (const auto number = device->GetMicNumber(index))
                tiles.append(std::make_shared<InputMonitorDataContext>(*device, *number));
        }
    }
    ResetObjects(tiles);
}

} // namespace ViewModels::Devices

#include "moc_InputsMonitorControlDataContext.cpp"
