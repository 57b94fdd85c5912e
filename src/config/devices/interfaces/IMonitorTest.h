#pragma once
// The speaker-line monitor test of a device: its test runs (one test tone each) and, on frames with
// a monitor-point expansion, the expansion's external points.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QStringList>

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IBrantisMonitorPoint;
class IDevice;
class IMonitorTestRun;

class IMonitorTest : public virtual GUI::IQivViewModelBase {
public:
    using RunPtr = std::shared_ptr<IMonitorTestRun>;
    using PointPtr = std::shared_ptr<IBrantisMonitorPoint>;

    /// The device; non-owning (the device holds its test). Null for a test outside any device.
    virtual IDevice* Owner() const = 0;
    /// The distinct point names of all entries of all runs, in first-seen order.
    virtual QStringList PointTypes() = 0;
    virtual const GUI::ReadOnlyObservableList<RunPtr>& TestRuns() const = 0;
    /// Whether the owner has a monitor-point expansion.
    virtual bool HasExternalMonitorPoints() = 0;
    virtual const GUI::ReadOnlyObservableList<PointPtr>& ExternalMonitorPoints() const = 0;
    virtual bool HasMultipleRuns() const = 0;
    /// The run the editor shows; the first run while none was chosen.
    QIV_INTERFACE_PROPERTY(RunPtr, CurrentlySelectedTestRun)
    /// Enables every entry of the selected run.
    virtual GUI::RelayCommand& CheckAllCommand() = 0;
    /// Disables every entry of the selected run.
    virtual GUI::RelayCommand& CheckNoneCommand() = 0;
    /// Brings the external points and their entries in line with the owner's zones.
    virtual void BuildStructure() = 0;
    virtual void AddTestRun(const RunPtr& run) = 0;
    virtual void RemoveTestRun(const RunPtr& run) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
