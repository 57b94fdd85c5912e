#pragma once
// The live monitor's panel of paging-station inputs, headed "Inputs": a tile per numbered input
// (1 to 24) of every device in use, devices by ascending mic number (one without a number first),
// inputs in index order. Rebuilt when the device list changes or a device's mic numbers or
// Disabled change. The root is held weakly; the subscriptions end with the panel. UI thread only.

#include "core/Forward.h"
#include "services/contexts/DisplayAnnc.h"
#include "ui/monitor/tiles/ITypedDeviceObjectControlDataContext.h"

#include <memory>

namespace ViewModels::Devices {

class InputMonitorDataContext;

class InputsMonitorControlDataContext final : public ITypedDeviceObjectControlDataContext<ViewModels::DisplayAnnc> {
    Q_OBJECT

public:
    static constexpr qint32 InputCount = 24;

    explicit InputsMonitorControlDataContext(const std::shared_ptr<ConfigurationObjects::IMorv>& root);

    QString Header() const override { return QStringLiteral("Inputs"); }
    void ForEachInput(const std::function<void(InputMonitorDataContext&)>& f) const;
    void MatchContexts();

private:
    void watch(QObject* device);
    void deviceChanged(const QString& name);

    std::weak_ptr<ConfigurationObjects::IMorv> m_root;
};

} // namespace ViewModels::Devices
