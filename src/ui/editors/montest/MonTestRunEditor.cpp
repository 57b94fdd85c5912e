/*
 * Keeps one run and its fields in step, in both directions. A new run goes through runChanged,
 * which follows its property changes and calls showRun; each later change calls showRun again. An
 * edit in a spin box is written straight to the run, except while showRun is filling the boxes.
 * The buttons change nothing here and only emit a signal with the current run.
 */
#include "ui/editors/montest/MonTestRunEditor.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "core/QivViewModelBase.h"
#include "ui/framework/converters/ValueConverter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace Controls::Devices::MonTest {

namespace {

using GUI::Converters::TargetKind;
using GUI::Converters::ValueConverter;
using GUI::Converters::Visibility;

// A field row shows as the monitor-test converter of its kind says for the run's device.
bool fieldShows(const char* converter, ConfigurationObjects::Devices::Interfaces::IDevice* device)
{
    // The converter receives a QObject pointer; it is null when there is no device or the device
    // is no QObject, and the converter then decides what to show.
    const QVariant value = QVariant::fromValue(dynamic_cast<QObject*>(device));
    return ValueConverter(converter).Convert(value, TargetKind::Visibility).value<Visibility>() == Visibility::Visible;
}

// Adding the box to the row's layout makes the row its parent, so hiding the row hides the caption
// and the box together.
QWidget* fieldRow(QWidget* parent, const QString& caption, QSpinBox* box)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, row));
    layout->addWidget(box);
    return row;
}

} // namespace

MonTestRunEditor::MonTestRunEditor(QWidget* parent)
    : QWidget(parent), m_name(new QLabel(this)), m_frequency(new QSpinBox(this)), m_level(new QSpinBox(this)),
      m_set(new QPushButton(QStringLiteral("Set"), this)), m_test(new QPushButton(QStringLiteral("Test"), this))
{
    setObjectName(QStringLiteral("Me"));
    m_name->setTextFormat(Qt::PlainText);
    // The box clamps what it is given: a run at 120000 Hz would show 100000, while the run keeps
    // its value because showRun writes nothing back. The lower bound of 0 also keeps the
    // conversion to quint32 below lossless.
    m_frequency->setRange(0, 100000);
    m_frequency->setSuffix(QStringLiteral(" Hz"));
    m_level->setRange(-100, 20);
    m_level->setSuffix(QStringLiteral(" dB"));
    m_frequencyRow = fieldRow(this, QStringLiteral("Frequency"), m_frequency);
    m_levelRow = fieldRow(this, QStringLiteral("Level"), m_level);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_name, 1);
    layout->addWidget(m_frequencyRow);
    layout->addWidget(m_levelRow);
    layout->addWidget(m_set);
    layout->addWidget(m_test);
    connect(m_set, &QPushButton::clicked, this, [this] { emit SetInitiated(this, MonitorTestSetTestInitiatedEventArgs(m_EditMonitorTestRun)); });
    connect(m_test, &QPushButton::clicked, this,
            [this] { emit TestInitiated(this, MonitorTestSetTestInitiatedEventArgs(m_EditMonitorTestRun)); });
    connect(m_frequency, &QSpinBox::valueChanged, this, [this](int value) {
        // Only edits made outside showRun reach the run, and without a run there is nothing to
        // write to.
        if (!m_showing && m_EditMonitorTestRun)
            m_EditMonitorTestRun->SetFrequency(quint32(value));
    });
    connect(m_level, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_showing && m_EditMonitorTestRun)
            m_EditMonitorTestRun->SetTestLevel(value);
    });
    // Puts the fields into their state for no run: empty name, zeros and both buttons disabled.
    showRun();
}

MonTestRunEditor::~MonTestRunEditor() = default;

void MonTestRunEditor::runChanged()
{
    // Otherwise the previous run, if still alive, would go on refreshing an editor that no longer
    // shows it.
    disconnect(m_runChanges);
    // A run that is no QivViewModelBase is still shown, but its later changes are not followed.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(m_EditMonitorTestRun.get()))
        m_runChanges = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this] { showRun(); });
    showRun();
}

void MonTestRunEditor::showRun()
{
    m_showing = true;
    const auto& run = m_EditMonitorTestRun;
    m_name->setVisible(m_ShowLabel);
    m_name->setText(run ? run->Name().value_or(QString()) : QString());
    // The device is reached through the run's test; a missing link anywhere leaves it null, which
    // fieldShows accepts.
    auto* test = run ? run->Parent() : nullptr;
    auto* device = test ? test->Owner() : nullptr;
    m_frequencyRow->setVisible(fieldShows("MonitorTestRunFrequencyVisibilityConverter", device));
    m_levelRow->setVisible(fieldShows("MonitorTestRunLevelVisibilityConverter", device));
    m_frequency->setEnabled(run && run->FrequencyAdjustible());
    // Filling the boxes would otherwise emit valueChanged, whose handlers write to the run, and
    // the run's change signal could lead back here.
    const QSignalBlocker quietFrequency(m_frequency), quietLevel(m_level);
    // An unset frequency or level is displayed as 0, and the run itself stays unset.
    m_frequency->setValue(run ? int(run->Frequency().value_or(0)) : 0);
    m_level->setValue(run ? run->TestLevel().value_or(0) : 0);
    m_set->setEnabled(bool(run));
    m_test->setEnabled(bool(run));
    m_showing = false;
}

} // namespace Controls::Devices::MonTest

#include "moc_MonTestRunEditor.cpp"
