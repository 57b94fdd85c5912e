#pragma once
// The levels of one audio zone of a device, applied at once while the system is online: a changed
// level goes to the controller's SetLevel, a changed zone setting to the device-configuration
// service, and two seconds after the last zone change the whole device is pushed ("UpdateData"
// and a forced update). Choosing a monitor point registers a meter (CobraNet) or a monitor route
// (Dante), and the meter shows what the live feed reports for it. Offline the zone is shown and
// edited, and nothing is sent.
//
// Level sends run one at a time: a change made while one runs waits, and only the newest waiting
// change is kept. Every send ends at its own reply or failure and then starts the waiting one, so a
// failed send never stops later ones; replies to zone-setting sends never touch the level sends.
//
// Everything the form starts belongs to one visit: once the form is left or destroyed, its timers
// stop, and replies still on their way show nothing and start nothing (leaving only releases the
// meter it registered).
//
// Parameters: the device ID and the zone ID, both integers. Lives on the UI thread.

#include "config/devices/interfaces/IAudioZone.h"
#include "LiveFeed/LiveDataFeed.h"
#include "services/soap/contracts/GenericResponse.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/page/PageVisit.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QPushButton;

namespace Views::Common {

class ZoneForm : public Controls::Page::QivPageBase {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>, EditZone, nullptr, zoneSet)

public:
    using AudioZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>;
    using LevelPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ILevel>;
    using GenericResponse = DomainServices::GenericResponse;

    explicit ZoneForm(QWidget* parent = nullptr);
    ~ZoneForm() override;

    bool RequiresConnection() const override { return false; }

    Controls::Devices::ZoneControl& ZoneControl() const { return *m_zoneControl; }
    QPushButton& BtnOk() const { return *m_btnOk; }

    /// The wait before the change handlers are attached (5 s) and the save delay (2 s).
    void SetTimings(std::chrono::milliseconds attachDelay, std::chrono::milliseconds saveDelay);
    /// The save timer while one is armed.
    const QTimer* SaveTimer() const { return m_saveTimer.get(); }

    /// Whether two monitor-point names mean the same point ("AmplifierOutput" is "AmpOut").
    static bool ComparePoint(const std::optional<QString>& a, const std::optional<QString>& b);

    void OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e) override;

    // Handlers, public so the paths they start can be driven directly.
    void zone_PropertyChanged(const QString& propertyName);
    void level_PropertyChanged(const LevelPtr& level);
    void liveDataFeed_MeterReceived(const LiveFeed::MeterMessageReceivedEventArgs& e);
    void btnOk_Click();

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    void zoneSet();
    void open();
    void attachHandlers();
    void detachHandlers();
    QCoro::Task<> readLevelsAsync(AudioZonePtr zone);
    void SendLevel(const LevelPtr& level);
    QCoro::Task<> levelSendAsync(LevelPtr level);
    void levelSendEnded(const std::optional<GenericResponse>& reply);
    void SendDevice(bool bgmChanged);
    QCoro::Task<> deviceSendAsync(AudioZonePtr zone, bool bgmChanged);
    void armSaveTimer();
    QCoro::Task<> TimerCallback();
    void zoneControl_MonitorPointChanged(const Controls::Devices::MonitorPointChangedEventArgs& e);
    void zoneControl_MonitorMicChanged(const Controls::Devices::MonitorMicChangedEventArgs& e);
    QCoro::Task<> RegisterMeter(AudioZonePtr zone, std::optional<QString> point);
    QCoro::Task<> UnRegisterMeter();
    void ApplyLoginUpdates();
    /// Online: a connected context whose controller answers.
    Repositories::IConnectedMorvContext* online() const;

    Controls::Devices::ZoneControl* m_zoneControl;
    QPushButton* m_btnOk;
    Controls::Page::PageVisit m_visit;
    QTimer m_attachDelay;
    std::chrono::milliseconds m_saveDelay{2000};
    std::unique_ptr<QTimer> m_saveTimer;
    bool m_levelRunning = false;
    LevelPtr m_waitingLevel;
    QMetaObject::Connection m_zoneConnection;
    QList<QMetaObject::Connection> m_levelConnections;
    QList<QMetaObject::Connection> m_signInConnections;
    std::shared_ptr<LiveFeed::LiveDataFeed> m_feed;
    std::optional<LiveFeed::LiveDataFeed::Subscription> m_meterSubscription;
};

} // namespace Views::Common
