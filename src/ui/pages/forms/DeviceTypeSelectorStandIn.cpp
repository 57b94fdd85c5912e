/*
 * Builds a dialog with one fixed line of text, OK as the default button, and Cancel. Nothing in it
 * changes the counters, so a caller reads back what SetDeviceTypeCounters last stored.
 */
#include "ui/pages/forms/DeviceTypeSelectorStandIn.h"

#include "services/contexts/IMorvContext.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Controls {

DeviceTypeSelector::DeviceTypeSelector(QWidget* parent) : Platform::ContentDialog(parent)
{
    setObjectName(QStringLiteral("DeviceTypeSelector"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetCloseButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    auto* layout = new QVBoxLayout(ContentArea());
    auto* label = new QLabel(QStringLiteral("Choose the device types to add."), ContentArea());
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
}

} // namespace Controls
