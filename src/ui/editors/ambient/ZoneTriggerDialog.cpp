/*
 * Lists the trigger keys of one zone and adds or removes keys directly on that zone. The list
 * widget is never edited by the button handlers: they change the zone, the subscription made in
 * SetEditZone reports the change, and fillTriggers rebuilds the rows. The zone and the fault
 * descriptions may be set in either order, but adding does nothing until there is a zone and a
 * chosen description.
 */
#include "ui/editors/ambient/ZoneTriggerDialog.h"

#include "config/devices/interfaces/IRelayZone.h"
#include "config/faults/FaultTriggerKey.h"
#include "config/faults/interfaces/IFaultDescription.h"
#include "config/faults/interfaces/IFaultTriggerKey.h"
#include "services/contexts/ConnectedMorvContextEvents.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/ambient/FaultTriggerMatch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Controls::Devices {

namespace {

using ConfigurationObjects::Faults::FaultTriggerKey;
using KeyPtr = ConfigurationObjects::Devices::Interfaces::IRelayZone::KeyPtr;

} // namespace

ZoneTriggerDialog::ZoneTriggerDialog(Repositories::IMorvContext* context, QWidget* parent)
    : ContentDialog(parent), m_triggers(new QListWidget(ContentArea())), m_faultPicker(new QComboBox(ContentArea()))
{
    setObjectName(QStringLiteral("ZoneTriggerDialog"));
    SetTitle(QStringLiteral("Zone Triggers"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    m_triggers->setObjectName(QStringLiteral("LbTriggers"));
    m_faultPicker->setObjectName(QStringLiteral("CmbFaultDescriptions"));
    m_faultPicker->setMinimumContentsLength(40);
    auto* add = new QPushButton(QStringLiteral("Add"), ContentArea());
    auto* remove = new QPushButton(QStringLiteral("Remove"), ContentArea());
    auto* layout = new QVBoxLayout(ContentArea());
    layout->addWidget(m_triggers);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_faultPicker, 1);
    bar->addWidget(add);
    bar->addWidget(remove);
    layout->addLayout(bar);
    connect(add, &QPushButton::clicked, this, [this] { btnAddFaultTrigger_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { btnRemoveFaultTrigger_Click(); });
    // Signing out dismisses the dialog: nobody confirmed its edits.
    if (auto* online = context ? context->Connected() : nullptr)
        m_loggedOut = connect(&online->Events(), &Repositories::ConnectedMorvContextEvents::LoggedOut, this, [this] { reject(); });
}

ZoneTriggerDialog::~ZoneTriggerDialog()
{
    // Both links are cut before the members are destroyed; otherwise a sign-out or a change of the
    // key list could still call into a dialog that is partly gone.
    disconnect(m_loggedOut);
    m_zoneKeys.Disconnect();
}

void ZoneTriggerDialog::SetEditZone(ZonePtr value)
{
    // The former zone must stop reporting first, or its changes would keep refilling the list for
    // the new zone.
    m_zoneKeys.Disconnect();
    m_zone = std::move(value);
    if (m_zone)
        m_zoneKeys = m_zone->TriggerKeys().Subscribe(this, [this](const GUI::ListChange<KeyPtr>& change) {
            // The list is read again from the zone, so only the phase in which the change has
            // already happened is of use.
            if (change.Phase == GUI::ListChangePhase::After)
                fillTriggers();
        });
    // Also covers a null zone, for which the list is left empty.
    fillTriggers();
}

void ZoneTriggerDialog::SetFaultDescriptions(QList<DescriptionPtr> value)
{
    m_descriptions = std::move(value);
    m_faultPicker->clear();
    // A null description still gets a row, with empty text, so that a row of the box and an index
    // into m_descriptions mean the same entry. btnAddFaultTrigger_Click depends on that.
    for (const auto& description : m_descriptions)
        m_faultPicker->addItem(description ? description->DisplayString() : QString());
    // A combo box selects its first entry when it is filled; -1 takes that choice back, so Add
    // needs a deliberate selection.
    m_faultPicker->setCurrentIndex(-1);
}

void ZoneTriggerDialog::fillTriggers()
{
    m_triggers->clear();
    if (!m_zone)
        return;
    for (const KeyPtr& key : m_zone->TriggerKeys()) {
        auto* entry = new QListWidgetItem(key ? key->DisplayString() : QString(), m_triggers);
        // The row carries the key itself, so removing it needs no lookup by position or text.
        entry->setData(Qt::UserRole, QVariant::fromValue(key));
    }
}

void ZoneTriggerDialog::btnAddFaultTrigger_Click()
{
    const int chosen = m_faultPicker->currentIndex();
    if (!m_zone || chosen < 0)
        return;
    if (const DescriptionPtr description = m_descriptions.value(chosen)) {
        const auto& keys = m_zone->TriggerKeys();
        // Null keys in the zone's list match nothing and do not block an add.
        const bool keyed = std::any_of(keys.begin(), keys.end(),
                                       [&](const KeyPtr& key) { return key && KeyMatchesDescription(*key, description.get()); });
        if (!keyed) {
            const auto deviceType = description->DeviceFaultType();
            m_zone->AddTriggerKey(std::make_shared<FaultTriggerKey>(
                m_zone.get(), description->FaultType(), description->FaultNumber(), description->FaultDeviceID(),
                deviceType ? std::optional<qint32>(static_cast<qint32>(*deviceType)) : std::nullopt));
        }
    }
    // Reached for a duplicate as well, so the box is empty again whether or not a key was added.
    m_faultPicker->setCurrentIndex(-1);
}

void ZoneTriggerDialog::btnRemoveFaultTrigger_Click()
{
    QListWidgetItem* selected = m_triggers->currentItem();
    if (!m_zone || !selected)
        return;
    // This copy holds the key while the removal rebuilds the list and deletes the row it was read
    // from.
    const auto key = selected->data(Qt::UserRole).value<KeyPtr>();
    if (key && key->Description())
        m_zone->RemoveTriggerKey(key);
}

} // namespace Controls::Devices

#include "moc_ZoneTriggerDialog.cpp"
