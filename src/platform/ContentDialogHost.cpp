/*
 * Builds a plain-text dialog from a request, or takes a ready-made one, and awaits the button that
 * closes it. Both ways go through ShowDialogAsync, which keeps the list that Hide works from. Hide
 * closes with code 0, which a ContentDialog reports as None.
 */
#include "platform/ContentDialogHost.h"

#include "platform/ContentDialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace Platform {

QCoro::Task<ContentDialogResult> ContentDialogHost::ShowAsync(ContentDialogRequest request)
{
    auto dialog = std::make_unique<ContentDialog>(m_window.data());
    dialog->SetTitle(request.Title);
    auto* layout = new QVBoxLayout(dialog->ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QLabel(request.Content, dialog->ContentArea());
    content->setObjectName(QStringLiteral("Content"));
    content->setTextFormat(Qt::PlainText);
    content->setWordWrap(true);
    layout->addWidget(content);
    dialog->SetPrimaryButtonText(request.PrimaryButtonText);
    dialog->SetSecondaryButtonText(request.SecondaryButtonText);
    dialog->SetCloseButtonText(request.CloseButtonText);
    dialog->SetDefaultButton(request.DefaultButton);
    // Awaited here rather than handed on as a task: the dialog belongs to this coroutine's frame
    // and must outlive the wait.
    co_return co_await ShowDialogAsync(*dialog);
}

QCoro::Task<ContentDialogResult> ContentDialogHost::ShowDialogAsync(IContentDialog& dialog)
{
    const QPointer<QDialog> shown(dynamic_cast<QDialog*>(&dialog));
    if (shown)
        m_shown.append(shown);
    const ContentDialogResult result = co_await dialog.OpenAsync();
    m_shown.removeAll(shown);
    co_return result;
}

void ContentDialogHost::Hide()
{
    // A copy, because done() can resume ShowDialogAsync, which removes entries from m_shown while
    // this loop runs.
    const auto shown = m_shown;
    for (const QPointer<QDialog>& dialog : shown)
        if (dialog)
            dialog->done(0);
}

} // namespace Platform
