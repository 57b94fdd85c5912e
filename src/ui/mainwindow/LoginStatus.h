#pragma once
// The sign-in state of an online system in the window's header: a sign-in button while nobody is
// signed in (LoginControls), the user's name with a sign-out button while someone is
// (LogoutControls). It follows the context's sign-in and sign-out events; every update is queued
// on the UI thread, so an event raised in the middle of the context's own work is shown once that
// work is done. Offline it shows the sign-in controls, and its buttons do nothing.

#include "services/Forward.h"
#include "services/contexts/IMorvContext.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace Views {

class LoginStatus : public QWidget {
    Q_OBJECT

public:
    explicit LoginStatus(QWidget* parent = nullptr);

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    /// The hosting window's context (not owned); a change runs ContextChanged.
    void SetContext(Repositories::IMorvContext* value);
    /// Context as an online context; null offline or without one.
    Repositories::IConnectedMorvContext* ConnectedContext() const;

    /// Shows the state of the context, queued on the UI thread.
    void UpdateLoginState();
    /// Opens the sign-in dialog (online only).
    void LoginButton_Click();
    /// Signs out without waiting (online only).
    void LogoutButton_Click();

    QWidget* LoginControls() const { return m_loginControls; }
    QWidget* LogoutControls() const { return m_logoutControls; }
    QToolButton* LogoutButton() const { return m_logoutButton; }
    QPushButton* LoginButton() const { return m_loginButton; }

signals:
    /// A queued update has been shown.
    void LoginStateShown();

private:
    void ContextChanged();
    void applyLoginState();
    QCoro::Task<> signInAsync();

    QPointer<Repositories::IMorvContext> m_context;
    QList<QMetaObject::Connection> m_connections;
    QWidget* m_loginControls;
    QWidget* m_logoutControls;
    QLabel* m_userName;
    QToolButton* m_logoutButton;
    QPushButton* m_loginButton;
};

} // namespace Views
