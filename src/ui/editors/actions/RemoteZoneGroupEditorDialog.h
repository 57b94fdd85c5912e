#pragma once
// The dialog that edits the remote zone groups of one zone group: which zone group of which
// external system the local group also addresses. GrdRemoteZoneGroups lists the group's remote
// entries; the remote-system chooser under it edits the selected row's system, from the external
// systems of the group's root (ExternalControllers). Add and remove change the group at once.
//
// The primary button drops the rows that name no remote system and then validates the edited
// group; a failure is reported and keeps the dialog open. UI thread only.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "platform/ContentDialog.h"
#include "ui/Forward.h"

#include <QList>

#include <memory>

class QComboBox;
class QPushButton;

namespace Controls {

class RemoteZoneGroupEditorDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using ZoneGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>;
    using RemotePtr = std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>;

    explicit RemoteZoneGroupEditorDialog(QWidget* parent = nullptr);
    ~RemoteZoneGroupEditorDialog() override;

    const ZoneGroupPtr& EditZoneGroup() const { return m_group; }
    /// Rebuilds ExternalControllers from the group's root and shows the group's remote entries.
    void SetEditZoneGroup(ZoneGroupPtr value);
    const RemotePtr& SelectedRemoteZoneGroup() const { return m_selected; }
    void SetSelectedRemoteZoneGroup(RemotePtr value);
    /// The external systems of the edited group's root, in the root's order.
    const GUI::ViewModelList& ExternalControllers() const { return m_externalControllers; }
    /// The controllers of `root` that are external systems, in the root's order.
    static GUI::ViewModelList ExternalControllersOf(ConfigurationObjects::IMorv* root);

    GUI::DataGrid::QivDataGrid* RemoteZoneGroupsGrid() const { return m_grid; }
    QComboBox* RemoteSystemChooser() const { return m_systems; }

    void BtnAdd_Click();
    void BtnRemove_Click();
    /// The primary button's work: true when the dialog may close.
    bool PrimaryButtonClick();

protected:
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;

private:
    void showRows();
    void fillSystemChooser();
    void onSystemChosen(int index);

    ZoneGroupPtr m_group;
    RemotePtr m_selected;
    GUI::ViewModelList m_externalControllers;
    GUI::DataGrid::QivDataGrid* m_grid;
    QComboBox* m_systems;
    QPushButton* m_add;
    QPushButton* m_remove;
    bool m_filling = false;
};

} // namespace Controls
