/*
 * Lets the user choose between a read-only calculated address and a typed one, and writes the
 * chosen text to the device when the dialog closes with Primary. The constructor fills both boxes
 * and wires their signals to EnableOkButton, which reads the radio buttons and sets the state of
 * the typed box and of the primary button. OnClosing reads the same widgets again, so the widgets
 * themselves are what carries the choice.
 */
#include "ui/framework/controls/UnreachableIPResolverDialog.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/IMorv.h"
#include "strings/ApplicationStrings.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace Controls {

using Types::ApplicationStrings;

// m_parentSystem is read through m_editDevice because device has already been moved from; this
// relies on m_editDevice being declared first in the class.
UnreachableIPResolverDialog::UnreachableIPResolverDialog(DevicePtr device, QWidget* parent)
    : ContentDialog(parent), m_editDevice(std::move(device)),
      m_parentSystem(m_editDevice ? m_editDevice->ParentSystem() : nullptr),
      m_rdoNewIPAddress(new QRadioButton(ContentArea())), m_rdoCalculatedIPAddress(new QRadioButton(ContentArea())),
      m_lblCalculatedIPAddress(new QLabel(ApplicationStrings::UseCalculatedIP(), ContentArea())),
      m_edtCalculatedIPAddress(new QLineEdit(ContentArea())),
      m_lblNewIPAddress(new QLabel(ApplicationStrings::UseNewIP(), ContentArea())), m_edtNewIPAddress(new QLineEdit(ContentArea()))
{
    setObjectName(QStringLiteral("UnreachableIPResolverDialog"));
    SetTitle(ApplicationStrings::IPAddress());
    SetPrimaryButtonText(ApplicationStrings::OK());
    SetCloseButtonText(ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);

    m_rdoNewIPAddress->setObjectName(QStringLiteral("rdoNewIPAddress"));
    m_rdoCalculatedIPAddress->setObjectName(QStringLiteral("rdoCalculatedIPAddress"));
    m_lblCalculatedIPAddress->setObjectName(QStringLiteral("lblCalculatedIPAddress"));
    m_edtCalculatedIPAddress->setObjectName(QStringLiteral("edtCalculatedIPAddress"));
    m_lblNewIPAddress->setObjectName(QStringLiteral("lblNewIPAddress"));
    m_edtNewIPAddress->setObjectName(QStringLiteral("edtNewIPAddress"));
    for (QLabel* label : {m_lblCalculatedIPAddress, m_lblNewIPAddress}) {
        // Plain text keeps Qt from interpreting markup in the label strings.
        label->setTextFormat(Qt::PlainText);
    }
    m_lblCalculatedIPAddress->setBuddy(m_rdoCalculatedIPAddress);
    m_lblNewIPAddress->setBuddy(m_rdoNewIPAddress);
    m_edtCalculatedIPAddress->setReadOnly(true);
    // Fetched once, at opening. Without a system or a next address the box stays empty, and the
    // calculated choice then cannot enable the primary button.
    m_edtCalculatedIPAddress->setText(m_parentSystem ? m_parentSystem->NextIPAddress().value_or(QString()) : QString());
    m_edtNewIPAddress->setText(m_editDevice ? m_editDevice->IP() : QString());

    auto* layout = new QGridLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rdoCalculatedIPAddress, 0, 0);
    layout->addWidget(m_lblCalculatedIPAddress, 0, 1);
    layout->addWidget(m_edtCalculatedIPAddress, 0, 2);
    layout->addWidget(m_rdoNewIPAddress, 1, 0);
    layout->addWidget(m_lblNewIPAddress, 1, 1);
    layout->addWidget(m_edtNewIPAddress, 1, 2);
    layout->setColumnStretch(2, 1);

    // Switching turns one button off and the other on; reacting only to the one turned on
    // evaluates the choice once.
    connect(m_rdoNewIPAddress, &QRadioButton::toggled, this, [this](bool on) { if (on) EnableOkButton(); });
    connect(m_rdoCalculatedIPAddress, &QRadioButton::toggled, this, [this](bool on) { if (on) EnableOkButton(); });
    connect(m_edtNewIPAddress, &QLineEdit::textChanged, this, &UnreachableIPResolverDialog::EnableOkButton);
    m_edtNewIPAddress->installEventFilter(this);
    // Neither button is checked yet, so this first call leaves the primary button disabled until a
    // choice is made.
    EnableOkButton();
}

bool UnreachableIPResolverDialog::IsCanonicalAddress(const QString& text)
{
    const auto address = ConfigurationObjects::Tools::IPv4Address::TryParse(text);
    return address && address->ToString() == text;
}

void UnreachableIPResolverDialog::EnableOkButton()
{
    if (m_rdoCalculatedIPAddress->isChecked()) {
        m_edtNewIPAddress->setEnabled(false);
        // Whatever an earlier typed address left here must not confirm an empty calculated one.
        SetIsPrimaryButtonEnabled(IsCanonicalAddress(m_edtCalculatedIPAddress->text()));
    } else if (m_rdoNewIPAddress->isChecked()) {
        // Undoes the disabling done while the calculated address was chosen.
        m_edtNewIPAddress->setEnabled(true);
        SetIsPrimaryButtonEnabled(IsCanonicalAddress(m_edtNewIPAddress->text()));
    } else {
        SetIsPrimaryButtonEnabled(false);
    }
}

bool UnreachableIPResolverDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edtNewIPAddress && event->type() == QEvent::FocusOut)
        EnableOkButton();
    // The event is handed on, so the focus loss is not swallowed here.
    return ContentDialog::eventFilter(watched, event);
}

void UnreachableIPResolverDialog::OnClosing(Platform::ContentDialogResult result)
{
    if (result != Platform::ContentDialogResult::Primary || !m_editDevice)
        return;
    // The text is stored without another parse; EnableOkButton has tested the one belonging to the
    // checked button.
    if (m_rdoNewIPAddress->isChecked())
        m_editDevice->SetIP(m_edtNewIPAddress->text());
    else if (m_rdoCalculatedIPAddress->isChecked())
        m_editDevice->SetIP(m_edtCalculatedIPAddress->text());
}

} // namespace Controls

#include "moc_UnreachableIPResolverDialog.cpp"
