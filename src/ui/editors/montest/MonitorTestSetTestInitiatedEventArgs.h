#pragma once
// The run a monitor-test form is asked to store the set values of, or to test, with the Set and
// Test requests of the run editors (signals taking the sender and these arguments).

#include "config/Forward.h"

#include <QMetaType>

#include <memory>

namespace Controls::Devices::MonTest {

class MonitorTestSetTestInitiatedEventArgs {
public:
    using RunPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestRun>;

    explicit MonitorTestSetTestInitiatedEventArgs(RunPtr run) : m_run(std::move(run)) {}
    const RunPtr& Run() const { return m_run; }

private:
    RunPtr m_run;
};

} // namespace Controls::Devices::MonTest

Q_DECLARE_METATYPE(Controls::Devices::MonTest::MonitorTestSetTestInitiatedEventArgs)
