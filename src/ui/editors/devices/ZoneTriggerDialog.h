#pragma once
// The dialog that edits the fault trigger keys of one relay zone: the zone's keys in LbTriggers,
// the configuration's fault descriptions in CmbFaultDescriptions, a button that adds a key for the
// chosen description and one that removes the selected key. Every add and remove changes the zone
// at once; putting the old keys back when the operator backs out is the caller's task.
//
// For an online context the dialog hides itself (as if dismissed) when the user signs out.
// UI thread only.

#include "platform/ContentDialog.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class QComboBox;
class QListWidget;

namespace ConfigurationObjects::Devices::Interfaces {
class IRelayZone;
}
namespace ConfigurationObjects::Faults::Interfaces {
class IFaultDescription;
}
namespace Repositories {
class IMorvContext;
}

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

    QListWidget* Triggers() const { return m_triggers; }
    QComboBox* Descriptions() const { return m_faultPicker; }

    /// Adds a key for the chosen description unless a key matches it; clears the choice.
    void btnAddFaultTrigger_Click();
    /// Removes the selected key when it resolves to a description.
    void btnRemoveFaultTrigger_Click();

private:
    void fillTriggers();

    ZonePtr m_zone;
    QList<DescriptionPtr> m_descriptions;
    QListWidget* m_triggers;
    QComboBox* m_faultPicker;
    QMetaObject::Connection m_loggedOut;
};

} // namespace Controls::Devices
