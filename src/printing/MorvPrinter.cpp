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

} // namespace

void MorvPrinter::PrintHtmlString(QString& sb)
{
    using PrintableHtmlExtensions::Header;
    auto& root = Model();

    Header(sb, 1, Html::Markup(u"Local System"), false);
    if (const auto local = std::dynamic_pointer_cast<LocalMorvController>(root.LocalSystem()))
        LocalMorvControllerPrinter(local).PrintHtmlString(sb);

    std::vector<std::shared_ptr<ICalderixPrinter>> external;
    for (const auto& item : root.Controllers()) {
        const auto controller = std::dynamic_pointer_cast<IController>(item);
        if (controller && !std::dynamic_pointer_cast<LocalMorvController>(controller))
            external.push_back(ControllerPrinter<>::CreatePrinter(controller));
    }
    PrintableHtmlExtensions::ListObjects(sb, Html::Markup(u"External Systems"), &external);

    PrinterLists::ListOf<DevicePrinter>(sb, Html::Markup(u"Devices"), root.DeviceList());
    PrinterLists::ListOf<ZoneGroupPrinter>(sb, Html::Markup(u"Zone Groups"), root.ZoneGroups());
    PrinterLists::ListOf<AlertImagePrinter>(sb, Html::Markup(u"Alert Images"), root.AlertImages());
    PrinterLists::ListOf<AnnouncementClassPrinter>(sb, Html::Markup(u"Announcement Classes"), root.AnnouncementClasses());
    PrinterLists::ListOf<MorvActionPrinter>(sb, Html::Markup(u"Actions"), root.ActionList());
    PrinterLists::ListOf<ScheduledActionPrinter>(sb, Html::Markup(u"Scheduled Actions"), root.ScheduledActions());
    PrinterLists::ListOf<EventPrinter>(sb, Html::Markup(u"Events"), root.Events());
    PrinterLists::ListOf<GlobalActionPrinter>(sb, Html::Markup(u"Global Actions"), root.GlobalActions());

    const auto& emailLists = root.EmailLists();
    BuildObjectsTable<IEmailList>(sb, 2, Html::Markup(u"Email Lists"), &emailLists, emailListColumns);
}

} // namespace Printing
