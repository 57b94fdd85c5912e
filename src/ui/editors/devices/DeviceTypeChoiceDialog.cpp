/*
 * Builds a picker dialog whose primary button follows the selection. The combo box is filled in
 * the order of the stored type list, so its current index also serves as the index into that list
 * when the choice is read back.
 */
#include "ui/editors/devices/DeviceTypeChoiceDialog.h"

#include "core/types/EnumDisplayNames.h"
#include "strings/ApplicationStrings.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Controls::Devices {

DeviceTypeChoiceDialog::DeviceTypeChoiceDialog(const QString& title, const QList<Types::DeviceTypes>& types, QWidget* parent)
    : ContentDialog(parent), m_types(types), m_picker(new QComboBox(ContentArea()))
{
    setObjectName(QStringLiteral("DeviceTypeChoice"));
    SetTitle(title);
    SetPrimaryButtonText(Types::ApplicationStrings::OK());
    SetSecondaryButtonText(Types::ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_picker->setObjectName(QStringLiteral("EnumComboBox"));
    for (const Types::DeviceTypes type : m_types)
        m_picker->addItem(Types::EnumDisplayNames::friendlyName(type), static_cast<int>(type));
    // A combo box selects its first item by itself when filled, so the selection is cleared to
    // make the user choose.
    m_picker->setCurrentIndex(-1);
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker);
    connect(m_picker, &QComboBox::currentIndexChanged, this, [this](int index) { SetIsPrimaryButtonEnabled(index >= 0); });
    // The index was reset before the signal was connected, so the initial disabled state has to be
    // set by hand.
    SetIsPrimaryButtonEnabled(false);
}

std::optional<Types::DeviceTypes> DeviceTypeChoiceDialog::SelectedType() const
{
    const int index = m_picker->currentIndex();
    // Index -1 means nothing is chosen; the upper bound keeps the lookup inside the list.
    if (index < 0 || index >= m_types.size())
        return std::nullopt;
    return m_types.at(index);
}

} // namespace Controls::Devices

#include "moc_DeviceTypeChoiceDialog.cpp"
