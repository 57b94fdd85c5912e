/*
 * Holds the table that ties each navigation tag to a page's title, type and factory, and registers
 * its rows with a PageNavigator. RegisterAll gives the navigator one factory per row and leaves
 * the building of the page to it. Rows and Find read the same table, so a new row reaches all
 * three without further code. The table is constant and lives as long as the program, which the
 * pointers, the span and the captured references handed out here rely on. A new page needs its
 * include and one row that names the same class as type and as factory.
 */
#include "ui/pages/MorvPages.h"

#include "printing/Print.h"
#include "strings/ApplicationStrings.h"
#include "ui/control/backup/BackupAndRestore.h"
#include "ui/control/logs/Logs.h"
#include "ui/control/takes/Chimes.h"
#include "ui/control/takes/RecordedMessages.h"
#include "ui/control/telephone/PromptEditorForm.h"
#include "ui/control/telephone/Telephone.h"
#include "ui/control/users/Authorization.h"
#include "ui/control/users/AutoEditForm.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/monitor/announcements/AnnouncementActivity.h"
#include "ui/monitor/devices/DevicesView.h"
#include "ui/monitor/faults/FaultsView.h"
#include "ui/monitor/paging/PagingConsole.h"
#include "ui/pages/PlaceholderPage.h"
#include "ui/pages/configuration/AnnouncementClasses.h"
#include "ui/pages/configuration/Controllers.h"
#include "ui/pages/configuration/Devices.h"
#include "ui/pages/configuration/EmailLists.h"
#include "ui/pages/configuration/Events.h"
#include "ui/pages/configuration/MicPasswords.h"
#include "ui/pages/configuration/MicTemplates.h"
#include "ui/pages/configuration/SkerritedSystem.h"
#include "ui/pages/configuration/SystemSupervision.h"
#include "ui/pages/configuration/UserGroups.h"
#include "ui/pages/configuration/VisualAlerts.h"
#include "ui/pages/configuration/ZoneGroups.h"
#include "ui/pages/forms/ActionEditorForm.h"
#include "ui/pages/forms/AmbientForm.h"
#include "ui/pages/forms/DayBellsForm.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"
#include "ui/pages/forms/EqForm.h"
#include "ui/pages/forms/MicM33ScrollBoxForm.h"
#include "ui/pages/forms/MonTestExternalPointsForm.h"
#include "ui/pages/forms/MonTestForm.h"
#include "ui/pages/forms/ZoneForm.h"
#include "ui/pages/globalactions/GlobalActions.h"
#include "ui/pages/schedule/Calendar.h"
#include "ui/pages/schedule/DayNightSchedule.h"
#include "ui/pages/schedule/ScheduleProfiles.h"
#include "ui/pages/schedule/ScheduleToday.h"
#include "ui/pages/schedule/ScheduledActions.h"

#include <array>

namespace Views {

namespace {

using Strings = Types::ApplicationStrings;
using Row = MorvPages::Row;

// Gives every page class a factory of the same signature, so that a plain function pointer fits
// into Row::Make whatever the class. The page class must derive from QivPageBase and have a
// constructor that can be called without arguments, or its row does not compile. Nothing ties the
// class in make to the one whose staticMetaObject stands beside it in the row, so change both
// together.
template <class Page>
Controls::Page::QivPageBase* make()
{
    // The page has no parent yet and nothing here keeps the pointer: whoever calls the factory
    // takes over the page.
    return new Page;
}

// tag, title, requires a connection, type, factory
const std::array PageRows{
    Row{"ActivityMonitor.AnnouncementActivity", &Strings::AM_Header_Announcements, true,
        &ActivityMonitor::AnnouncementActivity::staticMetaObject, &make<ActivityMonitor::AnnouncementActivity>},
    Row{"ActivityMonitor.DevicesView", &Strings::AM_Header_MyDevices, true, &ActivityMonitor::DevicesView::staticMetaObject,
        &make<ActivityMonitor::DevicesView>},
    Row{"ActivityMonitor.FaultsView", &Strings::AM_Header_Faults, true, &ActivityMonitor::FaultsView::staticMetaObject,
        &make<ActivityMonitor::FaultsView>},
    Row{"ActivityMonitor.PagingConsole", &Strings::PagingConsole, true, &ActivityMonitor::PagingConsole::staticMetaObject,
        &make<ActivityMonitor::PagingConsole>},
    Row{"Schedule.Calendar", &Strings::CalendarView, false, &Schedule::Calendar::staticMetaObject, &make<Schedule::Calendar>},
    Row{"Schedule.DayNightSchedule", &Strings::DayNightSchedule, false, &Schedule::DayNightSchedule::staticMetaObject,
        &make<Schedule::DayNightSchedule>},
    Row{"Schedule.ScheduleProfiles", &Strings::ScheduleProfiles, false, &Schedule::ScheduleProfiles::staticMetaObject,
        &make<Schedule::ScheduleProfiles>},
    Row{"Schedule.ScheduleToday", &Strings::Sched_Today, false, &Schedule::ScheduleToday::staticMetaObject,
        &make<Schedule::ScheduleToday>},
    Row{"Schedule.ScheduledActions", &Strings::ScheduledActions, false, &Schedule::ScheduledActions::staticMetaObject,
        &make<Schedule::ScheduledActions>},
    Row{"Configuration.AnnouncementClasses", &Strings::AnnouncementClasses, false, &Configuration::AnnouncementClasses::staticMetaObject,
        &make<Configuration::AnnouncementClasses>},
    Row{"Configuration.Chimes", &Strings::Chimes, false, &Configuration::Chimes::staticMetaObject, &make<Configuration::Chimes>},
    Row{"Configuration.Controllers", &Strings::Controllers, false, &Configuration::Controllers::staticMetaObject,
        &make<Configuration::Controllers>},
    Row{"Configuration.Devices", &Strings::Devices, false, &Configuration::Devices::staticMetaObject, &make<Configuration::Devices>},
    Row{"Configuration.EmailLists", &Strings::Cfg_Header_EmailLists, false, &Configuration::EmailLists::staticMetaObject,
        &make<Configuration::EmailLists>},
    Row{"Configuration.Events", &Strings::Events, false, &Configuration::Events::staticMetaObject,
        &make<Configuration::Events>},
    Row{"Configuration.GlobalActions", &Strings::GlobalActions, false, &Configuration::GlobalActions::staticMetaObject,
        &make<Configuration::GlobalActions>},
    Row{"Configuration.SkerritedSystem", &Strings::MorvSkerrit, false, &Configuration::SkerritedSystem::staticMetaObject,
        &make<Configuration::SkerritedSystem>},
    Row{"Configuration.MicPasswords", &Strings::MicPasswords, false, &Configuration::MicPasswords::staticMetaObject,
        &make<Configuration::MicPasswords>},
    Row{"Configuration.MicTemplates", &Strings::MicTemplates, false, &Configuration::MicTemplates::staticMetaObject,
        &make<Configuration::MicTemplates>},
    Row{"Configuration.RecordedMessages", &Strings::RecordedMessages, false, &Configuration::RecordedMessages::staticMetaObject,
        &make<Configuration::RecordedMessages>},
    Row{"Configuration.SystemSupervision", &Strings::Cfg_Header_Faults, false, &Configuration::SystemSupervision::staticMetaObject,
        &make<Configuration::SystemSupervision>},
    Row{"Configuration.Telephone", &Strings::Telephone, false, &Configuration::Telephone::staticMetaObject,
        &make<Configuration::Telephone>},
    Row{"Configuration.UserGroups", &Strings::Cfg_Header_Groups, false, &Configuration::UserGroups::staticMetaObject,
        &make<Configuration::UserGroups>},
    Row{"Configuration.VisualAlerts", &Strings::Cfg_Header_AlertImages, false, &Configuration::VisualAlerts::staticMetaObject,
        &make<Configuration::VisualAlerts>},
    Row{"Configuration.ZoneGroups", &Strings::Cfg_Header_ZoneGroups, false, &Configuration::ZoneGroups::staticMetaObject,
        &make<Configuration::ZoneGroups>},
    Row{"Common.EqForm", &Strings::EQ, false, &Common::EqForm::staticMetaObject, &make<Common::EqForm>},
    Row{"Common.ZoneForm", &Strings::Zone, false, &Common::ZoneForm::staticMetaObject, &make<Common::ZoneForm>},
    Row{"Common.AmbientForm", &Strings::Ambient, false, &Common::AmbientForm::staticMetaObject, &make<Common::AmbientForm>},
    Row{"Common.MonTestForm", &Strings::MonitorTest, false, &Common::MonTestForm::staticMetaObject, &make<Common::MonTestForm>},
    Row{"Common.MonTestExternalPointsForm", &Strings::ExternalMTPoints, false, &Common::MonTestExternalPointsForm::staticMetaObject,
        &make<Common::MonTestExternalPointsForm>},
    Row{"Control.Authorization", &Strings::Authorization, true, &Control::Authorization::staticMetaObject,
        &make<Control::Authorization>},
    Row{"Control.BackupAndRestore", &Strings::Ctrl_Header_BackupRestore, true, &Control::BackupAndRestore::staticMetaObject, &make<Control::BackupAndRestore>},
    Row{"Control.Logs", &Strings::Logs, false, &Control::Logs::staticMetaObject, &make<Control::Logs>},
    Row{"Print", &Strings::Print, false, &Views::Print::staticMetaObject, &make<Views::Print>},
    // Forms: reached by type from other pages, never from the navigation tree.
    Row{"Common.DeviceEditorForm", &Strings::Devices, false, &Common::DeviceEditorForm::staticMetaObject, &make<Common::DeviceEditorForm>},
    Row{"Common.DeviceActionsEditor", &Strings::Devices, false, &Common::DeviceActionsEditor::staticMetaObject,
        &make<Common::DeviceActionsEditor>},
    Row{"Common.ActionEditorForm", &Strings::Devices, false, &Common::ActionEditorForm::staticMetaObject, &make<Common::ActionEditorForm>},
    Row{"Common.DayBellsForm", &Strings::Sched_Today, false, &Common::DayBellsForm::staticMetaObject, &make<Common::DayBellsForm>},
    Row{"Common.MicM33ScrollBoxForm", &Strings::ScrollBox, false, &Common::MicM33ScrollBoxForm::staticMetaObject,
        &make<Common::MicM33ScrollBoxForm>},
    Row{"Configuration.PromptEditorForm", &Strings::Prompts, false, &Configuration::PromptEditorForm::staticMetaObject,
        &make<Configuration::PromptEditorForm>},
    Row{"Common.AutoEditForm", &Strings::Username, false, &Common::AutoEditForm::staticMetaObject, &make<Common::AutoEditForm>},
};

} // namespace

// A view of the table itself, in table order, not a copy. It includes the forms at the end, and a
// row has no field that marks it as a form, so code that lists pages for navigation has to tell
// them apart by tag or type.
std::span<const Row> MorvPages::Rows() { return PageRows; }

// Walks the table from the top and returns the first match, so a tag used twice would hide its
// second row. The pointer leads into the table and stays valid for the whole run; the caller must
// not delete it.
const Row* MorvPages::Find(const QString& tag)
{
    if (tag.isEmpty())
        return nullptr;
    for (const Row& row : PageRows) {
        // The whole tag has to match, in the same case: "ActivityMonitor.FaultsView" finds its
        // row, while "FaultsView" or "activitymonitor.faultsview" finds none. Titles are no
        // substitute for a key, as several forms share one.
        if (tag == QLatin1String(row.Tag))
            return &row;
    }
    return nullptr;
}

// The row's RequiresConnection goes to a placeholder only; a page made by its own factory is not
// told of it. Changing the flag of such a row therefore changes what Rows and Find report, not the
// page's own answer.
void MorvPages::RegisterAll(Controls::Page::PageNavigator& frame)
{
    for (const Row& row : PageRows) {
        // Made once per row and copied into the factory below, because this local ends with its
        // turn of the loop while the factory lives on.
        const QString tag = QString::fromLatin1(row.Tag);
        // The row is captured by reference, which holds only because the table has static storage;
        // rows from a local container would dangle here. The type is dereferenced at registration,
        // so it must be set in every row, even in one without a factory.
        frame.Register(tag, *row.Type, [&row, tag]() -> Controls::Page::QivPageBase* {
            // A title that the page set in its constructor wins; the row's title fills in only for
            // an empty one. The title function is called when the page is made, not at
            // registration, so it yields the text as it is at that moment.
            if (row.Make) {
                Controls::Page::QivPageBase* page = row.Make();
                // A page that names itself only once it has its context is named from the start
                // (an offline page that needs the controller says so by its name).
                if (page->Title().isEmpty() && row.Title)
                    page->SetTitle(row.Title());
                return page;
            }
            // Without a factory the tag still leads to a page, one that carries the row's title
            // and its need of a connection.
            return new PlaceholderPage(tag, row.Title(), row.RequiresConnection);
        });
    }
}

} // namespace Views
