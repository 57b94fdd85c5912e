#include "ui/pages/configuration/CallerIdDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Views::Configuration {

CallerIdDialog::CallerIdDialog(QWidget* parent) : Platform::ContentDialog(parent), m_editor(new QLineEdit(ContentArea()))
{
    setObjectName(QStringLiteral("CallerIdDialog"));
    SetTitle(QStringLiteral("Caller ID"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_editor->setObjectName(QStringLiteral("TxtCallerId"));
    m_editor->setPlaceholderText(QStringLiteral("Caller ID #"));
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* prompt = new QLabel(QStringLiteral("Enter a Caller ID"), ContentArea());
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    layout->addWidget(m_editor);
}

QString CallerIdDialog::Text() const { return m_editor->text(); }

void CallerIdDialog::SetText(const QString& value) { m_editor->setText(value); }

} // namespace Views::Configuration

#include "moc_CallerIdDialog.cpp"
