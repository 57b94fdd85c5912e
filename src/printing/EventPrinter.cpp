#include "printing/EventPrinter.h"

#include "config/actions/MorvAction.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Event;

constexpr PairRow<Event> rows[] = {
    {u"Description", [](QString& sb, Event& e) { Values::appendText(sb, e.Description()); }},
    {u"ID", [](QString& sb, Event& e) { Values::appendWhole(sb, e.ID()); }},
    {u"Show On Paging Console", [](QString& sb, Event& e) { Values::appendBool(sb, e.ShowOnPagingConsole()); }},
    {u"Requires Ack", [](QString& sb, Event& e) { Values::appendBool(sb, e.RequiresAcknowledgement()); }},
    {u"Action List",
     [](QString& sb, Event& e) {
         bool first = true;
         for (const auto& action : e.Actions()) {
             if (!action)
                 continue;
             if (!first)
                 sb.append(u", ");
             first = false;
             Values::appendText(sb, Html::Text(action->DisplayString()));
         }
     },
     [](Event& e) { return !e.Actions().isEmpty(); }},
};

} // namespace

void EventPrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<Event>(sb, Model(), rows);
}

} // namespace Printing
