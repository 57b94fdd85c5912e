/*
 * Opens a form for a new or an existing user account and sends the result to the controller.
 * Navigation parameters pick the mode, openAsync puts the matching view model into the data form,
 * and the form's EditEnded signal leads to endAsync, which sends the user and usually navigates
 * back. Both steps are queued coroutines; they hold the context and test a guarded pointer to the
 * page, since the operator may leave while the controller is answering.
 */
#include "ui/control/users/AutoEditForm.h"

#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/soap/Authorization.h"
#include "ui/control/users/AccountValidation.h"
#include "ui/control/users/EditUserViewModel.h"
#include "ui/control/users/NewUserViewModel.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace Views::Common {

namespace {

using ViewModels::Control::AccountValidation;
using ViewModels::Control::EditUserViewModel;
using ViewModels::Control::NewUserViewModel;

/// A failure whose text is shown as it is.
struct OpeningFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The type must be exactly QString: a number 5 gives no value rather than "5". An empty string
// still counts as a value.
std::optional<QString> textAt(const QVariantList& parameters, qsizetype index)
{
    if (index >= parameters.size() || parameters.at(index).metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return parameters.at(index).toString();
}

} // namespace

AutoEditForm::AutoEditForm(QWidget* parent) : QivPageBase(parent), m_dataForm(new GUI::DataForm::QivDataForm(this))
{
    setObjectName(QStringLiteral("AutoEditForm"));
    SetTitle(QStringLiteral("User"));
    m_dataForm->setObjectName(QStringLiteral("DataForm"));
    m_dataForm->SetAutoGenerateFields(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_dataForm, 1);
    layout->addLayout(FormNavigation::CommitButtons(*this, *m_dataForm));
    connect(m_dataForm, &GUI::DataForm::QivDataForm::EditEnded, this, &AutoEditForm::DataForm_OnEditEnded);
}

AutoEditForm::~AutoEditForm()
{
    // The form is a child widget and outlives the page's own members, so it releases the item
    // first.
    m_dataForm->SetCurrentItem(nullptr);
}

void AutoEditForm::SetDataContext(GUI::ViewModelPtr value)
{
    m_dataContext = std::move(value);
    // The form receives the item before editing begins on it. A null value just empties the form.
    m_dataForm->SetCurrentItem(m_dataContext);
    if (m_dataContext)
        m_dataContext->BeginEdit();
}

void AutoEditForm::runQueued(std::function<QCoro::Task<>()> work)
{
    QMetaObject::invokeMethod(
        this,
        [work = std::move(work)] {
            // The closure is destroyed when this queued call returns, while the task may still be
            // suspended. So work must be a plain function that calls a coroutine, not a coroutine
            // lambda using its own captures.
            QCoro::Task<> task = work();
            ConfigurationObjects::Extensions::AsyncExtensions::Forget(std::move(task));
        },
        Qt::QueuedConnection);
}

void AutoEditForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    QVariantList parameters;
    // Parameters of another type leave the list empty, which then ends in the "Must provide mode"
    // error.
    if (Parameters() && Parameters()->Parameters().metaType() == QMetaType::fromType<QVariantList>())
        parameters = Parameters()->Parameters().toList();
    if (!textAt(parameters, 0)) {
        GUI::Messages::SendError(QStringLiteral("Must provide mode"));
        return;
    }
    if (!Context()) {
        GUI::Messages::SendError(QStringLiteral("No context"));
        return;
    }
    runQueued([this, parameters] { return openAsync(parameters); });
}

// Takes the list by value, so the coroutine has its own copy after the caller's closure is gone.
// An unknown mode opens nothing and only emits CommandFinished.
QCoro::Task<> AutoEditForm::openAsync(QVariantList parameters)
{
    const QPointer<AutoEditForm> self(this);
    // Held across the wait because online, a plain pointer obtained from it, is used again
    // afterwards.
    const ContextPtr context = Context();
    const QString mode = textAt(parameters, 0).value_or(QString());
    try {
        if (mode == QLatin1String("edituser")) {
            const auto userName = textAt(parameters, 1);
            if (!userName)
                throw OpeningFailure("Must provide username");
            auto* online = context->Connected();
            if (!online)
                throw OpeningFailure("Not valid unless connected");
            auto call = online->GetUserAsync(*userName);
            const std::optional<DomainServices::User> user = co_await std::move(call);
            // An answer that names no user is no user.
            if (!user || user->UserName.value_or(QString()).isEmpty())
                throw OpeningFailure("Could not find user");
            const auto signedIn = online->CurrentUser();
            // Compares against the name the controller returned, and falls back to the requested
            // one if it has none. With no signed-in user the name is empty, so the current
            // password stays required.
            const bool waived =
                AccountValidation::CurrentPasswordWaived(context->UserHasRole(QLatin1String(Authorization::WQRAdvanced)),
                                                         signedIn ? signedIn->Name.value_or(QString()) : QString(),
                                                         user->UserName.value_or(*userName));
            if (self)
                self->SetDataContext(std::make_shared<EditUserViewModel>(*user, waived));
        } else if (mode == QLatin1String("newuser")) {
            if (self)
                self->SetDataContext(std::make_shared<NewUserViewModel>());
        }
    } catch (const OpeningFailure& failure) {
        // These texts are shown even if the page has gone, unlike the failures caught below.
        GUI::Messages::SendError(QString::fromUtf8(failure.what()));
    } catch (...) {
        // A form that was left while it opened has nothing to report.
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error editing user"));
    }
    if (self)
        emit self->CommandFinished();
}

void AutoEditForm::DataForm_OnEditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e)
{
    // Read now, because the event arguments are a reference that may not outlive this handler, and
    // the work runs later.
    const bool committed = e.EditAction() == GUI::DataForm::DataFormEditAction::Commit;
    runQueued([this, committed] { return endAsync(committed); });
}

QCoro::Task<> AutoEditForm::endAsync(bool committed)
{
    const QPointer<AutoEditForm> self(this);
    const ContextPtr context = Context();
    // This reference keeps the view model alive during the wait; edited and created are plain
    // pointers into it. An item of neither type is not sent anywhere.
    const GUI::ViewModelPtr item = m_dataContext;
    auto* edited = dynamic_cast<EditUserViewModel*>(item.get());
    auto* created = dynamic_cast<NewUserViewModel*>(item.get());
    try {
        if (!committed) {
            // Nothing has been awaited yet, so calling through this is still valid; after the wait
            // below, self is used.
            goBack();
        } else if (edited || created) {
            auto* online = context ? context->Connected() : nullptr;
            // Caught below, so the operator sees "Error editing user" or "Error creating user",
            // not this text.
            if (!online)
                throw std::runtime_error("the system went offline");
            // A separate copy is taken before the call, so clearing the passwords on the view
            // model later does not touch what is sent.
            const DomainServices::User user = edited ? edited->ToUser() : created->ToUser();
            auto call = edited ? online->EditUserAsync(user) : online->AddUserAsync(user);
            const DomainServices::GenericResponse answer = co_await std::move(call);
            const QString message = answer.Message.value_or(QString());
            // Sent: the passwords are not kept, whatever the answer.
            if (edited)
                edited->ClearPasswords();
            else
                created->ClearPasswords();
            // An edit leaves the form whether the controller accepted it or not; only a refused
            // new user keeps it open.
            if (edited) {
                if (answer.Success)
                    GUI::Messages::SendStatus(QStringLiteral("Success"));
                else
                    GUI::Messages::SendError(QStringLiteral("Error updating user: ") + message);
                if (self)
                    self->goBack();
            } else if (answer.Success) {
                // The new name is registered only once the controller has accepted it, and this
                // happens even if the page has been left.
                online->Auth().AddUserOrGroup(user.UserName.value_or(QString()));
                if (self)
                    self->goBack();
            } else {
                // The form stays with what was typed (the passwords to be typed again).
                GUI::Messages::SendStatus(QStringLiteral("Error creating user: ") + message);
                // The commit ended the edit, so a new one is begun for the next attempt. It goes
                // through item, which is valid even without the page.
                item->BeginEdit();
            }
        }
    } catch (...) {
        // The pointers still tell which kind of account was involved, because item lives outside
        // the try block.
        GUI::Messages::SendError(edited ? QStringLiteral("Error editing user")
                                 : created ? QStringLiteral("Error creating user")
                                           : QStringLiteral("Error ending edit"));
    }
    if (self)
        emit self->CommandFinished();
}

void AutoEditForm::goBack()
{
    // Does nothing when the page has no context or the context has no main window.
    if (Context() && Context()->MainWindow())
        Context()->MainWindow()->GoBack();
}

} // namespace Views::Common

#include "moc_AutoEditForm.cpp"
