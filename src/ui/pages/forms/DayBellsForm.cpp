/*
 * Shows and edits the bell schedule of one date inside an edit that starts with the focus and ends
 * with OK or Cancel. OnNavigatedTo() reads the date into m_requested, and ApplyContext() hands it
 * to the view together with the context. The view answers with CurrentScheduleChanged, which sets
 * m_schedule and m_madeDay. Those two decide what the buttons finish, undo or remove before the
 * frame goes back.
 */
#include "ui/pages/forms/DayBellsForm.h"

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/editors/scheduling/DayBellsView.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/editors/scheduling/SystemToday.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Common {

DayBellsForm::DayBellsForm(QWidget* parent)
    : QivPageBase(parent), m_clock([] { return QDateTime::currentDateTime(); }),
      m_view(new Controls::Scheduling::DayBellsView(this)), m_ok(new QPushButton(tr("OK"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("DayBellsForm"));
    m_view->setObjectName(QStringLiteral("DayBellsView"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(m_view, &Controls::Scheduling::DayBellsView::CurrentScheduleChanged, this, [this] {
        m_schedule = m_view->CurrentSchedule();
        const auto root = Context() ? Context()->ConfigSystem() : nullptr;
        // Has to be noted now: once the day has joined the root, nothing else tells it from a day
        // that was there before, and Cancel must remove only the former.
        m_madeDay = m_schedule && root && !root->ToneScheduleDays().contains(m_schedule);
        // If the focus is already inside the form, no focus change may follow to start the edit of
        // the new schedule, so it is started here.
        if (m_schedule && isAncestorOf(QApplication::focusWidget()))
            Window_GotFocus();
    });
    // The application reports focus moves between all its widgets, so those outside this form are
    // filtered out. A null widget means the focus went nowhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && (now == this || isAncestorOf(now)))
            Window_GotFocus();
    });
    editDateChanged();
}

DayBellsForm::~DayBellsForm() = default;

// March 5, 2024 becomes "03/05/2024 00:00:00", which EditDateOf() reads back as the same date.
QString DayBellsForm::DateParameter(QDate date)
{
    // In UTC, which no clock change skips: the text of every date is its midnight.
    return QLocale::c().toString(QDateTime(date, QTime(0, 0), Qt::UTC), QString::fromLatin1(DateFormat));
}

std::optional<QDate> DayBellsForm::EditDateOf(const QVariant& parameters)
{
    // Types are compared exactly, without QVariant's conversions: a string list or a list starting
    // with a QDate is refused.
    if (parameters.metaType() != QMetaType::fromType<QVariantList>())
        return std::nullopt;
    const QVariantList list = parameters.toList();
    if (list.isEmpty() || list.first().metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    // The date and the time are read apart: a local midnight that a clock change skips is still
    // its day's. The invariant date alone names the same day.
    const QStringList parts = list.first().toString().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    const QDate date = QLocale::c().toDate(parts.at(0), QStringLiteral("MM/dd/yyyy"));
    // The time is checked but then ignored: "03/05/2024 14:30:00" gives March 5, while "03/05/2024
    // 25:00:00" gives nothing.
    if (!date.isValid() || (parts.size() == 2 && !QLocale::c().toTime(parts.at(1), QStringLiteral("HH:mm:ss")).isValid()))
        return std::nullopt;
    return date;
}

QString DayBellsForm::TitleFor(QDate date, QDate today)
{
    const QString shortDate = QLocale().toString(date, QLocale::ShortFormat);
    return date == today ? QStringLiteral("Today's Scheduled Tones (%1)").arg(shortDate)
                         : QStringLiteral("Scheduled Tones for: %1").arg(shortDate);
}

void DayBellsForm::OnNavigatedTo(const Controls::Page::NavigationEventArgs& e)
{
    // Read before the base starts up: its start-up may apply the context before it returns.
    m_frame = e.Frame;
    const bool hasParameters = e.Parameter.metaType() == QMetaType::fromType<Controls::Page::QivPageBaseParams>();
    // A parameter of another type becomes an empty QVariant, which yields no date and so the same
    // error. The base still runs afterwards, and the empty m_requested stops ApplyContext().
    m_requested = EditDateOf(hasParameters ? e.Parameter.value<Controls::Page::QivPageBaseParams>().Parameters() : QVariant());
    if (!m_requested)
        GUI::Messages::SendError(QString::fromLatin1(BadParametersText));
    QivPageBase::OnNavigatedTo(e);
}

void DayBellsForm::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    if (!m_requested)
        return;
    // The date goes in before the context, so the view already has the requested day when it
    // receives its data source.
    SetEditDate(m_requested->startOfDay());
    m_view->SetContext(Context().get());
}

QDateTime DayBellsForm::EditDate() const
{
    return m_editDate.isValid() ? m_editDate : today().startOfDay();
}

void DayBellsForm::SetEditDate(const QDateTime& value)
{
    // Cut to the start of the day, so 09:00 and 14:30 of one date compare equal and the second
    // call changes nothing. An invalid value unsets the date, and EditDate() then passes today to
    // the view.
    const QDateTime date = value.isValid() ? value.date().startOfDay() : QDateTime();
    if (date == m_editDate)
        return;
    m_editDate = date;
    m_view->SetEditDate(EditDate());
    editDateChanged();
}

void DayBellsForm::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
    m_view->SetOfflineClock(m_clock);
    // Another clock can change which day is today, and with it the title and the date shown while
    // none is set.
    editDateChanged();
}

QDate DayBellsForm::today() const { return Controls::Scheduling::SystemToday(Context().get(), m_clock); }

void DayBellsForm::editDateChanged() { SetTitle(TitleFor(EditDate().date(), today())); }

void DayBellsForm::Window_GotFocus()
{
    // Called for each focus move within the form, so an edit already running is left alone.
    if (m_schedule && !m_schedule->IsEditing())
        m_schedule->BeginEdit();
}

void DayBellsForm::OKButton_Click()
{
    if (m_schedule)
        m_schedule->EndEdit();
    m_dialogResult = true;
    goBack();
}

void DayBellsForm::CancelButton_Click()
{
    if (m_schedule) {
        m_schedule->CancelEdit();
        // Only after the edit is cancelled is the day taken out of the root. A day that was never
        // edited has not joined it, and a day the root already had is kept.
        dropMadeDay();
    }
    m_dialogResult = false;
    goBack();
}

void DayBellsForm::dropMadeDay()
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!m_madeDay || !root || !root->ToneScheduleDays().contains(m_schedule))
        return;
    root->RemoveToneScheduleDay(m_schedule);
    // It was never saved, so the controller has nothing to delete.
    root->RemoveDeletedObject(m_schedule);
}

void DayBellsForm::goBack()
{
    if (m_frame)
        m_frame->GoBack();
}

} // namespace Views::Common

#include "moc_DayBellsForm.cpp"
