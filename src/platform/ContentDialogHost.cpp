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
    co_return co_await ShowDialogAsync(*dialog);
}

} // namespace Platform
