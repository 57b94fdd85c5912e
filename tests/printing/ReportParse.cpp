/*
 * Parses printed HTML with libxml2 and boils it down to what tests compare: errors, headings,
 * texts, a table count and the cell counts of property rows. A fragment is first wrapped into a
 * whole document, then parsed, and the tree is walked once in document order. The functions at the
 * end build expected markup by hand, without the production builders, so a mistake there cannot
 * hide in both sides of a comparison. They insert their strings as given, so callers pass text
 * that is already escaped.
 */
#include "ReportParse.h"

#include "printing/PrintableHtmlExtensions.h"

#include <libxml/HTMLparser.h>
#include <libxml/xmlerror.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace PrintingTests {

namespace {

// Called by libxml2 during parsing, with the error list as context. Messages end in a line break,
// hence the trimming before the comparison. The ignored message is matched by its exact wording,
// and the line number counts the document head that parseReport puts in front.
void collectError(void* context, xmlErrorPtr error)
{
    auto* errors = static_cast<QStringList*>(context);
    const QString message = QString::fromUtf8(error->message).trimmed();
    if (message == QStringLiteral("Unexpected end tag : br"))
        return;
    errors->append(QStringLiteral("line %1: %2").arg(error->line).arg(message));
}

// Gives an empty string both for a missing attribute and for an empty one.
QString attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const QString text = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
    // xmlGetProp returns a copy that the caller owns; freeing null is harmless.
    xmlFree(value);
    return text;
}

// The type is checked first because text nodes carry a name too.
bool named(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Loops over siblings and recurses into children, so results come in document order. A null node,
// as for a document without a root, adds nothing.
void walk(xmlNode* node, ParsedReport& report)
{
    for (; node != nullptr; node = node->next) {
        if (node->type == XML_TEXT_NODE) {
            report.texts.append(QString::fromUtf8(reinterpret_cast<const char*>(node->content)));
        } else if (named(node, "h1") || named(node, "h2")) {
            // Joins the text of all descendants, so a separated heading includes its rows of
            // stars. The node is still recursed into below, so the same text also lands in texts.
            xmlChar* content = xmlNodeGetContent(node);
            report.headings.append(QString::fromUtf8(reinterpret_cast<const char*>(content)));
            xmlFree(content);
        } else if (named(node, "table")) {
            ++report.tables;
        } else if (named(node, "tr")) {
            int cells = 0;
            bool pairRow = false;
            // Looks at direct children alone, so the cells of a nested table count towards their
            // own rows.
            for (xmlNode* cell = node->children; cell != nullptr; cell = cell->next) {
                if (named(cell, "td") || named(cell, "th")) {
                    ++cells;
                    pairRow = pairRow || attribute(cell, "style") == QStringLiteral("text-align:right;");
                }
            }
            if (pairRow)
                report.pairRowCells.append(cells);
        }
        walk(node->children, report);
    }
}

} // namespace

ParsedReport parseReport(const QString& fragment)
{
    QString document;
    Printing::PrintableHtmlExtensions::BuildDocument(document, [&] { document.append(fragment); });
    return parseDocument(document);
}

ParsedReport parseDocument(const QString& document)
{
    ParsedReport report;
    const QByteArray bytes = document.toUtf8();
    // The handler is libxml2 state that outlives this call and points into the local report, so it
    // must be removed again before returning.
    xmlSetStructuredErrorFunc(&report.errors, collectError);
    // Frees the tree on every return path; walk copies what it keeps. The options forbid network
    // access and drop blank text nodes.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(bytes.constData(), int(bytes.size()), "report.html", "UTF-8",
                       HTML_PARSE_NONET | HTML_PARSE_NOBLANKS),
        xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!doc) {
        report.errors.append(QStringLiteral("no document"));
        return report;
    }
    walk(xmlDocGetRootElement(doc.get()), report);
    return report;
}

void expectFragment(const Printed& printed)
{
    EXPECT_EQ(printed.text, printed.expected);
    const ParsedReport parsed = parseReport(printed.text);
    EXPECT_EQ(parsed.errors, QStringList());
    // Four cells are two label and value pairs, or one pair and two empty cells.
    for (const int cells : parsed.pairRowCells)
        EXPECT_EQ(cells, 4);
    // Escaping must be undone by the parser: the original text has to come back inside a single
    // text node, and never stand raw in the markup.
    if (printed.text.contains(escaped)) {
        EXPECT_TRUE(std::any_of(parsed.texts.begin(), parsed.texts.end(),
                                [](const QString& text) { return text.contains(hostile); }));
    }
    EXPECT_FALSE(printed.text.contains(hostile));
}

QString heading(int level, const QString& text, bool separated)
{
    const QString stars = QString(56, u'*') + QStringLiteral("<br />");
    const QString inner = separated ? stars + text + QStringLiteral("</br>") + stars : text;
    // The level fills both tags before the inner text goes in, so a percent sign in that text is
    // not taken for a place to fill.
    return QStringLiteral("<h%1 class=\"propName\">%2</h%1>").arg(level).arg(inner);
}

QString pairsTable(const QList<std::pair<QString, QString>>& pairs)
{
    if (pairs.isEmpty())
        return {};
    QString out = QStringLiteral("<table class=\"propTbl\">");
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // Even indexes open a row and odd ones close it. With three pairs, 0 opens, 1 closes, 2
        // opens, and the padding below closes the last row.
        if (i % 2 == 0)
            out += QStringLiteral("<tr>");
        out += QStringLiteral("<td style=\"text-align:right;\"><span class=\"propName\">") + pairs[i].first
               + QStringLiteral("</span></td><td><span class=\"propVal\">") + pairs[i].second
               + QStringLiteral("</span></td>");
        if (i % 2 == 1)
            out += QStringLiteral("</tr>");
    }
    if (pairs.size() % 2 == 1)
        out += QStringLiteral("<td></td><td></td></tr>");
    return out + QStringLiteral("</table>");
}

// Without rows this still gives the heading and titles, which matches BuildObjectsTable for a list
// of nulls but not for an empty list, where it writes nothing.
QString objectsTable(int level, const QString& title, const QStringList& headers, const QList<QStringList>& rows)
{
    QString out = heading(level, title, false) + QStringLiteral("<table class=\"propTbl\"><tr>");
    for (const QString& h : headers)
        out += QStringLiteral("<th>") + h + QStringLiteral("</th>");
    out += QStringLiteral("</tr>");
    for (const QStringList& row : rows) {
        out += QStringLiteral("<tr>");
        for (const QString& c : row)
            out += QStringLiteral("<td>") + c + QStringLiteral("</td>");
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

} // namespace PrintingTests
