#include "printing/MicM33TemplatePrinter.h"

#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;

void whole(QString& sb, const std::optional<qint32>& value) { Values::appendOptional(sb, value, Values::appendWhole); }

// Stations show palette colours by their index.
constexpr PairRow<MicM33Template> rows[] = {
    {u"Button Width", [](QString& sb, MicM33Template& t) { Values::appendWhole(sb, t.ButtonWidth()); }},
    {u"Default Button Color",
     [](QString& sb, MicM33Template& t) { Values::appendWhole(sb, t.DefaultButtonColor().QivColor()); }},
    {u"Default Text Color",
     [](QString& sb, MicM33Template& t) { Values::appendWhole(sb, t.DefaultTextColor().QivColor()); }},
    {u"Lock Timeout", [](QString& sb, MicM33Template& t) { whole(sb, t.LockTimeout()); },
     [](MicM33Template& t) { return Values::isSet(t.LockTimeout()); }},
};

// "[EC:12, Action: , Text: Fire]" per item, joined by line breaks.
void scrollBox(QString& sb, MicM33Button& button)
{
    const auto box = button.ScrollBox();
    if (!box)
        return;
    bool first = true;
    for (const auto& item : box->ScrollItems().items()) {
        if (!item)
            continue;
        if (!first)
            sb.append(u"<br />");
        first = false;
        sb.append(u"[EC:");
        whole(sb, item->EntryCode());
        sb.append(u", Action: ");
        whole(sb, item->ItemActionID());
        sb.append(u", Text: ");
        Values::appendText(sb, item->Text());
        sb.append(u']');
    }
}

constexpr Column<MicM33Button> buttonColumns[] = {
    {u"ID", [](QString& sb, MicM33Button& b) { Values::appendWhole(sb, b.ID()); }},
    {u"Description", [](QString& sb, MicM33Button& b) { Values::appendText(sb, Html::Text(b.DisplayString())); }},
    {u"BG Color", [](QString& sb, MicM33Button& b) { Values::appendWhole(sb, b.BackgroundColor().QivColor()); }},
    {u"Text Color", [](QString& sb, MicM33Button& b) { Values::appendWhole(sb, b.TextColor().QivColor()); }},
    {u"Action ID", [](QString& sb, MicM33Button& b) { whole(sb, b.ButtonActionID()); }},
    {u"Caption 1", [](QString& sb, MicM33Button& b) { Values::appendText(sb, b.Caption1()); }},
    {u"Caption 2", [](QString& sb, MicM33Button& b) { Values::appendText(sb, b.Caption2()); }},
    {u"Entry Code", [](QString& sb, MicM33Button& b) { whole(sb, b.EntryCode()); }},
    {u"Is Logout", [](QString& sb, MicM33Button& b) { Values::appendBool(sb, b.IsLogout()); }},
    {u"Scroll Box", scrollBox},
};

} // namespace

void MicM33TemplatePrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<MicM33Template>(sb, Model(), rows);
    BuildObjectsTable<MicM33Button>(sb, 3, Html::Markup(u"Buttons"), &Model().ButtonList(), buttonColumns);
}

} // namespace Printing
