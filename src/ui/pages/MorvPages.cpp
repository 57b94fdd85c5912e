#include "ui/pages/MorvPages.h"

#include "printing/Print.h"
#include "strings/ApplicationStrings.h"
#include "ui/control/backup/BackupAndRestore.h"
#include "ui/control/logs/Logs.h"
#include "ui/control/users/Authorization.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/monitor/announcements/AnnouncementActivity.h"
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
#include "ui/pages/configuration/UserGroups.h"
#include "ui/pages/configuration/VisualAlerts.h"
#include "ui/pages/configuration/ZoneGroups.h"
#include "ui/pages/forms/ActionEditorForm.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"
#include "ui/pages/forms/EqForm.h"
#include "ui/pages/forms/MicM33ScrollBoxForm.h"
#include "ui/pages/forms/ZoneForm.h"
#include "ui/pages/globalactions/GlobalActions.h"

#include <array>

namespace Views {

namespace {

using Strings = Types::ApplicationStrings;
using Row = MorvPages::Row;

template <class Page>
Controls::Page::QivPageBase* make()
{
    return new Page;
}

constexpr const QMetaObject* Placeholder = &PlaceholderPage::staticMetaObject;

// tag, title, requires a connection, type, factory
const std::array PageRows{
    Row{"ActivityMonitor.AnnouncementActivity", &Strings::AM_Header_Announcements, true,
        &ActivityMonitor::AnnouncementActivity::staticMetaObject, &make<ActivityMonitor::AnnouncementActivity>},
    Row{"ActivityMonitor.DevicesView", &Strings::AM_Header_MyDevices, true, Placeholder, nullptr},
    Row{"ActivityMonitor.FaultsView", &Strings::AM_Header_Faults, true, &ActivityMonitor::FaultsView::staticMetaObject,
        &make<ActivityMonitor::FaultsView>},
    Row{"ActivityMonitor.PagingConsole", &Strings::PagingConsole, true, &ActivityMonitor::PagingConsole::staticMetaObject,
        &make<ActivityMonitor::PagingConsole>},
    Row{"Schedule.Calendar", &Strings::CalendarView, false, Placeholder, nullptr},
    Row{"Schedule.DayNightSchedule", &Strings::DayNightSchedule, false, Placeholder, nullptr},
    Row{"Schedule.ScheduleProfiles", &Strings::ScheduleProfiles, false, Placeholder, nullptr},
    Row{"Schedule.ScheduleToday", &Strings::Sched_Today, false, Placeholder, nullptr},
    Row{"Schedule.ScheduledActions", &Strings::ScheduledActions, false, Placeholder, nullptr},
    Row{"Configuration.AnnouncementClasses", &Strings::AnnouncementClasses, false, &Configuration::AnnouncementClasses::staticMetaObject,
        &make<Configuration::AnnouncementClasses>},
    Row{"Configuration.Chimes", &Strings::Chimes, false, Placeholder, nullptr},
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
    Row{"Configuration.RecordedMessages", &Strings::RecordedMessages, false, Placeholder, nullptr},
    Row{"Configuration.SystemSupervision", &Strings::Cfg_Header_Faults, false, Placeholder, nullptr},
    Row{"Configuration.Telephone", &Strings::Telephone, false, Placeholder, nullptr},
    Row{"Configuration.UserGroups", &Strings::Cfg_Header_Groups, false, &Configuration::UserGroups::staticMetaObject,
        &make<Configuration::UserGroups>},
    Row{"Configuration.VisualAlerts", &Strings::Cfg_Header_AlertImages, false, &Configuration::VisualAlerts::staticMetaObject,
        &make<Configuration::VisualAlerts>},
    Row{"Configuration.ZoneGroups", &Strings::Cfg_Header_ZoneGroups, false, &Configuration::ZoneGroups::staticMetaObject,
        &make<Configuration::ZoneGroups>},
    Row{"Common.EqForm", &Strings::EQ, false, &Common::EqForm::staticMetaObject, &make<Common::EqForm>},
    Row{"Common.ZoneForm", &Strings::Zone, false, &Common::ZoneForm::staticMetaObject, &make<Common::ZoneForm>},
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
    Row{"Common.MicM33ScrollBoxForm", &Strings::ScrollBox, false, &Common::MicM33ScrollBoxForm::staticMetaObject,
        &make<Common::MicM33ScrollBoxForm>},
};

} // namespace

std::span<const Row> MorvPages::Rows() { return PageRows; }

const Row* MorvPages::Find(const QString& tag)
{
    if (tag.isEmpty())
        return nullptr;
    for (const Row& row : PageRows) {
        if (tag == QLatin1String(row.Tag))
            return &row;
    }
    return nullptr;
}

void MorvPages::RegisterAll(Controls::Page::PageNavigator& frame)
{
    for (const Row& row : PageRows) {
        const QString tag = QString::fromLatin1(row.Tag);
        frame.Register(tag, *row.Type, [&row, tag]() -> Controls::Page::QivPageBase* {
            if (row.Make)
                return row.Make();
            return new PlaceholderPage(tag, row.Title(), row.RequiresConnection);
        });
    }
}

} // namespace Views
