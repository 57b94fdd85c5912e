#include "printing/MorvTakePrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::MorvTake;

constexpr PairRow<MorvTake> rows[] = {
    {u"Description", [](QString& sb, MorvTake& t) { Values::appendText(sb, t.Description()); }},
    {u"ID", [](QString& sb, MorvTake& t) { Values::appendWhole(sb, t.ID()); }},
    {u"Visual Text", [](QString& sb, MorvTake& t) { Values::appendText(sb, t.VisualText()); },
     [](MorvTake& t) {
         const auto text = t.VisualText();
         return text && !text->isEmpty();
     }},
};

} // namespace

void MorvTakePrinter::PrintHtmlString(QString& sb)
{
    PrintableHtmlExtensions::Header(sb, 2, Html::Text(Model().DisplayString()), false);
    BuildPropertyPairsTable<MorvTake>(sb, Model(), rows);
}

} // namespace Printing
