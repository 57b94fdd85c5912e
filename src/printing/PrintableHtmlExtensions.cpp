#include "printing/PrintableHtmlExtensions.h"

namespace Printing::PrintableHtmlExtensions {

namespace {

// The style sheet is part of the report's fixed format (its readers compare it), "Verdans" and
// the headings-row rule that no header uses included.
constexpr char16_t documentHead[] =
    u"<html><head><style>\r\n"
    u"@charset \"utf-8\";\r\n"
    u"h1{color: #000;font-family: Verdana, Geneva, sans-serif;}\r\n"
    u".objTypeHdr{font-size: 18px;border-bottom: 1px;border-bottom-color: #000;border-bottom-style: "
    u"solid;padding-bottom: 3pt;margin-top: 12px;margin-bottom: 6px;}\r\n"
    u"h2{color: #000;font-family: Verdana, Geneva, sans-serif;}\r\n"
    u"h3{color: #000;font-family: Verdans, Geneva, sans-serif;}\r\n"
    u".objHeader{font-size: 16px;padding-bottom: 3px;margin-left:20px;margin-top: 12px;margin-bottom: "
    u"6px;}\r\n"
    u"p{\tcolor:#000;\tfont-family: Verdana, Geneva, sans-serif;}\r\n"
    u".objDesc{\tfont-size: 12px;\tpadding-bottom: 0px;padding-top: 0px;margin-left: 20px;margin-bottom: "
    u"6px;margin-top: 0px;}\r\n"
    u"table.propTbl{\tmargin-top: 10px;margin-bottom: 20px;margin-left: 30px;border-spacing: "
    u"0px;border-collapse: collapse;border: 1px solid #000;}\r\n"
    u"table.propTbl td{font-family:Verdana, Geneva, sans-serif;font-size:10px;word-wrap:break-word}\r\n"
    u"table.propTbl th{ /* labels column */background-color:#CCCCCC;font-family:Verdana, Geneva, "
    u"sans-serif;font-size:12px;}\r\n"
    u"table.propTbl th[scope=\"col\"]{ /* headings row */background-color:#999999;}\r\n"
    u"table.propTbl td, th{padding:2px 2px;border-bottom:1px solid #000;border-left:1px solid #000;}\r\n"
    u"span.propName{font-weight: bold; text-align:right;}span.propVal{font-weight: normal;color: #009;}\r\n"
    u"</style></head><body>";

} // namespace

QStringView DocumentHead() { return QStringView(documentHead, qsizetype(std::size(documentHead) - 1)); }

void OpenDocument(QString& sb, qsizetype expectedBodySize)
{
    sb.reserve(sb.size() + DocumentHead().size() + expectedBodySize + 16);
    sb.append(DocumentHead());
}

void CloseDocument(QString& sb) { sb.append(u"</body></html>"); }

void appendValue(QString& sb, const Value& value)
{
    if (const auto* text = std::get_if<Html::Text>(&value))
        Values::appendText(sb, *text);
    else
        sb.append(std::get<Html::Markup>(value).view());
}

void OpenTable(QString& sb)
{
    sb.append(u"<table class=\"");
    sb.append(CssPrintClasses::PropTable.view());
    sb.append(u"\">");
}

void CloseTable(QString& sb) { sb.append(u"</table>"); }
void OpenTableRow(QString& sb) { sb.append(u"<tr>"); }
void CloseTableRow(QString& sb) { sb.append(u"</tr>"); }
void EmptyTableCell(QString& sb) { sb.append(u"<td></td>"); }

void appendLevel(QString& sb, int headerLevel)
{
    if (headerLevel >= 0 && headerLevel <= 9)
        sb.append(QChar(char16_t(u'0' + headerLevel)));
    else
        Values::appendWhole(sb, headerLevel);
}

void Header(QString& sb, int headerLevel, const Value& text, bool includeSeparator)
{
    Header(sb, headerLevel, [&](QString& out) { appendValue(out, text); }, includeSeparator);
}

void BuildTableCell(QString& sb, const Value& value)
{
    BuildTableCell(sb, [&](QString& out) { appendValue(out, value); });
}

void AddTableHeaderRow(QString& sb, std::span<const Html::Markup> cellHeaders)
{
    OpenTableRow(sb);
    const CloseOnExit close(sb, u"</tr>");
    for (const Html::Markup header : cellHeaders) {
        sb.append(u"<th>");
        sb.append(header.view());
        sb.append(u"</th>");
    }
}

PairsTableWriter::~PairsTableWriter()
{
    // Only reached open when a value failed: the table is closed and the failure travels on.
    if (m_open)
        CloseTable(m_sb);
}

void PairsTableWriter::beginPair(Html::Markup label)
{
    if (!m_open) {
        OpenTable(m_sb);
        m_open = true;
    }
    if (m_count % 2 == 0)
        OpenTableRow(m_sb);
    m_sb.append(u"<td style=\"text-align:right;\"><span class=\"");
    m_sb.append(CssPrintClasses::PropName.view());
    m_sb.append(u"\">");
    m_sb.append(label.view());
    m_sb.append(u"</span></td><td><span class=\"");
    m_sb.append(CssPrintClasses::PropValue.view());
    m_sb.append(u"\">");
}

void PairsTableWriter::endPair()
{
    m_sb.append(u"</span></td>");
    if (m_count % 2 == 1)
        CloseTableRow(m_sb);
    ++m_count;
}

void PairsTableWriter::finish()
{
    if (!m_open)
        return;
    if (m_count % 2 == 1) {
        EmptyTableCell(m_sb);
        EmptyTableCell(m_sb);
        CloseTableRow(m_sb);
    }
    CloseTable(m_sb);
    m_open = false;
}

void BuildPropertyPairsTable(QString& sb, std::span<const PropertyPair> pairs)
{
    PairsTableWriter table(sb);
    for (const PropertyPair& p : pairs)
        table.pair(p.label, [&](QString& out) { appendValue(out, p.value); });
    table.finish();
}

} // namespace Printing::PrintableHtmlExtensions
