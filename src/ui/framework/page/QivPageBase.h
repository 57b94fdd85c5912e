#pragma once
// The base of every page of a system window. When the frame shows a page, start-up finds the open
// system through the frame's repository look-up (awaited, with the page disabled meanwhile) and
// hands its context to ApplyContext; a page that needs a live controller is sent to the controllers
// page instead while the system is offline. A page that requires login is enabled only while the
// signed-in user holds the installer role, re-checked at every sign-in and sign-out while the page
// is shown. Elements registered as online-only are hidden once an offline context is applied.
//
// Lives on the UI thread. The order of start-up is fixed: ApplyContext, the login update, then
// OnNavigatedToCompleted; the redirect is queued and runs after start-up.

#include "services/Forward.h"
#include "services/contexts/IMorvContext.h"
#include "ui/framework/page/NavigationEventArgs.h"
#include "ui/framework/page/QivPageBaseParams.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Controls::Page {

class QivPageBase : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle NOTIFY TitleChanged)

public:
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;

    /// The role that opens a login-gated page.
    static constexpr const char* InstallerRole = "WQR Installers";

    explicit QivPageBase(QWidget* parent = nullptr);
    ~QivPageBase() override;

    QString Title() const { return m_title; }
    void SetTitle(const QString& value);
    bool RequiresLogin() const { return m_requiresLogin; }
    const std::optional<QivPageBaseParams>& Parameters() const { return m_parameters; }
    /// The open system; null until ApplyContext stored it.
    const ContextPtr& Context() const { return m_context; }
    /// Context as an online context; null offline or without a context.
    Repositories::IConnectedMorvContext* ConnectedContext() const;

    /// True: the page cannot work without a live controller. Only start-up reads it: opened for
    /// an offline system, the page shows in place of its content that it needs a connection to
    /// the controller (ConnectionNeededText) and receives no context.
    virtual bool RequiresConnection() const { return false; }
    /// What a page that needs the controller shows offline, for the page titled `title`.
    static QString ConnectionNeededText(const QString& title);
    /// The page shows that it needs a connection.
    bool ShowsConnectionNeeded() const { return m_connectionNeeded != nullptr; }
    /// Receives the open system. Overrides call the base first: it stores Context, counts the
    /// visit as activity and hooks the login events.
    virtual void ApplyContext(ContextPtr context);
    /// Whether the signed-in user may use the page: the installer role on the context.
    virtual bool Authorized();

    /// Start-up: finds the system through the frame's look-up, else the application's repository
    /// (Platform::ServiceContainer); throws GUI::InvalidOperationError "Could not find repository"
    /// when there is neither and "Must provide a system Id" when the parameter is no
    /// QivPageBaseParams; the rest runs asynchronously and ends with StartUpFinished.
    virtual void OnNavigatedTo(const NavigationEventArgs& e);
    /// Ends this visit's login subscriptions.
    virtual void OnNavigatedFrom(const NavigationEventArgs& e);

    /// Marks an element that only makes sense online: once a context is applied it is shown for
    /// an online context and hidden for an offline one, and keeps that visibility.
    void RegisterOnlineControl(QWidget* element);

    /// Start-up of the latest navigation has run to its end.
    bool IsStartedUp() const { return m_startedUp; }

signals:
    void TitleChanged();
    void StartUpFinished();

protected:
    /// A derived page clears it in its constructor to stay usable without sign-in.
    void SetRequiresLogin(bool value) { m_requiresLogin = value; }
    /// The navigated-to step of a derived page: runs after ApplyContext and the login update.
    virtual void OnNavigatedToCompleted(const NavigationEventArgs&) {}
    /// Enables the page exactly when Authorized(), for a page that requires login.
    void ApplyLoginUpdates();

private:
    QCoro::Task<> startUpAsync(NavigationEventArgs e, std::shared_ptr<Repositories::IMorvLookup> repository);
    void subscribeLogin();
    void unsubscribeLogin();
    void applyOnlineVisibility();
    void showConnectionNeeded();

    QString m_title;
    bool m_requiresLogin = true;
    bool m_startedUp = false;
    std::optional<QivPageBaseParams> m_parameters;
    ContextPtr m_context;
    QList<QMetaObject::Connection> m_loginConnections;
    QList<QPointer<QWidget>> m_onlineControls;
    QPointer<QWidget> m_connectionNeeded;
};

} // namespace Controls::Page
