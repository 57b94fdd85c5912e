/*
 * Shows an estimate of the controller's time in the header, lets a user with the required role set
 * it, and watches for a change of date. Each tick shows the local time plus m_timeDifference and,
 * once ReadEvery has passed, asks the controller again and renews that difference. The editor
 * starts from the same estimate. A second timer, started by WatchDay, reloads the tone schedules
 * when the date differs from the last one handled. Both coroutines hold a QPointer to the object
 * and test it after waiting, since it may be destroyed meanwhile.
 */
#include "ui/mainwindow/ControllerClock.h"

#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "model/records/DateTime.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "services/soap/Authorization.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/SystemModeTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace Views {

using ConfigurationObjects::Extensions::AsyncExtensions;

namespace {

const QString InvariantFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");

/// A format without its time-zone part ("t"), outside quoted text.
QString withoutZone(const QString& format)
{
    // Example: "HH:mm:ss t" loses the t, and simplified() then drops the blank left behind, giving
    // "HH:mm:ss".
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result.append(c);
    }
    return result.simplified();
}

/// A date format with the year in four digits: a two-digit year reads back in the wrong century.
QString withFullYear(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'y') {
            qsizetype end = i;
            while (end < format.size() && format[end] == u'y')
                ++end;
            // Only a run of exactly two is widened: "M/d/yy" becomes "M/d/yyyy", while "yyyy" is
            // copied as it is.
            result.append(end - i == 2 ? QStringLiteral("yyyy") : format.mid(i, end - i));
            i = end - 1;
            continue;
        }
        result.append(c);
    }
    return result;
}

} // namespace

// The last read is set to year 1, so the first refresh finds ReadEvery exceeded and asks the
// controller at once. Neither timer runs until Start or WatchDay is called.
ControllerClock::ControllerClock(Repositories::IMorvContext& context, MainWindowHeader& header, const MorvWindowServices& services,
                                 QObject* parent)
    : QObject(parent), m_context(&context), m_header(header), m_timing(services.Clock), m_now(services.Now),
      m_lastTimeUpdate(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC))
{
    m_timer.setInterval(m_timing.Tick);
    connect(&m_timer, &QTimer::timeout, this, &ControllerClock::tick);
    connect(&m_dayTimer, &QTimer::timeout, this, [this] { AsyncExtensions::Forget(CheckDayAsync()); });
    connect(&header, &MainWindowHeader::CurrentTimeDoubleClicked, this, &ControllerClock::lblSystemTime_DoubleClick);
    connect(header.BtnSetSystemTime(), &QPushButton::clicked, this, &ControllerClock::EditSystemTime_Click);
    connect(header.BtnCancelSystemTime(), &QPushButton::clicked, this, &ControllerClock::cancelSystemTime_Click);
}

Repositories::IConnectedMorvContext* ControllerClock::connected() const { return m_context ? m_context->Connected() : nullptr; }

void ControllerClock::tick()
{
    // An offline system has no controller clock to show; a stopped clock stays stopped.
    if (m_timer.isActive() && connected() && m_context->ConfigSystem())
        AsyncExtensions::Forget(RefreshClockAsync());
}

QDateTime ControllerClock::Now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }

void ControllerClock::Start()
{
    m_timer.start();
    QMetaObject::invokeMethod(this, &ControllerClock::tick, Qt::QueuedConnection); // the first tick at once
}

// ---- Texts ----

QString ControllerClock::InvariantText(const QDateTime& time) { return time.toString(InvariantFormat); }

std::optional<QDateTime> ControllerClock::ReadInvariant(const QString& text)
{
    const std::optional<Model::DateTime> read = Model::DateTime::parseUsGeneral(text.trimmed());
    if (!read)
        return std::nullopt;
    return read->toQDateTime();
}

// GeneralText and ReadGeneral both use this format, so text put in the editor can be read back.
// Changing the format in one of them alone could make the editor reject its own text.
QString ControllerClock::GeneralFormat(const QLocale& locale)
{
    return withFullYear(locale.dateFormat(QLocale::ShortFormat)) + u' ' + withoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString ControllerClock::GeneralText(const QDateTime& time, const QLocale& locale) { return locale.toString(time, GeneralFormat(locale)); }

std::optional<QDateTime> ControllerClock::ReadGeneral(const QString& text, const QLocale& locale)
{
    const QDateTime read = locale.toDateTime(text.trimmed(), GeneralFormat(locale));
    if (!read.isValid())
        return std::nullopt;
    return read;
}

// ---- The clock ----

QCoro::Task<> ControllerClock::RefreshClockAsync()
{
    const QPointer<ControllerClock> self(this);
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    Repositories::IConnectedMorvContext* online = connected();
    if (!root || !online)
        co_return;
    // With the controller 30 s ahead, m_timeDifference is 30000 ms and a local 14:00:00 shows as
    // 14:00:30.
    const QDateTime estimated = Now().addMSecs(m_timeDifference.count());
    root->SetCurrentSystemTime(estimated);
    m_header.LblCurrentTime()->setText(GeneralText(estimated));
    const QDateTime now = Now();
    if (m_lastTimeUpdate.msecsTo(now) <= m_timing.ReadEvery.count())
        co_return;
    // Set before asking, so that the ticks while the answer is awaited do not ask again.
    m_lastTimeUpdate = now;
    try {
        QCoro::Task<QString> asking = online->GetSystemTimeAsync();
        const QString answer = co_await std::move(asking);
        // The object or its context may have gone during the wait, so this test comes before any
        // use of a member.
        if (!self || !m_context)
            co_return;
        if (answer.trimmed().isEmpty()) {
            // An empty answer stops the ticking until Start is called again, and the flag keeps
            // the error message from being repeated.
            m_timer.stop();
            if (!m_hasCommunicationError) {
                m_hasCommunicationError = true;
                GUI::Messages::SendError(QStringLiteral("Error communicating with Calderix Device.  Please reload Orn"));
            }
            m_header.ShowTexts({QStringLiteral("(Communication Error)"), SystemModeTables::StatusColour::CommunicationError, std::nullopt});
        } else {
            const std::optional<QDateTime> controller = ReadInvariant(answer);
            if (!controller)
                throw std::runtime_error("the controller's time '" + answer.toStdString() + "' is no date and time");
            // Fetched anew, because the root taken before the wait may since have been replaced.
            if (const auto current = m_context->ConfigSystem())
                current->SetCurrentSystemTime(*controller);
            m_timeDifference = std::chrono::milliseconds(Now().msecsTo(*controller));
        }
    } catch (...) {
        // A failed read keeps the old difference, and as m_lastTimeUpdate has already moved on,
        // the next try waits for ReadEvery. No member is used here, since the object may be gone.
        Logging::Logger::Warning(std::current_exception(), "Reading the controller's time failed");
        GUI::Messages::SendError(QStringLiteral("Error getting system time"));
    }
    if (self)
        emit ClockRead();
}

// ---- The editor ----

void ControllerClock::lblSystemTime_DoubleClick()
{
    Repositories::IConnectedMorvContext* online = connected();
    if (!online || !online->CurrentUser() || !m_context->UserHasRole(QString::fromLatin1(Authorization::WQRInstaller)))
        return;
    // Filled once on opening; later refreshes write their estimate to the label, not over what the
    // user types.
    m_header.EdtSystemTime()->setText(GeneralText(Now().addMSecs(m_timeDifference.count())));
    SetSystemTimeEditable(true);
}

void ControllerClock::SetSystemTimeEditable(bool editable)
{
    // Exactly one of editor and label is made visible; without a connection it is the label,
    // whatever was asked.
    const bool open = editable && connected();
    m_header.GrdEditSystemTime()->setVisible(open);
    m_header.LblCurrentTime()->setVisible(!open);
}

void ControllerClock::EditSystemTime_Click()
{
    Repositories::IConnectedMorvContext* online = connected();
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (online && root && root->LocalSystem()) {
        if (const std::optional<QDateTime> time = ReadGeneral(m_header.EdtSystemTime()->text()))
            AsyncExtensions::Forget(online->SetSystemTimeAsync(InvariantText(*time))); // the next read shows it
        else
            GUI::Messages::SendError(QStringLiteral("Bad date/time format"));
    }
    // The editor closes in every case, even after an unreadable text; the next double-click fills
    // it afresh.
    SetSystemTimeEditable(false);
}

void ControllerClock::cancelSystemTime_Click() { SetSystemTimeEditable(false); }

// ---- The day watcher ----

QDate ControllerClock::Today() const
{
    // Online the controller's date counts, so the day can change here earlier or later than on
    // this computer.
    Repositories::IConnectedMorvContext* online = connected();
    return online ? online->CurrentSystemTime().date() : Now().date();
}

void ControllerClock::WatchDay(QDate lastDay)
{
    m_lastDay = lastDay;
    m_dayTimer.start(m_timing.DayWatch);
}

QCoro::Task<> ControllerClock::CheckDayAsync()
{
    if (m_checkingDay || !m_context)
        co_return; // a reload still runs: this pass is spent
    const QPointer<ControllerClock> self(this);
    // Held across the reload, so passes that fire meanwhile return at once; it is cleared below
    // after success and failure alike.
    m_checkingDay = true;
    try {
        const QDate today = Today();
        if (today != m_lastDay) {
            if (m_context->HasUnsavedChanges()) {
                // A reload now would overwrite them: the next pass tries again.
                GUI::Messages::SendStatus(QStringLiteral("The date has changed: today's schedules reload once the changes are saved"));
            } else {
                QCoro::Task<> reloading = m_context->ReloadToneSchedulesAsync();
                co_await std::move(reloading);
                if (!self)
                    co_return;
                // Stored only after the reload succeeded: if it throws, the old day stays and the
                // next pass tries again. The date was taken before the wait, so a midnight passed
                // during the reload is still noticed.
                m_lastDay = today;
            }
        }
        // Not tied to a date change: a pass that gets here while connected sends it.
        if (m_context && connected())
            connected()->SendSkerritMessage();
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "A pass of the day watcher failed");
    }
    if (!self)
        co_return;
    m_checkingDay = false;
    emit DayChecked();
}

} // namespace Views

#include "moc_ControllerClock.cpp"
