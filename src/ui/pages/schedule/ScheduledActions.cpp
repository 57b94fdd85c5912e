/*
 * Sets up the general list page for scheduled actions: scheduledActionsRow fills a Row with texts
 * and with callbacks that work on the root, and the base class is built from it. The selection
 * lives in the root, so the select and add callbacks and EditScheduledAction all use
 * CurrentlySelectedScheduledAction. The constructor adds the button that opens the selected
 * entry's action in the editor form.
 */
#include "ui/pages/schedule/ScheduledActions.h"

#include "config/actions/MorvAction.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/root/Morv.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/pages/forms/ActionEditorForm.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Views::Schedule {

namespace {

using Page = Configuration::RootListPage;

Page::Row scheduledActionsRow()
{
    Page::Row row;
    row.ObjectName = QStringLiteral("ScheduledActions");
    row.Title = QStringLiteral("Scheduled Actions");
    row.GridName = QStringLiteral("LstScheduledActions");
    row.FormName = QStringLiteral("ScheduleForm");
    row.AddText = QStringLiteral("Add Scheduled Action");
    row.RemoveText = QStringLiteral("Remove Scheduled Action");
    row.Columns = {Page::TextColumn("Scheduled Action", "DisplayString")};
    row.Items = [](const Page::RootPtr& root) { return GUI::DataGrid::SourceList::Of(root, root->ScheduledActions()); };
    row.Selected = [](Page::Root& root) {
        return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedScheduledAction());
    };
    // The page deals in view models and the root in interfaces, hence the casts in both
    // directions; an item of another type reaches the root as null.
    row.Select = [](Page::Root& root, const GUI::ViewModelPtr& item) {
        root.SetCurrentlySelectedScheduledAction(std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IScheduledAction>(item));
    };
    row.SelectedProperty = QStringLiteral("CurrentlySelectedScheduledAction");
    // The root's commands add (and select) and remove (after their own question).
    row.Add = [](Page::Root& root) -> GUI::ViewModelPtr {
        // The new item is read back from the root's selection, which the command has just set.
        root.AddScheduledActionCommand().Execute();
        return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedScheduledAction());
    };
    // The item passed in is not used, as the root's command takes none.
    row.Remove = [](Page::Root& root, const GUI::ViewModelPtr&) { root.RemoveScheduledActionCommand().Execute(); };
    // The command asks for itself, so a question from the page would be a second one.
    row.AskFirst = false;
    return row;
}

} // namespace

ScheduledActions::ScheduledActions(QWidget* parent) : RootListPage(scheduledActionsRow(), parent)
{
    auto* edit = new QPushButton(tr("Edit Action"), this);
    edit->setObjectName(QStringLiteral("btnEditScheduledAction"));
    // Position 2, counted from 0, makes this the third place in the row.
    ButtonRow()->insertWidget(2, edit);
    connect(edit, &QPushButton::clicked, this, [this] { btnEditScheduledAction_Click(); });
}

void ScheduledActions::EditScheduledAction()
{
    const auto root = ConfigRoot();
    if (!root || !Context())
        return;
    const auto selected = root->CurrentlySelectedScheduledAction();
    const auto action = selected ? selected->Action() : nullptr;
    if (!action)
        return;
    // The form is named by its meta-object and receives the action's ID, not the object.
    Context()->Navigate(Common::ActionEditorForm::staticMetaObject, {action->ID()});
}

} // namespace Views::Schedule

#include "moc_ScheduledActions.cpp"
