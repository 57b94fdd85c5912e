/*
 * Shows the connected context's stand-by system in a data form and sends it a forced take-over on
 * request. A click runs its checks at once and then queues the coroutine, which asks the user,
 * sends the command and ends by raising the finished signal. The coroutine reads the context and
 * the partner again when it starts, since either may have changed while it was queued.
 */
#include "ui/pages/configuration/SkerritedSystem.h"

#include "config/controllers/IRemoteMorvSystem.h"
#include "core/AsyncExtensions.h"
#include "core/QivViewModelBase.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/configuration/Controllers.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Configuration {

SkerritedSystem::SkerritedSystem(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("SkerritedSystem"));
    SetTitle(QStringLiteral("Stand-by System"));
    auto* layout = new QVBoxLayout(this);
    m_form = new GUI::DataForm::QivDataForm(this);
    m_form->setObjectName(QStringLiteral("FrmMain"));
    layout->addWidget(m_form, 1);
    auto* buttons = new QHBoxLayout;
    m_force = new QPushButton(QStringLiteral("Force Take-over"), this);
    m_force->setObjectName(QStringLiteral("BtnForceSkerrit"));
    buttons->addWidget(m_force);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_force, &QPushButton::clicked, this, [this] { ForceSkerrit_Click(); });
}

SkerritedSystem::~SkerritedSystem() = default;

void SkerritedSystem::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // Without a context the form gets a null item, so the system of an earlier context does not
    // stay on show.
    m_form->SetCurrentItem(Context() ? std::dynamic_pointer_cast<GUI::QivViewModelBase>(Context()->SkerritedSystem()) : nullptr);
}

void SkerritedSystem::ForceSkerrit_Click()
{
    if (!ConnectedContext() || !Context()->SkerritedSystem())
        return;
    if (!Controllers::MayReset(Context().get())) {
        GUI::Messages::SendError(Controllers::InstallersOnlyText());
        return;
    }
    // Queued, so the click handler returns before the question opens; a click that fails the
    // checks above never raises CommandFinished.
    QMetaObject::invokeMethod(this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(forceAsync()); }, Qt::QueuedConnection);
}

QCoro::Task<> SkerritedSystem::forceAsync()
{
    // The page can be destroyed while the coroutine waits for the answer or the command, so it is
    // touched afterwards only through this guarded pointer.
    const QPointer<SkerritedSystem> self(this);
    const ContextPtr context = Context();
    try {
        const auto partner = context ? context->SkerritedSystem() : nullptr;
        auto* online = context ? context->Connected() : nullptr;
        if (partner && online) {
            // Read once before the question, so the number the user confirms is the number sent.
            const qint32 systemNumber = partner->SystemNumber();
            QCoro::Task<bool> asked = GUI::Messages::UserVerifyAsync(
                QStringLiteral("Are you sure you wish to force system %1 to take over?").arg(systemNumber),
                Platform::ContentDialogButton::Secondary);
            const bool yes = co_await std::move(asked);
            if (yes) {
                QCoro::Task<> forced = online->ForceSkerritAsync(systemNumber);
                co_await std::move(forced);
            }
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error sending skerrit message"));
    }
    // Reached after a No, a missing partner and a caught error as well.
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Configuration

#include "moc_SkerritedSystem.cpp"
