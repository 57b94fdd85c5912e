/*
 * Shows a calendar tagged from the root's day schedules and opens the dialog that applies or
 * deletes a template. LoadDayTemplates fetches the days and rebuildIndex turns them into tags for
 * the dates on show. Both buttons queue scheduleAsync, which runs the dialog, has the tags
 * reloaded and ends with CommandFinished.
 */
#include "ui/pages/schedule/Calendar.h"

#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/editors/scheduling/ToneTemplateScheduleDialog.h"
#include "ui/pages/forms/DayBellsForm.h"
#include "ui/pages/schedule/TaggedCalendarView.h"
#include "ui/pages/schedule/ToneTemplateScheduleViewModel.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace Views::Schedule {

// The clock is a function, handed on to the dialog and its view model, so all three take the time
// from one source.
Calendar::Calendar(QWidget* parent)
    : QivPageBase(parent), m_clock([] { return QDateTime::currentDateTime(); }), m_calendar(new TaggedCalendarView(this)),
      m_apply(new QPushButton(tr("Apply"), this)), m_delete(new QPushButton(tr("Delete"), this))
{
    setObjectName(QStringLiteral("Calendar"));
    SetTitle(tr("Calendar"));
    m_calendar->setObjectName(QStringLiteral("CalendarView"));
    m_apply->setObjectName(QStringLiteral("btnEditSchedule"));
    m_delete->setObjectName(QStringLiteral("btnDeleteSchedule"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(m_calendar, 1);
    connect(m_apply, &QPushButton::clicked, this, [this] { btnEditSchedule_Click(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { btnDeleteSchedule_Click(); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) { CalendarView_OnDoubleTapped(date); });
    // Another month needs new tags but no new days: m_days is not limited to the span on show.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this] { rebuildIndex(); });
}

Calendar::~Calendar() = default;

void Calendar::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // A connected system's own time counts here; the local clock stands in when there is no
    // connection.
    if (auto* connected = ConnectedContext())
        m_endDate = connected->CurrentSystemTime();
    else
        m_endDate = m_clock();
    LoadDayTemplates();
}

bool Calendar::Authorized() { return Context() && Context()->UserHasRole(QStringLiteral("WQR Users")); }

void Calendar::LoadDayTemplates()
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    m_days = root->ToneScheduleDays().items();
    rebuildIndex();
}

// The index covers just the span on show, so it must be rebuilt whenever the span or the days
// change.
void Calendar::rebuildIndex()
{
    const auto [first, last] = m_calendar->ShownSpan();
    m_calendar->SetTags(CalendarDateIndex(m_days, first, last));
}

void Calendar::CalendarView_OnDoubleTapped(QDate date)
{
    if (!Context() || !date.isValid())
        return;
    Context()->Navigate(Common::DayBellsForm::staticMetaObject, {Common::DayBellsForm::DateParameter(date)});
}

void Calendar::btnEditSchedule_Click()
{
    if (!Context())
        return;
    // Queued, so the click is fully handled before the dialog opens. With the page as the
    // receiver, Qt drops the call if the page is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(scheduleAsync(Mode::Add)); }, Qt::QueuedConnection);
}

void Calendar::btnDeleteSchedule_Click()
{
    if (!Context())
        return;
    QMetaObject::invokeMethod(
        this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(scheduleAsync(Mode::Delete)); }, Qt::QueuedConnection);
}

QCoro::Task<> Calendar::scheduleAsync(Mode mode)
{
    // The page can be destroyed while the dialog is open, so self is tested after the await; the
    // context is held by the coroutine.
    const QPointer<Calendar> self(this);
    const ContextPtr context = Context();
    const QString error = QString::fromLatin1(mode == Mode::Add ? ApplyErrorText : DeleteErrorText);
    try {
        // Thrown so that a missing context ends in the same message as any other failure.
        if (!context)
            throw std::runtime_error("no context");
        // A host set for messages is preferred; otherwise one is made over this page's window.
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        auto viewModel = std::make_shared<ViewModels::Scheduling::ToneTemplateScheduleViewModel>(context.get(), m_clock);
        // The commit runs queued after the dialog closed: the tags follow it.
        connect(viewModel.get(), &ViewModels::Scheduling::ToneTemplateScheduleViewModel::Committed, this,
                [this] { LoadDayTemplates(); });
        // The dialog is a child of the window, which may delete it during the await; the QPointer
        // then reads null.
        const QPointer<Controls::Scheduling::ToneTemplateScheduleDialog> dialog =
            new Controls::Scheduling::ToneTemplateScheduleDialog(context.get(), viewModel, mode, m_clock, window());
        // Deletes the dialog on every way out of the block, exceptions included. It refers to the
        // QPointer itself, so a dialog that is already gone makes this a delete of null, which
        // does nothing.
        const struct Owner {
            const QPointer<Controls::Scheduling::ToneTemplateScheduleDialog>& dialog;
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        // The dialog's result is not used: a commit is told by Committed.
        co_await std::move(shown);
        if (self && mode == Mode::Add)
            self->LoadDayTemplates();
    } catch (...) {
        GUI::Messages::SendError(error);
    }
    // Placed after the catch, so a failed or cancelled command is reported as finished too.
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Schedule

#include "moc_Calendar.cpp"
