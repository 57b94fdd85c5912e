#pragma once
// Edits the ambient-noise gain control of one output zone: its mode (fixed, automatic, following
// another zone), the zone it follows, its attack and release preset and, through the sensor
// dialogs, the noise sensors it listens to. It shows the live levels the host writes into its level
// properties and asks the host to calibrate or test (CalibrateStart, TestStart); it loads, saves and
// sends nothing itself.
//
// Showing an ambient changes nothing: MatchControls sets the mode buttons and the slave list with
// their signals blocked, so the mode handlers (which release a Brantis zone's sensors) and the slave
// choice run on the operator's clicks only. The calibration take is read from the local controller
// whenever a new ambient is shown, so the take stored there is what a calibration sends.
//
// The online controls show while Context is an online context, and follow Context as it is set.
// UI thread only.

#include "config/Forward.h"
#include "core/Forward.h"
#include "services/Forward.h"
#include "ui/Forward.h"
#include "ui/editors/ambient/CalibrateStartEventArgs.h"
#include "ui/framework/controls/ControlProperty.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace Controls::Devices {

class LevelSlider;
class VUMeter;

class AmbientEditor : public QWidget {
    Q_OBJECT

public:
    using AmbientPtr = std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient>;

private:
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient>, EditAmbient,
                         nullptr, ambientChanged)
    QIV_CONTROL_PROPERTY(qint32, ProgramLevel, 0, showLevels)
    QIV_CONTROL_PROPERTY(qint32, OverallLevel, 0, showLevels)
    QIV_CONTROL_PROPERTY(qint32, AmbientOutLevel, 0, showLevels)
    QIV_CONTROL_PROPERTY(qint32, SensorLevel, 0, showLevels)
    QIV_CONTROL_PROPERTY(qint32, CalibrationTake, 0, showCalibration)
    /// Progress of a calibration, written by the host; null for none.
    QIV_CONTROL_PROPERTY(QString, CalibrationStatus, QString(), showCalibration)

public:
    explicit AmbientEditor(QWidget* parent = nullptr);
    ~AmbientEditor() override;

    Repositories::IMorvContext* Context() const;
    void SetContext(Repositories::IMorvContext* value);

    /// The ambient's zone, its device and the device's system; each null at a missing link.
    ConfigurationObjects::Devices::Interfaces::IZone* EditZone() const;
    ConfigurationObjects::Devices::Interfaces::IDevice* EditDevice() const;
    ConfigurationObjects::IMorv* ParentSystem() const;
    /// Context when it is an online context.
    Repositories::IConnectedMorvContext* ConnectedContext() const;

    /// Brings every control in line with the ambient and its device.
    void MatchControls();

    // The operator's actions, as the buttons and lists raise them.
    void rdoFixed_Checked();
    void rdoAutomatic_Checked();
    void rdoSlave_Checked();
    void btnFilterSlow_Click();
    void btnFilterMedium_Click();
    void btnFilterFast_Click();
    void cmbSlaves_SelectionChanged();
    /// Opens the sensor dialog of the ambient's kind (queued; through the one-dialog helper).
    void btnAssignSensors_Click();
    void btnCalibrate_Click();
    void btnTest_Click();

signals:
    void CalibrateStart(Controls::Devices::AmbientEditor* sender, const Controls::Devices::CalibrateStartEventArgs& args);
    void TestStart(Controls::Devices::AmbientEditor* sender, const Controls::Devices::CalibrateStartEventArgs& args);
    void ContextChanged();

private:
    void noEffect() {}
    void ambientChanged();
    void showLevels();
    void showCalibration();
    void showOnlineGroup();
    void chooseMode(qint32 mode, bool release);
    void applyPreset(int index);
    void setModeButtons(qint32 mode);
    void fillSlaves();
    void selectSlave();
    QCoro::Task<> assignSensorsAsync();

    QPointer<Repositories::IMorvContext> m_context;
    VUMeter* m_vuAmbientOut;
    VUMeter* m_vuProgram;
    VUMeter* m_vuSensor;
    LevelSlider* m_sldOverall;
    QRadioButton* m_rdoFixed;
    QRadioButton* m_rdoAutomatic;
    QRadioButton* m_rdoSlave;
    QComboBox* m_cmbSlaves;
    QPushButton* m_btnAssignSensors;
    GUI::Controls::GroupBox* m_online;
    QSpinBox* m_calibrationTake;
    QLabel* m_calibrationStatus;
    /// The zones CmbSlaves offers, in its order.
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> m_slaves;
};

} // namespace Controls::Devices
