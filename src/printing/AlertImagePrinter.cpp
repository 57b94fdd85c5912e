#include "printing/AlertImagePrinter.h"

#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::AlertImage;

// The address, a line break and the picture itself. The address comes from the configuration, so
// it is escaped in the text and in the attribute alike.
void imageUri(QString& sb, AlertImage& image)
{
    const QString uri = image.ImageUri().toString();
    Values::appendText(sb, Html::Text(uri));
    sb.append(u"<br /><img width=\"200\" src=\"/ClientBin/");
    Values::appendText(sb, Html::Text(uri));
    sb.append(u"\"/>");
}

constexpr PairRow<AlertImage> rows[] = {
    {u"Description", [](QString& sb, AlertImage& i) { Values::appendText(sb, i.Description()); }},
    {u"ID", [](QString& sb, AlertImage& i) { Values::appendWhole(sb, i.ID()); }},
    {u"Category", [](QString& sb, AlertImage& i) { Values::appendText(sb, i.Category()->Name()); },
     [](AlertImage& i) { return i.Category() != nullptr; }},
    {u"Image URI", imageUri, [](AlertImage& i) { return !i.ImageUri().isEmpty(); }},
};

} // namespace

void AlertImagePrinter::PrintHtmlString(QString& sb)
{
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<AlertImage>(sb, Model(), rows);
}

} // namespace Printing
