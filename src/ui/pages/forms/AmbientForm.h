#pragma once
// The ambient-noise control of one audio zone. Online the form loads the zone's ambient document,
// registers for the device's ambient reports (meters, calibration progress), runs tests and
// calibrations, and saves and applies changes; offline it edits the ambient in memory only.
// Cancel puts back the settings the ambient had when the form received it.
//
// Registering and releasing the reports are sent without waiting and never for a disabled device;
// a device without an address is released by zone alone.
//
// Parameters: the device ID and the zone ID, both integers. Lives on the UI thread.

#include "LiveFeed/LiveDataFeed.h"
#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QPushButton;

namespace Views::Common {

class AmbientForm : public Controls::Page::QivPageBase {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient>, EditAmbient, nullptr, ambientSet)

public:
    using AmbientPtr = std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient>;

    explicit AmbientForm(QWidget* parent = nullptr);
    ~AmbientForm() override;

    Controls::Devices::AmbientEditor& AmbientControl() const { return *m_ambientControl; }
    /// The copy Cancel merges back; taken when EditAmbient is set.
    const AmbientPtr& Backup() const { return m_backup; }

    /// The text shown for a calibration status number; none for a number outside the table.
    static std::optional<QString> CalibrationStatusText(qint32 status);

    void OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e) override;

    // Handlers, public so the paths they start can be driven directly.
    QCoro::Task<> btnApply_Click();
    QCoro::Task<> btnOk_Click();
    void btnCancel_Click();
    QCoro::Task<> ambientControl_TestStart(const Controls::Devices::CalibrateStartEventArgs& e);
    QCoro::Task<> ambientControl_CalibrateStart(const Controls::Devices::CalibrateStartEventArgs& e);
    /// One ambient report (the feed's handler; any thread's reports come here on the UI thread).
    void liveDataFeed_AmbientReceived(const LiveFeed::Messages::AmbientMessage& report);

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    void ambientSet();
    void open();
    QCoro::Task<> loadAsync();
    void RegisterForMessages();
    void UnregisterForMessages();
    QCoro::Task<> saveAsync(bool ok);
    /// Starts a test (`calibrate` false) or a calibration; false when the guard refused it.
    QCoro::Task<> startAsync(bool calibrate, qint32 take);
    /// The zone numbers a test (`withMaster`) or a calibration plays into.
    QList<qint32> zoneNumbers(bool withMaster);

    ConfigurationObjects::Devices::Interfaces::IZone* zone() const;
    ConfigurationObjects::Devices::Interfaces::IDevice* device() const;
    Repositories::IConnectedMorvContext* online() const;

    Controls::Devices::AmbientEditor* m_ambientControl;
    QPushButton* m_btnApply;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    AmbientPtr m_backup;
    std::shared_ptr<LiveFeed::LiveDataFeed> m_feed;
    std::optional<LiveFeed::LiveDataFeed::Subscription> m_subscription;
};

} // namespace Views::Common
