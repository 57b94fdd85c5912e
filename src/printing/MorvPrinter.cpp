#include "printing/MorvPrinter.h"

#include "config/controllers/LocalMorvController.h"
#include "config/interfaces/IEmailList.h"
#include "printing/AlertImagePrinter.h"
#include "printing/AnnouncementClassPrinter.h"
#include "printing/EventPrinter.h"
#include "printing/GlobalActionPrinter.h"
#include "printing/MorvActionPrinter.h"
#include "printing/ScheduledActionPrinter.h"
#include "printing/ControllerPrinter.h"
#include "printing/DevicePrinter.h"
#include "printing/LocalMorvControllerPrinter.h"
#include "printing/PrinterLists.h"
#include "printing/PrinterRows.h"
#include "printing/ZoneGroupPrinter.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::IController;
using ConfigurationObjects::Controllers::LocalMorvController;
using ConfigurationObjects::Interfaces::IEmailList;

constexpr Column<IEmailList> emailListColumns[] = {
    {u"ID", [](QString& sb, IEmailList& l) { Values::appendWhole(sb, l.ID()); }},
    {u"Description", [](QString& sb, IEmailList& l) { Values::appendText(sb, Html::Text(l.DisplayString())); }},
    {u"Addresses", [](QString& sb, IEmailList& l) { Values::appendText(sb, Html::Text(l.EmailListString())); }},
};

/// One list of the whole-system report, its objects taken when it begins.
using ListSection = ReportParts (*)(QString& sb, ConfigurationObjects::IMorv& root);

template <class P, auto list>
ReportParts listSection(QString& sb, ConfigurationObjects::IMorv& root, Html::Markup name)
{
    return PrinterLists::ListOfInParts<P>(sb, name, (root.*list)());
}

using Root = ConfigurationObjects::IMorv;

// The lists after the controllers, in the report's order.
constexpr ListSection listSections[] = {
    [](QString& sb, Root& root) { return listSection<DevicePrinter, &Root::DeviceList>(sb, root, u"Devices"); },
    [](QString& sb, Root& root) { return listSection<ZoneGroupPrinter, &Root::ZoneGroups>(sb, root, u"Zone Groups"); },
    [](QString& sb, Root& root) { return listSection<AlertImagePrinter, &Root::AlertImages>(sb, root, u"Alert Images"); },
    [](QString& sb, Root& root) {
        return listSection<AnnouncementClassPrinter, &Root::AnnouncementClasses>(sb, root, u"Announcement Classes");
    },
    [](QString& sb, Root& root) { return listSection<MorvActionPrinter, &Root::ActionList>(sb, root, u"Actions"); },
    [](QString& sb, Root& root) { return listSection<ScheduledActionPrinter, &Root::ScheduledActions>(sb, root, u"Scheduled Actions"); },
    [](QString& sb, Root& root) { return listSection<EventPrinter, &Root::Events>(sb, root, u"Events"); },
    [](QString& sb, Root& root) { return listSection<GlobalActionPrinter, &Root::GlobalActions>(sb, root, u"Global Actions"); },
};

} // namespace

void MorvPrinter::PrintHtmlString(QString& sb) { WriteAll(PrintParts(sb)); }

ReportParts MorvPrinter::PrintParts(QString& sb)
{
    using PrintableHtmlExtensions::Header;
    auto& root = Model();

    Header(sb, 1, Html::Markup(u"Local System"), false);
    if (const auto local = std::dynamic_pointer_cast<LocalMorvController>(root.LocalSystem()))
        LocalMorvControllerPrinter(local).PrintHtmlString(sb);
    co_yield ReportPart{};

    std::vector<std::shared_ptr<ICalderixPrinter>> external;
    for (const auto& item : root.Controllers()) {
        const auto controller = std::dynamic_pointer_cast<IController>(item);
        if (controller && !std::dynamic_pointer_cast<LocalMorvController>(controller))
            external.push_back(ControllerPrinter<>::CreatePrinter(controller));
    }
    for (ReportPart part : ListInParts(sb, Html::Markup(u"External Systems"), std::move(external)))
        co_yield part;

    for (const ListSection section : listSections)
        for (ReportPart part : section(sb, root))
            co_yield part;

    const auto& emailLists = root.EmailLists();
    BuildObjectsTable<IEmailList>(sb, 2, Html::Markup(u"Email Lists"), &emailLists, emailListColumns);
}

} // namespace Printing
