#include "ui/framework/page/QivPageBase.h"

#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "platform/ServiceContainer.h"
#include "services/contexts/IMorvLookup.h"
#include "services/contexts/IMorvRepository.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "ui/framework/page/PageNavigator.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <exception>

namespace Controls::Page {

QivPageBase::QivPageBase(QWidget* parent) : QWidget(parent) {}

QivPageBase::~QivPageBase() { unsubscribeLogin(); }

void QivPageBase::SetTitle(const QString& value)
{
    if (m_title == value)
        return;
    m_title = value;
    emit TitleChanged();
}

Repositories::IConnectedMorvContext* QivPageBase::ConnectedContext() const
{
    return m_context ? m_context->Connected() : nullptr;
}

void QivPageBase::OnNavigatedTo(const NavigationEventArgs& e)
{
    std::shared_ptr<Repositories::IMorvLookup> repository = e.Frame ? e.Frame->Repository() : nullptr;
    // A frame without a look-up of its own reads the application's one repository.
    if (!repository)
        repository = Platform::ServiceContainer::Application().Resolve<Repositories::IMorvRepository>();
    if (!repository)
        throw GUI::InvalidOperationError(QStringLiteral("Could not find repository"));
    if (e.Parameter.metaType() != QMetaType::fromType<QivPageBaseParams>())
        throw GUI::InvalidOperationError(QStringLiteral("Must provide a system Id"));
    m_parameters = e.Parameter.value<QivPageBaseParams>();
    m_startedUp = false;
    // Start-up runs as a coroutine of its own; the frame goes on at once and the page waits
    // disabled, so nothing on it can be used before its context is there.
    startUpAsync(e, std::move(repository));
}

QCoro::Task<> QivPageBase::startUpAsync(NavigationEventArgs e, std::shared_ptr<Repositories::IMorvLookup> repository)
{
    QPointer<QivPageBase> self(this);
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    try {
        ContextPtr context = co_await repository->GetMorvAsync(m_parameters->SystemId());
        if (!self)
            co_return;
        if (!context)
            throw std::runtime_error("Could not find system");
        if (RequiresConnection() && !context->Connected()) {
            // The page the operator chose stays, and says why it is empty; it never turns into
            // another page behind the navigation's back.
            showConnectionNeeded();
        } else {
            ApplyContext(context);
        }
    } catch (...) {
        if (!self)
            co_return;
        // The operator sees the text alone; the reason goes to the log.
        Logging::Logger::Error(std::current_exception(), "Page start-up failed");
        GUI::Messages::SendError(QStringLiteral("Error loading system"));
    }
    setEnabled(wasEnabled);
    ApplyLoginUpdates();
    // The note is read whoever is signed in.
    if (m_connectionNeeded)
        setEnabled(true);
    OnNavigatedToCompleted(e);
    m_startedUp = true;
    emit StartUpFinished();
}

QString QivPageBase::ConnectionNeededText(const QString& title)
{
    const QString page = title.isEmpty() ? QStringLiteral("This page") : title;
    return page + QStringLiteral(" needs a connection to the controller, and this system is open offline. Go online to use it.");
}

namespace {

/// Covers its page whatever the page's own layout, and follows its size.
class CoveringNote : public QLabel {
public:
    CoveringNote(const QString& text, QWidget* page) : QLabel(text, page)
    {
        setObjectName(QStringLiteral("TxtConnectionNeeded"));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setMargin(24);
        setAutoFillBackground(true);
        page->installEventFilter(this);
        setGeometry(page->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
};

} // namespace

void QivPageBase::showConnectionNeeded()
{
    if (m_connectionNeeded)
        return;
    // The page's own controls would work on nothing: they go, the note stands in their place.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    m_connectionNeeded = new CoveringNote(ConnectionNeededText(Title()), this);
    m_connectionNeeded->show();
    m_connectionNeeded->raise();
}

void QivPageBase::ApplyContext(ContextPtr context)
{
    m_context = std::move(context);
    if (Repositories::IConnectedMorvContext* online = ConnectedContext()) {
        online->ResetLogoutTimer();
        if (m_requiresLogin)
            subscribeLogin();
    }
    if (!m_onlineControls.isEmpty())
        QMetaObject::invokeMethod(this, [this] { applyOnlineVisibility(); }, Qt::QueuedConnection);
}

bool QivPageBase::Authorized() { return m_context && m_context->UserHasRole(QLatin1String(InstallerRole)); }

void QivPageBase::ApplyLoginUpdates()
{
    if (m_requiresLogin)
        setEnabled(Authorized());
}

void QivPageBase::OnNavigatedFrom(const NavigationEventArgs&) { unsubscribeLogin(); }

void QivPageBase::subscribeLogin()
{
    // One subscription per visit, whatever calls ApplyContext again.
    unsubscribeLogin();
    auto& events = ConnectedContext()->Events();
    m_loginConnections = {
        connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedIn, this, &QivPageBase::ApplyLoginUpdates),
        connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedOut, this, &QivPageBase::ApplyLoginUpdates)};
}

void QivPageBase::unsubscribeLogin()
{
    for (const QMetaObject::Connection& connection : m_loginConnections)
        disconnect(connection);
    m_loginConnections.clear();
}

void QivPageBase::RegisterOnlineControl(QWidget* element)
{
    if (!element)
        return;
    m_onlineControls.append(element);
    if (m_context)
        QMetaObject::invokeMethod(this, [this] { applyOnlineVisibility(); }, Qt::QueuedConnection);
}

void QivPageBase::applyOnlineVisibility()
{
    const bool online = ConnectedContext() != nullptr;
    for (const QPointer<QWidget>& element : m_onlineControls) {
        if (element)
            element->setVisible(online);
    }
}

} // namespace Controls::Page

#include "moc_QivPageBase.cpp"
