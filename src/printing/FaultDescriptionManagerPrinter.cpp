#include "printing/FaultDescriptionManagerPrinter.h"

#include "config/faults/FaultDescription.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Faults::FaultDescription;
using Manager = ConfigurationObjects::Faults::IFaultDescriptionManager;

void description(QString& sb, FaultDescription& d) { Values::appendText(sb, d.Description()); }
void faultType(QString& sb, FaultDescription& d) { Values::appendOptional(sb, d.FaultType(), Values::appendWhole); }
void faultNumber(QString& sb, FaultDescription& d) { Values::appendOptional(sb, d.FaultNumber(), Values::appendWhole); }
void deviceName(QString& sb, FaultDescription& d) { Values::appendText(sb, Html::Text(d.FaultDeviceName())); }
void deviceTypeName(QString& sb, FaultDescription& d) { Values::appendText(sb, Html::Text(d.DeviceTypeName())); }

constexpr Column<FaultDescription> genericColumns[] = {{u"Description", description}, {u"Fault Type", faultType}};
constexpr Column<FaultDescription> specificColumns[] = {
    {u"Description", description}, {u"Fault Type", faultType}, {u"Fault Number", faultNumber}};
constexpr Column<FaultDescription> deviceColumns[] = {
    {u"Description", description}, {u"Device", deviceName}, {u"Fault Type", faultType}, {u"Fault Number", faultNumber}};
constexpr Column<FaultDescription> deviceTypeColumns[] = {{u"Description", description},
                                                          {u"Device Type", deviceTypeName},
                                                          {u"Fault Type", faultType},
                                                          {u"Fault Number", faultNumber}};

struct Kind {
    Html::Markup title;
    const Manager::Descriptions& (Manager::*list)();
    std::span<const Column<FaultDescription>> columns;
};

const Kind kinds[] = {
    {u"Generic Fault Descriptions", &Manager::GenericDescriptions, genericColumns},
    {u"Specific Fault Descriptions", &Manager::SpecificDescriptions, specificColumns},
    {u"Device Specific Fault Descriptions", &Manager::DeviceSpecificDescriptions, deviceColumns},
    {u"Device Type Specific Fault Descriptions", &Manager::DeviceTypeSpecificDescriptions, deviceTypeColumns},
};

} // namespace

void FaultDescriptionManagerPrinter::PrintHtmlString(QString& sb)
{
    for (const Kind& kind : kinds)
        BuildObjectsTable<FaultDescription>(sb, 2, kind.title, &(Model().*kind.list)(), kind.columns);
}

} // namespace Printing
