#include "printing/GlobalActionPrinter.h"

#include "config/actions/MorvAction.h"
#include "printing/MorvActionPrinter.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Interfaces::IGlobalAction;

constexpr PairRow<IGlobalAction> rows[] = {
    {u"ID", [](QString& sb, IGlobalAction& g) { Values::appendWhole(sb, g.ID()); }},
    {u"Description", [](QString& sb, IGlobalAction& g) { Values::appendText(sb, g.Description()); }},
};

} // namespace

void GlobalActionPrinter::PrintHtmlString(QString& sb)
{
    BuildPropertyPairsTable<IGlobalAction>(sb, Model(), rows);
    PrintableHtmlExtensions::Header(sb, 3, Html::Markup(u"Global Action Effect:"), false);
    if (const auto action = Model().OwnedAction())
        MorvActionPrinter(action).PrintHtmlString(sb);
}

} // namespace Printing
