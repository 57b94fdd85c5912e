/*
 * Edits the ambient settings of one zone (mode, filter times, slave zone and sensors) and shows
 * level meters and calibration while the context is connected. Zone, device and system are worked
 * out from m_EditAmbient at each use. Handlers write the operator's choice into the ambient, and
 * MatchControls then reads the ambient back into the widgets with the signals of the mode buttons
 * and the slave chooser blocked, so the two do not chase each other. Calibration and tests are
 * only announced by signals.
 */
#include "ui/editors/ambient/AmbientEditor.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/ambient/interfaces/IAmbient.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbient.h"
#include "config/devices/ambient/interfaces/ICrovelAmbient.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "core/AsyncExtensions.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/ambient/BrantisNoiseSensorPicker.h"
#include "ui/editors/ambient/BrantisOneNoiseSensorPicker.h"
#include "ui/editors/zones/LevelSlider.h"
#include "ui/editors/zones/VUMeter.h"
#include "ui/framework/dataform/GroupBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace Controls::Devices {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;
namespace AI = ConfigurationObjects::Devices::Ambient::Interfaces;
using Types::AmbientMode;
using Types::DeviceTypes;

// Both frame types are treated alike, for the table below and for enabling the sensor button.
bool isCardFrame(DI::IDevice& device)
{
    return device.Type() == DeviceTypes::CardAmpFrame || device.Type() == DeviceTypes::CardAmpFrameB;
}

bool isPelkoOrDusko(DI::IDevice& device)
{
    return device.IsPelkoAmp() || device.Type() == DeviceTypes::DuskoDante || device.Type() == DeviceTypes::DuskoCobranet;
}

bool anyDevice(DI::IDevice&) { return true; }

// What the sensor button and the output meter do for the zone's device: the first row that matches.
struct DeviceRow {
    bool (*Matches)(DI::IDevice&);
    bool SensorButtonVisible;
    bool GainScale;
};
// The order matters, because MatchControls stops at the first match. A card frame fails the first
// row and takes the second: button shown, gain scale used. anyDevice accepts everything, so it has
// to stay last; further up it would hide the rows after it.
constexpr std::array deviceRows{
    DeviceRow{isPelkoOrDusko, false, true},
    DeviceRow{isCardFrame, true, true},
    DeviceRow{anyDevice, true, false},
};

// The output meter's scale on devices that report the ambient gain.
struct MeterScale {
    qint32 Upper, Lower, Green, Yellow;
    const char* Caption;
};
// The values follow the field order: the scale runs from 0 up to 20, with the green cutoff at 10
// and the yellow one at 15.
constexpr MeterScale gainScale{20, 0, 10, 15, "Gain"};

// The attack and release presets of the filter buttons.
struct FilterPreset {
    const char* Button;
    const char* Text;
    qint32 AttackSeconds;
    qint32 ReleaseSeconds;
};
// A row's position is its preset's number. The buttons capture it in the constructor and the
// btnFilter handlers pass 0, 1 and 2, so the rows cannot be reordered without changing those
// handlers.
constexpr std::array filterPresets{
    FilterPreset{"BtnFilterSlow", "Slow", 7, 10},
    FilterPreset{"BtnFilterMedium", "Medium", 3, 4},
    FilterPreset{"BtnFilterFast", "Fast", 1, 2},
};

// A zone that is also a view model is shown by its display string; any other falls back to its
// numbered text.
QString zoneText(DI::IZone& zone)
{
    auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(&zone);
    return shown ? shown->DisplayString() : zone.NumberedDisplayString();
}

} // namespace

AmbientEditor::AmbientEditor(QWidget* parent)
    : QWidget(parent), m_vuAmbientOut(new VUMeter(this)), m_vuProgram(new VUMeter(this)), m_vuSensor(new VUMeter(this)),
      m_sldOverall(new LevelSlider(this)), m_rdoFixed(new QRadioButton(QStringLiteral("Fixed"), this)),
      m_rdoAutomatic(new QRadioButton(QStringLiteral("Automatic"), this)),
      m_rdoSlave(new QRadioButton(QStringLiteral("Slave"), this)), m_cmbSlaves(new QComboBox(this)),
      m_btnAssignSensors(new QPushButton(QStringLiteral("Assign Sensors"), this)), m_online(new GUI::Controls::GroupBox(this)),
      m_calibrationTake(new QSpinBox(this)), m_calibrationStatus(new QLabel(this))
{
    setObjectName(QStringLiteral("AmbientEditor"));
    m_vuAmbientOut->setObjectName(QStringLiteral("VuAmbientOut"));
    m_vuProgram->setObjectName(QStringLiteral("VuProgram"));
    m_vuSensor->setObjectName(QStringLiteral("VuSensor"));
    m_sldOverall->setObjectName(QStringLiteral("SldOverall"));
    m_rdoFixed->setObjectName(QStringLiteral("RdoFixed"));
    m_rdoAutomatic->setObjectName(QStringLiteral("RdoAutomatic"));
    m_rdoSlave->setObjectName(QStringLiteral("RdoSlave"));
    m_cmbSlaves->setObjectName(QStringLiteral("CmbSlaves"));
    m_btnAssignSensors->setObjectName(QStringLiteral("BtnAssignSensors"));
    m_online->setObjectName(QStringLiteral("GrpOnline"));
    m_online->SetHeader(QStringLiteral("Online"));
    m_calibrationTake->setObjectName(QStringLiteral("EdtCalibrationTake"));
    m_calibrationTake->setRange(0, 9999);
    m_calibrationStatus->setObjectName(QStringLiteral("TxtCalibrationStatus"));
    m_calibrationStatus->setTextFormat(Qt::PlainText);
    m_vuProgram->SetCaption1(QStringLiteral("Program"));
    m_vuSensor->SetCaption1(QStringLiteral("Sensor"));
    m_vuAmbientOut->SetCaption1(QStringLiteral("Ambient"));
    m_sldOverall->SetCaption(QStringLiteral("Overall"));

    auto* mode = new GUI::Controls::GroupBox(this);
    mode->SetHeader(QStringLiteral("Mode"));
    auto* modeLayout = new QGridLayout;
    mode->Panel()->addLayout(modeLayout);
    modeLayout->addWidget(m_rdoFixed, 0, 0);
    modeLayout->addWidget(m_rdoAutomatic, 1, 0);
    modeLayout->addWidget(m_btnAssignSensors, 1, 1);
    modeLayout->addWidget(m_rdoSlave, 2, 0);
    modeLayout->addWidget(m_cmbSlaves, 2, 1);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Filter"), mode));
    for (std::size_t i = 0; i < filterPresets.size(); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(filterPresets[i].Text), mode);
        button->setObjectName(QString::fromLatin1(filterPresets[i].Button));
        // The index is captured by value, since the loop variable is gone by the time the button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { applyPreset(int(i)); });
        filters->addWidget(button);
    }
    modeLayout->addLayout(filters, 3, 0, 1, 2);

    auto* onlineLayout = new QGridLayout;
    m_online->Panel()->addLayout(onlineLayout);
    auto* meters = new QHBoxLayout;
    for (QWidget* meter : {static_cast<QWidget*>(m_vuProgram), static_cast<QWidget*>(m_vuSensor),
                           static_cast<QWidget*>(m_vuAmbientOut), static_cast<QWidget*>(m_sldOverall)})
        meters->addWidget(meter);
    onlineLayout->addLayout(meters, 0, 0, 1, 3);
    onlineLayout->addWidget(new QLabel(QStringLiteral("Calibration Take"), m_online), 1, 0);
    onlineLayout->addWidget(m_calibrationTake, 1, 1);
    auto* calibrate = new QPushButton(QStringLiteral("Calibrate"), m_online);
    calibrate->setObjectName(QStringLiteral("BtnCalibrate"));
    auto* test = new QPushButton(QStringLiteral("Test"), m_online);
    test->setObjectName(QStringLiteral("BtnTest"));
    auto* actions = new QHBoxLayout;
    actions->addWidget(calibrate);
    actions->addWidget(test);
    onlineLayout->addLayout(actions, 1, 2);
    onlineLayout->addWidget(m_calibrationStatus, 2, 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addWidget(m_online);
    layout->addStretch(1);

    // The handlers run on the operator's choice only: MatchControls sets these with signals blocked.
    connect(m_rdoFixed, &QRadioButton::toggled, this, [this](bool on) { if (on) rdoFixed_Checked(); });
    // toggled also comes from the button that loses its check. Testing for on drops that one, so a
    // switch sets the mode once.
    connect(m_rdoAutomatic, &QRadioButton::toggled, this, [this](bool on) { if (on) rdoAutomatic_Checked(); });
    connect(m_rdoSlave, &QRadioButton::toggled, this, [this](bool on) { if (on) rdoSlave_Checked(); });
    // currentIndexChanged is raised by changes made in code too, which is why fillSlaves and
    // selectSlave block the chooser's signals.
    connect(m_cmbSlaves, &QComboBox::currentIndexChanged, this, [this] { cmbSlaves_SelectionChanged(); });
    connect(m_btnAssignSensors, &QPushButton::clicked, this, [this] { btnAssignSensors_Click(); });
    connect(calibrate, &QPushButton::clicked, this, [this] { btnCalibrate_Click(); });
    connect(test, &QPushButton::clicked, this, [this] { btnTest_Click(); });
    // The slider works in fractions, the level in whole numbers: -59.6 becomes -60.
    connect(m_sldOverall, &LevelSlider::ValueChanged, this, [this](double value) { SetOverallLevel(qint32(std::lround(value))); });
    connect(m_calibrationTake, &QSpinBox::valueChanged, this, [this](int value) { SetCalibrationTake(value); });

    SetProgramLevel(-50);
    SetSensorLevel(50);
    SetAmbientOutLevel(-60);
    SetOverallLevel(-60);
    showCalibration();
    // No context has been set yet, so this hides the online group until SetContext brings a
    // connected one.
    showOnlineGroup();
}

AmbientEditor::~AmbientEditor() = default;

Repositories::IMorvContext* AmbientEditor::Context() const
{
    return m_context.data();
}

void AmbientEditor::SetContext(Repositories::IMorvContext* value)
{
    // Setting the same context again does nothing and raises no ContextChanged.
    if (m_context == value)
        return;
    m_context = value;
    // Done before the signal, so a listener finds the online group already matching the new
    // context.
    showOnlineGroup();
    emit ContextChanged();
}

DI::IZone* AmbientEditor::EditZone() const
{
    return m_EditAmbient ? m_EditAmbient->ParentZone() : nullptr;
}

// The owner is cast because a zone hands it out under another type. Null at any step, whether
// ambient, zone or device, passes on as null, and ParentSystem and MatchControls test for it.
DI::IDevice* AmbientEditor::EditDevice() const
{
    DI::IZone* zone = EditZone();
    return zone ? dynamic_cast<DI::IDevice*>(zone->Owner()) : nullptr;
}

ConfigurationObjects::IMorv* AmbientEditor::ParentSystem() const
{
    DI::IDevice* device = EditDevice();
    return device ? device->ParentSystem() : nullptr;
}

// Null both without a context and with one that is not connected, so callers need a single test.
Repositories::IConnectedMorvContext* AmbientEditor::ConnectedContext() const
{
    return m_context ? m_context->Connected() : nullptr;
}

void AmbientEditor::showOnlineGroup()
{
    // Live levels, calibration and tests need the controller.
    m_online->setVisible(ConnectedContext() != nullptr);
}

void AmbientEditor::ambientChanged()
{
    // The calibration take belongs to the local system and not to the ambient, so it is fetched
    // afresh here. Without a system or a local controller the take stays as it was.
    if (ConfigurationObjects::IMorv* system = ParentSystem())
        if (const auto local = system->LocalSystem())
            SetCalibrationTake(local->CalibrationTake());
    MatchControls();
}

void AmbientEditor::showLevels()
{
    m_vuProgram->SetValue(m_ProgramLevel);
    m_vuSensor->SetValue(m_SensorLevel);
    m_vuAmbientOut->SetValue(m_AmbientOutLevel);
    // Compared after rounding, so a slider at -12.4 with a level of -12 is left alone. Writing the
    // level back would pull the slider to -12 under the operator's hand.
    if (qint32(std::lround(m_sldOverall->Value())) != m_OverallLevel)
        m_sldOverall->SetValue(m_OverallLevel);
}

void AmbientEditor::showCalibration()
{
    // Keeps setValue from coming back through valueChanged as if the operator had typed the take.
    const QSignalBlocker quiet(m_calibrationTake);
    m_calibrationTake->setValue(m_CalibrationTake);
    m_calibrationStatus->setText(m_CalibrationStatus);
}

void AmbientEditor::MatchControls()
{
    DI::IDevice* device = EditDevice();
    // Without a device or an ambient there is nothing to match, and the controls stay as they are.
    if (!device || !m_EditAmbient)
        return;
    const auto type = device->Type();
    // The type may be absent, so it is tested before it is dereferenced; a device without one
    // keeps the slider.
    m_sldOverall->setVisible(!(type && ConfigurationObjects::Devices::Device::DanteDeviceTypes().contains(*type)));
    for (const DeviceRow& row : deviceRows) {
        if (!row.Matches(*device))
            continue;
        m_btnAssignSensors->setVisible(row.SensorButtonVisible);
        if (row.GainScale) {
            m_vuAmbientOut->SetUpperBound(gainScale.Upper);
            m_vuAmbientOut->SetLowerBound(gainScale.Lower);
            m_vuAmbientOut->SetGreenCutoff(gainScale.Green);
            m_vuAmbientOut->SetYellowCutoff(gainScale.Yellow);
            m_vuAmbientOut->SetCaption1(QString::fromLatin1(gainScale.Caption));
        }
        break;
    }
    const AmbientMode mode = m_EditAmbient->Mode();
    // Has to come before selectSlave, which picks by position in m_slaves. It also leaves the
    // chooser without a selection, which is what the modes other than Slaved show.
    fillSlaves();
    setModeButtons(qint32(mode));
    m_cmbSlaves->setEnabled(mode == AmbientMode::Slaved);
    if (mode == AmbientMode::Slaved)
        selectSlave();
    // Showing and enabling are decided apart: a device matched only by anyDevice shows the button,
    // but it stays disabled unless the device is a Brantis power amp unit. In the Fixed and Slaved
    // modes it is disabled for every device.
    m_btnAssignSensors->setEnabled(mode == AmbientMode::Automatic && (device->IsBrantisPowerAmpUnit() || isCardFrame(*device)));
}

void AmbientEditor::fillSlaves()
{
    // Entry i of the chooser stands for m_slaves[i], so both are refilled together. Clearing first
    // leaves both empty when the device owns no zones or no zone is edited.
    m_slaves.clear();
    DI::IZone* edited = EditZone();
    if (auto* owner = dynamic_cast<DI::IZoneOwner*>(EditDevice()); owner && edited) {
        const qint32 editedId = edited->ID();
        for (const auto& zone : owner->Zones()) {
            auto* carrier = dynamic_cast<AI::IAmbientOwner*>(zone.get());
            // A zone can follow another zone of its device that has an ambient in Automatic mode,
            // but not itself. When zone 1 is edited, with 2 Automatic, 3 Fixed and 4 Slaved, only
            // zone 2 is offered.
            if (!carrier || zone->ID() == editedId)
                continue;
            const auto ambient = carrier->Ambient();
            if (ambient && ambient->Mode() == AmbientMode::Automatic)
                m_slaves.append(zone);
        }
    }
    const QSignalBlocker quiet(m_cmbSlaves);
    m_cmbSlaves->clear();
    for (const auto& zone : m_slaves)
        m_cmbSlaves->addItem(zoneText(*zone));
    // Adding the first entry makes QComboBox select it, which would show a slave zone that nobody
    // chose.
    m_cmbSlaves->setCurrentIndex(-1);
}

void AmbientEditor::setModeButtons(qint32 mode)
{
    // Each button explicitly, so a mode of no button leaves all three clear.
    const QSignalBlocker fixed(m_rdoFixed), automatic(m_rdoAutomatic), slave(m_rdoSlave);
    const std::array<std::pair<QRadioButton*, AmbientMode>, 3> buttons{
        {{m_rdoFixed, AmbientMode::Fixed}, {m_rdoAutomatic, AmbientMode::Automatic}, {m_rdoSlave, AmbientMode::Slaved}}};
    // Qt does not let the checked button of an exclusive group be unchecked directly, so
    // exclusivity is lifted while the three are set and restored afterwards. Signals stay blocked
    // throughout; otherwise a handler would write the mode back and run MatchControls again.
    for (const auto& [button, value] : buttons)
        button->setAutoExclusive(false);
    for (const auto& [button, value] : buttons)
        button->setChecked(mode == qint32(value));
    for (const auto& [button, value] : buttons)
        button->setAutoExclusive(true);
}

void AmbientEditor::selectSlave()
{
    int selected = -1;
    if (auto* brantis = dynamic_cast<AI::IBrantisAmbient*>(m_EditAmbient.get())) {
        const auto zoneId = brantis->SlaveZoneID();
        const auto deviceId = brantis->SlaveDeviceID();
        // A Brantis ambient names its slave by zone and device together. If either is missing, the
        // chooser keeps the empty selection fillSlaves gave it.
        if (!zoneId || !deviceId)
            return;
        for (qsizetype i = 0; i < m_slaves.size(); ++i) {
            auto* owner = dynamic_cast<DI::IDevice*>(m_slaves[i]->Owner());
            if (m_slaves[i]->ID() == *zoneId && owner && owner->ID() == *deviceId)
                selected = int(i); // the last match stays selected
        }
        if (selected < 0)
            return;
    } else if (auto* crovel = dynamic_cast<AI::ICrovelAmbient*>(m_EditAmbient.get())) {
        // A Crovel ambient stores only a zone ID, so the zone is looked up on the edited device.
        std::shared_ptr<DI::IZone> target;
        if (const auto zoneId = crovel->SlaveZoneID())
            if (auto* owner = dynamic_cast<DI::IZoneOwner*>(EditDevice()))
                for (const auto& zone : owner->Zones())
                    if (dynamic_cast<AI::IAmbientOwner*>(zone.get()) && zone->ID() == *zoneId) {
                        target = zone;
                        break;
                    }
        // Gives -1, and so a blank chooser, when no zone was found or when the zone is no longer
        // among the candidates, for example because its mode is not Automatic any more.
        selected = int(m_slaves.indexOf(target));
    } else {
        return;
    }
    // Showing the stored slave must not run cmbSlaves_SelectionChanged, which would write it
    // again.
    const QSignalBlocker quiet(m_cmbSlaves);
    m_cmbSlaves->setCurrentIndex(selected);
}

void AmbientEditor::chooseMode(qint32 mode, bool release)
{
    if (!m_EditAmbient)
        return;
    // Written first, because MatchControls reads the mode back from the ambient to set the
    // buttons, the chooser and the sensor button.
    m_EditAmbient->SetMode(AmbientMode(mode));
    MatchControls();
    if (!release)
        return;
    // A zone that no longer listens gives its sensors back.
    if (auto* brantis = dynamic_cast<AI::IBrantisAmbient*>(m_EditAmbient.get())) {
        // Both sides of the link are undone: each sensor's zone here, then the ambient's list of
        // sensor IDs. Empty entries in the list are skipped.
        for (const auto& sensor : brantis->NoiseSensors())
            if (sensor)
                sensor->SetSensorZone(nullptr);
        brantis->ClearNoiseSensorIds();
    }
}

void AmbientEditor::rdoFixed_Checked() { chooseMode(qint32(AmbientMode::Fixed), true); }
// Automatic is the mode that uses the sensors, so it alone keeps them; Fixed and Slaved pass true
// to release them.
void AmbientEditor::rdoAutomatic_Checked() { chooseMode(qint32(AmbientMode::Automatic), false); }
void AmbientEditor::rdoSlave_Checked() { chooseMode(qint32(AmbientMode::Slaved), true); }

void AmbientEditor::applyPreset(int index)
{
    if (!m_EditAmbient)
        return;
    // at() throws std::out_of_range for an index outside the table, a negative one included, as it
    // turns into a huge unsigned number. Index 1 sets 3 seconds of attack and 4 of release.
    const FilterPreset& preset = filterPresets.at(std::size_t(index));
    m_EditAmbient->SetAttackSeconds(preset.AttackSeconds);
    m_EditAmbient->SetReleaseSeconds(preset.ReleaseSeconds);
    MatchControls();
}

void AmbientEditor::btnFilterSlow_Click() { applyPreset(0); }
void AmbientEditor::btnFilterMedium_Click() { applyPreset(1); }
void AmbientEditor::btnFilterFast_Click() { applyPreset(2); }

void AmbientEditor::cmbSlaves_SelectionChanged()
{
    // The index is -1 when nothing is selected. The upper bound keeps the lookup inside m_slaves.
    const int index = m_cmbSlaves->currentIndex();
    if (index < 0 || index >= m_slaves.size() || !m_EditAmbient)
        return;
    const auto& zone = m_slaves[index];
    if (!dynamic_cast<AI::IAmbientOwner*>(zone.get()))
        return;
    if (auto* brantis = dynamic_cast<AI::IBrantisAmbient*>(m_EditAmbient.get())) {
        auto* owner = dynamic_cast<DI::IDevice*>(zone->Owner());
        brantis->SetSlaveZoneID(zone->ID());
        // A zone whose owner is no device clears the device ID, and selectSlave then shows no
        // slave, since it needs both IDs.
        brantis->SetSlaveDeviceID(owner ? std::optional<qint32>(owner->ID()) : std::nullopt);
    } else if (auto* crovel = dynamic_cast<AI::ICrovelAmbient*>(m_EditAmbient.get())) {
        crovel->SetSlaveZoneID(zone->ID());
    }
}

void AmbientEditor::btnAssignSensors_Click()
{
    if (!m_context)
        return;
    // Queued so that the dialog opens from the event loop and not inside the click handler. The
    // call is dropped if the editor is destroyed first. Nobody awaits the task, so it is handed to
    // Forget.
    QMetaObject::invokeMethod(this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(assignSensorsAsync()); },
                              Qt::QueuedConnection);
}

QCoro::Task<> AmbientEditor::assignSensorsAsync()
{
    // A shared copy, so the ambient outlives the wait even if the editor is given another one or
    // destroyed meanwhile.
    const AmbientPtr ambient = m_EditAmbient;
    if (!m_context || !ambient)
        co_return;
    // Owned here; held weakly, as the window it is modal to may take it down with itself.
    QPointer<Platform::ContentDialog> dialog;
    // The type of ambient decides the picker: IBrantisAmbient is tried first, then
    // IBrantisOneAmbient. Only the first picker is given the context. Any other ambient ends the
    // task without a dialog.
    if (auto brantis = std::dynamic_pointer_cast<AI::IBrantisAmbient>(ambient)) {
        auto* picker = new BrantisNoiseSensorPicker(window());
        picker->SetContext(m_context.data());
        picker->SetEditAmbient(brantis);
        dialog = picker;
    } else if (auto card = std::dynamic_pointer_cast<AI::IBrantisOneAmbient>(ambient)) {
        auto* picker = new BrantisOneNoiseSensorPicker(window());
        picker->SetEditAmbient(card);
        dialog = picker;
    } else {
        co_return;
    }
    // Deletes the dialog on every way out of the coroutine, an exception included. It is declared
    // after the QPointer it refers to and so is destroyed before it. If the window has already
    // taken the dialog down, the pointer is null and the delete does nothing.
    const struct Owner {
        const QPointer<Platform::ContentDialog>& dialog;
        ~Owner() { delete dialog.data(); }
    } owner{dialog};
    // The host that Messages supplies is preferred; without one the dialog gets a host on this
    // editor's window.
    std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
    if (!host)
        host = std::make_shared<Platform::ContentDialogHost>(window());
    // Both dialogs write into the ambient themselves; the button that closed them is not needed.
    const QPointer<AmbientEditor> self(this);
    QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
    co_await std::move(shown);
    // The editor may have been destroyed while the dialog was open, so no member may be touched
    // after the wait before this test. The refresh reads whichever ambient is being edited by
    // then.
    if (self)
        self->MatchControls();
}

void AmbientEditor::btnCalibrate_Click()
{
    // The signal carries the zone's number, so without a zone nothing is raised.
    if (!m_EditAmbient || !EditZone())
        return;
    // The work is left to whoever is connected. A take of 12 in zone 3 is sent as the pair 12 and
    // 3.
    emit CalibrateStart(this, CalibrateStartEventArgs(m_CalibrationTake, EditZone()->ZoneNumber()));
}

void AmbientEditor::btnTest_Click()
{
    if (!m_EditAmbient || !EditZone())
        return;
    // Carries the same arguments as CalibrateStart; only the signal tells a test from a
    // calibration.
    emit TestStart(this, CalibrateStartEventArgs(m_CalibrationTake, EditZone()->ZoneNumber()));
}

} // namespace Controls::Devices

#include "moc_AmbientEditor.cpp"
