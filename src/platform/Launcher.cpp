#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>
#include <memory>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QUrl>

#include <stdexcept>

namespace Platform {

namespace {

/// Resumes the awaiting coroutine once: when the process ends (true) or after `bound` (false).
struct ProcessEnd {
    struct State {
        std::coroutine_handle<> Waiting;
        bool Done = false;
        bool Ended = false;
    };
    QPointer<QProcess> Process;
    std::chrono::milliseconds Bound;
    std::shared_ptr<State> Shared = std::make_shared<State>();

    static void finish(const std::shared_ptr<State>& state, bool ended)
    {
        if (state->Done)
            return;
        state->Done = true;
        state->Ended = ended;
        state->Waiting.resume();
    }
    bool await_ready() const noexcept { return !Process || Process->state() == QProcess::NotRunning; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        Shared->Waiting = waiting;
        const std::shared_ptr<State> state = Shared;
        QObject::connect(Process, &QProcess::finished, Process, [state] { finish(state, true); }, Qt::QueuedConnection);
        QTimer::singleShot(Bound, Process, [state] { finish(state, false); });
    }
    bool await_resume() const noexcept { return Shared->Done ? Shared->Ended : true; }
};

} // namespace

bool Launcher::LaunchUri(const QString& uri)
{
    const QString ownPrefix = QLatin1String(OwnScheme) + u':';
    if (uri.startsWith(ownPrefix, Qt::CaseInsensitive))
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {uri});
    return QDesktopServices::openUrl(QUrl(uri));
}

QCoro::Task<> Launcher::OpenFileAsync(QString path)
{
    // Owned by the application, so that an opener still running at the end of the wait is not
    // killed with this frame; it deletes itself when it ends.
    QPointer<QProcess> opener = new QProcess(QCoreApplication::instance());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setProgram(m_opener);
    opener->setArguments({path});
    opener->start();
    // Starting is a fork and an exec: it answers at once.
    if (!opener->waitForStarted(int(OpenerBound.count()))) {
        opener->deleteLater();
        throw std::runtime_error(QStringLiteral("%1 could not be started").arg(m_opener).toStdString());
    }
    const bool ended = co_await ProcessEnd{opener, OpenerBound};
    if (!opener)
        co_return;
    if (!ended) {
        // Still running: it has the file, and goes when it ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        co_return;
    }
    const bool failed = opener->exitStatus() != QProcess::NormalExit || opener->exitCode() != 0;
    const int code = opener->exitCode();
    opener->deleteLater();
    if (failed)
        throw std::runtime_error(QStringLiteral("%1 ended with exit code %2").arg(m_opener).arg(code).toStdString());
}

} // namespace Platform
