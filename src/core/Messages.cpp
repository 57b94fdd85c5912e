/*
 * Texts and list questions go out through the process-wide messenger, where the payload type and
 * token together pick the receivers, while yes/no questions await the installed dialog host
 * directly. A list question registers a holder under a token of its own and also joins a
 * process-wide queue, then sends the prompt and suspends until the holder is answered. An answer
 * carrying that token goes straight to the holder; a plain one passes through a single router,
 * which hands it to the front of the queue. Registration has to precede sending, because a handler
 * on the same thread may answer before the send returns.
 */
#include "core/Messages.h"

#include "core/Messenger.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QPointer>

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace GUI {

const QString Messages::Error = QStringLiteral("Error");
const QString Messages::Status = QStringLiteral("Status");
const QString Messages::ListSelection = QStringLiteral("ListSelection");
const QString Messages::ListSelectionResponse = QStringLiteral("ListSelectionResponse");

namespace {

// Pending list questions, oldest first; each plain answer completes exactly one of them.
class PendingSelections {
public:
    static PendingSelections& instance()
    {
        static PendingSelections pending;
        return pending;
    }

    // The holder is stored as a QPointer, so the queue never keeps a question alive.
    void enqueue(Messages* holder)
    {
        std::lock_guard lock(m_mutex);
        ensureRouting();
        m_queue.emplace_back(holder);
    }

    // Also sweeps out entries whose holder has already been destroyed. Dropping a holder that is
    // not queued changes nothing.
    void drop(const QObject* holder)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_queue, [&](const QPointer<Messages>& h) { return h.isNull() || h == holder; });
    }

private:
    // Runs with m_mutex held, which makes the check and the one-time registration a single step. A
    // second registration would let one plain answer complete two questions.
    void ensureRouting()
    {
        if (m_router)
            return;
        m_router = std::make_unique<QObject>();
        // Plain answers come from the UI thread; route them there, whoever asked first.
        if (const QCoreApplication* application = QCoreApplication::instance())
            m_router->moveToThread(application->thread());
        Platform::Messenger::Default().Register<QVariant>(
            m_router.get(), Messages::ListSelectionResponse, [this](const QVariant& response) { route(response); });
    }

    void route(const QVariant& response)
    {
        // Destroyed holders are skipped without using up the answer: with a dead entry, B and C
        // queued, B is popped and receives it while C stays. The lock is released before the call
        // because the holder's handler calls drop, which takes the same non-recursive mutex.
        QPointer<Messages> oldest;
        {
            std::lock_guard lock(m_mutex);
            while (!m_queue.empty() && oldest.isNull()) {
                oldest = m_queue.front();
                m_queue.pop_front();
            }
        }
        if (oldest) // on the holder's own thread
            QMetaObject::invokeMethod(
                oldest, [oldest, response] { if (oldest) oldest->InstanceListSelectionResponse(response); },
                Qt::AutoConnection);
    }

    std::mutex m_mutex;
    std::deque<QPointer<Messages>> m_queue;
    std::unique_ptr<QObject> m_router;
};

// Guards only the pointer; calls on the host run outside the lock.
std::mutex g_dialogHostMutex;
std::shared_ptr<Platform::IContentDialogHost> g_dialogHost;

std::shared_ptr<Platform::IContentDialogHost> dialogHost()
{
    std::lock_guard lock(g_dialogHostMutex);
    return g_dialogHost;
}

} // namespace

void Messages::SendError(const QString& error)
{
    Platform::Messenger::Default().Send(error, Error);
}

void Messages::SendStatus(const QString& message)
{
    Platform::Messenger::Default().Send(message, Status);
}

void Messages::RegisterErrorHandler(const QObject* target, std::function<void(const QString&)> callback)
{
    Platform::Messenger::Default().Register<QString>(target, Error, std::move(callback));
}

void Messages::RegisterStatusHandler(const QObject* target, std::function<void(const QString&)> callback)
{
    Platform::Messenger::Default().Register<QString>(target, Status, std::move(callback));
}

void Messages::RegisterListSelection(const QObject* target, std::function<void(const ListPrompt&)> callback)
{
    Platform::Messenger::Default().Register<ListPrompt>(target, ListSelection, std::move(callback));
}

void Messages::SendListSelection(const ListPrompt& prompt)
{
    Platform::Messenger::Default().Send(prompt, ListSelection);
}

void Messages::SendListSelectionResponse(const QVariant& response)
{
    Platform::Messenger::Default().Send(response, ListSelectionResponse);
}

void Messages::SendListSelectionResponse(const ListPrompt& question, const QVariant& response)
{
    const QString& token = question.ResponseToken();
    // The router listens on the plain token alone, so an answer sent with a question's own token
    // never takes another question off the queue.
    Platform::Messenger::Default().Send(response, token.isEmpty() ? ListSelectionResponse : token);
}

void Messages::RegisterListSelectionResponse(const QObject* target, std::function<void(const QVariant&)> callback)
{
    Platform::Messenger::Default().Register<QVariant>(target, ListSelectionResponse, std::move(callback));
}

void Messages::UnregisterListSelectionResponse(const QObject* target)
{
    // Removal goes by payload type, not token, so it ends every QVariant registration of the
    // target, including the one under a holder's own token.
    Platform::Messenger::Default().Unregister<QVariant>(target);
    PendingSelections::instance().drop(target);
}

void Messages::SetDialogHost(std::shared_ptr<Platform::IContentDialogHost> host)
{
    std::lock_guard lock(g_dialogHostMutex);
    g_dialogHost = std::move(host);
}

std::shared_ptr<Platform::IContentDialogHost> Messages::DialogHost() { return dialogHost(); }

QCoro::Task<bool> Messages::UserVerifyAsync(QString prompt, std::optional<Platform::ContentDialogButton> defaultButton)
{
    // This local copy keeps the host alive across the suspension even if SetDialogHost replaces it
    // meanwhile.
    auto host = dialogHost();
    if (!host)
        throw std::logic_error("No dialog host is installed to ask: " + prompt.toStdString());
    Platform::ContentDialogRequest request{QStringLiteral("Verify"), prompt, QStringLiteral("Yes"), QStringLiteral("No"),
                                           QString(), defaultButton.value_or(Platform::ContentDialogButton::Primary)};
    const auto result = co_await host->ShowAsync(std::move(request));
    // Any result other than Primary, the "Yes" button, counts as a refusal.
    co_return result == Platform::ContentDialogResult::Primary;
}

QCoro::Task<bool> Messages::UserVerifyDeletionAsync(QString objectName)
{
    co_return co_await UserVerifyAsync(QStringLiteral("Are you sure you wish to delete ") + objectName + u'?');
}

QCoro::Task<QVariant> Messages::SelectFromListAsync(ListPrompt prompt)
{
    auto holder = std::make_unique<Messages>();
    holder->InstanceRegisterForListSelection();
    // The token travels inside the prompt, so it must be set before sending.
    prompt.SetResponseToken(holder->ResponseToken());
    SendListSelection(prompt);
    // The answer may already have come while the prompt was being sent.
    if (!holder->HasSelected())
        co_await qCoro(holder.get(), &Messages::Answered);
    UnregisterListSelectionResponse(holder.get());
    co_return holder->SelectionResponse();
}

Messages::Messages()
{
    // The counter is atomic because holders may be created on several threads; the first token is
    // "ListSelectionResponse#1".
    static std::atomic<quint64> questions{0};
    m_responseToken = ListSelectionResponse + u'#' + QString::number(++questions);
}

Messages::~Messages()
{
    PendingSelections::instance().drop(this);
}

void Messages::InstanceRegisterForListSelection()
{
    // Answers with this question's token come straight here; plain ones through the queue.
    Platform::Messenger::Default().Register<QVariant>(
        this, m_responseToken, [this](const QVariant& response) { InstanceListSelectionResponse(response); });
    PendingSelections::instance().enqueue(this);
}

void Messages::InstanceListSelectionResponse(const QVariant& response)
{
    // A tokened and a plain answer can both reach the same holder; the second must not overwrite
    // the result or signal again.
    if (m_hasSelected)
        return;
    m_selectionResponse = response;
    m_hasSelected = true;
    // Answered: no longer the oldest pending question for a plain answer.
    PendingSelections::instance().drop(this);
    // Comes last, so that whoever wakes on the signal finds the answer stored and the queue entry
    // gone.
    emit Answered();
}

} // namespace GUI
