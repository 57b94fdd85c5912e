#include "printing/ControllerPrinter.h"

#include "config/controllers/IRtpTransmitter.h"
#include "printing/LocalMorvControllerPrinter.h"
#include "printing/MorvSkerritPrinter.h"
#include "printing/OzdControllerPrinter.h"
#include "printing/OzdSkerritPrinter.h"
#include "printing/PrinterRows.h"
#include "printing/RemoteM710ControllerPrinter.h"
#include "printing/RemoteM920ControllerPrinter.h"
#include "printing/RemoteMorvControllerPrinter.h"

#include <stdexcept>

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::IController;
using ConfigurationObjects::Controllers::IRtpTransmitter;
using ControllerPtr = std::shared_ptr<IController>;

struct PrinterRow {
    std::shared_ptr<ICalderixPrinter> (*tryCreate)(const ControllerPtr& controller);
};

template <class Printer>
std::shared_ptr<ICalderixPrinter> printerOf(const ControllerPtr& controller)
{
    using Class = std::remove_reference_t<decltype(std::declval<Printer&>().Model())>;
    if (auto typed = std::dynamic_pointer_cast<Class>(controller))
        return std::make_shared<Printer>(std::move(typed));
    return nullptr;
}

// Tried in this order; the first class the controller is of wins.
constexpr PrinterRow printerRows[] = {
    {printerOf<OzdControllerPrinter>},        {printerOf<OzdSkerritPrinter>},
    {printerOf<LocalMorvControllerPrinter>},  {printerOf<RemoteM710ControllerPrinter>},
    {printerOf<RemoteM920ControllerPrinter>}, {printerOf<RemoteMorvControllerPrinter>},
    {printerOf<MorvSkerritPrinter>},
};

constexpr Column<IRtpTransmitter> rtpColumns[] = {
    {u"ID", [](QString& sb, IRtpTransmitter& t) { Values::appendWhole(sb, t.ID()); }},
    {u"Audio IP", [](QString& sb, IRtpTransmitter& t) { Values::appendText(sb, t.AudioIP()); }},
    {u"Audio Port",
     [](QString& sb, IRtpTransmitter& t) { Values::appendOptional(sb, t.AudioPort(), Values::appendWhole); }},
};

} // namespace

std::shared_ptr<ICalderixPrinter> ControllerPrinter<void>::CreatePrinter(const ControllerPtr& controller)
{
    if (!controller)
        throw std::invalid_argument("no controller to print");
    for (const PrinterRow& row : printerRows)
        if (auto printer = row.tryCreate(controller))
            return printer;
    throw std::invalid_argument(
        QStringLiteral("controller %1 (%2) is of a class the report cannot print")
            .arg(controller->ID())
            .arg(controller->DisplayString())
            .toStdString());
}

void PrintRtpTransmitterTable(QString& sb, ConfigurationObjects::Controllers::IRtpTransmitterOwner& owner)
{
    const auto transmitters = owner.RtpTransmitters();
    BuildObjectsTable<IRtpTransmitter>(sb, 3, Html::Markup(u"RTP Transmitters"), &transmitters, rtpColumns);
}

} // namespace Printing
