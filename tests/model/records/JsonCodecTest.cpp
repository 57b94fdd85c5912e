// The JSON form: each rule as a value, its exact text, and the value read back.
#include "model/records/JsonTestRecords.h"
#include "model/json/Json.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <ostream>
#include <string_view>

using JsonTest::Colour;
using JsonTest::Everything;
using JsonTest::Role;
using Model::DateTime;
using Model::TimeSpan;
using TestSupport::RecordsEqual;

namespace {

// "optional zero is written" -> "optionalzeroiswritten"
std::string testName(const char* rule)
{
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised case,
    // and each name must be unique within its suite. Two rules of one table must therefore differ
    // in more than spaces and punctuation.
    std::string name;
    // The cast matters where char is signed: `isalnum` is undefined for negative values other than
    // EOF.
    for (const char* p = rule; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

// `set` changes a default record, and `json` is the whole text that the changed record must give,
// so a member written without need fails the case too.
struct WriteCase {
    const char* rule;
    std::function<void(Everything&)> set;
    const char* json;
};

// The parts must form a valid date, because the optional is dereferenced unchecked. `fraction`
// counts ticks, so 1234500 stands for .12345 seconds, and `offset` counts minutes, so -330 is
// written as -05:30.
DateTime at(int y, int mo, int d, int h, int mi, int s, qint64 fraction = 0,
            DateTime::Kind kind = DateTime::Kind::Unspecified, int offset = 0)
{
    return *DateTime::fromParts(y, mo, d, h, mi, s, fraction, kind, offset);
}

// A plain field at its default is left out, while an optional one is written as soon as it is set,
// even to zero. Reals switch to an exponent below 0.0001, and the cases fix the upper side too:
// 123456789012345 stays fixed as a double, but 1e7 as a float does not, though 1234567 does. Flags
// are joined by name only if members cover every bit: 5 gives two names, but 9 has a bit without a
// member and is written as a number.
const WriteCase writeCases[] = {
    {"empty record", [](Everything&) {}, "{}"},
    {"plain integer", [](Everything& e) { e.Number = -5; }, R"({"Number":-5})"},
    {"optional zero is written", [](Everything& e) { e.MaybeNumber = 0; }, R"({"MaybeNumber":0})"},
    {"plain true", [](Everything& e) { e.Flag = true; }, R"({"Flag":true})"},
    {"optional false is written", [](Everything& e) { e.MaybeFlag = false; }, R"({"MaybeFlag":false})"},
    {"whole real keeps a point", [](Everything& e) { e.Real = 2.0; }, R"({"Real":2.0})"},
    {"fraction", [](Everything& e) { e.Real = 0.25; }, R"({"Real":0.25})"},
    {"shortest digits", [](Everything& e) { e.Real = 0.1; }, R"({"Real":0.1})"},
    {"long fraction", [](Everything& e) { e.Real = 123456.789; }, R"({"Real":123456.789})"},
    {"large real as exponent", [](Everything& e) { e.Real = 1e20; }, R"({"Real":1E+20})"},
    {"small real as exponent", [](Everything& e) { e.Real = -1.5e-7; }, R"({"Real":-1.5E-07})"},
    {"single precision shortest", [](Everything& e) { e.Single = 0.1f; }, R"({"Single":0.1})"},
    {"smallest fixed real", [](Everything& e) { e.Real = 0.0001; }, R"({"Real":0.0001})"},
    {"exponent below that", [](Everything& e) { e.Real = 0.00001; }, R"({"Real":1E-05})"},
    {"largest fixed real", [](Everything& e) { e.Real = 123456789012345.0; }, R"({"Real":123456789012345.0})"},
    {"single precision switches sooner", [](Everything& e) { e.Single = 1e7f; }, R"({"Single":1E+07})"},
    {"single precision fixed", [](Everything& e) { e.Single = 1234567.0f; }, R"({"Single":1234567.0})"},
    {"few decimals", [](Everything& e) { e.Real = -3.25; }, R"({"Real":-3.25})"},
    {"thousandths", [](Everything& e) { e.Real = 0.005; }, R"({"Real":0.005})"},
    {"more decimals than the short form takes", [](Everything& e) { e.Real = 0.0125; }, R"({"Real":0.0125})"},
    {"sum with a rounding error", [](Everything& e) { e.Real = 0.1 + 0.2; }, R"({"Real":0.30000000000000004})"},
    {"large value with a fraction", [](Everything& e) { e.Real = 123456789.5; }, R"({"Real":123456789.5})"},
    {"single precision fraction", [](Everything& e) { e.Single = -2.5f; }, R"({"Single":-2.5})"},
    {"optional real zero", [](Everything& e) { e.MaybeReal = 0.0; }, R"({"MaybeReal":0.0})"},
    {"empty text is not absent", [](Everything& e) { e.Text = QString(); }, R"({"Text":""})"},
    {"text escapes and UTF-8", [](Everything& e) { e.Text = QStringLiteral("\"a\\b\"\n\u00e9\u4e2d"); },
     "{\"Text\":\"\\\"a\\\\b\\\"\\n\xc3\xa9\xe4\xb8\xad\"}"},
    {"control characters escaped, DEL as it is",
     [](Everything& e) { e.Text = QString::fromUtf16(u"\u0001\u001f\b\t\f\r/\u007f"); },
     "{\"Text\":\"\\u0001\\u001F\\b\\t\\f\\r/\x7f\"}"},
    {"characters of every UTF-8 length", [](Everything& e) { e.Text = QString::fromUtf16(u"a\u07ff\u0800\uffff\U0001F600\U0010FFFF"); },
     "{\"Text\":\"a\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\"}"},
    {"dictionary key escaped", [](Everything& e) { e.ByName = QMap<QString, qint32>{{"say \"hi\"\n", 1}}; },
     R"({"ByName":{"say \"hi\"\n":1}})"},
    {"enumeration by name", [](Everything& e) { e.Hue = Colour::DeepBlue; }, R"({"Hue":"DeepBlue"})"},
    {"optional member 0 is written", [](Everything& e) { e.MaybeHue = Colour::Red; }, R"({"MaybeHue":"Red"})"},
    {"value without member as number", [](Everything& e) { e.Hue = Colour(7); }, R"({"Hue":7})"},
    {"flag combination ascending", [](Everything& e) { e.Roles = Role(5); },
     R"({"Roles":"BGM, AnalogIn"})"},
    {"flag bits without member", [](Everything& e) { e.Roles = Role(9); }, R"({"Roles":9})"},
    {"day of the week", [](Everything& e) { e.Day = Model::DayOfWeek::Tuesday; }, R"({"Day":"Tuesday"})"},
    {"GUID in lower case",
     [](Everything& e) { e.Guid = QUuid::fromString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"); },
     R"({"Guid":"6f9619ff-8b86-d011-b42d-00c04fc964ff"})"},
    {"GUID keeps leading zeros of each group",
     [](Everything& e) { e.Guid = QUuid::fromString(u"{00000001-0002-0003-0405-060708090A0B}"); },
     R"({"Guid":"00000001-0002-0003-0405-060708090a0b"})"},
    {"unspecified date", [](Everything& e) { e.When = at(2024, 3, 5, 6, 7, 8); }, R"({"When":"2024-03-05T06:07:08"})"},
    {"date fraction without trailing zeros", [](Everything& e) { e.When = at(2024, 3, 5, 6, 7, 8, 1234500); },
     R"({"When":"2024-03-05T06:07:08.12345"})"},
    {"seven fraction digits", [](Everything& e) { e.When = at(1, 1, 1, 0, 0, 0, 1); },
     R"({"When":"0001-01-01T00:00:00.0000001"})"},
    {"UTC date", [](Everything& e) { e.When = at(2024, 12, 31, 23, 59, 59, 0, DateTime::Kind::Utc); },
     R"({"When":"2024-12-31T23:59:59Z"})"},
    {"local date with offset", [](Everything& e) { e.When = at(2024, 2, 29, 12, 0, 0, 0, DateTime::Kind::Local, -330); },
     R"({"When":"2024-02-29T12:00:00-05:30"})"},
    {"optional zero date", [](Everything& e) { e.MaybeWhen = DateTime(); }, R"({"MaybeWhen":"0001-01-01T00:00:00"})"},
    {"time span", [](Everything& e) { e.Span = TimeSpan::fromHms(1, 2, 3); }, R"({"Span":"01:02:03"})"},
    {"time span of days", [](Everything& e) { e.Span = TimeSpan::fromHms(26, 0, 0); }, R"({"Span":"1.02:00:00"})"},
    {"time span fraction", [](Everything& e) { e.Span = TimeSpan(1); }, R"({"Span":"00:00:00.0000001"})"},
    {"negative time span", [](Everything& e) { e.Span = TimeSpan(-TimeSpan::TicksPerSecond); }, R"({"Span":"-00:00:01"})"},
    {"empty list is written", [](Everything& e) { e.Ids = QList<qint32>(); }, R"({"Ids":[]})"},
    {"list of integers", [](Everything& e) { e.Ids = QList<qint32>{3, -1}; }, R"({"Ids":[3,-1]})"},
    {"list of records", [](Everything& e) { e.Items = QList<JsonTest::Inner>{{}, {QString("x"), 2}}; },
     R"({"Items":[{},{"Name":"x","Count":2}]})"},
    {"empty nested record", [](Everything& e) { e.Child.emplace(); }, R"({"Child":{}})"},
    {"dictionary by text", [](Everything& e) { e.ByName = QMap<QString, qint32>{{"b", 2}, {"a", 0}}; },
     R"({"ByName":{"a":0,"b":2}})"},
    {"dictionary by integer", [](Everything& e) { e.ById = QMap<qint32, JsonTest::Inner>{{-3, {{}, 1}}}; },
     R"({"ById":{"-3":{"Count":1}}})"},
    {"widest integers",
     [](Everything& e) {
         // The widest unsigned value has no exact double, the nearest being one higher, so these
         // integers must reach the text without passing through a real.
         e.Big = std::numeric_limits<qint64>::min();
         e.Huge = std::numeric_limits<quint64>::max();
     },
     R"({"Big":-9223372036854775808,"Huge":18446744073709551615})"},
    {"bytes as base64", [](Everything& e) { e.Bytes = QByteArray("\x01\xff", 2); }, R"({"Bytes":"Af8="})"},
};

// A failing case names its rule, not the bytes of its parameter.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.rule; }

// Holds no state of its own. It ties the test below to the row type, and each row runs as a
// separate test with a fresh fixture.
class JsonWriteRule : public ::testing::TestWithParam<WriteCase> {};

} // namespace

TEST_P(JsonWriteRule, WritesExactTextAndReadsBack)
{
    Everything record;
    GetParam().set(record);
    const QByteArray text = Model::Json::Write(record);
    // Compares the text byte by byte, so member order, spacing and number format are all part of
    // the rule.
    EXPECT_EQ(text.toStdString(), GetParam().json);
    // Reading back shows that the text loses nothing, for instance that a set zero does not return
    // as absent.
    EXPECT_TRUE(RecordsEqual(record, Model::Json::Read<Everything>(text)));
}

// The generator makes each rule part of its test's name, so a single rule can be picked with a
// filter such as `*optionalzeroiswritten`.
INSTANTIATE_TEST_SUITE_P(Rules, JsonWriteRule, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return testName(info.param.rule); });

TEST(JsonWriter, RecordThatWritesDefaultsWritesNullForAbsent)
{
    JsonTest::Holder holder;
    // Two policies meet in one text: the inner record writes every field, with null for an absent
    // one, while the outer record still leaves out its own unset `Devices`.
    holder.Sip.emplace();
    EXPECT_EQ(Model::Json::Write(holder).toStdString(), R"({"Sip":{"Host":null,"Port":0,"Enabled":false,"Hue":"Red"}})");
    EXPECT_TRUE(RecordsEqual(holder, Model::Json::Read<JsonTest::Holder>(Model::Json::Write(holder))));
}

TEST(JsonWriter, RefusesEveryUnpairedSurrogate)
{
    const struct {
        std::u16string_view text;
        const char* message;
    } cases[] = {
        {u"a\xD800z", "member `Text`: the text holds the unpaired surrogate U+D800, which UTF-8 cannot carry"},
        {u"\xD800\xD800\xDC00", "member `Text`: the text holds the unpaired surrogate U+D800, which UTF-8 cannot carry"},
        {u"\xD83D\xDE00\xDFFF", "member `Text`: the text holds the unpaired surrogate U+DFFF, which UTF-8 cannot carry"},
    };
    for (const auto& c : cases) {
        Everything record;
        // The length is passed along with the pointer, so the text is taken by its size and not by
        // a search for a terminator.
        record.Text = QString::fromUtf16(c.text.data(), qsizetype(c.text.size()));
        try {
            (void)Model::Json::Write(record);
            // Reached only if the write did not throw; without it such a case would pass
            // unnoticed. It records the failure and lets the loop go on to the remaining cases.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const Model::Json::JsonError& error) {
            // The message is compared in full, which `EXPECT_THROW` could not do, since it checks
            // only the type of the exception.
            EXPECT_EQ(error.message().toStdString(), c.message);
        }
    }
}

namespace {

// The input side of the codec: texts that the writer itself would not produce but the reader must
// accept. `expected` makes on a default record the changes that reading should have made.
struct ReadCase {
    const char* rule;
    const char* json;
    std::function<void(Everything&)> expected;
};

const ReadCase readCases[] = {
    {"member in another case", R"({"number":5,"DEEPBLUE":1,"hue":"DeepBlue"})",
     [](Everything& e) {
         // The "DEEPBLUE" member in the text is the name of a colour, not of a field, so its value
         // leaves no trace in the expected record.
         e.Number = 5;
         e.Hue = Colour::DeepBlue;
     }},
    {"exact name wins over another case", R"({"number":1,"Number":2})", [](Everything& e) { e.Number = 2; }},
    {"unknown members skipped", R"({"Foo":{"x":[1,{"y":null}]},"Number":3,"Bar":"z"})", [](Everything& e) { e.Number = 3; }},
    {"members in any order", R"({"Flag":true,"Number":4})",
     [](Everything& e) {
         e.Number = 4;
         e.Flag = true;
     }},
    {"enumeration name in any case", R"({"Hue":"deepBLUE"})", [](Everything& e) { e.Hue = Colour::DeepBlue; }},
    {"enumeration by number", R"({"Hue":1,"MaybeHue":"2"})",
     [](Everything& e) {
         // A number selects the member with that value, and so does a number given as text: 1 is
         // Green and "2" is DeepBlue.
         e.Hue = Colour::Green;
         e.MaybeHue = Colour::DeepBlue;
     }},
    {"flags joined without spaces", R"({"Roles":"analogin,bgm"})", [](Everything& e) { e.Roles = Role(5); }},
    {"nulls read as absent", R"({"MaybeNumber":null,"Text":null,"Ids":null,"Child":null,"MaybeHue":null})",
     [](Everything&) {}},
    {"whole real for an integer", R"({"Number":3.0,"Small":"200"})",
     [](Everything& e) {
         // 3.0 has no fractional part and fits an integer field, whereas 2.5 is refused in the
         // failure cases below. Digits inside a string count as a number too.
         e.Number = 3;
         e.Small = 200;
     }},
    {"integer for a real", R"({"Real":2,"Single":1E+20})",
     [](Everything& e) {
         e.Real = 2;
         e.Single = 1e20f;
     }},
    {"date with offset and long fraction", R"({"When":"2024-03-05T06:07:08.123456789+01:00"})",
     [](Everything& e) { e.When = at(2024, 3, 5, 6, 7, 8, 1234567, DateTime::Kind::Local, 60); }},
    {"time span without seconds", R"({"Span":"7:30"})", [](Everything& e) { e.Span = TimeSpan::fromHms(7, 30, 0); }},
    {"GUID with braces", R"({"Guid":"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"})",
     [](Everything& e) { e.Guid = QUuid::fromString(u"6f9619ff-8b86-d011-b42d-00c04fc964ff"); }},
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as `ReadCase`.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.rule; }

// A fixture of its own is needed because the row type is fixed by the base class.
class JsonReadRule : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(JsonReadRule, ReadsAsExpected)
{
    // The record starts out as default, so a field that the text must not touch is checked as
    // well: a skipped member that leaked into a field would make the records differ.
    Everything expected;
    GetParam().expected(expected);
    EXPECT_TRUE(RecordsEqual(expected, Model::Json::Read<Everything>(GetParam().json)));
}

INSTANTIATE_TEST_SUITE_P(Rules, JsonReadRule, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return testName(info.param.rule); });

TEST(JsonReader, FailuresNameTheMemberAndTheProblem)
{
    // The path in a message is built from the outside in, with list positions counted from zero:
    // the fourth device gives `Devices[3].Hue`. Names appear as the record spells them, so "hue"
    // in the text is reported as `Sip.Hue`. A bad dictionary key is reported under the dictionary
    // itself, a bad flag list is quoted whole, and a failure at the top level has no member part.
    // 300 is a proper integer but above 255, so it gets the range message and not the one about
    // type.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"Devices":[{},{},{},{"Hue":"Foo"}]})", "member `Devices[3].Hue`: 'Foo' is not a colour"},
        {R"({"Devices":[{"Items":[{"Count":"x"}]}]})", "member `Devices[0].Items[0].Count`: 'x' is not a 32-bit integer"},
        {R"({"Devices":[{"Number":null}]})", "member `Devices[0].Number`: null is not a 32-bit integer"},
        {R"({"Devices":[{"Small":300}]})", "member `Devices[0].Small`: 300 is out of range for an unsigned 8-bit integer"},
        {R"({"Devices":[{"Number":2.5}]})", "member `Devices[0].Number`: 2.5 is not a 32-bit integer"},
        {R"({"Devices":[{"Flag":"yes"}]})", "member `Devices[0].Flag`: 'yes' is not a boolean"},
        {R"({"Devices":[{"Roles":"BGM, Loud"}]})", "member `Devices[0].Roles`: 'BGM, Loud' is not a role"},
        {R"({"Devices":[{"When":"2024-02-30T00:00:00"}]})", "member `Devices[0].When`: '2024-02-30T00:00:00' is not a date and time"},
        {R"({"Devices":[{"Span":"25:00"}]})", "member `Devices[0].Span`: '25:00' is not a time span"},
        {R"({"Devices":[{"Guid":"nope"}]})", "member `Devices[0].Guid`: 'nope' is not a GUID"},
        {R"({"Devices":[{"ById":{"x":{}}}]})", "member `Devices[0].ById`: 'x' is not an integer key"},
        {R"({"Devices":{}})", "member `Devices`: an object is not a list"},
        {R"({"Sip":{"hue":"Purple"}})", "member `Sip.Hue`: 'Purple' is not a colour"},
        {R"([1])", "a list is not an object"},
    };
    for (const auto& c : cases) {
        try {
            (void)Model::Json::Read<JsonTest::Holder>(c.json);
            // As with the writer, a read that succeeds must count as a failure here, and the loop
            // still tries the other texts.
            ADD_FAILURE() << "no failure for " << c.json;
        } catch (const Model::Json::JsonError& error) {
            EXPECT_EQ(error.message().toStdString(), c.message) << c.json;
        }
    }
}

TEST(JsonReader, MalformedTextFails)
{
    // In order: no text at all, an object left open, a comma before the closing brace, a number
    // with a leading zero, and further text after a complete value.
    for (const char* text : {"", "{", R"({"Number":1,})", R"({"Number":01})", "{} x"}) {
        try {
            (void)Model::Json::Read<Everything>(text);
            ADD_FAILURE() << "no failure for " << text;
        } catch (const Model::Json::JsonError& error) {
            // Only the start of the message is compared, so the detail that follows may differ
            // from one text to the next.
            EXPECT_TRUE(error.message().startsWith(u"the JSON text is not well formed")) << error.what();
        }
    }
}

TEST(JsonReader, DeeplyNestedUnknownMemberIsSkipped)
{
    // Skipping with one function call per level would need 200'000 nested calls and could exhaust
    // the stack.
    const QByteArray nested = QByteArray(200'000, '[') + QByteArray(200'000, ']');
    // `Number` stands after the nested value, so reading 1 shows that the skip ended at the right
    // bracket and that reading went on from there.
    EXPECT_EQ(Model::Json::Read<Everything>("{\"Junk\":" + nested + ",\"Number\":1}").Number, 1);
}

TEST(JsonCodec, FullRecordRoundTrips)
{
    // Many fields are set in one record, mostly to edge values, so that they are also tried side
    // by side. Only the values are compared here; the exact text is the concern of the write
    // rules.
    Everything e;
    e.Number = std::numeric_limits<qint32>::min();
    e.MaybeNumber = 7;
    e.Small = 255;
    e.Big = 1234567890123;
    e.Huge = 42;
    e.Flag = true;
    e.MaybeFlag = true;
    // One third has no finite decimal form, so it returns unchanged only if enough digits are
    // written to pick out the same double again.
    e.Real = 1.0 / 3.0;
    e.Single = 3.14159274f;
    e.MaybeReal = -0.0001;
    // The last character lies beyond U+FFFF: it takes two units in the QString and four bytes in
    // UTF-8.
    e.Text = QStringLiteral("R\u00e9ception \U0001F600");
    e.Hue = Colour::Green;
    e.MaybeHue = Colour::DeepBlue;
    e.Roles = Role(7);
    e.Day = Model::DayOfWeek::Saturday;
    // A new GUID on each run, so the round trip does not depend on one chosen pattern of digits.
    e.Guid = QUuid::createUuid();
    // An all-zero GUID in an optional field is still a value and has to return as set, not as
    // absent.
    e.MaybeGuid = QUuid();
    // 9999999 ticks is the largest fraction below a full second, on the last day of the year 9999,
    // so rounding up anywhere would leave the range.
    e.When = at(9999, 12, 31, 23, 59, 59, 9999999, DateTime::Kind::Utc);
    e.MaybeWhen = at(2001, 7, 4, 1, 2, 3, 5000000, DateTime::Kind::Local, 120);
    // Three days and 17 ticks below zero, "-3.00:00:00.0000017" as text: the sign has to apply to
    // the days and the fraction alike.
    e.Span = TimeSpan(-(TimeSpan::TicksPerDay * 3 + 17));
    e.Ids = QList<qint32>{1, 2, 3};
    // An empty string inside a list must keep its place, or the list would come back shorter.
    e.Names = QList<QString>{QString(), QStringLiteral("b")};
    e.Items = QList<JsonTest::Inner>{{QStringLiteral("a"), 1}};
    e.Child = JsonTest::Inner{QString(), -1};
    e.ByName = QMap<QString, qint32>{{QStringLiteral("k\u00e9y"), 3}};
    e.ById = QMap<qint32, JsonTest::Inner>{{5, {QStringLiteral("five"), 5}}};
    e.Bytes = QByteArray();
    EXPECT_TRUE(RecordsEqual(e, Model::Json::Read<Everything>(Model::Json::Write(e))));
}
