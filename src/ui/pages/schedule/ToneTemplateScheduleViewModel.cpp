/*
 * Holds the choices of the dialog that puts a template on dates or takes it off: template, edit
 * mode, span and weekdays. A setter that sees a new value reports it through changed, which also
 * has the commit command ask canCommit again when the property matters to it. Choosing a schedule
 * mode recomputes the span through ScheduleSpan; the presets go through SetWeekday. The commit
 * command queues Commit, which hands the choices to ApplyTemplate, sends an error if there is one
 * and then emits Committed.
 */
#include "ui/pages/schedule/ToneTemplateScheduleViewModel.h"

#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "strings/ApplicationStrings.h"
#include "ui/pages/schedule/ApplyTemplate.h"
#include "ui/pages/schedule/ScheduleSpan.h"
#include "ui/editors/scheduling/SystemToday.h"

#include <QSet>

namespace ViewModels::Scheduling {

namespace {

// Property names in Qt's weekday order, so day - 1 is the index. changed compares them with its
// commit inputs, so the spelling must be the same in both places.
constexpr std::array<const char*, 7> weekdayNames{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

/// The first moment of `date` in local time: midnight, or the first hour a clock change leaves.
QDateTime localMidnight(QDate date) { return date.startOfDay(); }

// A missing and an invalid value both become nullopt, which leaves callers one case to test.
std::optional<QDate> dateOf(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return std::nullopt;
    return value->date();
}

} // namespace

// The presets count Sunday as 0 and Saturday as 6: {6, 0} is the weekend, {2, 4} Tuesday and
// Thursday.
ToneTemplateScheduleViewModel::ToneTemplateScheduleViewModel(Repositories::IMorvContext* context, Clock offlineClock)
    : m_context(context), m_clock(offlineClock ? std::move(offlineClock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_ssCommand([this] { CheckDowBoxes({6, 0}); }), m_trCommand([this] { CheckDowBoxes({2, 4}); }),
      m_mwfCommand([this] { CheckDowBoxes({1, 3, 5}); }), m_mThruFCommand([this] { CheckDowBoxes({1, 2, 3, 4, 5}); }),
      m_mThruNCommand([this] { CheckDowBoxes({0, 1, 2, 3, 4, 5, 6}); }),
      m_commitCommand(
          [this] {
              // A shared view model stays alive until its commit ran, even when the dialog that
              // held it closed meanwhile.
              const std::shared_ptr<QivViewModelBase> held = weak_from_this().lock();
              // When no shared pointer owns the object, held is null and this pointer alone tells
              // whether the object still exists.
              const QPointer<ToneTemplateScheduleViewModel> self(this);
              QMetaObject::invokeMethod(
                  this,
                  [self, held] {
                      if (self)
                          self->Commit();
                  },
                  Qt::QueuedConnection);
          },
          [this] { return canCommit(); })
{
    // The new object is view state, not a configuration change.
    MarkClean();
    // The initial mode's span, as every later change of the mode gives it.
    const auto [first, last] = ScheduleSpan(m_scheduleMode, Today());
    // Written to the fields directly, because the setters would report a change and the object has
    // just been marked clean.
    m_startDate = localMidnight(first);
    m_endDate = localMidnight(last);
}

ToneTemplateScheduleViewModel::~ToneTemplateScheduleViewModel() = default;

Repositories::IConnectedMorvContext* ToneTemplateScheduleViewModel::ConnectedContext() const
{
    return m_context ? m_context->Connected() : nullptr;
}

void ToneTemplateScheduleViewModel::changed(const QString& name)
{
    TrackPropertyChanged(false, name);
    // The properties canCommit reads. EditMode is left out because it decides what a commit does,
    // not whether one is possible. A new condition in canCommit needs its property here, or the
    // command's enabled state goes stale.
    static const QSet<QString> commitInputs{QStringLiteral("SelectedToneTemplate"), QStringLiteral("ScheduleMode"),
                                            QStringLiteral("StartDate"),           QStringLiteral("EndDate"),
                                            QStringLiteral("Sunday"),              QStringLiteral("Monday"),
                                            QStringLiteral("Tuesday"),             QStringLiteral("Wednesday"),
                                            QStringLiteral("Thursday"),            QStringLiteral("Friday"),
                                            QStringLiteral("Saturday")};
    if (commitInputs.contains(name))
        m_commitCommand.RaiseCanExecuteChanged();
}

void ToneTemplateScheduleViewModel::SetEditMode(Mode value)
{
    if (m_editMode == value)
        return;
    m_editMode = value;
    changed(QStringLiteral("EditMode"));
    // The title is derived from the edit mode, so it has to be reported along with it.
    changed(QStringLiteral("Title"));
}

QString ToneTemplateScheduleViewModel::Title() const
{
    return m_editMode == Mode::Add ? Types::ApplicationStrings::AddTemplateToCalendar()
                                   : Types::ApplicationStrings::RemoveTemplateFromCalendar();
}

QList<ToneTemplateScheduleViewModel::TemplatePtr> ToneTemplateScheduleViewModel::ToneScheduleTemplates()
{
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    return root ? root->ToneScheduleTemplates().items() : QList<TemplatePtr>{};
}

void ToneTemplateScheduleViewModel::SetSelectedToneTemplate(const TemplatePtr& value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    changed(QStringLiteral("SelectedToneTemplate"));
}

void ToneTemplateScheduleViewModel::SetScheduleMode(ScheduleModes value)
{
    if (m_scheduleMode != value) {
        m_scheduleMode = value;
        changed(QStringLiteral("ScheduleMode"));
        changed(QStringLiteral("StartEnabled"));
        changed(QStringLiteral("EndEnabled"));
    }
    // Choosing a mode, also the one already chosen, puts the span on its dates again.
    const auto [first, last] = ScheduleSpan(m_scheduleMode, Today());
    // The setters report just the date that moves: going from Day to Week on a Sunday keeps the
    // start and changes the end alone.
    SetStartDate(localMidnight(first));
    SetEndDate(localMidnight(last));
}

void ToneTemplateScheduleViewModel::SetStartDate(const std::optional<QDateTime>& value)
{
    if (m_startDate == value)
        return;
    m_startDate = value;
    changed(QStringLiteral("StartDate"));
}

void ToneTemplateScheduleViewModel::SetEndDate(const std::optional<QDateTime>& value)
{
    if (m_endDate == value)
        return;
    m_endDate = value;
    changed(QStringLiteral("EndDate"));
}

void ToneTemplateScheduleViewModel::SetWeekday(Qt::DayOfWeek day, std::optional<bool> value)
{
    if (day < Qt::Monday || day > Qt::Sunday)
        return;
    // The array starts with Monday at index 0, so Wednesday (3) is stored at index 2. The range
    // test above keeps the index between 0 and 6.
    auto& stored = m_weekdays.at(day - 1);
    // Unset and false differ here, so a first false is stored and reported, although canCommit and
    // Commit treat both as off.
    if (stored == value)
        return;
    stored = value;
    changed(QString::fromLatin1(weekdayNames.at(day - 1)));
}

GUI::RelayCommand& ToneTemplateScheduleViewModel::PresetCommand(Preset preset)
{
    switch (preset) {
    case Preset::SS:
        return m_ssCommand;
    case Preset::TR:
        return m_trCommand;
    case Preset::MWF:
        return m_mwfCommand;
    case Preset::MThruF:
        return m_mThruFCommand;
    // Leaves the switch for the return below it, which also serves a value outside the
    // enumeration.
    case Preset::MThruN:
        break;
    }
    return m_mThruNCommand;
}

// A preset replaces the whole choice, since days not listed are set to false. With {6, 0},
// Saturday gives 6 % 7 = 6 and Sunday 7 % 7 = 0, so both are switched on and Monday to Friday off.
void ToneTemplateScheduleViewModel::CheckDowBoxes(const QList<int>& days)
{
    // Qt's Monday 1 ... Sunday 7 against the list's Sunday 0 ... Saturday 6.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        SetWeekday(Qt::DayOfWeek(day), days.contains(day % 7));
}

QDate ToneTemplateScheduleViewModel::Today() const { return Controls::Scheduling::SystemToday(m_context.data(), m_clock); }

bool ToneTemplateScheduleViewModel::canCommit() const
{
    if (!m_selected)
        return false;
    // The dates are tested for Range alone. A start equal to the end passes as a span of one day;
    // a missing or invalid date does not.
    if (m_scheduleMode == ScheduleModes::Range) {
        const auto first = dateOf(m_startDate);
        const auto last = dateOf(m_endDate);
        if (!first || !last || *first > *last)
            return false;
    }
    // At least one weekday has to be on in each mode, Day included.
    for (const auto& day : m_weekdays) {
        if (day.value_or(false))
            return true;
    }
    return false;
}

void ToneTemplateScheduleViewModel::Commit()
{
    // The context is looked up again because Commit runs queued, and things may have changed since
    // the command was executed. Without a root nothing is applied and no error is sent.
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    std::optional<QString> error;
    // Tested again although canCommit asks for it, because Commit can also be reached without the
    // command.
    if (!m_selected)
        error = QStringLiteral("You must select a template");
    else if (root) {
        QSet<Qt::DayOfWeek> weekdays;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            if (Weekday(Qt::DayOfWeek(day)).value_or(false))
                weekdays.insert(Qt::DayOfWeek(day));
        }
        // The dates are handed over in each mode, while the weekdays go as a set of those switched
        // on. An empty result means there is no error to show.
        error = ApplyTemplate(*root, m_selected, m_editMode, m_scheduleMode, weekdays, dateOf(m_startDate), dateOf(m_endDate),
                              Today());
    }
    if (error)
        GUI::Messages::SendError(*error);
    // Emitted after success and after an error alike, so a listener must not take it as a sign
    // that the template was applied.
    emit Committed();
}

} // namespace ViewModels::Scheduling

#include "moc_ToneTemplateScheduleViewModel.cpp"
