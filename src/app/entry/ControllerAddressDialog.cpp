/*
 * Puts one line edit into the dialog's content area and lets each change of its text decide
 * whether the primary button is enabled. The dialog stores no result of its own; Address() reads
 * the box.
 */
#include "app/entry/ControllerAddressDialog.h"

#include "services/contexts/GoOnlineSequence.h"
#include "services/contexts/IGoOnlinePrompts.h"
#include "strings/ApplicationStrings.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace Shell {

using Types::ApplicationStrings;

ControllerAddressDialog::ControllerAddressDialog(const QString& initial, QWidget* parent)
    : ContentDialog(parent), m_address(new QLineEdit(initial, ContentArea()))
{
    setObjectName(QStringLiteral("ControllerAddressDialog"));
    SetTitle(QString::fromUtf8(Repositories::IGoOnlinePrompts::AddressTitle));
    SetPrimaryButtonText(ApplicationStrings::OK());
    SetSecondaryButtonText(ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_address->setObjectName(QStringLiteral("AddressTextBox"));
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_address);
    connect(m_address, &QLineEdit::textChanged, this, &ControllerAddressDialog::enablePrimary);
    // The edit got its initial text before the connection existed, so no signal reported it; this
    // call judges that text.
    enablePrimary();
}

// Gives the text exactly as typed, even after Cancel, so the dialog's result has to be looked at
// first.
QString ControllerAddressDialog::Address() const
{
    return m_address->text();
}

void ControllerAddressDialog::enablePrimary()
{
    SetIsPrimaryButtonEnabled(Repositories::GoOnlineSequence::IsControllerAddress(m_address->text()));
}

} // namespace Shell
