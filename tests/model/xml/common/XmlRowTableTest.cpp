// The row writer and reader on a record of their own: the write rules, reading in any order, the
// first of repeated names, nested records, conditions and the error texts.
#include "model/records/Level.h"
#include "model/records/Record.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlConditionalRow.h"
#include "model/xml/common/XmlPlacedForm.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/common/XmlRowTable.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;

namespace {

struct Sample {
    qint32 ID = 0;
    std::optional<qint32> Count;
    std::optional<QString> Name;
    std::optional<QString> Note;
    QString Host = QStringLiteral("0.0.0.0");
    std::optional<qint32> Second;
    std::optional<QString> Caption;
    Model::Nested<Model::Level> Level;
};

QString describe(const Sample& sample) { return QStringLiteral("`sample` %1").arg(sample.ID); }

const auto& sampleRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Sample>::Of(
        "sample", describe,
        attribute("id", &Sample::ID),
        attribute("count", &Sample::Count, {.write = XmlWrite::Always, .strict = true}),
        value("Name", &Sample::Name),
        value("Note", &Sample::Note, {.write = XmlWrite::WhenSet, .read = XmlRead::WhenRead}),
        value("Host", &Sample::Host, {.write = XmlWrite::WhenNotDefault, .otherwise = QStringLiteral("0.0.0.0")}),
        value("Slot", &Sample::Second, {.strict = true, .instance = 2}),
        text("caption", &Sample::Caption),
        attribute("level", &Sample::Level, &Model::Level::CurrentValue, {.read = XmlRead::WhenRead}));
    return table;
}

std::string written(const Sample& sample)
{
    pugi::xml_document document;
    sampleRows().Append(document, sample);
    return XmlTest::text(document);
}

Sample read(const char* xml)
{
    const auto document = XmlTest::parse(xml);
    Sample sample;
    sampleRows().Read(document.document_element(), sample);
    return sample;
}

} // namespace

TEST(XmlRowTable, WriteRules)
{
    Sample sample;
    EXPECT_EQ(written(sample), R"(<sample id="0" count="0"/>)"); // Always writes `otherwise` for none
    sample.Name = QStringLiteral(" ");                             // a blank value element is left out
    sample.Note = QStringLiteral(" ");                             // unless it is written when set
    sample.Host = QStringLiteral("10.0.0.1");
    sample.Second = 4;
    sample.Caption = QStringLiteral("a & b");
    sample.Level.emplace().CurrentValue = -3;
    EXPECT_EQ(written(sample), R"(<sample id="0" count="0" level="-3"><Note value=" "/><Host value="10.0.0.1"/>)"
                               R"(<Slot instance="2" value="4"/><caption>a &amp; b</caption></sample>)");
    EXPECT_EQ(read(written(sample).c_str()).Caption, sample.Caption);
}

TEST(XmlRowTable, ReadsInAnyOrderAndTakesTheFirstOfRepeatedNames)
{
    const Sample inOrder = read(R"(<sample id="3" count="5"><Name value="a"/><Slot instance="2" value="7"/></sample>)");
    const Sample shuffled = read(R"(<sample count="5" id="3" count="6"><other/><Slot value="1"/><Slot instance="2" value="7"/>)"
                                 R"(<Name value="a"/><Name value="b"/></sample>)");
    for (const Sample* sample : {&inOrder, &shuffled}) {
        EXPECT_EQ(sample->ID, 3);
        EXPECT_EQ(sample->Count, 5);
        EXPECT_EQ(sample->Name, QStringLiteral("a"));
        EXPECT_EQ(sample->Second, 7);
        EXPECT_EQ(sample->Host, QStringLiteral("0.0.0.0")); // missing: the default
        EXPECT_FALSE(sample->Level);                         // a nested record is made only when read into
    }
    EXPECT_EQ(read(R"(<sample level="2"/>)").Level->CurrentValue, 2.0);
}

TEST(XmlRowTable, StrictRowsNameThemselvesAndTheirOwner)
{
    const struct {
        const char* xml;
        const char* message;
    } cases[] = {
        {R"(<sample id="4" count="x"/>)", "attribute `count` of `sample` 4: 'x' is not an integer"},
        {R"(<sample><Slot instance="2" value="9a"/></sample>)", "value element `Slot` of `sample` 0: '9a' is not an integer"},
    };
    for (const auto& c : cases) {
        try {
            read(c.xml);
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const XmlReadError& error) {
            EXPECT_EQ(error.message().toStdString(), c.message);
        }
    }
    // A row may say where it stands itself, for a document whose errors name a path.
    static const auto worded = XmlRowTable<Sample>::Of(
        "sample", XmlRows::text<XmlForms::Placed<XmlForms::Int, "`speech/rate` of `sample`">>("rate", &Sample::Second, {.strict = true}));
    const auto document = XmlTest::parse("<sample><rate> fast </rate></sample>");
    Sample sample;
    try {
        worded.Read(document.document_element(), sample);
        ADD_FAILURE() << "no error for a worded row";
    } catch (const XmlReadError& error) {
        EXPECT_EQ(error.message().toStdString(), "`speech/rate` of `sample`: ' fast ' is not an integer");
    }
}

// The rows of lists and of children with one value: a list in a child of its own, items read by a
// static serializer, texts one child each, an attribute of an empty child, a list of numbers.
namespace {

struct Book {
    qint32 ID = 0;
};

// The item serializer a wrapped list takes: one over each item.
class BookSerializer {
public:
    explicit BookSerializer(const Book& book) : m_book(const_cast<Book*>(&book)) {}
    void AppendXml(pugi::xml_node parent) const { XmlAttributes::SetNumber(parent.append_child("book"), "id", m_book->ID); }
    void LoadXml(pugi::xml_node element) { m_book->ID = XmlValues::ReadInt(element, "id").value_or(-1); }

private:
    Book* m_book;
};

// The one an item row takes: static functions.
struct LooseBookSerializer {
    static void AppendXml(pugi::xml_node parent, const Book& book) { XmlAttributes::SetNumber(parent.append_child("loose"), "id", book.ID); }
    static void LoadXml(Book& book, pugi::xml_node element) { book.ID = XmlValues::ReadInt(element, "id").value_or(-1); }
};

struct Shelf {
    std::optional<qint32> Color;
    bool Open = false;
    std::optional<QList<Book>> Books;
    std::optional<QList<Book>> Anything;
    std::optional<QList<Book>> Loose;
    std::optional<QList<QString>> Tags;
    std::optional<QList<qint32>> Codes;
    std::optional<QList<qint32>> Ids;
    std::optional<QList<qint32>> Lists = QList<qint32>{9};
};

const auto& shelfRows()
{
    using namespace XmlRows;
    using XmlForms::BadPiece;
    static const auto table = XmlRowTable<Shelf>::Of(
        "shelf",
        childAttribute("color", "id", &Shelf::Color, {.read = XmlRead::WhenRead}),
        text<XmlForms::Bool>("open", &Shelf::Open),
        wrappedList<BookSerializer>("books", "book", &Shelf::Books),
        wrappedList<BookSerializer>("anything", nullptr, &Shelf::Anything),
        items<LooseBookSerializer>("loose", &Shelf::Loose, [](const Book& book) { return qint64(book.ID); }),
        textList("tags", "tag", &Shelf::Tags),
        textList<XmlForms::Int>("codes", "code", &Shelf::Codes, -1),
        attribute<XmlForms::IdList<BadPiece::Fail, true>>("ids", &Shelf::Ids, {.strict = true}),
        // A blank text counts as none: it is neither read nor refused.
        attribute<XmlForms::IdList<BadPiece::Fail, false, XmlForms::BlankList::BlankIsNone>>(
            "lists", &Shelf::Lists, {.write = XmlWrite::Never, .read = XmlRead::WhenRead, .strict = true}));
    return table;
}

std::string written(const Shelf& shelf)
{
    pugi::xml_document document;
    shelfRows().Append(document, shelf);
    return XmlTest::text(document);
}

Shelf readShelf(const char* xml)
{
    const auto document = XmlTest::parse(xml);
    Shelf shelf;
    shelfRows().Read(document.document_element(), shelf);
    return shelf;
}

QList<qint32> idsOf(const std::optional<QList<Book>>& books)
{
    QList<qint32> ids;
    for (const Book& book : books.value_or(QList<Book>()))
        ids.append(book.ID);
    return ids;
}

} // namespace

TEST(XmlRowTable, ListRowsWriteTheirChildren)
{
    Shelf shelf;
    EXPECT_EQ(written(shelf), R"(<shelf><open>False</open></shelf>)"); // absent lists write nothing
    shelf.Color = 3;
    shelf.Open = true;
    shelf.Books = QList<Book>{{1}, {2}};
    shelf.Anything = QList<Book>();       // an empty list still writes its child
    shelf.Loose = QList<Book>{{5}, {4}, {5}}; // written by key, equal keys in list order
    shelf.Tags = QList<QString>{QStringLiteral("a&b"), QString()};
    shelf.Codes = QList<qint32>{7};
    shelf.Ids = QList<qint32>{4, 6};
    const std::string xml = written(shelf);
    EXPECT_EQ(xml, R"(<shelf ids="4,6"><color id="3"/><open>True</open><books><book id="1"/><book id="2"/></books><anything/>)"
                   R"(<loose id="4"/><loose id="5"/><loose id="5"/><tags><tag>a&amp;b</tag><tag></tag></tags>)"
                   R"(<codes><code>7</code></codes></shelf>)");
    const Shelf back = readShelf(xml.c_str());
    EXPECT_EQ(back.Color, 3);
    EXPECT_TRUE(back.Open);
    EXPECT_EQ(idsOf(back.Books), (QList<qint32>{1, 2}));
    ASSERT_TRUE(back.Anything);
    EXPECT_TRUE(back.Anything->isEmpty());
    EXPECT_EQ(idsOf(back.Loose), (QList<qint32>{4, 5, 5}));
    EXPECT_EQ(back.Tags, shelf.Tags);
    EXPECT_EQ(back.Codes, shelf.Codes);
    EXPECT_EQ(back.Ids, shelf.Ids);
}

TEST(XmlRowTable, ListRowsReadWhatIsThere)
{
    // No wrapper leaves a wrapped list absent; items are read into a list always.
    const Shelf bare = readShelf(R"(<shelf/>)");
    EXPECT_FALSE(bare.Books);
    EXPECT_FALSE(bare.Tags);
    ASSERT_TRUE(bare.Loose);
    EXPECT_TRUE(bare.Loose->isEmpty());

    // Without an item name every element in the wrapper is an item; an item that does not read
    // takes the row's value; empty pieces of a list are passed over.
    const Shelf odd = readShelf(R"(<shelf ids="3,,5"><books><book id="1"/><other id="9"/></books>)"
                                R"(<anything><x id="2"/>text<y id="3"/></anything><codes><code>x</code><code> 4 </code></codes>)"
                                R"(<color/></shelf>)");
    EXPECT_EQ(idsOf(odd.Books), (QList<qint32>{1}));
    EXPECT_EQ(idsOf(odd.Anything), (QList<qint32>{2, 3}));
    EXPECT_EQ(odd.Codes, (QList<qint32>{-1, 4}));
    EXPECT_EQ(odd.Ids, (QList<qint32>{3, 5}));
    EXPECT_FALSE(odd.Color); // a child without the attribute holds no value
    EXPECT_EQ(readShelf(R"(<shelf lists=" "/>)").Lists, (QList<qint32>{9}));
    EXPECT_EQ(readShelf(R"(<shelf lists="1,2"/>)").Lists, (QList<qint32>{1, 2}));

    try {
        readShelf(R"(<shelf lists=" " ids="3,x,y"/>)");
        ADD_FAILURE() << "no error for a piece that is no number";
    } catch (const XmlReadError& error) {
        EXPECT_EQ(error.message().toStdString(), "attribute `ids` of `shelf`: 'x' is not an integer");
    }
}

// Rows written under a condition, and wrapped lists that are written always, without some items
// or not at all when no item is left.
namespace {

struct Case {
    bool Open = false;
    std::optional<qint32> Size;
    std::optional<QList<Book>> Always;
    std::optional<QList<Book>> Some;
};

bool isOpen(const Case& c) { return c.Open; }
bool evenBook(const Book& book) { return book.ID % 2 == 0; }

const auto& caseRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Case>::Of(
        "case",
        attribute("open", &Case::Open),
        when(isOpen, attribute("size", &Case::Size)),
        wrappedList<BookSerializer>("always", "book", &Case::Always, {.always = true}),
        wrappedList<BookSerializer>("some", "book", &Case::Some, {.writes = evenBook, .leftOutEmpty = true}));
    return table;
}

std::string written(const Case& c)
{
    pugi::xml_document document;
    caseRows().Append(document, c);
    return XmlTest::text(document);
}

} // namespace

TEST(XmlRowTable, ConditionsAndWrappedListRulesShapeWhatIsWritten)
{
    Case closed;
    closed.Size = 4;
    closed.Some = QList<Book>{{1}, {3}}; // no even book: no child
    EXPECT_EQ(written(closed), R"(<case open="False"><always/></case>)");

    Case open = closed;
    open.Open = true;
    open.Always = QList<Book>{{1}};
    open.Some = QList<Book>{{1}, {2}, {4}};
    EXPECT_EQ(written(open), R"(<case open="True" size="4"><always><book id="1"/></always><some><book id="2"/><book id="4"/></some></case>)");

    // Read whatever the condition: a closed case's size is read too.
    const auto document = XmlTest::parse(R"(<case open="False" size="7"><some><book id="3"/></some></case>)");
    Case back;
    caseRows().Read(document.document_element(), back);
    EXPECT_EQ(back.Size, 7);
    EXPECT_FALSE(back.Always);
    EXPECT_EQ(idsOf(back.Some), (QList<qint32>{3}));
}

namespace {

struct Others {
    qint32 ID = 0;
    std::optional<QString> Name;
    QStringList Seen; // "name=value" of the attributes the hook was given
};

void noWrite(pugi::xml_node, const Others&, bool) {}

void seeOthers(XmlRowReader& reader, Others& record)
{
    for (const XmlRowReader::NamedAttribute& other : reader.otherAttributes())
        record.Seen.append(QStringLiteral("%1=%2").arg(QString::fromUtf8(other.name), QString::fromUtf8(other.value)));
}

} // namespace

// A hook is handed the attributes no row reads, in document order, with or without attribute rows.
TEST(XmlRowTable, HooksSeeTheAttributesNoRowReads)
{
    using namespace XmlRows;
    static const auto withAttributes = XmlRowTable<Others>::Of(
        "others", attribute("id", &Others::ID), hook(nullptr, noWrite, seeOthers), value("Name", &Others::Name));
    static const auto withoutAttributes =
        XmlRowTable<Others>::Of("others", value("Name", &Others::Name), hook(nullptr, noWrite, seeOthers));
    const auto document = XmlTest::parse(R"(<others b="2" id="7" a="1" id="8" c="3"><Name value="n"/></others>)");
    Others read;
    withAttributes.Read(document.document_element(), read);
    EXPECT_EQ(read.ID, 7);
    EXPECT_EQ(read.Seen, QStringList({"b=2", "a=1", "c=3"})) << "a repeat of a row's attribute is the row's";
    Others all;
    withoutAttributes.Read(document.document_element(), all);
    EXPECT_EQ(all.Name, QStringLiteral("n"));
    EXPECT_EQ(all.Seen, QStringList({"b=2", "id=7", "a=1", "id=8", "c=3"}));
}

// Under a repeat check the reader that walks an element's attributes refuses one given twice,
// whether a row reads its name or not, and counts the elements it walked that the check takes:
// the root document's reader leaves the check of its zones to it.
TEST(XmlRowTable, RepeatCheckRefusesAttributesGivenTwice)
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Others>::Of(
        "others", attribute("id", &Others::ID), hook(nullptr, noWrite, seeOthers), value("Name", &Others::Name));
    const auto readChecked = [](const QByteArray& xml) {
        const auto document = XmlTest::parse(xml.constData());
        const XmlRepeatCheck check([](pugi::xml_node element) { return std::strcmp(element.name(), "others") == 0; });
        Others read;
        table.Read(document.document_element(), read);
        return check.count();
    };
    QByteArray many = "<others id=\"1\"";
    for (int i = 0; i < 20; ++i)
        many += " a" + QByteArray::number(i) + "=\"1\"";
    const struct {
        QByteArray xml;
        const char* message; // none when the element is read
    } cases[] = {
        {R"(<others id="7" a="1" b="2"><Name value="n"/></others>)", nullptr},
        {many + "/>", nullptr},
        {R"(<others id="7" a="1" id="8"/>)", "the element `others` has the attribute `id` twice"},
        {R"(<others b="2" id="7" a="1" b="3"/>)", "the element `others` has the attribute `b` twice"},
        {many + " a17=\"2\"/>", "the element `others` has the attribute `a17` twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml.constData());
        try {
            EXPECT_EQ(readChecked(c.xml), 1u);
            EXPECT_FALSE(c.message) << "no error";
        } catch (const XmlReadError& error) {
            ASSERT_TRUE(c.message) << error.message().toStdString();
            EXPECT_TRUE(error.message().endsWith(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
    }
    // Once the check is closed, the first of repeated attributes is read again.
    const auto document = XmlTest::parse(R"(<others id="7" a="1" id="8"/>)");
    Others read;
    table.Read(document.document_element(), read);
    EXPECT_EQ(read.ID, 7);
    EXPECT_EQ(XmlRepeatCheck::current(), nullptr);
}

// Attribute names of a parsed document are compared a word at a time where the text allows it,
// others byte for byte: names of every length class must be found, and names that differ in
// their last byte, stop short or run on must not, whichever way the tree was made.
namespace {

struct Lengths {
    std::optional<qint32> a, abc, abcdefg, abcdefgh, abcdefghi, fifteen, sixteen, seventeen, twenty;
    auto all() const { return std::array{a, abc, abcdefg, abcdefgh, abcdefghi, fifteen, sixteen, seventeen, twenty}; }
};

const auto& lengthRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Lengths>::Of(
        "r", attribute("a", &Lengths::a), attribute("abc", &Lengths::abc), attribute("abcdefg", &Lengths::abcdefg),
        attribute("abcdefgh", &Lengths::abcdefgh), attribute("abcdefghi", &Lengths::abcdefghi),
        attribute("abcdefghijklmno", &Lengths::fifteen), attribute("abcdefghijklmnop", &Lengths::sixteen),
        attribute("abcdefghijklmnopq", &Lengths::seventeen), attribute("abcdefghijklmnopqrst", &Lengths::twenty));
    return table;
}

Lengths readLengths(pugi::xml_node element)
{
    Lengths read;
    lengthRows().Read(element, read);
    return read;
}

} // namespace

TEST(XmlRowTable, AttributeNamesOfEveryLengthAreToldApart)
{
    using Values = std::array<std::optional<qint32>, 9>;
    const Values each{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const char* const exact = R"(<r a="1" abc="2" abcdefg="3" abcdefgh="4" abcdefghi="5" abcdefghijklmno="6")"
                              R"( abcdefghijklmnop="7" abcdefghijklmnopq="8" abcdefghijklmnopqrst=""/>)";
    const char* const nearly = R"(<r b="1" ab="2" abd="2" abcdefX="3" abcdefghX="4" abcdefgh_="5" abcdefghijklmnoX="6")"
                               R"( abcdefghijklmnopq_="7" abcdefghijklmnopqr="8" abcdefghijklmnopqrs="9" abcdefghijklmnopqrstu=""/>)";
    Values exactValues = each;
    exactValues[8] = std::nullopt; // "" is no number
    EXPECT_EQ(readLengths(XmlTest::parse(exact).document_element()).all(), exactValues);
    EXPECT_EQ(readLengths(XmlTest::parse(nearly).document_element()).all(), Values{});

    // The same names set on a built tree, and on a parsed one renamed in place (a shorter name
    // keeps the text's bytes behind it).
    pugi::xml_document built;
    pugi::xml_node element = built.append_child("r");
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"abcdefghijklmnopqrs", "9"}, {"abcdefgh", "4"}, {"a", "1"}, {"abcdefghijklmnopqrst", "9"}})
        element.append_attribute(name).set_value(value);
    EXPECT_EQ(readLengths(element).all(), (Values{1, std::nullopt, std::nullopt, 4, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 9}));
    auto renamed = XmlTest::parse(R"(<r abcdefghijklmnopqrst="4" abcdefghijklmnopqrs="7"/>)");
    renamed.document_element().first_attribute().set_name("abcdefgh");
    renamed.document_element().last_attribute().set_name("abcdefghijklmnop");
    EXPECT_EQ(readLengths(renamed.document_element()).all(), (Values{std::nullopt, std::nullopt, std::nullopt, 4, std::nullopt, std::nullopt, 7, std::nullopt, std::nullopt}));
}
