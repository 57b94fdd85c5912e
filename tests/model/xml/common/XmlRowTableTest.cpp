// The row writer and reader on a record of their own: the write rules, reading in any order, the
// first of repeated names, nested records and the error texts.
#include "model/records/Level.h"
#include "model/records/Record.h"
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
}
