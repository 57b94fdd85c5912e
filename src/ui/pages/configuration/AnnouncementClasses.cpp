#include "ui/pages/configuration/AnnouncementClasses.h"

#include "config/actions/AnnouncementClass.h"
#include "config/root/Morv.h"
#include "config/root/MorvDefaulter.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/FilteredItemsModel.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

namespace Views::Configuration {

namespace {

using ConfigurationObjects::AnnouncementClass;
using ConfigurationObjects::Helpers::MorvDefaulter;
namespace DG = GUI::DataGrid;

RootListPage::Row classesRow()
{
    RootListPage::Row row;
    row.ObjectName = QStringLiteral("AnnouncementClasses");
    row.Title = QStringLiteral("Announcement Classes");
    row.GridName = QStringLiteral("GrdAnncClasses");
    row.FormName = QStringLiteral("FrmAnncClass");
    row.AddText = QStringLiteral("Add Announcement Class");
    row.RemoveText = QStringLiteral("Remove Announcement Class");
    row.Columns = {RootListPage::TextColumn("ID", "ID"), RootListPage::TextColumn("Description", "Description"), RootListPage::TextColumn("Priority", "Priority")};
    row.Items = [](const RootListPage::RootPtr& root) { return DG::SourceList::Of(root, root->AnnouncementClasses()); };
    row.Selected = [](RootListPage::Root& root) {
        return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedAnnouncementClass());
    };
    row.Select = [](RootListPage::Root& root, const GUI::ViewModelPtr& item) {
        root.SetCurrentlySelectedAnnouncementClass(std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IAnnouncementClass>(item));
    };
    row.SelectedProperty = QStringLiteral("CurrentlySelectedAnnouncementClass");
    row.Add = [](RootListPage::Root& root) -> GUI::ViewModelPtr {
        auto cls = std::make_shared<AnnouncementClass>(&root);
        cls->SetDescription(AnnouncementClasses::NewClassDescription);
        root.AddAnnouncementClass(cls);
        return cls;
    };
    row.Remove = [](RootListPage::Root& root, const GUI::ViewModelPtr& item) {
        if (auto cls = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IAnnouncementClass>(item)) {
            root.RemoveAnnouncementClass(cls);
            root.SetCurrentlySelectedAnnouncementClass(nullptr);
        }
    };
    row.RemoveError = QStringLiteral("Error removing announcement class");
    return row;
}

} // namespace

const QString AnnouncementClasses::BuiltInRefused = QStringLiteral("Built-in announcement classes cannot be removed");
const QString AnnouncementClasses::NewClassDescription = QStringLiteral("New Announcement Class");

AnnouncementClasses::AnnouncementClasses(QWidget* parent) : RootListPage(classesRow(), parent)
{
    connect(Form(), &GUI::DataForm::QivDataForm::EditEnded, this, [this] { RestoreBuiltInClasses(); });
    connect(&Grid()->Model(), &QAbstractItemModel::dataChanged, this, [this] {
        // A cell edit ended; restored after it, not inside the model's notification.
        QMetaObject::invokeMethod(this, [this] { RestoreBuiltInClasses(); }, Qt::QueuedConnection);
    });
}

void AnnouncementClasses::RestoreBuiltInClasses()
{
    if (const RootPtr root = ConfigRoot())
        MorvDefaulter::InitializeAnnouncementClasses(*root);
}

void AnnouncementClasses::OnSelectionChanged(const GUI::ViewModelPtr&)
{
    RestoreBuiltInClasses();
}

std::optional<QString> AnnouncementClasses::RemovalRefused(const GUI::ViewModelPtr& item)
{
    const auto cls = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IAnnouncementClass>(item);
    if (cls && MorvDefaulter::IsBuiltInAnnouncementClass(cls->ID()))
        return BuiltInRefused;
    return std::nullopt;
}

} // namespace Views::Configuration

#include "moc_AnnouncementClasses.cpp"
