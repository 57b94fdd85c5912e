#pragma once
// Picks the destination zones of one action: shows its zone numbers as "3,7,12" and opens a
// pop-up with a tile group per device that has zones (plus a group of all station outputs and one
// of all display speakers); a tap on a tile adds the zone to the action or takes it out at once.
// OK, or a click outside the pop-up, keeps the changes; Cancel or Escape restores the zones the
// action had when the pop-up opened.
//
// The groups hold their devices weakly, the pseudo devices of the two gathering groups live here
// and get the current zones at every opening, and only the current action's zone list is
// followed. UI thread only.

#include "config/Forward.h"
#include "config/actions/MorvAction.h"
#include "core/ObservableList.h"
#include "core/RelayCommand.h"
#include "ui/Forward.h"

#include <QFrame>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Controls::Devices {

class ZoneListPicker : public QWidget {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;
    using GroupPtr = std::shared_ptr<ViewModels::Devices::ZonesDeviceSelectionDataContext>;

    explicit ZoneListPicker(QWidget* parent = nullptr);
    ~ZoneListPicker() override;

    const QList<DevicePtr>& Devices() const { return m_devices; }
    void SetDevices(const QList<DevicePtr>& devices) { m_devices = devices; }
    ActionPtr EditAction() const { return m_action; }
    void SetEditAction(const ActionPtr& action);
    /// The action's zone numbers, ascending, joined with ",".
    QString ZoneNumberString() const { return m_zoneNumberString; }
    GUI::RelayCommand& PickerOpenCommand() { return m_openCommand; }
    const GUI::ReadOnlyObservableList<GroupPtr>& Contexts() const { return m_contextsView; }

    QFrame* ZoneDialog() const { return m_zoneDialog; }
    void BtnOk_OnClick();
    void BtnCancel_OnClick();

signals:
    void ZoneNumberStringChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void matchGroups();
    void matchZoneNumberString();
    void syncPanels();

    QList<DevicePtr> m_devices;
    ActionPtr m_action;
    GUI::ListSubscription m_zoneSubscription;
    QString m_zoneNumberString;
    std::optional<QList<qint32>> m_zonesAtOpening;
    GUI::RelayCommand m_openCommand;
    GUI::ObservableList<GroupPtr> m_contexts;
    GUI::ReadOnlyObservableList<GroupPtr> m_contextsView{m_contexts};
    std::shared_ptr<ConfigurationObjects::Devices::StubDevice> m_stationOutputs;
    std::shared_ptr<ConfigurationObjects::Devices::StubDevice> m_signOutputs;

    QLabel* m_text;
    QPushButton* m_openButton;
    QFrame* m_zoneDialog;
    QVBoxLayout* m_groupsLayout;
};

} // namespace Controls::Devices
