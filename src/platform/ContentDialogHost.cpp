#include "platform/ContentDialogHost.h"

#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace Platform {

namespace {

enum DialogCode { ClosedCode = 0, PrimaryCode = 10, SecondaryCode = 11 };

QPushButton* addButton(QDialog& dialog, QDialogButtonBox& box, const QString& text, QDialogButtonBox::ButtonRole role,
                       int code, const char* name)
{
    if (text.isEmpty())
        return nullptr;
    auto* button = box.addButton(text, role);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, code] { dialog.done(code); });
    return button;
}

} // namespace

QCoro::Task<ContentDialogResult> ContentDialogHost::ShowAsync(ContentDialogRequest request)
{
    auto dialog = std::make_unique<QDialog>(m_window.data());
    dialog->setObjectName(QStringLiteral("ContentDialog"));
    dialog->setWindowTitle(request.Title);
    dialog->setModal(true);
    dialog->setMinimumWidth(360);

    auto* layout = new QVBoxLayout(dialog.get());
    auto* content = new QLabel(request.Content, dialog.get());
    content->setObjectName(QStringLiteral("Content"));
    content->setTextFormat(Qt::PlainText);
    content->setWordWrap(true);
    layout->addWidget(content);

    auto* buttons = new QDialogButtonBox(dialog.get());
    auto* primary = addButton(*dialog, *buttons, request.PrimaryButtonText, QDialogButtonBox::AcceptRole, PrimaryCode,
                              "PrimaryButton");
    auto* secondary = addButton(*dialog, *buttons, request.SecondaryButtonText, QDialogButtonBox::RejectRole,
                                SecondaryCode, "SecondaryButton");
    auto* close = addButton(*dialog, *buttons, request.CloseButtonText, QDialogButtonBox::DestructiveRole, ClosedCode,
                            "CloseButton");
    layout->addWidget(buttons);

    QPushButton* defaultButton = nullptr;
    switch (request.DefaultButton) {
    case ContentDialogButton::Primary: defaultButton = primary; break;
    case ContentDialogButton::Secondary: defaultButton = secondary; break;
    case ContentDialogButton::Close: defaultButton = close; break;
    case ContentDialogButton::None: break;
    }
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }

    m_shown.append(dialog.get());
    dialog->open();
    const int code = co_await qCoro(dialog.get(), &QDialog::finished);
    m_shown.removeAll(dialog.get());
    switch (code) {
    case PrimaryCode: co_return ContentDialogResult::Primary;
    case SecondaryCode: co_return ContentDialogResult::Secondary;
    default: co_return ContentDialogResult::None;
    }
}

void ContentDialogHost::Hide()
{
    const auto shown = m_shown;
    for (const QPointer<QDialog>& dialog : shown)
        if (dialog)
            dialog->done(ClosedCode);
}

} // namespace Platform
