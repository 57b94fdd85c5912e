/*
 * Shows either a sign-in button or the user's name with a sign-out button, depending on the
 * connected context's current user. Setting a context moves the event connections to it and queues
 * a redraw; sign-in and sign-out events queue the same redraw. The clicks only start work on the
 * context, and the display changes when its events come back.
 */
#include "ui/mainwindow/LoginStatus.h"

#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "strings/ApplicationStrings.h"
#include "ui/mainwindow/SignInContentDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <memory>

namespace Views {

using ConfigurationObjects::Extensions::AsyncExtensions;
using Types::ApplicationStrings;

// Builds both groups side by side in one row, with the signed-out group showing until the first
// update has run.
LoginStatus::LoginStatus(QWidget* parent)
    : QWidget(parent), m_loginControls(new QWidget(this)), m_logoutControls(new QWidget(this)),
      m_userName(new QLabel(m_logoutControls)), m_logoutButton(new QToolButton(m_logoutControls)),
      m_loginButton(new QPushButton(ApplicationStrings::SignIn(), m_loginControls))
{
    setObjectName(QStringLiteral("LoginStatus"));
    m_loginControls->setObjectName(QStringLiteral("LoginControls"));
    m_logoutControls->setObjectName(QStringLiteral("LogoutControls"));
    m_logoutButton->setObjectName(QStringLiteral("LogoutButton"));
    m_loginButton->setObjectName(QStringLiteral("LoginButton"));
    m_userName->setObjectName(QStringLiteral("UserName"));
    // The name comes from the user's record and is shown literally, even if it contains markup.
    m_userName->setTextFormat(Qt::PlainText);
    m_logoutButton->setText(ApplicationStrings::Logout());
    m_logoutButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_logoutButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* loginRow = new QHBoxLayout(m_loginControls);
    loginRow->setContentsMargins(0, 0, 0, 0);
    loginRow->addWidget(m_loginButton);
    auto* logoutRow = new QHBoxLayout(m_logoutControls);
    logoutRow->setContentsMargins(0, 0, 0, 0);
    logoutRow->addWidget(m_userName);
    logoutRow->addWidget(m_logoutButton);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_loginControls);
    layout->addWidget(m_logoutControls);
    m_logoutControls->hide();

    connect(m_loginButton, &QPushButton::clicked, this, &LoginStatus::LoginButton_Click);
    connect(m_logoutButton, &QToolButton::clicked, this, &LoginStatus::LogoutButton_Click);
}

void LoginStatus::SetContext(Repositories::IMorvContext* value)
{
    // Setting the same context again must not connect its events a second time.
    if (m_context == value)
        return;
    m_context = value;
    ContextChanged();
}

Repositories::IConnectedMorvContext* LoginStatus::ConnectedContext() const
{
    return m_context ? m_context->Connected() : nullptr;
}

void LoginStatus::ContextChanged()
{
    // Only the current context's events update the control.
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    // The old handles are dropped even when the new context is offline and connects nothing.
    m_connections.clear();
    if (Repositories::IConnectedMorvContext* online = ConnectedContext()) {
        auto& events = online->Events();
        m_connections = {connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedIn, this, &LoginStatus::UpdateLoginState),
                         connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedOut, this, &LoginStatus::UpdateLoginState)};
    }
    UpdateLoginState();
}

void LoginStatus::UpdateLoginState()
{
    // The state is read when the queued call runs, not when it is queued. After a sign-in followed
    // at once by a sign-out, both calls show the signed-out state.
    QMetaObject::invokeMethod(this, &LoginStatus::applyLoginState, Qt::QueuedConnection);
}

void LoginStatus::applyLoginState()
{
    Repositories::IConnectedMorvContext* online = ConnectedContext();
    // An offline context, a missing one and a connected one without a user all end up here as no
    // user, which shows the sign-in button.
    const auto user = online ? online->CurrentUser() : std::nullopt;
    m_logoutControls->setVisible(user.has_value());
    m_loginControls->setVisible(!user.has_value());
    const QString displayName = user ? user->DisplayName.value_or(QString()) : QString();
    m_userName->setText(displayName);
    m_logoutButton->setToolTip(user ? displayName + QStringLiteral(" (Logout)") : QString());
    emit LoginStateShown();
}

void LoginStatus::LoginButton_Click()
{
    if (!ConnectedContext())
        return;
    // The dialog opens from the event loop, after the click has been handled. The call is dropped
    // if this widget is destroyed before it runs.
    QMetaObject::invokeMethod(this, [this] { AsyncExtensions::Forget(signInAsync()); }, Qt::QueuedConnection);
}

QCoro::Task<> LoginStatus::signInAsync()
{
    // Looked up again because the context may have changed between the click and this queued call.
    Repositories::IConnectedMorvContext* online = ConnectedContext();
    if (!online)
        co_return;
    try {
        // A host registered with Messages takes precedence; otherwise one is made for this
        // widget's window.
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        // Owned here; held weakly, as the window it is modal to may take it down with itself.
        const QPointer<SignInContentDialog> dialog = new SignInContentDialog(*online, window());
        // Deletes the dialog on each way out, including an exception. If the window has already
        // destroyed it, the weak pointer is null and the delete does nothing. The guard refers to
        // the pointer declared before it, so it must stay below it.
        const struct Owner {
            const QPointer<SignInContentDialog>& dialog;
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        // After this await no member is touched, as this widget may have gone with its window.
        co_await Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error logging in"));
    }
}

void LoginStatus::LogoutButton_Click()
{
    // Offline there is nobody to sign out, so the click has no effect.
    if (Repositories::IConnectedMorvContext* online = ConnectedContext())
        AsyncExtensions::Forget(online->LogoutAsync());
}

} // namespace Views

#include "moc_LoginStatus.cpp"
