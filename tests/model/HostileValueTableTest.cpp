// Each kind of field set to the values that are hardest to carry, through both forms of a whole
// site: every row ends as "round-trips" or as "refused", with an error that names the field.
#include "model/json/Json.h"
#include "support/ConfigurationFixture.h"
#include "support/TemplateFixtures.h"
#include "support/RecordCompare.h"
#include "support/TransferForms.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace Model;
using namespace std::literals;

namespace {

// What a form does with a value: carries it back unchanged, or refuses it with an error that
// holds this text (the field's name).
struct Outcome {
    // Searched for inside the refusal, so a fragment such as "the text holds U+FFFE" is enough and
    // the wording around it stays free.
    const char* refusal = nullptr; // none: round-trips
};
constexpr Outcome roundTrips{};
// Keeps the pointer and copies nothing, so the text has to outlive the Outcome; the table passes
// string literals, which do.
constexpr Outcome refused(const char* naming) { return Outcome{naming}; }

// One case: `set` puts the hostile value into a new site, which then goes through both forms with
// an expectation for each. `kind` and `what` serve only to label a failure.
struct Row {
    const char* kind;
    const char* what;
    std::function<void(Morv&)> set;
    Outcome json;
    Outcome xml;
};

// The counts have to cover the highest index a row uses: the zone-group ID rows write to
// Actions[1], so `actions` must be at least 2, and firstBand() needs a device with a zone with a
// band. The setters index without checking, so a count that is too low makes them reach past the
// end of a list.
Morv site()
{
    return ConfigurationFixture::build({.controllers = 1, .devices = 2, .zonesPerDevice = 1, .eqBands = 1, .actions = 2, .events = 1,
                                        .scheduledActions = 1, .zoneGroups = 1, .takes = 1, .templates = 1, .toneDays = 1});
}

// Every character as given, NULs included (QString::fromUtf16 would take U+FFFE for a byte-order mark).
QString text(std::u16string_view characters) { return QStringView(characters.data(), qsizetype(characters.size())).toString(); }

// Returns a reference into `m`, so a write through it changes the site itself. It relies on the
// first device being there and having a zone, as site() arranges.
Zone& firstZone(Morv& m) { return (*(*m.Devices)[0].Zones)[0]; }
EQBand& firstBand(Morv& m) { return (*firstZone(m).Eq->Bands)[0]; }

// Builds a chain, not a tree: a node holds at most one child, and `levels` counts the nodes from
// top to bottom. menu(3) calls menu(2), which calls menu(1), which returns a node without
// children. The rows expect a chain of 127 to be carried and one of 128 to be refused.
TelephoneTemplateNode menu(int levels)
{
    TelephoneTemplateNode node;
    node.KeyPress = '1';
    // Ends the recursion. The last node leaves `TemplateNodes` as constructed instead of giving it
    // an empty list.
    if (levels > 1)
        node.TemplateNodes = QList<TelephoneTemplateNode>{menu(levels - 1)};
    return node;
}

constexpr double maxDouble = std::numeric_limits<double>::max();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float maxFloat = std::numeric_limits<float>::max();
// The last tick that still lies in the year 9999. The row that adds 1 gives 3155378976000000000,
// the number its expected JSON refusal quotes, so the two have to change together.
constexpr qint64 maxDateTicks = 3'155'378'975'999'999'999;

// JSON is expected to refuse only unpaired surrogates, dates outside the years 1 to 9999 and
// nesting past 127 levels; XML refuses these and also what its characters and number ranges cannot
// hold. Some rows sit on either side of a limit: band type 200 fits 0 to 255 and 12345 does not; a
// time-out of 1.001 s is 1001 ms, while 1.0005 s is 1000.5 ms, which is no whole number. A JSON
// refusal that names a member gives its path with the list index, an XML refusal the attribute or
// element.
const Row rows[] = {
    // Texts, as an attribute (a take's "desc") and as a value element (a zone group's "Desc").
    {"text", "NUL", [](Morv& m) { (*m.Takes)[0].Description = text(u"a\0b"sv); }, roundTrips, refused("attribute `desc` of `take`: the text holds U+0000")},
    {"text", "unpaired high surrogate last", [](Morv& m) { (*m.Takes)[0].Description = text(u"a\xD800"sv); },
     refused("member `Takes[0].Description`: the text holds the unpaired surrogate U+D800"), refused("attribute `desc` of `take`")},
    {"text", "unpaired low surrogate", [](Morv& m) { (*m.ZoneGroups)[0].Description = text(u"\xDC00z"sv); },
     refused("member `ZoneGroups[0].Description`"), refused("value element `Desc` of `zonegroup`: the text holds the unpaired surrogate U+DC00")},
    {"text", "U+0001", [](Morv& m) { (*m.ZoneGroups)[0].Description = text(u"\x01"sv); }, roundTrips, refused("value element `Desc` of `zonegroup`: the text holds U+0001")},
    {"text", "U+000B", [](Morv& m) { (*m.Takes)[0].Description = text(u"x\x0B"sv); }, roundTrips, refused("attribute `desc` of `take`: the text holds U+000B")},
    {"text", "U+001F", [](Morv& m) { (*m.Takes)[0].Description = text(u"\x1F"sv); }, roundTrips, refused("attribute `desc` of `take`: the text holds U+001F")},
    {"text", "U+FFFE", [](Morv& m) { (*m.Takes)[0].Description = text(u"\xFFFE"sv); }, roundTrips, refused("the text holds U+FFFE")},
    {"text", "U+FFFF", [](Morv& m) { (*m.Takes)[0].Description = text(u"\xFFFF"sv); }, roundTrips, refused("the text holds U+FFFF")},
    {"text", "CR and CR LF in an attribute", [](Morv& m) { (*m.Takes)[0].Description = text(u"a\rb\r\nc"sv); }, roundTrips, roundTrips},
    {"text", "CR in element text", [](Morv& m) {
         auto& touch = (*m.TouchMicTemplates)[0] = TemplateFixtures::touchTemplate();
         (*(*touch.Pages)[2].Pickers)[0].ZoneNames = QList<QString>{text(u"a\rb"sv), text(u"  "sv)};
     },
     roundTrips, roundTrips},
    {"text", "tab, line feed, markup, a pair", [](Morv& m) { (*m.ZoneGroups)[0].Description = text(u"\t<&>\"'\n\U0001F600"sv); },
     roundTrips, roundTrips},
    // Reals: an EQ band's gain (double), the dial-out time-outs (single precision, in whole
    // milliseconds), a schedule's interval (single precision, whole minutes or seconds).
    {"real", "double max", [](Morv& m) { firstBand(m).Gain = maxDouble; }, roundTrips, roundTrips},
    {"real", "double lowest", [](Morv& m) { firstBand(m).Gain = -maxDouble; }, roundTrips, roundTrips},
    {"real", "double denormal", [](Morv& m) { firstBand(m).Gain = std::numeric_limits<double>::denorm_min(); }, roundTrips, roundTrips},
    {"real", "infinity", [](Morv& m) { firstBand(m).Bandwidth = inf; }, roundTrips, roundTrips},
    {"real", "minus infinity", [](Morv& m) { firstZone(m).Eq->Gain = -inf; }, roundTrips, roundTrips},
    {"real", "NaN", [](Morv& m) { firstBand(m).Gain = std::numeric_limits<double>::quiet_NaN(); }, roundTrips, roundTrips},
    {"real", "-0.0", [](Morv& m) { firstBand(m).Gain = -0.0; }, roundTrips, roundTrips},
    {"real", "-0.0 in a plain field", [](Morv& m) { firstZone(m).Eq->Gain = -0.0; }, roundTrips, roundTrips},
    {"real", "1.001 s time-out", [](Morv& m) { (*m.Devices)[0].DialoutRingingTimeoutSeconds = 1.001f; }, roundTrips, roundTrips},
    {"real", "time-out of half a millisecond", [](Morv& m) { (*m.Devices)[0].DialoutRingingTimeoutSeconds = 1.0005f; },
     roundTrips, refused("`DialoutRingingTimeoutMS` of `device`")},
    {"real", "float max time-out", [](Morv& m) { (*m.Devices)[0].DialoutUserInactivityTimeoutSeconds = maxFloat; },
     roundTrips, refused("`DialoutUserInactivityTimeoutMS` of `device`")},
    {"real", "NaN time-out", [](Morv& m) { (*m.Devices)[0].DialoutRingingTimeoutSeconds = std::numeric_limits<float>::quiet_NaN(); },
     roundTrips, refused("`DialoutRingingTimeoutMS` of `device`")},
    {"real", "interval 1e30", [](Morv& m) { (*m.ScheduledActions)[0].Interval = 1e30f; }, roundTrips, refused("`ActionInterval` of `scheduled_action`")},
    {"real", "interval NaN", [](Morv& m) { (*m.ScheduledActions)[0].Interval = std::numeric_limits<float>::quiet_NaN(); },
     roundTrips, refused("`ActionInterval` of `scheduled_action`")},
    {"real", "interval -infinity", [](Morv& m) { (*m.ScheduledActions)[0].Interval = -std::numeric_limits<float>::infinity(); },
     roundTrips, refused("`ActionInterval` of `scheduled_action`")},
    // Integers at their limits.
    {"integer", "touch template ID -1", [](Morv& m) { (*m.TouchMicTemplates)[0].ID = -1; }, roundTrips, refused("`id` of `mic_template_M61`: -1 lies outside 0 to 65535")},
    {"integer", "touch template ID max", [](Morv& m) { (*m.TouchMicTemplates)[0].ID = std::numeric_limits<qint32>::max(); },
     roundTrips, refused("`id` of `mic_template_M61`")},
    {"integer", "SMTP port -1", [](Morv& m) { (*m.EmailLists)[0].SmtpPort = -1; }, roundTrips, refused("`SMTP_Port` of `sms_list`")},
    {"integer", "zone-group IDs [-1]", [](Morv& m) { (*m.Actions)[1].ZoneGroupIDs = QList<qint32>{-1}; }, roundTrips, refused("`ZoneGroupID` of `action`")},
    {"integer", "zone-group IDs [65536]", [](Morv& m) { (*m.Actions)[1].ZoneGroupIDs = QList<qint32>{65536}; }, roundTrips, refused("`ZoneGroupID` of `action`")},
    {"integer", "EQ centre frequency INT_MIN", [](Morv& m) { firstBand(m).CenterFrequency = std::numeric_limits<qint32>::min(); }, roundTrips, roundTrips},
    {"integer", "zone-group ID 65537", [](Morv& m) { (*m.ZoneGroups)[0].ID = 65537; }, roundTrips, roundTrips},
    {"integer", "zone-group ID -1", [](Morv& m) { (*m.ZoneGroups)[0].ID = -1; }, roundTrips, refused("`id` of `zonegroup`: -1 lies outside 0 to 2147483647")},
    {"integer", "take ID max", [](Morv& m) { (*m.Takes)[0].ID = std::numeric_limits<qint32>::max(); }, roundTrips, roundTrips},
    // Enumerations: a value with no member keeps its number; the band type is a byte.
    {"enumeration", "EQ band type 200", [](Morv& m) { firstBand(m).Type = Types::EQType(200); }, roundTrips, roundTrips},
    {"enumeration", "EQ band type 12345", [](Morv& m) { firstBand(m).Type = Types::EQType(12345); }, roundTrips, refused("`type` of `band`: 12345 lies outside 0 to 255")},
    {"enumeration", "speech gender 2", [](Morv& m) { m.DefaultTTSGender = Types::Genders(2); }, roundTrips, roundTrips},
    {"enumeration", "schedule mode 7", [](Morv& m) { (*m.ScheduledActions)[0].Mode = Types::ScheduleMode(7); }, roundTrips, roundTrips},
    // Dates and spans.
    {"date", "past the year 9999", [](Morv& m) { (*m.ScheduledActions)[0].StartDate = DateTime(maxDateTicks + 1); },
     refused("member `ScheduledActions[0].StartDate`: the date (ticks 3155378976000000000) lies outside the years 1 to 9999"),
     refused("`StartDate` of `scheduled_action`: the date")},
    {"date", "negative ticks", [](Morv& m) { firstZone(m).SoundMaskEq->GainRampEnd = DateTime(-1); },
     refused("member `Devices[0].Zones[0].SoundMaskEq.GainRampEnd`"), refused("`gain_ramp_end` of `EQ`")},
    {"date", "the last second of 9999", [](Morv& m) { firstZone(m).SoundMaskEq->GainRampEnd = *DateTime::fromParts(9999, 12, 31, 23, 59, 59); },
     roundTrips, roundTrips},
    {"span", "largest duration", [](Morv& m) { (*m.Takes)[0].Duration = TimeSpan(std::numeric_limits<qint64>::max()); }, roundTrips, roundTrips},
    {"span", "smallest duration", [](Morv& m) { (*m.Takes)[0].Duration = TimeSpan(std::numeric_limits<qint64>::min()); }, roundTrips, roundTrips},
    {"span", "one tick", [](Morv& m) { (*m.Takes)[0].Duration = TimeSpan(1); }, roundTrips, roundTrips},
    {"span", "largest day start", [](Morv& m) { (*m.DayNightSchedule)[0].DayStart = TimeSpan(std::numeric_limits<qint64>::max()); }, roundTrips, roundTrips},
    // Lists and maps.
    {"list", "zone numbers at the limits", [](Morv& m) { (*m.ZoneGroups)[0].ZoneNumbers = QList<qint32>{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}; },
     roundTrips, roundTrips},
    {"list", "an event's action IDs", [](Morv& m) { (*m.Events)[0].ActionIDs = QList<qint32>{-1, 0, 2147483647}; }, roundTrips, roundTrips},
    {"map", "alternate templates at the limits", [](Morv& m) {
         (*m.TouchMicTemplates)[0].AlternateMicTemplates = OrderedMap<qint32, QString>{{std::numeric_limits<qint32>::min(), u"low"_qs}, {0, u"zero"_qs}};
     }, roundTrips, roundTrips},
    // Nesting: one limit for both forms, on writing too.
    {"depth", "a menu of 127 levels", [](Morv& m) { (*m.TelephoneTemplates)[0].TemplateNodes = QList<TelephoneTemplateNode>{menu(127)}; }, roundTrips, roundTrips},
    {"depth", "a menu of 128 levels", [](Morv& m) { (*m.TelephoneTemplates)[0].TemplateNodes = QList<TelephoneTemplateNode>{menu(128)}; },
     refused("records nest deeper than 127 levels"), refused("`template_node`: the menu is nested deeper than 127 levels")},
};

::testing::AssertionResult carried(const char* form, const TransferForms::Outcome& outcome, const Outcome& expected,
                                   const Morv& wanted)
{
    // The refusal has to come while writing, as `refusedOnWrite` is the only text looked at. A
    // value that is written and then fails on reading does not satisfy such a row.
    if (expected.refusal) {
        if (!outcome.refused())
            return ::testing::AssertionFailure() << form << " was not refused";
        if (!outcome.refusedOnWrite.contains(QString::fromUtf8(expected.refusal)))
            return ::testing::AssertionFailure() << form << " refusal does not name the field: " << outcome.refusedOnWrite.toStdString();
        return ::testing::AssertionSuccess();
    }
    // The checks follow the order of the transfer: written, accepted by the strict parser, read
    // back, equal. The first to fail names the stage, and the last may dereference the record
    // because the one before it has tested it.
    if (outcome.refused())
        return ::testing::AssertionFailure() << form << " was refused: " << outcome.refusedOnWrite.toStdString();
    // Comes before the record is looked at, since the reader can take back text that a strict XML
    // parser rejects; such a row fails even if the record is right.
    if (!outcome.strictParserProblem.isEmpty())
        return ::testing::AssertionFailure() << form << " is not XML 1.0: " << outcome.strictParserProblem.toStdString();
    if (!outcome.record)
        return ::testing::AssertionFailure() << form << " was written, then refused: " << outcome.refusedOnRead.toStdString();
    return TestSupport::RecordsEqual(wanted, *outcome.record);
}

} // namespace

TEST(HostileValues, EachKindRoundTripsOrIsRefusedNamingTheField)
{
    for (const Row& row : rows) {
        // Without the trace a failure would point only at the lines shared by all rows; with it
        // the message carries a label such as "integer: SMTP port -1". The first part is made a
        // std::string because two plain C strings cannot be added.
        SCOPED_TRACE(std::string(row.kind) + ": " + row.what);
        Morv changed = site();
        row.set(changed);
        // EXPECT_TRUE, not ASSERT_TRUE, so that after a failure the other form and the remaining
        // rows still run.
        EXPECT_TRUE(carried("JSON", TransferForms::throughJson(changed), row.json, changed));
        // The XML documents change some values on purpose, so the expected record is xmlForm() of
        // the changed site; JSON gets no such allowance and is compared with the site itself.
        EXPECT_TRUE(carried("XML", TransferForms::throughXml(changed), row.xml, TransferForms::xmlForm(changed)));
    }
}

// What the JSON reader is given by others: values past their type, members and keys twice.
TEST(HostileValues, JsonTextsThatAreRefusedNamingTheMember)
{
    struct Case {
        const char* json;
        // Matched from the start of the error, unlike in the table above, so the member's path has
        // to come first. The end may stay open, as in "'Robot' is not a".
        const char* message;
    };
    // 4294967297 is 2^32 + 1, which would become the key 1 if it were cut to 32 bits. `1` and `01`
    // are different strings but the same integer key. `description` and `DESCRIPTION` match the
    // field only when case is ignored, and neither is its exact name, so neither can win. A number
    // and the same digits in quotes are separate cases because they end in different messages.
    const Case cases[] = {
        {R"({"Takes":[{"ID":12345678901234567890}]})", "member `Takes[0].ID`: 12345678901234567890 is out of range for a 32-bit integer"},
        {R"({"Takes":[{"ID":"12345678901234567890"}]})", "member `Takes[0].ID`: '12345678901234567890' is not a 32-bit integer"},
        {R"({"TouchMicTemplates":[{"AlternateMicTemplates":{"4294967297":"x"}}]})",
         "member `TouchMicTemplates[0].AlternateMicTemplates`: the key '4294967297' is out of range for a 32-bit integer"},
        {R"({"TouchMicTemplates":[{"AlternateMicTemplates":{"1":"x","01":"y"}}]})",
         "member `TouchMicTemplates[0].AlternateMicTemplates`: the members `1` and `01` name the same thing"},
        {R"({"Takes":[{"ID":1,"Description":"a","ID":2}]})", "member `Takes[0]`: the member `ID` appears twice"},
        {R"({"Takes":[{"description":"a","DESCRIPTION":"b"}]})", "member `Takes[0]`: the members `description` and `DESCRIPTION` name the same thing"},
        {R"({"DefaultTTSGender":"Robot"})", "member `DefaultTTSGender`: 'Robot' is not a"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped, since only the exception matters: coming back at all is the
            // failure reported next. An exception of another type is not caught here and fails the
            // test.
            Json::Read<Morv>(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const Json::JsonError& error) {
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(c.message))) << c.json << "\n  " << error.message().toStdString();
        }
    }
    // A case variant beside the exact name is a member of no field, skipped as ever.
    EXPECT_EQ((*Json::Read<Morv>(R"({"Takes":[{"ID":3,"id":4}]})").Takes)[0].ID, 3);
}

// The writer keeps no state from one text to the next: a text ending in half a pair is refused,
// and does not spill into the texts written after it.
TEST(HostileValues, JsonTextsAreEncodedEachOnItsOwn)
{
    Morv m;
    // The values go in by position: the second is `Description` and the third `FileName`, so
    // reordering the record's members changes what is written here. U+D83D is the first half of a
    // surrogate pair.
    m.Takes = QList<MorvTake>{MorvTake{1, text(u"first\xD83D"sv), std::nullopt, {}, std::nullopt}};
    EXPECT_THROW(Json::Write(m), Json::JsonError);
    // Starts with U+D83D again, now followed by its second half U+DE00, and has further texts
    // beside it. This write has to come after the refused one: a half kept from there would meet
    // this pair and show up as a refusal or a changed text.
    m.Takes = QList<MorvTake>{MorvTake{1, text(u"\xD83D\xDE00"sv), u"second"_qs, {}, u"third"_qs}};
    const Morv back = Json::Read<Morv>(Json::Write(m));
    EXPECT_EQ((*back.Takes)[0].Description, text(u"\xD83D\xDE00"sv));
    EXPECT_EQ((*back.Takes)[0].FileName, u"second"_qs);
}
