/*
 * Describes the user group page as a row of texts, columns and functions on the configuration
 * root, and leaves the rest to the shared list page. Adding and removing run the root's own
 * commands, and the root's selected group is the link between those commands and the grid.
 */
#include "ui/pages/configuration/UserGroups.h"

#include "config/interfaces/IUserGroup.h"
#include "config/root/Morv.h"
#include "core/RelayCommand.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

namespace Views::Configuration {

namespace {

namespace DG = GUI::DataGrid;

RootListPage::Row groupsRow()
{
    RootListPage::Row row;
    row.ObjectName = QStringLiteral("UserGroups");
    row.Title = QStringLiteral("User Groups");
    row.GridName = QStringLiteral("GrdUserGroups");
    row.FormName = QStringLiteral("FrmUserGroup");
    row.AddText = QStringLiteral("Add User Group");
    row.RemoveText = QStringLiteral("Remove User Group");
    row.Columns = {RootListPage::TextColumn("ID", "ID"), RootListPage::TextColumn("Name", "Name"), RootListPage::TextColumn("Abbreviation", "Abbreviation")};
    row.Items = [](const RootListPage::RootPtr& root) { return DG::SourceList::Of(root, root->GroupList()); };
    row.Selected = [](RootListPage::Root& root) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedUserGroup()); };
    row.Select = [](RootListPage::Root& root, const GUI::ViewModelPtr& item) {
        // A null item, or one that is not a user group, sets the root's selection to null.
        root.SetCurrentlySelectedUserGroup(std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IUserGroup>(item));
    };
    row.SelectedProperty = QStringLiteral("CurrentlySelectedUserGroup");
    row.Add = [](RootListPage::Root& root) -> GUI::ViewModelPtr {
        // The command returns no group, so the new one is read from the root's selection
        // afterwards; this relies on the command selecting what it adds.
        root.AddUserGroupCommand().Execute();
        return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedUserGroup());
    };
    // The item passed in is not used: the command gets no argument, so the root's selection must
    // already be the group to remove.
    row.Remove = [](RootListPage::Root& root, const GUI::ViewModelPtr&) { root.RemoveUserGroupCommand().Execute(); };
    row.AskFirst = false;
    return row;
}

} // namespace

UserGroups::UserGroups(QWidget* parent) : RootListPage(groupsRow(), parent) {}

} // namespace Views::Configuration

#include "moc_UserGroups.cpp"
