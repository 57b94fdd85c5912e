// The JSON reader takes the records from the parser's events and leaves to the document reader
// only what it cannot take exactly as that reader does: each text reads the same both ways, or
// the stream reader stops and the document reader gives the record or the error.
#include "model/json/Json.h"
#include "model/json/JsonStreamReader.h"
#include "model/records/JsonTestRecords.h"
#include "model/records/Morv.h"
#include "model/records/TelephoneTemplateNode.h"
#include "model/records/TransferLimits.h"
#include "support/ConfigurationFixture.h"

#include <gtest/gtest.h>
#include <bit>
#include <charconv>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The record written back, or the error.
template <class R> std::string throughDocument(const QByteArray& text)
{
    try {
        return "read " + Model::Json::Write(Model::Json::ReadThroughDocument<R>(text)).toStdString();
    } catch (const Model::Json::JsonError& error) {
        return "error " + error.message().toStdString();
    }
}

// The record written back; none when the stream reader stopped.
template <class R> std::optional<std::string> throughStream(const QByteArray& text)
{
    R record{};
    if (!Model::Json::JsonStreamReader::Read(text, record))
        return std::nullopt;
    return "read " + Model::Json::Write(record).toStdString();
}

template <class R> void expectSameRead(const QByteArray& text, bool streamed)
{
    const std::string expected = throughDocument<R>(text);
    const auto read = throughStream<R>(text);
    EXPECT_EQ(read.has_value(), streamed) << text.left(300).toStdString() << "\n" << expected;
    if (read) {
        EXPECT_EQ(*read, expected) << text.left(300).toStdString();
    }
    std::string viaRead;
    try {
        viaRead = "read " + Model::Json::Write(Model::Json::Read<R>(text)).toStdString();
    } catch (const Model::Json::JsonError& error) {
        viaRead = "error " + error.message().toStdString();
    }
    EXPECT_EQ(viaRead, expected) << text.left(300).toStdString();
}

QByteArray nestedNodes(int levels)
{
    QByteArray text = "{\"ActionID\":1}";
    for (int level = 1; level < levels; ++level)
        text = "{\"TemplateNodes\":[" + text + "],\"Take\":\"" + QByteArray::number(level) + "\"}";
    return text;
}

} // namespace

TEST(JsonStreamReader, ReadsWhatTheDocumentReaderReads)
{
    const struct {
        const char* json;
        bool streamed;
    } cases[] = {
        {"{}", true},
        {"\xEF\xBB\xBF{\"Number\":1}", true},
        {R"({"Foo":{"x":[1,{"y":null}]},"Number":3,"Bar":"z","Baz":[[{"Number":"x"}]]})", true},
        {R"({"Flag":true,"Number":4,"Text":"a\u00e9\"\n"})", true},
        {R"({"Hue":"deepBLUE","MaybeHue":"2","Roles":"analogin,bgm","Day":"Friday"})", true},
        {R"({"MaybeNumber":null,"Text":null,"Ids":null,"Child":null,"MaybeHue":null,"Items":null,"ByName":null})", true},
        {R"({"Number":3.0,"Small":"200","Big":-9007199254740993,"Huge":18446744073709551615,"Real":2,"Single":1E+20})", true},
        {R"({"Text":12,"Names":[true,1.5,null,"a",-0.0]})", true},
        {R"({"Ids":[],"Items":[{},{"Name":"x","Count":2,"count":1}],"Child":{"Name":"c"}})", false},
        {R"({"Ids":[1,2,3],"Items":[{},{"Name":"x","Count":2}],"Child":{"Name":"c"}})", true},
        {R"({"ByName":{"a":1,"b":2,"A":3},"ById":{"5":{"Count":5},"-1":{}}})", true},
        {R"({"When":"2024-03-05T06:07:08.1234567+01:00","Span":"1.02:03:04","Guid":"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"})", true},
        {R"({"Bytes":"AAEC","MaybeGuid":"00000000-0000-0000-0000-000000000000","MaybeWhen":null})", true},
        // Member names in other letters: the document reader's rules decide.
        {R"({"number":5})", false},
        {R"({"number":1,"Number":2})", false},
        {R"({"Number":2,"NUMBER":1})", false},
        // Given twice, and values that do not convert: the document reader's errors.
        {R"({"Number":1,"Number":2})", false},
        {R"({"ByName":{"a":1,"a":2}})", false},
        {R"({"ById":{"5":{},"05":{}}})", false},
        {R"({"ById":{"x":{}}})", false},
        {R"({"Number":"x"})", false},
        {R"({"Number":null})", false},
        {R"({"Ids":{}})", false},
        {R"({"Number":[1]})", false},
        {R"({"Child":[]})", false},
        {R"({"Items":[{"Count":1},{"Count":true}]})", false},
        {R"({"Real":1e400})", false},
        {R"({"Hue":"Purple"})", false},
        // Texts that are not well formed.
        {"", false},
        {"{", false},
        {R"({"Number":1,})", false},
        {"{} x", false},
        {"{\"Text\":\"\xff\"}", false},
        {"[1]", false},
        {"1", false},
        {R"({"Number":01})", false},
    };
    for (const auto& c : cases)
        expectSameRead<JsonTest::Everything>(c.json, c.streamed);
}

// Strings are read where they stand in the text, and only one with an escape is decoded: each
// reads as the document reader decodes it, wherever its escapes stand, and the strings after it
// read from the text again.
TEST(JsonStreamReader, DecodesEscapesWhereverTheyStand)
{
    const struct {
        const char* json;
        bool streamed;
    } cases[] = {
        {R"({"Text":"\nab"})", true},
        {R"({"Text":"ab\t"})", true},
        {R"({"Text":"\\"})", true},
        {R"({"Text":"\"\"","Names":["\/","x","",""]})", true},
        {R"({"Text":"a\u0000b","Names":["a\u00e9b","\ud83d\ude00","\u20AC","plain"]})", true},
        {R"({"Names":["x\ny","x\ny","xy"],"Text":"x\ny"})", true},
        {R"({"N\u0075mber":5,"Text":"after"})", true},
        {R"({"Text":"\u0041","Number":7,"ByName":{"k\"ey":1,"key":2}})", true},
        {R"({"Hue":"deep\u0042LUE","When":"2024-03-05T06:07:08\u005a"})", true},
        {R"({"Text":"\x"})", false},
        {R"({"Text":"\ud800"})", false},
        {R"({"Text":"ab)", false},
    };
    for (const auto& c : cases)
        expectSameRead<JsonTest::Everything>(c.json, c.streamed);
}

TEST(JsonStreamReader, ListsOfRecordsAndRecordsThatWriteEveryField)
{
    expectSameRead<JsonTest::Holder>(R"({"Devices":[{"Number":1},{"Items":[{"Count":2}]},{}],"Sip":{"Host":null,"Port":5060}})", true);
    expectSameRead<JsonTest::Holder>(R"({"Devices":[{},{},{},{"Hue":"Foo"}]})", false);
    expectSameRead<JsonTest::Holder>(R"({"Sip":{"hue":"Purple"}})", false);
    expectSameRead<JsonTest::Holder>(R"({"Devices":{}})", false);
}

TEST(JsonStreamReader, RecordsNestAsDeepAsTheDocumentReaderTakes)
{
    expectSameRead<Model::TelephoneTemplateNode>(nestedNodes(Model::TransferLimits::MaxNesting), true);
    expectSameRead<Model::TelephoneTemplateNode>(nestedNodes(Model::TransferLimits::MaxNesting + 1), false);
    // Values nested deeply where no field takes them are passed over; a text nested deeper than
    // the parse on the stack goes is left to the document reader.
    const auto deep = [](int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); };
    expectSameRead<JsonTest::Everything>("{\"Junk\":" + deep(400) + ",\"Number\":1}", true);
    expectSameRead<JsonTest::Everything>("{\"Junk\":" + deep(100'000) + ",\"Number\":1}", false);
    expectSameRead<JsonTest::Everything>("{\"Junk\":" + deep(400) + "}}", false);
}

TEST(JsonStreamReader, ReadsAWholeSiteWithoutTheDocument)
{
    const QByteArray text = Model::Json::Write(ConfigurationFixture::build());
    const auto read = throughStream<Model::Morv>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, "read " + text.toStdString());
}

// Whole numbers at the edges of 32 and 64 bits read exactly; a fraction, an exponent or more than
// 64 bits make a real.
TEST(JsonStreamReader, ReadsNumbersOfEveryLengthExactly)
{
    const struct {
        const char* json;
        qint64 big;
        quint64 huge;
        double real;
    } cases[] = {
        {R"({"Big":-0,"Huge":0,"Real":-0})", 0, 0, 0},
        {R"({"Big":-2147483648,"Huge":4294967295,"Real":4294967296})", -2147483648LL, 4294967295ULL, 4294967296.0},
        {R"({"Big":-2147483649,"Huge":4294967296,"Real":-2147483649})", -2147483649LL, 4294967296ULL, -2147483649.0},
        {R"({"Big":-999999999999999999,"Huge":999999999999999999})", -999999999999999999LL, 999999999999999999ULL, 0},
        {R"({"Big":-1000000000000000000,"Huge":1000000000000000000})", -1000000000000000000LL, 1000000000000000000ULL, 0},
        {R"({"Big":-9223372036854775808,"Huge":18446744073709551615})", std::numeric_limits<qint64>::min(),
         std::numeric_limits<quint64>::max(), 0},
        {R"({"Big":9223372036854775807,"Real":18446744073709551616})", std::numeric_limits<qint64>::max(), 0,
         18446744073709551616.0},
        {R"({"Real":123456789012345678,"Big":12.0,"Huge":1e3})", 12, 1000, 123456789012345678.0},
        {R"({"Real":-0.5e-3})", 0, 0, -0.0005},
    };
    for (const auto& c : cases) {
        const JsonTest::Everything read = Model::Json::Read<JsonTest::Everything>(QByteArray(c.json));
        EXPECT_EQ(read.Big, c.big) << c.json;
        EXPECT_EQ(read.Huge, c.huge) << c.json;
        EXPECT_EQ(read.Real, c.real) << c.json;
    }
    for (const char* json : {R"({"Number":2147483648})", R"({"Number":-2147483649})", R"({"Huge":-1})",
                             R"({"Big":9223372036854775808})", R"({"Huge":18446744073709551616})"})
        expectSameRead<JsonTest::Everything>(json, false);
}

// Every real reads as from_chars rounds it, to the bit, short decimals (which the reader divides
// out itself) as well as the rest: at the edges of an exact quotient and at random.
TEST(JsonStreamReader, ReadsRealsAsFromCharsRoundsThem)
{
    std::vector<std::string> reals = {"0.0", "-0.0", "0.1", "-2.5", "1.7976931348623157", "9007199254740992.0",
                                      "9007199254740993.0", "900719925474099.3", "1234567890.123456789",
                                      "0.0000000000000000001", "-0.000000000000000001", "12345678901234567890.5",
                                      "0.30000000000000004", "1.5e3", "2E-2", "4.9e-324", "1.0000000000000002"};
    std::mt19937_64 random(20240305);
    for (int i = 0; i < 4000; ++i) {
        const int digits = 1 + int(random() % 21);
        std::string number = random() % 4 == 0 ? "-" : "";
        const int point = 1 + int(random() % std::uint64_t(digits));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                number += '.';
            number += char('0' + (d == 0 && point > 1 ? 1 + random() % 9 : random() % 10));
        }
        reals.push_back(point == digits ? number + ".5" : number);
    }
    for (const std::string& real : reals) {
        double expected = 0;
        std::from_chars(real.data(), real.data() + real.size(), expected);
        const QByteArray text = QByteArray("{\"Real\":") + real.c_str() + "}";
        const double streamed = Model::Json::Read<JsonTest::Everything>(text).Real;
        const double throughDocument = Model::Json::ReadThroughDocument<JsonTest::Everything>(text).Real;
        EXPECT_EQ(std::bit_cast<quint64>(streamed), std::bit_cast<quint64>(expected)) << real;
        EXPECT_EQ(std::bit_cast<quint64>(throughDocument), std::bit_cast<quint64>(expected)) << real;
    }
}
