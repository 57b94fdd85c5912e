#pragma once
// The zone groups of the open configuration: GrdZoneGroups lists them (the built-in groups left
// out), ZoneGroupForm edits the selected one, and the zone picker beside them puts zones into the
// selected group or takes them out, device by device. The grid's selection is the root's
// CurrentlySelectedZoneGroup, shared with every other view of the root. Add and remove do nothing
// while the configuration is controlled by an enterprise server. Changes stay in memory until the
// window saves. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/grid/RowDerivation.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <memory>

class QListView;
class QPushButton;

namespace Views::Configuration {

class ZonePickerModel;
class ZonePickerDelegate;

class ZoneGroups : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using ZoneGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>;
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;

    /// The width of the remote zone-group dialog.
    static constexpr int RemoteDialogWidth = 500;

    explicit ZoneGroups(QWidget* parent = nullptr);
    ~ZoneGroups() override;

    void ApplyContext(ContextPtr context) override;

    /// Shows every item but the built-in zone groups; an item that is no zone group counts as ID 0.
    static const GUI::DataGrid::ItemFilter& ZoneGroupsFilter();

    void BtnAddZoneGroup_Click();
    /// Queues the deletion question for the grid's selected group.
    void BtnRemoveZoneGroup_Click();
    /// Queues the remote zone-group dialog for `group` (the row button's tag).
    void BtnEditZoneGroups_Click(const ZoneGroupPtr& group);
    void BtnSelectAllZones_Click(const DevicePtr& device);
    void BtnClearAllZones_Click(const DevicePtr& device);
    /// A tick of the zone's box: adds the number unless the group holds it, then clears the filters.
    void ZoneIntentionallyChecked(const ZonePtr& zone);
    /// The opposite of ZoneIntentionallyChecked.
    void ZoneIntentionallyUnChecked(const ZonePtr& zone);

    GUI::DataGrid::QivDataGrid* Grid() const { return m_grid; }
    GUI::DataForm::QivDataForm* Form() const { return m_form; }
    QListView* ZonePicker() const { return m_picker; }
    ZonePickerModel* Zones() const { return m_zones; }

private:
    QCoro::Task<> removeZoneGroupAsync(ZoneGroupPtr group);
    QCoro::Task<> editRemoteZoneGroupsAsync(ZoneGroupPtr group);
    std::shared_ptr<ConfigurationObjects::Morv> root() const;
    /// The root's selected zone group when the page lists it; a built-in group the list leaves
    /// out (the all-call, the mic locals) is no selection here, so nothing edits it unseen.
    ZoneGroupPtr selectedGroup() const;
    bool canChangeList() const;
    void onGridSelectionChanged();
    void showSelectedGroup();
    void clearZoneFilters(const ZonePtr& zone);

    GUI::DataGrid::QivDataGrid* m_grid;
    GUI::DataForm::QivDataForm* m_form;
    QListView* m_picker;
    ZonePickerModel* m_zones;
    ZonePickerDelegate* m_delegate;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_remote;
    QMetaObject::Connection m_rootConnection;
};

} // namespace Views::Configuration
