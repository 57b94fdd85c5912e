/*
 * Builds a small dialog that asks whether an action change is meant for one device or for every
 * device of its type. The action and mode can be read back by the caller, and the answer stays
 * Specific until SetSelectedType changes it.
 */
#include "ui/pages/forms/OverrideActionSelectorStandIn.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Controls::Devices {

OverrideActionSelector::OverrideActionSelector(std::shared_ptr<ConfigurationObjects::Devices::Device> device,
                                               std::shared_ptr<ConfigurationObjects::MorvAction> action, ActionMode mode,
                                               QWidget* parent)
    : Platform::ContentDialog(parent), m_device(std::move(device)), m_action(std::move(action)), m_mode(mode)
{
    setObjectName(QStringLiteral("OverrideActionSelector"));
    // Each mode other than Delete gets the edit title.
    SetTitle(mode == ActionMode::Delete ? QStringLiteral("Remove Action") : QStringLiteral("Edit Action"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetCloseButtonText(QStringLiteral("Cancel"));
    auto* layout = new QVBoxLayout(ContentArea());
    auto* label = new QLabel(QStringLiteral("The action of this device, or the action of every device of its type?"), ContentArea());
    // Plain text keeps QLabel from guessing whether the string is rich text.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
}

} // namespace Controls::Devices
