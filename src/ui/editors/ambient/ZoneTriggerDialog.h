#pragma once
// The dialog that edits the fault trigger keys of one relay zone: the zone's keys in LbTriggers (by
// their display text, following the zone's list), the configuration's fault descriptions in
// CmbFaultDescriptions, a button that adds a key for the chosen description and one that removes
// the selected key. Every add and remove changes the zone at once; putting the old keys back when
// the operator backs out is the caller's task.
//
// A new key belongs to the edited zone: keys hold a non-owning back-link to their zone, and the
// zone's list holds the key, so the link lives as long as the key is listed. Its description then
// resolves through the zone's own system, whose descriptions are the ones the caller passes in.
//
// For an online context the dialog hides itself (as if dismissed) when the user signs out.
// UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "platform/ContentDialog.h"
#include "services/Forward.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class QComboBox;
class QListWidget;

namespace Controls::Devices {

class ZoneTriggerDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IRelayZone>;
    using DescriptionPtr = std::shared_ptr<ConfigurationObjects::Faults::Interfaces::IFaultDescription>;

    explicit ZoneTriggerDialog(Repositories::IMorvContext* context, QWidget* parent = nullptr);
    ~ZoneTriggerDialog() override;

    const ZonePtr& EditZone() const { return m_zone; }
    void SetEditZone(ZonePtr value);
    const QList<DescriptionPtr>& FaultDescriptions() const { return m_descriptions; }
    void SetFaultDescriptions(QList<DescriptionPtr> value);

    /// LbTriggers and CmbFaultDescriptions.
    QListWidget* Triggers() const { return m_triggers; }
    QComboBox* Descriptions() const { return m_faultPicker; }

    /// Adds a key for the chosen description unless a key matches it; clears the choice.
    void btnAddFaultTrigger_Click();
    /// Removes the selected key when it resolves to a description.
    void btnRemoveFaultTrigger_Click();

private:
    void fillTriggers();

    ZonePtr m_zone;
    GUI::ListSubscription m_zoneKeys;
    QList<DescriptionPtr> m_descriptions;
    QListWidget* m_triggers;
    QComboBox* m_faultPicker;
    QMetaObject::Connection m_loggedOut;
};

} // namespace Controls::Devices
