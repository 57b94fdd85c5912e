/*
 * Takes a user name and password and signs in through the context once the dialog has closed. The
 * primary button's handler only checks and takes the texts, then queues the call on the context's
 * events object. A static coroutine makes the call and holds the dialog by a guarded pointer,
 * since the dialog may be deleted before the answer arrives. The open flag shared by all instances
 * is set on opening and cleared on closing or destruction.
 */
#include "ui/mainwindow/SignInContentDialog.h"

#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "strings/ApplicationStrings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace Views {

using Types::ApplicationStrings;

SignInContentDialog::SignInContentDialog(Repositories::IConnectedMorvContext& context, QWidget* parent)
    : ContentDialog(parent), m_context(context), m_userNameTextBox(new QLineEdit(ContentArea())),
      m_passwordTextBox(new QLineEdit(ContentArea()))
{
    setObjectName(QStringLiteral("SignInContentDialog"));
    SetTitle(ApplicationStrings::SignIn());
    SetPrimaryButtonText(ApplicationStrings::SignIn());
    SetSecondaryButtonText(ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);

    m_userNameTextBox->setObjectName(QStringLiteral("userNameTextBox"));
    m_passwordTextBox->setObjectName(QStringLiteral("passwordTextBox"));
    m_passwordTextBox->setEchoMode(QLineEdit::Password);
    m_userNameTextBox->setMinimumWidth(220);
    auto* form = new QFormLayout(ContentArea());
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(ApplicationStrings::Username(), m_userNameTextBox);
    form->addRow(ApplicationStrings::Password(), m_passwordTextBox);
    m_userNameTextBox->setFocus();
}

SignInContentDialog::~SignInContentDialog()
{
    // Covers a dialog destroyed before OnClosing has run. One that is not open leaves the shared
    // flag alone, since another dialog may have set it.
    if (m_open)
        s_isOpen = false;
}

QCoro::Task<Platform::ContentDialogResult> SignInContentDialog::OpenAsync()
{
    m_open = true;
    s_isOpen = true;
    m_loginResult.reset();
    co_return co_await ContentDialog::OpenAsync();
}

void SignInContentDialog::OnClosing(Platform::ContentDialogResult result)
{
    m_open = false;
    s_isOpen = false;
    if (result == Platform::ContentDialogResult::Secondary)
        m_loginResult.reset();
}

QCoro::Task<bool> SignInContentDialog::OnPrimaryButtonClickAsync()
{
    const QString userName = m_userNameTextBox->text();
    QString password = m_passwordTextBox->text();
    if (userName.isEmpty() || password.isEmpty())
        co_return false;
    m_passwordTextBox->clear();
    // Queued behind the dialog's closing, not awaited: the dialog is gone by the time the
    // controller answers. The context's events object ends the call with the context.
    QMetaObject::invokeMethod(
        &m_context.Events(),
        [&context = m_context, dialog = QPointer<SignInContentDialog>(this), userName, password = std::move(password)]() mutable {
            ConfigurationObjects::Extensions::AsyncExtensions::Forget(signInAsync(context, dialog, userName, std::move(password)));
        },
        Qt::QueuedConnection);
    co_return true;
}

QCoro::Task<> SignInContentDialog::signInAsync(Repositories::IConnectedMorvContext& context, QPointer<SignInContentDialog> dialog,
                                               QString userName, QString password)
{
    // The context is held by plain reference, so the life of its events object stands for its own:
    // once the await returns, this guard decides whether the context may still be touched.
    const QPointer<QObject> alive(&context.Events());
    try {
        // Named before it is awaited: GCC 12 destroys the temporaries of a co_await twice.
        QCoro::Task<QueryResult> signingIn = context.LoginAsync(userName, std::move(password), false, QString());
        const QueryResult answer = co_await std::move(signingIn);
        if (!alive)
            co_return;
        // Stored before SignInFinished is emitted, so a slot can already read LoginResult.
        if (dialog)
            dialog->m_loginResult = answer;
        std::optional<DomainServices::ApplicationUser> user;
        // The first entry with a non-blank name is the user, and a missing list counts as empty.
        // With the names "  " and "anna" the first is skipped and the second taken.
        for (const DomainServices::ApplicationUser& entry : answer.RootResults.value_or(QList<DomainServices::ApplicationUser>())) {
            if (!entry.Name.value_or(QString()).trimmed().isEmpty()) {
                user = entry;
                break;
            }
        }
        if (!user)
            GUI::Messages::SendError(QStringLiteral("Login failed for user: ") + userName);
        // Also called with no user after a failed login.
        context.SetCurrentUser(user);
    } catch (...) {
        // The starter of this coroutine does not wait for it, so an exception has to end here as a
        // message.
        GUI::Messages::SendError(QStringLiteral("Error logging in"));
    }
    // Reached after success, refusal and exception alike, but not when the context went away
    // during the call.
    if (dialog)
        emit dialog->SignInFinished();
}

} // namespace Views

#include "moc_SignInContentDialog.cpp"
