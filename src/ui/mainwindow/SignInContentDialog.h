#pragma once
// The sign-in dialog of an online system: a user name and a masked password. Its primary button
// closes it at once and signs in afterwards, on the UI thread, through the context (which decides
// whether the user may stay); a failed sign-in is reported as an error. An empty user name or
// password keeps it open and sends nothing.
//
// The password goes to the context's sign-in call and nowhere else: it is not logged, and the
// password box is emptied as soon as the sign-in has taken it. Lives on the UI thread.

#include "platform/ContentDialog.h"
#include "services/contexts/IConnectedMorvContext.h"

#include <QPointer>

#include <optional>

class QLineEdit;

namespace Views {

class SignInContentDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using QueryResult = DomainServices::QueryResultOfApplicationUser;

    explicit SignInContentDialog(Repositories::IConnectedMorvContext& context, QWidget* parent = nullptr);
    ~SignInContentDialog() override;

    Repositories::IConnectedMorvContext& Context() const { return m_context; }
    /// The answer of the last sign-in made from this dialog; none while it is open and after
    /// Cancel. (ContentDialog::Result is the button that closed it.)
    const std::optional<QueryResult>& LoginResult() const { return m_loginResult; }

    /// True from the moment a sign-in dialog opens until one starts closing; shared by all.
    static bool IsOpen() { return s_isOpen; }
    static void SetIsOpen(bool value) { s_isOpen = value; }

    QCoro::Task<Platform::ContentDialogResult> OpenAsync() override;

signals:
    /// A sign-in started from this dialog has ended, signed in or not.
    void SignInFinished();

protected:
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;
    void OnClosing(Platform::ContentDialogResult result) override;

private:
    static QCoro::Task<> signInAsync(Repositories::IConnectedMorvContext& context, QPointer<SignInContentDialog> dialog,
                                     QString userName, QString password);

    static inline bool s_isOpen = false;

    Repositories::IConnectedMorvContext& m_context;
    std::optional<QueryResult> m_loginResult;
    bool m_open = false;
    QLineEdit* m_userNameTextBox;
    QLineEdit* m_passwordTextBox;
};

} // namespace Views
