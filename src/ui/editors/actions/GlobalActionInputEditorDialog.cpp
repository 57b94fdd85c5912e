#include "ui/editors/actions/GlobalActionInputEditorDialog.h"

#include "core/Messages.h"
#include "ui/editors/actions/IGlobalActionInputViewModel.h"

#include <QMetaObject>

namespace Controls {

GlobalActionInputEditorDialog::GlobalActionInputEditorDialog(QWidget* parent) : Platform::ContentDialog(parent)
{
    setObjectName(QStringLiteral("Me"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
}

GlobalActionInputEditorDialog::~GlobalActionInputEditorDialog() { disconnect(m_slotClear); }

void GlobalActionInputEditorDialog::SetInputViewModel(ViewModelPtr value)
{
    if (value == m_viewModel)
        return;
    disconnect(m_slotClear);
    m_viewModel = std::move(value);
    if (!m_viewModel)
        return;
    m_slotClear = m_viewModel->SubscribeSlotClear(this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_viewModel)
                    m_viewModel->EndEdit();
                reject();
            },
            Qt::QueuedConnection);
    });
}

bool GlobalActionInputEditorDialog::PrimaryButtonClick()
{
    if (!m_viewModel)
        return true;
    const auto failures = m_viewModel->ValidateObject();
    if (failures.isEmpty()) {
        m_viewModel->EndEdit();
        return true;
    }
    for (const auto& failure : failures)
        if (failure)
            GUI::Messages::SendError(QStringLiteral("Error: ") + failure->ErrorMessage());
    return false;
}

QCoro::Task<bool> GlobalActionInputEditorDialog::OnPrimaryButtonClickAsync() { co_return PrimaryButtonClick(); }

void GlobalActionInputEditorDialog::OnClosing(Platform::ContentDialogResult result)
{
    if (result == Platform::ContentDialogResult::Secondary && m_viewModel)
        m_viewModel->CancelEdit();
}

} // namespace Controls

#include "moc_GlobalActionInputEditorDialog.cpp"
