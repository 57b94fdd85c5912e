/*
 * Turns the SIP extensions found in the device list into sorted tiles. The constructor takes the
 * root from the context once, subscribes to the lists, then calls MatchContexts for the first
 * fill. Later list changes call MatchContexts again, which builds new tiles and carries nothing
 * over from the old ones.
 */
#include "ui/monitor/tiles/ExtensionsMonitorControlDataContext.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/root/Morv.h"
#include "services/contexts/IMorvContext.h"
#include "ui/monitor/tiles/ExtensionMonitorDataContext.h"

#include <algorithm>

namespace ViewModels::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;

ExtensionsMonitorControlDataContext::ExtensionsMonitorControlDataContext(const std::shared_ptr<Repositories::IMorvContext>& context)
    : m_context(context)
{
    std::shared_ptr<ConfigurationObjects::IMorv> root = context ? context->ConfigSystem() : nullptr;
    m_root = root;
    if (root) {
        root->DeviceList().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<DI::IDevice>>& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                MatchContexts();
        });
        // Only the devices present now are watched for extension changes.
        for (const auto& device : root->DeviceList()) {
            // The cast gives null for an empty list entry as well as for a device that owns no
            // extensions, so both are skipped.
            auto* owner = dynamic_cast<DI::ISipExtensionOwner*>(device.get());
            if (const auto* extensions = owner ? owner->ObservableSIPExtensions() : nullptr) {
                extensions->Subscribe(this, [this](const GUI::ListChange<DI::ISipExtensionOwner::ExtensionPtr>& change) {
                    if (change.Phase == GUI::ListChangePhase::After)
                        MatchContexts();
                });
            }
        }
    }
    MatchContexts();
}

// The cast is unchecked: it relies on the list holding just the tiles MatchContexts makes, so no
// other tile type may be added to this panel.
void ExtensionsMonitorControlDataContext::ForEachExtension(const std::function<void(ExtensionMonitorDataContext&)>& f) const
{
    ForEachTyped([&](TypedTile& tile) { f(static_cast<ExtensionMonitorDataContext&>(tile)); });
}

void ExtensionsMonitorControlDataContext::MatchContexts()
{
    // An expired root leaves the collection empty, and the reset below then clears the panel.
    auto root = m_root.lock();
    auto context = m_context.lock();
    QList<DI::ISipExtensionOwner::ExtensionPtr> extensions;
    if (root) {
        for (const auto& device : root->DeviceList()) {
            if (!device || device->Disabled())
                continue;
            auto* owner = dynamic_cast<DI::ISipExtensionOwner*>(device.get());
            if (!owner)
                continue;
            for (const auto& extension : owner->SIPExtensions()) {
                // The number test also protects the sort below, which dereferences Extension()
                // without checking.
                if (extension && extension->Extension() && !extension->IsLocal())
                    extensions.append(extension);
            }
        }
    }
    // Stable, so two devices sharing a number keep their device list order: 201, 105, 105 becomes
    // 105, 105, 201 with the two 105s in their old order.
    std::stable_sort(extensions.begin(), extensions.end(),
                     [](const auto& a, const auto& b) { return *a->Extension() < *b->Extension(); });
    // Read once per rebuild. Tiles get the root or null accordingly and keep that choice until
    // they are replaced.
    const bool online = context && context->Connected();
    QList<TypedTilePtr> tiles;
    for (const auto& extension : extensions)
        tiles.append(std::make_shared<ExtensionMonitorDataContext>(*extension, online ? root : nullptr));
    ResetObjects(tiles);
}

} // namespace ViewModels::Devices

#include "moc_ExtensionsMonitorControlDataContext.cpp"
