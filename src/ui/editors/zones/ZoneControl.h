#pragma once
// One audio zone of a device on the zone screens: a tab of the zone's own levels and a tab of its
// device's input levels (a LevelSlider per level, bound to the level's value), the monitor points
// of the zone's amplifier channel, a meter for the monitored level and the paging station to listen
// with. The control does not talk to the controller: it raises MonitorPointChanged and
// MonitorMicChanged, and the page registers meters and monitor routes; on a new monitor point it
// also sets the meter range that suits the point.
//
// The station chosen last in any zone control is shared by all of them, held weakly: a zone control
// that gets a zone preselects it while it is still one of the system's devices. A device that is
// gone is neither kept alive nor preselected.
//
// Level rows are rebuilt for every zone; the rows of the zone before are unbound at once, so a
// correction still queued by one of their sliders cannot reach the old zone. Lives on the UI thread.

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IAudioSource.h"
#include "ui/Forward.h"
#include "ui/editors/zones/MonitorMicChangedEventArgs.h"
#include "ui/editors/zones/MonitorPointChangedEventArgs.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/grid/RowDerivation.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QTabWidget;

namespace Controls::Devices {

class LevelSlider;
class VUMeter;

class ZoneControl : public QWidget {
    Q_OBJECT

public:
    using AudioZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>;
    using AudioSourceList = QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

private:
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>, EditZone, nullptr, applyZone)
    /// The background-music sources the zone can monitor; written for every zone.
    QIV_CONTROL_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>>, AllAudioSources, {}, noEffect)
    /// The monitored level shown by the meter; -60 until the page sets one.
    QIV_CONTROL_PROPERTY(double, MonitorLevel, -60.0, showMonitorLevel)
    /// For the page's own use; the control does nothing with it.
    QIV_CONTROL_PROPERTY(bool, EnableOverall, false, noEffect)
    QIV_CONTROL_PROPERTY(qint32, MonitorMeterLowerBound, -60, showMeterRange)
    QIV_CONTROL_PROPERTY(qint32, MonitorMeterUpperBound, 0, showMeterRange)
    QIV_CONTROL_PROPERTY(qint32, MonitorMeterGreenCutoff, -10, showMeterRange)
    QIV_CONTROL_PROPERTY(qint32, MonitorMeterYellowCutoff, -20, showMeterRange)

public:
    explicit ZoneControl(QWidget* parent = nullptr);
    ~ZoneControl() override;

    /// The paging-station chooser's filter, one for every zone control: devices whose
    /// MonitorEnabled is true.
    static const GUI::DataGrid::ItemFilter& MonitorMicFilter();
    /// The station chosen last in any zone control, while the device lives.
    static DevicePtr LastSelectedMonitorStation();

    /// The point chosen last in this control, blanks removed; none before the first.
    const std::optional<QString>& SelectedMonitorPoint() const { return m_selectedMonitorPoint; }
    /// What choosing `item` in the station chooser does: a device becomes the shared station and
    /// is announced; anything else clears the shared station.
    void ChooseMonitorStation(const GUI::DataGrid::SourceItem& item);

signals:
    void MonitorPointChanged(ZoneControl* sender, const Controls::Devices::MonitorPointChangedEventArgs& args);
    void MonitorMicChanged(ZoneControl* sender, const Controls::Devices::MonitorMicChangedEventArgs& args);

private:
    void noEffect() {}
    void applyZone();
    void showMonitorLevel();
    void showMeterRange();
    void showTabs();
    void fillLevels(QWidget& tab, const QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ILevel>>& levels);
    void fillMonitorPoints();
    void fillStations();
    void monitorPointToggled(QAbstractButton* button, bool checked);
    AudioSourceList monitorableSources();

    std::optional<QString> m_selectedMonitorPoint;
    QTabWidget* m_tcMain;
    QWidget* m_tbOutputLevels;
    QWidget* m_tbInputLevels;
    QWidget* m_pnlMonitorPoints;
    QButtonGroup* m_monitorPoints;
    GUI::Controls::QivComboBox* m_cmbMicStations;
    VUMeter* m_monitorMeter;
};

} // namespace Controls::Devices
