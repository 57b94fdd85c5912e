// Truncated, malformed and hostile JSON given to the reader of the whole configuration.
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/ConfigurationFixture.h"

#include <gtest/gtest.h>

using Model::Json::JsonError;
using Model::Morv;

namespace {

// Returns the message of the refusal, or a marker text when the input is accepted, so a case that
// wrongly passes fails its prefix check with a readable reason. Only JsonError is caught; any
// other exception escapes and fails the test.
QString failureOf(const QByteArray& text)
{
    try {
        (void)Model::Json::Read<Morv>(text);
    } catch (const JsonError& error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

TEST(MorvJsonHostileInput, RefusedWithWhereAndWhy)
{
    // A valid text to cut short: the first case loses half of it, the second only its last byte,
    // so even one missing closing brace must be refused.
    const QByteArray site = Model::Json::Write(ConfigurationFixture::build({.devices = 3, .actions = 4}));
    const struct {
        QByteArray text;
        // Only the start of the message is compared, as the offset of a cut text depends on the
        // fixture. In the encoding cases 26 bytes come before the bad one, so its offset counted
        // from zero is 26.
        const char* start;
    } cases[] = {
        {site.left(site.size() / 2), "the JSON text is not well formed at offset"},
        {site.left(site.size() - 1), "the JSON text is not well formed at offset"},
        {R"({"Devices":[{"ID":"seven"}]})", "member `Devices[0].ID`: 'seven' is not a 32-bit integer"},
        {R"({"Devices":[{"ID":1},{"ID":99999999999}]})", "member `Devices[1].ID`: 99999999999 is out of range"},
        {R"({"Devices":[{"Zones":[{"ID":1,"Eq":{"Bands":[{"Gain":1e400}]}}]}]})", "the JSON text is not well formed at offset"},
        {R"({"Actions":[{"Type":"Detonate"}]})", "member `Actions[0].Type`: 'Detonate' is not a"},
        {R"({"DefaultTTSVolume":null})", "member `DefaultTTSVolume`: null is not a 32-bit integer"},
        {R"({"UId":"0f8fad5b-d9cb"})", "member `UId`: '0f8fad5b-d9cb' is not a GUID"},
        {R"({"Takes":{"ID":1}})", "member `Takes`: an object is not a list"},
        // Bytes that are no UTF-8: a stray continuation byte, an overlong slash, a surrogate.
        {"{\"Takes\":[{\"Description\":\"\x80\"}]}", "the JSON text is not well formed at offset 26: Invalid encoding"},
        {"{\"Takes\":[{\"Description\":\"\xc0\xaf\"}]}", "the JSON text is not well formed at offset 26: Invalid encoding"},
        {"{\"Takes\":[{\"Description\":\"\xed\xa0\x80\"}]}", "the JSON text is not well formed at offset 26: Invalid encoding"},
    };
    for (const auto& c : cases) {
        const QString message = failureOf(c.text);
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.start))) << c.text.left(80).toStdString() << " -> "
                                                                     << message.toStdString();
    }
}

// Numbers whose digits RapidJSON's full-precision conversion indexes its tables with: long
// fractions, and tiny exponents after many zeros. They read as the nearest real, or fail.
TEST(MorvJsonHostileInput, ExtremeNumbersDoNotCrash)
{
    // With 400 zeros after the point the first number is 1e-401, far below the smallest double.
    // The third is 1e99 times 1e300, or 1e399, which is above the largest.
    const QByteArray zeros(400, '0');
    const QByteArray texts[] = {
        "[0." + zeros + "1]",
        "[0." + QByteArray(30, '0') + "1e-320]",
        "[1" + QByteArray(99, '0') + "e300]",
        "[1731190000000080" + QByteArray(130, '0') + ".05" + QByteArray(700, '0') + "7]",
    };
    for (const QByteArray& digits : texts) {
        // Drops the brackets around the number, so it can stand as the value of Gain deep inside
        // the configuration.
        const QByteArray text = R"({"Devices":[{"Zones":[{"Eq":{"Bands":[{"Gain":)" + digits.mid(1, digits.size() - 2) + "}]}}]}]}";
        try {
            const Morv read = Model::Json::Read<Morv>(text);
            EXPECT_EQ(read.Devices->size(), 1);
        } catch (const JsonError& error) {
            EXPECT_TRUE(error.message().startsWith(u"the JSON text is not well formed")) << error.what();
        }
    }
    // The ones that fit a real keep their exact value.
    const Morv read = Model::Json::Read<Morv>(R"({"Devices":[{"Zones":[{"Eq":{"Bands":[{"Gain":0.30000000000000004},{"Gain":5e-324}]}}]}]})");
    // Every step here dereferences an optional without asking, which relies on the text above
    // naming each member. The reference points into read and must not outlive it.
    const auto& bands = *(*(*read.Devices)[0].Zones)[0].Eq->Bands;
    // Exact equality is intended: in doubles 0.1 + 0.2 is 0.30000000000000004 and not 0.3, so a
    // reader that is off by one bit fails here.
    EXPECT_EQ(bands[0].Gain, 0.1 + 0.2);
    EXPECT_EQ(bands[1].Gain, 5e-324);
}

TEST(MorvJsonHostileInput, DeepNestingStaysBounded)
{
    // Nesting inside a member the record does not know is skipped without recursion.
    const QByteArray deep = "{\"Junk\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + ",\"DefaultTTSSpeed\":3}";
    // The known member comes after the junk, so reading 3 also proves that the skip ended at the
    // right bracket.
    EXPECT_EQ(Model::Json::Read<Morv>(deep).DefaultTTSSpeed, 3);
    // Nesting left open is truncated text.
    EXPECT_TRUE(failureOf(QByteArray(100'000, '[')).startsWith(u"the JSON text is not well formed"));
}

TEST(MorvJsonHostileInput, SelfNestingRecordsAreBounded)
{
    // Builds one template holding a chain of nodes, each inside the list of the one before. For
    // two levels the second loop appends }]}] to close both nodes, and the last line closes the
    // template.
    const auto menu = [](int levels) {
        QByteArray text = R"({"TelephoneTemplates":[{"ID":1)";
        for (int i = 0; i < levels; ++i)
            text += R"(,"TemplateNodes":[{"KeyPress":49)";
        for (int i = 0; i < levels; ++i)
            text += "}]";
        return text + "}]}";
    };
    EXPECT_EQ(Model::Json::Read<Morv>(menu(20)).TelephoneTemplates->size(), 1);
    // 127 nested nodes are the last depth accepted and 128 the first refused, so the two lines pin
    // the limit from both sides. The 50,000 levels must meet the same limit and not exhaust the
    // stack.
    EXPECT_EQ(Model::Json::Read<Morv>(menu(127)).TelephoneTemplates->size(), 1);
    EXPECT_TRUE(failureOf(menu(128)).contains(u"records nest deeper than 127 levels"));
    EXPECT_TRUE(failureOf(menu(50'000)).contains(u"records nest deeper than 127 levels"));
}
