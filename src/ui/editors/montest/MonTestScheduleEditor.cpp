/*
 * Edits one monitor-test run through day checkboxes, two time fields and an interval field,
 * writing each user edit straight to the run. In the other direction, runChanged follows the run's
 * PropertyChanged signal and refresh copies the run's values into the controls. The two directions
 * share m_showing, which is set while refresh fills the controls so that their change signals
 * don't write the same values back. The dayRows table drives both building and refreshing the
 * checkboxes, so its order must match m_dayBoxes.
 */
#include "ui/editors/montest/MonTestScheduleEditor.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "core/QivViewModelBase.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace Controls::Devices::MonTest {

namespace {

using Run = ConfigurationObjects::Devices::Interfaces::IMonitorTestRun;

// The day selectors, Sunday first as the run numbers its days.
struct DayRow {
    const char* Name;
    const char* Text;
    // Pointers to the run's member functions let one loop serve all seven days: (run.*Get)() reads
    // a day and (run.*Set)(on) writes it.
    bool (Run::*Get)();
    void (Run::*Set)(bool);
};
constexpr std::array<DayRow, 7> dayRows{{
    {"ChkSunday", "Sun", &Run::Sunday, &Run::SetSunday},
    {"ChkMonday", "Mon", &Run::Monday, &Run::SetMonday},
    {"ChkTuesday", "Tue", &Run::Tuesday, &Run::SetTuesday},
    {"ChkWednesday", "Wed", &Run::Wednesday, &Run::SetWednesday},
    {"ChkThursday", "Thu", &Run::Thursday, &Run::SetThursday},
    {"ChkFriday", "Fri", &Run::Friday, &Run::SetFriday},
    {"ChkSaturday", "Sat", &Run::Saturday, &Run::SetSaturday},
}};

// Drops whole days by the remainder, since QTime holds less than 24 hours: a span of 25 hours is
// 90,000,000 ms, leaves 3,600,000 and shows as 01:00.
QTime timeOf(const Model::TimeSpan& span)
{
    return QTime::fromMSecsSinceStartOfDay(int((span.Ticks() / Model::TimeSpan::TicksPerMillisecond) % (24 * 3600 * 1000)));
}

Model::TimeSpan spanOf(const QTime& time)
{
    return Model::TimeSpan(qint64(time.msecsSinceStartOfDay()) * Model::TimeSpan::TicksPerMillisecond);
}

} // namespace

MonTestScheduleEditor::MonTestScheduleEditor(QWidget* parent)
    : QWidget(parent), m_days(new QWidget(this)), m_start(new QTimeEdit(this)), m_stop(new QTimeEdit(this)),
      m_interval(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Me"));
    m_days->setObjectName(QStringLiteral("StkDaysOfWeek"));
    m_start->setObjectName(QStringLiteral("EdtStartTime"));
    m_stop->setObjectName(QStringLiteral("EdtStopTime"));
    m_interval->setObjectName(QStringLiteral("EdtInterval"));
    // The validator also gates saving, because QLineEdit doesn't emit editingFinished while the
    // text is unacceptable to it.
    m_interval->setValidator(new QIntValidator(0, 1440, m_interval));
    m_start->setDisplayFormat(QStringLiteral("HH:mm"));
    m_stop->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* days = new QHBoxLayout(m_days);
    days->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < dayRows.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(dayRows[i].Text), m_days);
        box->setObjectName(QString::fromLatin1(dayRows[i].Name));
        // Captures the index rather than the run, so the handler writes to whichever run is set at
        // the time of the click.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_showing && m_EditRun)
                ((*m_EditRun).*dayRows[i].Set)(on);
        });
        days->addWidget(box);
        m_dayBoxes[i] = box;
    }
    auto* layout = new QFormLayout(this);
    layout->addRow(m_days);
    layout->addRow(QStringLiteral("Start"), m_start);
    layout->addRow(QStringLiteral("Stop"), m_stop);
    layout->addRow(QStringLiteral("Interval (minutes)"), m_interval);
    connect(m_start, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!m_showing && m_EditRun)
            m_EditRun->SetStartTime(spanOf(time));
    });
    connect(m_stop, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!m_showing && m_EditRun)
            m_EditRun->SetEndTime(spanOf(time));
    });
    // No m_showing check is needed here: setText in refresh doesn't emit editingFinished, unlike
    // the toggled and timeChanged signals of the other controls.
    connect(m_interval, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const uint minutes = m_interval->text().toUInt(&ok);
        if (ok && m_EditRun)
            m_EditRun->SetInterval(minutes);
    });
}

MonTestScheduleEditor::~MonTestScheduleEditor() = default;

void MonTestScheduleEditor::runChanged()
{
    // Drops the previous run's connection first, otherwise its changes would go on triggering
    // refreshes after the switch.
    disconnect(m_runChanges);
    // PropertyChanged belongs to QivViewModelBase, not to the run interface, hence the cast; a run
    // of another kind is shown once but not followed.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(m_EditRun.get()))
        m_runChanges = connect(object, &GUI::QivViewModelBase::PropertyChanged, this,
                               [this] { QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection); });
    // A new run shows at once, not only after its first change.
    refresh();
}

void MonTestScheduleEditor::refresh()
{
    const auto& run = m_EditRun;
    if (!run)
        return;
    // Must be set before the first setter below and cleared after the last one.
    m_showing = true;
    // The run gives 5 for an unset interval and keeps it.
    m_interval->setText(QString::number(run->Interval()));
    if (const auto start = run->StartTime())
        m_start->setTime(timeOf(*start));
    if (const auto end = run->EndTime())
        m_stop->setTime(timeOf(*end));
    for (std::size_t i = 0; i < dayRows.size(); ++i)
        m_dayBoxes[i]->setChecked(((*run).*dayRows[i].Get)());
    // The days are hidden only when the whole chain from run to test to device exists and the
    // device reports a Pelko amplifier; a run without a parent or owner keeps them visible.
    auto* test = run->Parent();
    auto* device = test ? test->Owner() : nullptr;
    m_days->setVisible(!(device && device->IsPelkoAmp()));
    m_showing = false;
}

} // namespace Controls::Devices::MonTest

#include "moc_MonTestScheduleEditor.cpp"
