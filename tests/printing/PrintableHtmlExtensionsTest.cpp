/*
 * Pins the exact text that the HTML building blocks append to a string. Blocks that finish
 * normally are rows of one table, each pairing an operation with the whole text it must add, and a
 * single parameterised test runs them. Separate tests cover writers that throw midway, the
 * document head held against a checked-in file, and characters that HTML cannot carry. The last
 * test turns to the parsing helper itself, which must report broken markup and still tolerate the
 * break the separated headings contain.
 */
#include "ReportParse.h"
#include "printing/PrinterRows.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Printing;
using namespace Printing::PrintableHtmlExtensions;

namespace {

// blockCases joins this text into its expectations while it is being initialised, so it has to be
// defined above that table. The same holds for pairCells.
const QString stars = QStringLiteral("********************************************************<br />");
const QString pairCells = QStringLiteral(
    "<td style=\"text-align:right;\"><span class=\"propName\">%1</span></td>"
    "<td><span class=\"propVal\">%2</span></td>");
using PrintingTests::hostile;
const QString& escapedHostile = PrintingTests::escaped;

// The two-argument arg() fills both places in one pass, so a label or value that itself contains
// "%1" or "%2" is left as it is.
QString pair(const QString& label, const QString& value) { return pairCells.arg(label, value); }

struct Item {
    QString name;
    qint32 number;
};

// The lambdas capture nothing, which lets the whole table be constexpr. Name goes through the
// escaping path and Number through the whole-number path, so one object exercises both.
constexpr Column<Item> itemColumns[] = {
    {u"Name", [](QString& sb, Item& i) { Values::appendText(sb, Html::Text(i.name)); }},
    {u"Number", [](QString& sb, Item& i) { Values::appendWhole(sb, i.number); }},
};

using Items = QList<std::shared_ptr<Item>>;

// Writes bare text without markup, so whatever surrounds it in the result was added by
// ListObjects.
class StubPrinter : public ICalderixPrinter {
public:
    explicit StubPrinter(QString text) : m_text(std::move(text)) {}
    void PrintHtmlString(QString& sb) override { sb.append(m_text); }

private:
    QString m_text;
};

// One block call and the text it must append. The expectation leaves out what was already in the
// string, which the test puts in front itself.
struct BlockCase {
    const char* name;
    std::function<void(QString&)> operation;
    QString expected;
};

// An empty list gives no output at all, not even the heading, just as a null list pointer does.
const Items noItems;
// Not empty, though it holds no object: the heading and the column titles are still written, with
// no row below them.
const Items onlyMissing{nullptr, nullptr};
// Three entries but two objects. The null in the middle must leave no row behind, so with no
// columns at all the result is three empty rows: one for the titles and one for each object.
const Items twoItems{std::make_shared<Item>(Item{hostile, 7}), nullptr, std::make_shared<Item>(Item{"b", -2})};

const BlockCase blockCases[] = {
    {"heading level 1", [](QString& sb) { Header(sb, 1, Html::Markup(u"Local System"), false); },
     "<h1 class=\"propName\">Local System</h1>"},
    {"heading level 2 separated",
     [](QString& sb) { Header(sb, 2, Html::Text(u"5: Main"), true); },
     "<h2 class=\"propName\">" + stars + "5: Main</br>" + stars + "</h2>"},
    {"heading level 3", [](QString& sb) { Header(sb, 3, Html::Text(u"x"), false); },
     "<h3 class=\"propName\">x</h3>"},
    {"heading level 3 separated", [](QString& sb) { Header(sb, 3, Html::Text(u""), true); },
     "<h3 class=\"propName\">" + stars + "</br>" + stars + "</h3>"},
    {"heading escapes its text", [](QString& sb) { Header(sb, 1, Html::Text(hostile), true); },
     "<h1 class=\"propName\">" + stars + escapedHostile + "</br>" + stars + "</h1>"},
    {"open and close", [](QString& sb) {
         // The single-tag functions do no nesting of their own; the caller must close in the
         // reverse order of opening, as here.
         OpenTable(sb);
         OpenTableRow(sb);
         EmptyTableCell(sb);
         CloseTableRow(sb);
         CloseTable(sb);
     },
     "<table class=\"propTbl\"><tr><td></td></tr></table>"},
    {"cell of text", [](QString& sb) { BuildTableCell(sb, Html::Text(hostile)); }, "<td>" + escapedHostile + "</td>"},
    {"cell of markup", [](QString& sb) { BuildTableCell(sb, Html::Markup(u"a<br />b")); }, "<td>a<br />b</td>"},
    {"row of cells", [](QString& sb) {
         // Each writer passed in gets a cell of its own, in argument order. The boolean is spelled
         // with a capital, "False".
         AddTableRow(sb, [](QString& o) { Values::appendWhole(o, 1); }, [](QString& o) { Values::appendBool(o, false); });
     },
     "<tr><td>1</td><td>False</td></tr>"},
    {"row without cells", [](QString& sb) { AddTableRow(sb); }, "<tr></tr>"},
    {"header row", [](QString& sb) {
         static constexpr Html::Markup headers[] = {u"ID", u"Audio IP"};
         AddTableHeaderRow(sb, headers);
     },
     "<tr><th>ID</th><th>Audio IP</th></tr>"},
    {"table", [](QString& sb) { BuildTable(sb, [&] { AddTableRow(sb); }); },
     "<table class=\"propTbl\"><tr></tr></table>"},
    {"no pairs", [](QString& sb) { BuildPropertyPairsTable(sb, {}); }, ""},
    {"one pair", [](QString& sb) {
         // A row has room for two pairs, so a lone pair is followed by two empty cells to keep the
         // row four cells wide.
         const PropertyPair pairs[] = {{u"ID", Html::Text(u"1")}};
         BuildPropertyPairsTable(sb, pairs);
     },
     "<table class=\"propTbl\"><tr>" + pair("ID", "1") + "<td></td><td></td></tr></table>"},
    {"two pairs", [](QString& sb) {
         // Two pairs fill the row exactly: no padding, and no empty second row.
         const PropertyPair pairs[] = {{u"ID", Html::Text(u"1")}, {u"Name", Html::Text(hostile)}};
         BuildPropertyPairsTable(sb, pairs);
     },
     "<table class=\"propTbl\"><tr>" + pair("ID", "1") + pair("Name", escapedHostile) + "</tr></table>"},
    {"three pairs", [](QString& sb) {
         // The third pair starts a second row and is padded there. The empty value of A still gets
         // its cells, and the markup of B passes through unescaped.
         const PropertyPair pairs[] = {{u"A", Html::Text(u"")}, {u"B", Html::Markup(u"x<br />y")}, {u"C", Html::Text(u"z")}};
         BuildPropertyPairsTable(sb, pairs);
     },
     "<table class=\"propTbl\"><tr>" + pair("A", "") + pair("B", "x<br />y") + "</tr><tr>" + pair("C", "z")
         + "<td></td><td></td></tr></table>"},
    {"objects table, missing sequence",
     [](QString& sb) { BuildObjectsTable<Item, Items>(sb, 2, Html::Markup(u"Items"), nullptr, itemColumns); }, ""},
    {"objects table, empty",
     [](QString& sb) { BuildObjectsTable<Item>(sb, 2, Html::Markup(u"Items"), &noItems, itemColumns); }, ""},
    {"objects table, only missing objects",
     [](QString& sb) { BuildObjectsTable<Item>(sb, 3, Html::Markup(u"Items"), &onlyMissing, itemColumns); },
     "<h3 class=\"propName\">Items</h3><table class=\"propTbl\"><tr><th>Name</th><th>Number</th></tr></table>"},
    {"objects table, missing object skipped",
     [](QString& sb) { BuildObjectsTable<Item>(sb, 2, Html::Markup(u"Items"), &twoItems, itemColumns); },
     "<h2 class=\"propName\">Items</h2><table class=\"propTbl\"><tr><th>Name</th><th>Number</th></tr>"
     "<tr><td>" + escapedHostile + "</td><td>7</td></tr><tr><td>b</td><td>-2</td></tr></table>"},
    {"objects table without titles or cells",
     [](QString& sb) { BuildObjectsTable<Item>(sb, 2, Html::Markup(u"Items"), &twoItems, std::span<const Column<Item>>()); },
     "<h2 class=\"propName\">Items</h2><table class=\"propTbl\"><tr></tr><tr></tr><tr></tr></table>"},
    {"object list, empty", [](QString& sb) {
         const QList<std::shared_ptr<ICalderixPrinter>> none;
         ListObjects(sb, Html::Markup(u"Zone Groups"), &none);
     },
     ""},
    {"object list", [](QString& sb) {
         // The result "AB" shows that the null printer is skipped and that nothing is put between
         // the objects.
         const QList<std::shared_ptr<ICalderixPrinter>> printers{std::make_shared<StubPrinter>("A"), nullptr,
                                                                 std::make_shared<StubPrinter>("B")};
         ListObjects(sb, Html::Markup(u"Zone Groups"), &printers);
     },
     "<h1 class=\"propName\">Zone Groups</h1>AB"},
    {"document", [](QString& sb) { BuildDocument(sb, [&] { sb.append(u"x"); }); },
     DocumentHead().toString() + "x</body></html>"},
};

class BlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockTest, WritesTheWholeText)
{
    // Text already present must survive: a block that cleared or replaced the string instead of
    // appending would lose this prefix.
    QString sb = QStringLiteral("before|");
    GetParam().operation(sb);
    EXPECT_EQ(sb, "before|" + GetParam().expected);
}

// gtest requires the names returned here to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockTest, testing::ValuesIn(blockCases),
                         [](const auto& info) { return PrintingTests::caseName(info); });

// A type of its own, so that EXPECT_THROW does not accept some other runtime_error thrown on the
// way.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(BlockFailureTest, ClosesEveryElementThenLetsTheFailureThrough)
{
    QString sb;
    const auto failing = [](QString& o) {
        o.append(u"half");
        throw Failure("cell");
    };
    // The first cell is complete before the second writer throws, so the result shows both a
    // finished and an interrupted cell.
    EXPECT_THROW(BuildTable(sb, [&] { AddTableRow(sb, [](QString& o) { o.append(u"1"); }, failing); }), Failure);
    // The row and the table get their end tags while the exception passes. The interrupted cell
    // keeps its partial text and has no end tag, which HTML allows for the last cell of a row.
    EXPECT_EQ(sb, "<table class=\"propTbl\"><tr><td>1</td><td>half</tr></table>");

    sb.clear();
    static constexpr PairRow<Item> rows[] = {
        {u"Name", [](QString&, Item&) { throw Failure("value"); }},
    };
    Item item{"x", 1};
    EXPECT_THROW(BuildPropertyPairsTable<Item>(sb, item, rows), Failure);
    // Checks just the ending, so what the interrupted row holds is left open here.
    EXPECT_TRUE(sb.endsWith("</table>")) << sb.toStdString();
}

TEST(DocumentHeadTest, IsTheCheckedInHeadByteForByte)
{
    // Opened without QIODevice::Text, so line endings arrive as stored.
    QFile file(TestPaths::InSources(u"tests/printing/DocumentHead.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = file.readAll();
    // The fixed size also guards the file: with its 15 CRLF pairs turned into plain line feeds it
    // would hold 1293 bytes, not 1308.
    EXPECT_EQ(expected.size(), 1308);
    EXPECT_EQ(DocumentHead().toUtf8(), expected);
    EXPECT_EQ(DocumentHead().count(u"\r\n"), 15);
    EXPECT_EQ(DocumentHead().count(u'\t'), 5);
    EXPECT_TRUE(DocumentHead().contains(u"Verdans, Geneva"));
}

TEST(EscapingTest, CharactersHtmlCannotCarryBecomeReplacementCharacters)
{
    // A NUL, a lone high surrogate and a lone low surrogate each become U+FFFD, while the valid
    // pair D83D DE00 stays one character, U+1F600.
    QString sb;
    const QChar text[] = {QChar(u'a'), QChar(0), QChar(0xD800), QChar(u'b'), QChar(0xDC00), QChar(0xD83D),
                          QChar(0xDE00)};
    // The length is given because the text contains a NUL, where a search for the terminator would
    // stop after "a".
    Values::appendText(sb, Html::Text(QStringView(text, 7)));
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the preceding escape.
    EXPECT_EQ(sb, QString::fromUtf8("a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xF0\x9F\x98\x80"));
}

} // namespace

namespace {

TEST(ReportParseTest, ReportsStrayMarkupButNotTheSeparatorBreaks)
{
    // A separated heading contains the one stray end tag that the parser helper ignores; the
    // misspelt table end tag below must still be reported, or an empty error list would prove
    // nothing.
    EXPECT_EQ(PrintingTests::parseReport(PrintingTests::heading(2, "x", true)).errors, QStringList());
    EXPECT_NE(PrintingTests::parseReport("<table><tr><td>a</td></tr></tabel>").errors, QStringList());
}

} // namespace
