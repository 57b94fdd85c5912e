#include "app/startpage/AddOnlineSystemDialog.h"

#include "app/startpage/AddOnlineSystemViewModel.h"
#include "strings/ApplicationStrings.h"

#include <QFormLayout>
#include <QLineEdit>

namespace Views {

AddOnlineSystemDialog::AddOnlineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository,
                                             std::shared_ptr<Shell::ContextFactory> contexts, QWidget* parent)
    : ContentDialog(parent)
    , m_viewModel(std::make_shared<ViewModels::AddOnlineSystemViewModel>(std::move(repository), std::move(contexts)))
    , m_edtIp(new QLineEdit(ContentArea()))
{
    setObjectName(QStringLiteral("AddOnlineSystemDialog"));
    SetTitle(QStringLiteral("New Controller"));
    SetPrimaryButtonText(Types::ApplicationStrings::OK());
    SetSecondaryButtonText(Types::ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);

    m_edtIp->setObjectName(QStringLiteral("EdtIp"));
    m_edtIp->setPlaceholderText(QStringLiteral("192.168.1.20"));
    auto* form = new QFormLayout(ContentArea());
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("IP address"), m_edtIp);

    ViewModels::AddOnlineSystemViewModel* model = m_viewModel.get();
    connect(m_edtIp, &QLineEdit::textChanged, model, &ViewModels::AddOnlineSystemViewModel::SetNewSystemIp);
    connect(model, &ViewModels::AddOnlineSystemViewModel::PropertyChanged, this, [this, model](const QString& name) {
        if (name == QLatin1String("NewSystemIp") && m_edtIp->text() != model->NewSystemIp())
            m_edtIp->setText(model->NewSystemIp());
    });
    GUI::AsyncCommand& confirm = model->ConfirmSystemCommand();
    connect(&confirm, &GUI::RelayCommand::CanExecuteChanged, this, [this, &confirm] { SetIsPrimaryButtonEnabled(confirm.CanExecute()); });
    SetIsPrimaryButtonEnabled(confirm.CanExecute());
}

AddOnlineSystemDialog::~AddOnlineSystemDialog() = default;

QCoro::Task<bool> AddOnlineSystemDialog::OnPrimaryButtonClickAsync()
{
    // Started, not awaited: the dialog closes at once and the view model finishes on its own.
    m_viewModel->ConfirmSystemCommand().Execute();
    co_return true;
}

} // namespace Views
