/*
 * Connects the buttons of an add-system dialog to the view model's confirm command.
 */
#include "app/startpage/AddSystemDialog.h"

#include "app/startpage/AddSystemViewModel.h"
#include "strings/ApplicationStrings.h"

namespace Views {

AddSystemDialog::AddSystemDialog(std::shared_ptr<ViewModels::AddSystemViewModel> model, const QString& title, QWidget* parent)
    : ContentDialog(parent), m_model(std::move(model))
{
    SetTitle(title);
    SetPrimaryButtonText(Types::ApplicationStrings::OK());
    SetSecondaryButtonText(Types::ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    // The reference stays valid as long as m_model, which this dialog shares in owning.
    GUI::AsyncCommand& confirm = m_model->ConfirmSystemCommand();
    connect(&confirm, &GUI::RelayCommand::CanExecuteChanged, this, [this, &confirm] { SetIsPrimaryButtonEnabled(confirm.CanExecute()); });
    // The signal reports only later changes, so the starting state has to be fetched once.
    SetIsPrimaryButtonEnabled(confirm.CanExecute());
}

AddSystemDialog::~AddSystemDialog() = default;

QCoro::Task<bool> AddSystemDialog::OnPrimaryButtonClickAsync()
{
    // Started, not awaited: the dialog closes at once and the view model finishes on its own.
    m_model->ConfirmSystemCommand().Execute();
    // True lets the dialog close; the outcome of the command does not affect it.
    co_return true;
}

} // namespace Views
