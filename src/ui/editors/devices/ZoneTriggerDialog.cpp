/*
 * Lists a relay zone's trigger keys and adds or removes them directly on the zone, using fault
 * descriptions supplied by the caller. The zone is the single source of truth: after a change the
 * list is rebuilt from its keys rather than patched. The picker's entries run parallel to
 * m_descriptions, so an index in one is an index in the other. SetEditZone and
 * SetFaultDescriptions may be called in either order, and without a zone both buttons do nothing.
 */
#include "ui/editors/devices/ZoneTriggerDialog.h"

#include "config/devices/interfaces/IRelayZone.h"
#include "config/faults/FaultTriggerKey.h"
#include "config/faults/interfaces/IFaultDescription.h"
#include "config/faults/interfaces/IFaultTriggerKey.h"
#include "services/contexts/ConnectedMorvContextEvents.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls::Devices {

namespace {

using ConfigurationObjects::Faults::FaultTriggerKey;
using KeyPtr = ConfigurationObjects::Devices::Interfaces::IRelayZone::KeyPtr;

bool matches(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey& key,
             ConfigurationObjects::Faults::Interfaces::IFaultDescription& description)
{
    const auto deviceType = description.DeviceFaultType();
    const auto keyType = key.DeviceTypeID();
    // Equal when both types are absent, or both are present with the same number. The order
    // protects the dereferences: a key with type 5 against a description without a type already
    // fails the has_value comparison, and two absent types stop at !keyType.
    const bool sameType = deviceType.has_value() == keyType.has_value() && (!keyType || *keyType == static_cast<qint32>(*deviceType));
    return sameType && key.FaultType() == description.FaultType() && key.FaultNumber() == description.FaultNumber()
           && key.DeviceID() == description.FaultDeviceID();
}

} // namespace

ZoneTriggerDialog::ZoneTriggerDialog(Repositories::IMorvContext* context, QWidget* parent)
    : ContentDialog(parent), m_triggers(new QListWidget(ContentArea())), m_faultPicker(new QComboBox(ContentArea()))
{
    SetTitle(QStringLiteral("Zone Triggers"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    m_triggers->setObjectName(QStringLiteral("LbTriggers"));
    m_faultPicker->setObjectName(QStringLiteral("CmbFaultDescriptions"));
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
    if (auto* online = dynamic_cast<Repositories::IConnectedMorvContext*>(context))
        m_loggedOut = connect(&online->Events(), &Repositories::ConnectedMorvContextEvents::LoggedOut, this, [this] { reject(); });
}

// For a context that is not online the connection was never made, and disconnecting the empty
// handle has no effect.
ZoneTriggerDialog::~ZoneTriggerDialog() { disconnect(m_loggedOut); }

void ZoneTriggerDialog::SetEditZone(ZonePtr value)
{
    m_zone = std::move(value);
    fillTriggers();
}

void ZoneTriggerDialog::SetFaultDescriptions(QList<DescriptionPtr> value)
{
    m_descriptions = std::move(value);
    m_faultPicker->clear();
    // A null description still gets an entry, with empty text, because skipping it would shift the
    // later indexes away from m_descriptions.
    for (const auto& description : m_descriptions)
        m_faultPicker->addItem(description ? description->Description().value_or(QString()) : QString());
    // A combo box selects its first item when it is filled; clearing that makes the operator
    // choose before Add does anything.
    m_faultPicker->setCurrentIndex(-1);
}

void ZoneTriggerDialog::fillTriggers()
{
    m_triggers->clear();
    if (!m_zone)
        return;
    for (const KeyPtr& key : m_zone->TriggerKeys()) {
        // Passing the list as parent appends the entry and gives the list ownership of it.
        auto* entry = new QListWidgetItem(key ? key->DisplayString() : QString(), m_triggers);
        // The entry carries the key itself, so removal works on that very object and not on its
        // display text, which two keys could share.
        entry->setData(Qt::UserRole, QVariant::fromValue(key));
    }
}

void ZoneTriggerDialog::btnAddFaultTrigger_Click()
{
    const int chosen = m_faultPicker->currentIndex();
    if (!m_zone || chosen < 0)
        return;
    // value() returns a copy, and binding it to the reference keeps the description alive for the
    // whole block. A null one adds nothing, but the choice is still cleared below.
    if (const DescriptionPtr& description = m_descriptions.value(chosen)) {
        bool present = false;
        for (const KeyPtr& key : m_zone->TriggerKeys())
            present = present || (key && matches(*key, *description));
        if (!present) {
            const auto deviceType = description->DeviceFaultType();
            // The fields stored here are the ones matches compares, with the device type as the
            // same qint32, so adding this description a second time finds the key.
            m_zone->AddTriggerKey(std::make_shared<FaultTriggerKey>(
                m_zone.get(), description->FaultType(), description->FaultNumber(), description->FaultDeviceID(),
                deviceType ? std::optional<qint32>(static_cast<qint32>(*deviceType)) : std::nullopt));
        }
    }
    m_faultPicker->setCurrentIndex(-1);
    fillTriggers();
}

void ZoneTriggerDialog::btnRemoveFaultTrigger_Click()
{
    QListWidgetItem* selected = m_triggers->currentItem();
    if (!m_zone || !selected)
        return;
    // This copy keeps the key alive through the removal. The refill then deletes the entry, so
    // selected must not be used after fillTriggers.
    const auto key = selected->data(Qt::UserRole).value<KeyPtr>();
    if (key && key->Description()) {
        m_zone->RemoveTriggerKey(key);
        fillTriggers();
    }
}

} // namespace Controls::Devices
