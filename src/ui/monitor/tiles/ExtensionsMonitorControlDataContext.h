#pragma once
// The live monitor's panel of telephone extensions, headed "Extensions": a tile per numbered,
// non-local SIP extension of the devices in use, by ascending number. Rebuilt when the device list
// changes or the extension list of a device present at the start changes. Tiles of an offline
// system always show offline. The context and root are held weakly; the subscriptions end with
// the panel. UI thread only.

#include "core/Forward.h"
#include "services/Forward.h"
#include "services/contexts/DisplayAnnc.h"
#include "ui/monitor/tiles/ITypedDeviceObjectControlDataContext.h"

#include <memory>

namespace ViewModels::Devices {

class ExtensionMonitorDataContext;

class ExtensionsMonitorControlDataContext final : public ITypedDeviceObjectControlDataContext<ViewModels::DisplayAnnc> {
    Q_OBJECT

public:
    explicit ExtensionsMonitorControlDataContext(const std::shared_ptr<Repositories::IMorvContext>& context);

    QString Header() const override { return QStringLiteral("Extensions"); }
    void ForEachExtension(const std::function<void(ExtensionMonitorDataContext&)>& f) const;
    void MatchContexts();

private:
    std::weak_ptr<Repositories::IMorvContext> m_context;
    std::weak_ptr<ConfigurationObjects::IMorv> m_root;
};

} // namespace ViewModels::Devices
