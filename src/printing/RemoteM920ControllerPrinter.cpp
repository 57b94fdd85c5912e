/*
 * Adds a one-pair table to the ControllerPrinter output of a RemoteM920Controller.
 */
#include "printing/RemoteM920ControllerPrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::RemoteM920Controller;

constexpr PairRow<RemoteM920Controller> rows[] = {
    {u"Audio Bus",
     [](QString& sb, RemoteM920Controller& c) {
         // An unset bus number still prints its label with an empty value, since this row has no
         // printed condition.
         Values::appendOptional(sb, c.AudioBusNumber(), Values::appendWhole);
     }},
};

} // namespace

void RemoteM920ControllerPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    BuildPropertyPairsTable<RemoteM920Controller>(sb, Model(), rows);
}

} // namespace Printing
