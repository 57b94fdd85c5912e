#pragma once

#include "printing/CssPrintClasses.h"
#include "printing/Html.h"
#include "printing/ICalderixPrinter.h"
#include "printing/Values.h"

#include <QString>

#include <concepts>
#include <memory>
#include <span>
#include <utility>
#include <variant>

/// The operations every printer writes the report through. Each appends to the report text `sb`;
/// none keeps state between calls.
namespace Printing::PrintableHtmlExtensions {

/// Something that writes one value (a cell's or a pair's) into the report text.
template <class F>
concept ValueWriter = std::invocable<F&, QString&>;

/// A value of either kind: escaped text or our own markup.
using Value = std::variant<Html::Text, Html::Markup>;
void appendValue(QString& sb, const Value& value);

/// A label and a value, as printers hand them to BuildPropertyPairsTable.
struct PropertyPair {
    Html::Markup label;
    Value value;
};

/// The fixed document head with its style sheet: 16 lines joined by CR LF, no break after the last.
QStringView DocumentHead();

/// Writes the closing tag when it goes out of scope, so an element is closed even when what
/// fills it fails; the failure then travels on.
class CloseOnExit {
public:
    CloseOnExit(QString& sb, Html::Markup tag) : m_sb(sb), m_tag(tag) {}
    ~CloseOnExit() { m_sb.append(m_tag.view()); }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    QString& m_sb;
    Html::Markup m_tag;
};

void OpenTable(QString& sb);
void CloseTable(QString& sb);
void OpenTableRow(QString& sb);
void CloseTableRow(QString& sb);
void EmptyTableCell(QString& sb);

void appendLevel(QString& sb, int headerLevel);

/// One heading of class "propName". With separator the text stands between two separators, the
/// lower one after a "</br>" that the report's readers expect exactly so.
template <ValueWriter F>
void Header(QString& sb, int headerLevel, F&& writeText, bool includeSeparator)
{
    sb.append(u"<h");
    appendLevel(sb, headerLevel);
    sb.append(u" class=\"");
    sb.append(CssPrintClasses::PropName.view());
    sb.append(u"\">");
    if (includeSeparator)
        sb.append(CssPrintClasses::ObjectSeparator.view());
    writeText(sb);
    if (includeSeparator) {
        sb.append(u"</br>");
        sb.append(CssPrintClasses::ObjectSeparator.view());
    }
    sb.append(u"</h");
    appendLevel(sb, headerLevel);
    sb.append(u'>');
}

void Header(QString& sb, int headerLevel, const Value& text, bool includeSeparator);

/// The document head, with room for `expectedBodySize` characters of body and the closing tags
/// reserved up front.
void OpenDocument(QString& sb, qsizetype expectedBodySize = 0);
/// "</body></html>".
void CloseDocument(QString& sb);

/// The document head, the body written by `body`, then "</body></html>". Room for the head and
/// `expectedBodySize` characters is reserved up front.
template <class F>
void BuildDocument(QString& sb, F&& body, qsizetype expectedBodySize = 0)
{
    OpenDocument(sb, expectedBodySize);
    body();
    CloseDocument(sb);
}

template <class F>
void BuildTable(QString& sb, F&& tableContents)
{
    OpenTable(sb);
    const CloseOnExit close(sb, u"</table>");
    tableContents();
}

template <ValueWriter F>
void BuildTableCell(QString& sb, F&& writeValue)
{
    sb.append(u"<td>");
    writeValue(sb);
    sb.append(u"</td>");
}

void BuildTableCell(QString& sb, const Value& value);

/// One row of the cells in order; "</tr>" is written even when a cell fails.
template <ValueWriter... F>
void AddTableRow(QString& sb, F&&... cells)
{
    OpenTableRow(sb);
    const CloseOnExit close(sb, u"</tr>");
    (BuildTableCell(sb, cells), ...);
}

void AddTableHeaderRow(QString& sb, std::span<const Html::Markup> cellHeaders);

/// Writes the pairs of one property table, two to a row, opening the table at the first pair so
/// that a list without pairs writes nothing at all.
class PairsTableWriter {
public:
    explicit PairsTableWriter(QString& sb) : m_sb(sb) {}
    ~PairsTableWriter();
    PairsTableWriter(const PairsTableWriter&) = delete;
    PairsTableWriter& operator=(const PairsTableWriter&) = delete;

    template <ValueWriter F>
    void pair(Html::Markup label, F&& writeValue)
    {
        beginPair(label);
        writeValue(m_sb);
        endPair();
    }
    /// Pads an odd last row with two empty cells and closes the table.
    void finish();

private:
    void beginPair(Html::Markup label);
    void endPair();

    QString& m_sb;
    qsizetype m_count = 0;
    bool m_open = false;
};

void BuildPropertyPairsTable(QString& sb, std::span<const PropertyPair> pairs);

/// A heading of `listName` and each printer's output in order; nothing when there is no printer.
/// Missing printers are skipped.
template <class Range>
void ListObjects(QString& sb, const Value& listName, const Range* objects)
{
    if (objects == nullptr || std::begin(*objects) == std::end(*objects))
        return;
    Header(sb, 1, listName, false);
    for (const auto& printer : *objects)
        if (printer)
            printer->PrintHtmlString(sb);
}

} // namespace Printing::PrintableHtmlExtensions
