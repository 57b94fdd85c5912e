/*
 * Offers a choice between two radio buttons, each with a device line and an action line beside it,
 * and keeps the text in step with the device's own action and the one it overrides. The
 * constructor settles which action is edited before it connects anything. After that, a changed
 * display text comes in through RefreshLabels and a click through onChecked, and both end by
 * naming the primary button. m_selectedType starts as Specific, so it tells the operator's choice
 * only after a button has been checked.
 */
#include "ui/editors/actions/OverrideActionSelector.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "core/IMorv.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <stdexcept>

namespace Controls::Devices {

namespace {

using ConfigurationObjects::MorvAction;
namespace DI = ConfigurationObjects::Devices::Interfaces;

// Plain text format keeps a device or action name with markup characters in it from being rendered
// as rich text.
QLabel* textLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The device's own action for the slot the default device's action fills.
std::shared_ptr<MorvAction> twinOf(MorvAction& given, DI::IDevice* device)
{
    ConfigurationObjects::IMorv* root = given.ParentSystem();
    if (!root || !device)
        return nullptr;
    // An action whose parent is no device cannot match, since the cast gives null and device is
    // not null here. The type is not compared, so an Unused action is found as a twin too.
    for (const auto& action : root->ActionList())
        if (action && dynamic_cast<DI::IDevice*>(action->Parent()) == device && action->EntryCode() == given.EntryCode()
            && action->LogicID() == given.LogicID())
            return action;
    return nullptr;
}

} // namespace

// editDevice is moved into its member here, so the body has to read m_editDevice; the parameter is
// empty by then.
OverrideActionSelector::OverrideActionSelector(DevicePtr editDevice, const ActionPtr& deviceAction, ActionMode mode, QWidget* parent)
    : Platform::ContentDialog(parent), m_editDevice(std::move(editDevice)), m_editAction(deviceAction), m_mode(mode),
      m_specific(new QRadioButton(ContentArea())), m_default(new QRadioButton(ContentArea())),
      m_specificDevice(textLabel("LblSpecificDevice", ContentArea())), m_specificDeviceAction(textLabel("LblSpecificDeviceAction", ContentArea())),
      m_defaultDevice(textLabel("LblDefaultDevice", ContentArea())), m_defaultDeviceAction(textLabel("LblDefaultDeviceAction", ContentArea()))
{
    // An action of any other parent is edited as given. A null action is accepted as well and
    // leaves both action lines at "None".
    if (deviceAction) {
        auto* owner = dynamic_cast<DI::IDevice*>(deviceAction->Parent());
        if (owner && owner->IsDefault()) {
            m_editAction = twinOf(*deviceAction, m_editDevice.get());
            if (!m_editAction)
                throw std::runtime_error("Could not find action");
        }
    }
    setObjectName(QStringLiteral("Me"));
    m_specific->setObjectName(QStringLiteral("RdoSpecificAction"));
    m_default->setObjectName(QStringLiteral("RdoDefaultAction"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);

    auto* layout = new QGridLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    // Each radio button spans two rows, the device line above the action line: rows 0 and 1 for
    // the specific action, 2 and 3 for the default one.
    layout->addWidget(m_specific, 0, 0, 2, 1);
    layout->addWidget(m_specificDevice, 0, 1);
    layout->addWidget(m_specificDeviceAction, 1, 1);
    layout->addWidget(m_default, 2, 0, 2, 1);
    layout->addWidget(m_defaultDevice, 2, 1);
    layout->addWidget(m_defaultDeviceAction, 3, 1);
    layout->setColumnStretch(1, 1);

    // Switching from one button to the other raises toggled on both. onChecked reads the state of
    // both buttons instead of the signal's argument, so the order of the two signals does not
    // matter.
    connect(m_specific, &QRadioButton::toggled, this, [this] { onChecked(); });
    connect(m_default, &QRadioButton::toggled, this, [this] { onChecked(); });
    // One handler serves both actions, because RefreshLabels reads both of them again.
    const auto onDisplay = [this](const QString& name) {
        if (name == QLatin1String("DisplayString"))
            RefreshLabels();
    };
    if (m_editAction) {
        m_actionConnection = connect(m_editAction.get(), &GUI::QivViewModelBase::PropertyChanged, this, onDisplay);
        if (const auto overridden = OverriddenAction())
            m_overriddenConnection = connect(overridden.get(), &GUI::QivViewModelBase::PropertyChanged, this, onDisplay);
    }
    RefreshLabels();
    // No button is checked yet, so the dialog cannot be accepted with the primary button before
    // onChecked has stored a choice.
    SetIsPrimaryButtonEnabled(false);
}

OverrideActionSelector::~OverrideActionSelector()
{
    // Without an action these are default connections, for which disconnect does nothing and
    // returns false.
    disconnect(m_actionConnection);
    disconnect(m_overriddenConnection);
}

OverrideActionSelector::ActionPtr OverrideActionSelector::OverriddenAction() const
{
    return m_editAction ? m_editAction->OverriddenAction() : nullptr;
}

// An action of type Unused counts as none: its slot exists, but the dialog shows "None" and offers
// "Add".
bool OverrideActionSelector::HasDeviceAction() const { return m_editAction && m_editAction->Type() != Types::ActionTypes::Unused; }

bool OverrideActionSelector::HasDefaultAction() const
{
    const auto overridden = OverriddenAction();
    return overridden && overridden->Type() != Types::ActionTypes::Unused;
}

void OverrideActionSelector::RefreshLabels()
{
    const bool hasDevice = HasDeviceAction();
    const bool hasDefault = HasDefaultAction();
    if (m_editDevice) {
        m_specificDevice->setText(QStringLiteral("Action specific to ") + m_editDevice->DisplayString() + QStringLiteral(":"));
        // A type name of "Amp" gives "Action for all Amps:". A device without a type has no such
        // name to show.
        if (m_editDevice->Type())
            m_defaultDevice->setText(QStringLiteral("Action for all ") + m_editDevice->DeviceTypeName() + QStringLiteral("s:"));
    }
    m_specificDeviceAction->setText(hasDevice ? m_editAction->DisplayString() : QStringLiteral("None"));
    const auto overridden = OverriddenAction();
    m_defaultDeviceAction->setText(hasDefault ? (overridden ? overridden->DisplayString() : QString()) : QStringLiteral("None"));
    // Only an action that exists can be deleted. In the add-or-edit mode both buttons stay
    // enabled, as a missing action can be added.
    if (m_mode == ActionMode::Delete) {
        m_specific->setEnabled(hasDevice);
        m_default->setEnabled(hasDefault);
    }
    refreshPrimaryButton();
}

void OverrideActionSelector::onChecked()
{
    if (m_specific->isChecked())
        m_selectedType = SelectedActionType::Specific;
    else if (m_default->isChecked())
        m_selectedType = SelectedActionType::Default;
    SetIsPrimaryButtonEnabled(m_specific->isChecked() || m_default->isChecked());
    // Comes after m_selectedType has been stored, because the button's text depends on it.
    refreshPrimaryButton();
}

// In the add-or-edit mode the primary button says what it will do to the chosen action.
void OverrideActionSelector::refreshPrimaryButton()
{
    if (m_mode == ActionMode::Delete) {
        SetPrimaryButtonText(QStringLiteral("Delete"));
        return;
    }
    // Specific with an Unused device action gives "Add"; Default with an overridden action in use
    // gives "Edit". Before any choice the text already speaks of the specific action.
    const bool exists = m_selectedType == SelectedActionType::Default ? HasDefaultAction() : HasDeviceAction();
    SetPrimaryButtonText(exists ? QStringLiteral("Edit") : QStringLiteral("Add"));
}

} // namespace Controls::Devices

#include "moc_OverrideActionSelector.cpp"
