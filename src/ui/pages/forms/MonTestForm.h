#pragma once
// The speaker-line monitor test of one amplifier device. Online the form loads the device's
// monitor-test document, asks the device for its latest measured results and merges them into the
// runs, takes new measurements from the live feed while it is shown, runs a test or takes new set
// values for one run, and saves and applies the set-up; offline it edits the test in memory.
// OK closes only after a successful save, so a refused save can be retried.
//
// Parameters: the device ID (an integer). Lives on the UI thread.

#include "LiveFeed/LiveDataFeed.h"
#include "config/Forward.h"
#include "model/records/MonitorTest.h"
#include "services/soap/contracts/GenericResponse.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QPushButton;

namespace Views::Common {

class MonTestForm : public Controls::Page::QivPageBase {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner>, MonTestDevice, nullptr, deviceSet)

public:
    using OwnerPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner>;
    using RunPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestRun>;
    using GenericResponse = DomainServices::GenericResponse;

    explicit MonTestForm(QWidget* parent = nullptr);
    ~MonTestForm() override;

    Controls::Devices::MonTest::MonTestEditor& MonTestCtrl() const { return *m_monTestCtrl; }

    /// Merges measured results into `test`: runs by Sequence (unknown ones skipped), the optional
    /// run values only when the results carry them, entries by zone, point name and point number.
    /// `results` is read into a temporary test of `device` first; throws when it cannot be.
    static void MergeResults(ConfigurationObjects::Devices::Interfaces::IMonitorTest& test, const Model::Devices::MonitorTest& results,
                             ConfigurationObjects::Devices::Interfaces::IDevice* device);

    // Handlers, public so the paths they start can be driven directly.
    QCoro::Task<> BtnRefreshClick();
    QCoro::Task<> BtnApplyClick();
    QCoro::Task<> BtnOkClick();
    QCoro::Task<> MonTestCtrlTestStart(RunPtr run);
    QCoro::Task<> MonTestCtrlSetStart(RunPtr run);
    void MonTestCtrl_OnExternalPointsClicked();
    void ReceiveMonTestMessage(const LiveFeed::Messages::MonTestMessage& message);
    /// Reads a results reply into the device's test, with the texts of a bad one.
    void GetMonTestResultsCallback(const std::optional<GenericResponse>& reply);

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void deviceSet();
    void open();
    QCoro::Task<> LoadMonTest();
    QCoro::Task<> GetMonTestResults();
    QCoro::Task<> runAsync(RunPtr run, bool test);
    QCoro::Task<> saveAsync(bool ok);
    void ChildWindowLoaded();
    void ChildWindowUnloaded();
    Model::Devices::MonitorTest GenerateMonTest();

    ConfigurationObjects::Devices::Interfaces::IDevice* device() const;
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTest> test() const;
    Repositories::IConnectedMorvContext* online() const;

    Controls::Devices::MonTest::MonTestEditor* m_monTestCtrl;
    QPushButton* m_btnRefresh;
    QPushButton* m_btnApply;
    QPushButton* m_btnOk;
    std::shared_ptr<LiveFeed::LiveDataFeed> m_feed;
    std::optional<LiveFeed::LiveDataFeed::Subscription> m_subscription;
};

} // namespace Views::Common
