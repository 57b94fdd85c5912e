/*
 * Pins the XML form of a MorvAction in both directions: exact text for writing, field values and
 * error messages for reading. Two local helpers bind the generic build and load functions to this
 * serializer, and the tests feed one's output into the other where a round trip matters.
 * Destination type, zone lists and prompt markers depend on each other, so they are tested
 * together. Reading is lenient for some elements and strict for others, and the later tests fix
 * which is which.
 */
#include "model/xml/actions/MorvActionXmlSerializer.h"

#include "model/xml/common/XmlReadError.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using Model::MorvAction;
using Model::Serialization::MorvActionXmlSerializer;
using Types::ActionDestinationTypes;

namespace {

std::string build(const MorvAction& action) { return XmlTest::build<MorvActionXmlSerializer>(action); }
MorvAction load(const char* xml) { return XmlTest::load<MorvActionXmlSerializer>(xml); }

} // namespace

// The whole text is compared, so moving, renaming or adding an element in the writer fails here.
// Values that are set appear even when they are zero or false, as StartDelay and UseTakeText show.
TEST(MorvActionXmlSerializer, WritesEveryValueInTheControllersOrder)
{
    MorvAction a;
    a.ID = 12;
    a.DeviceID = 3;
    a.InputType = Types::DeviceTypes::StationM33;
    a.EntryCode = 101;
    a.EndEntryCode = 109;
    a.QueryCode = 1;
    a.AnncClassID = 2;
    a.ActivatedEntryCode = 55;
    a.AudioDelaySeconds = 1.5;
    // In an attribute value `&` and `<` must be escaped, but `>` may stand as it is, hence
    // `&lt;evac>` in the expected text.
    a.Description = QStringLiteral("Fire & <evac>");
    // Zeros are dropped when a list is written: 4, 0, 6 becomes "4,6".
    a.TakeIDs = QList<qint32>{4, 0, 6};
    a.DestinationType = ActionDestinationTypes::Zone;
    a.ActionGroupID = 8;
    a.Type = Types::ActionTypes::Delayed;
    a.SignText = QStringLiteral("Exit");
    a.UseTakeText = false;
    a.TTSText = QStringLiteral("Leave");
    a.EmailBody = QStringLiteral("Mail");
    a.FaultType = 9;
    a.FaultNumber = 10;
    a.AlternateMicNumber = 11;
    a.StartDelay = 0;
    a.AlertCategoryID = 13;
    a.TTSGender = Types::Genders::Female;
    a.TTSLanguageCode = QStringLiteral("en-US");
    a.VisualDurationOverrideSeconds = 14;
    a.EmailListIDs = QList<qint32>{1, 2};
    a.PlayCount = 255;
    a.RepeatInterval = 15;
    a.GlobalActionID = 16;
    a.ChimeID = 17;
    a.ToneID = 18;
    a.DialoutToneID = 19;
    a.BlankingZoneGroupID = 20;
    a.ToneInterval = 21;
    a.DefaultZoneGroupID = 22;
    // This value is written as the number 3, whereas the gender, the destination and the types go
    // out by name.
    a.AVFlag = Types::AudioVisual::Both;
    a.StopMicNumber = 23;
    a.StopActionID = 24;
    a.StopEntryCode = 25;
    a.IP = QStringLiteral("10.0.0.9");
    a.Login = 26;
    a.LogicID = 27;
    // Repeats are dropped and the first occurrence keeps its place: 5, 7, 5 becomes "5,7". The
    // list is written under `ZoneID` because the destination is Zone.
    a.ZoneNumbers = QList<qint32>{5, 7, 5};
    a.EventID = 28;
    EXPECT_EQ(build(a),
              R"(<action id="12" DeviceID="3" InputType="StationM33" EC="101" EndEC="109" QC="1">)"
              R"(<AnncID value="2"/><ActivatedEntryCode value="55"/><AudioDelaySeconds value="1.5"/>)"
              R"(<Description value="Fire &amp; &lt;evac>"/><TakeList value="4,6"/><DestinationType value="Zone"/>)"
              R"(<CombineActionGroupID value="8"/><Type value="Delayed"/><SignText value="Exit"/>)"
              R"(<UseTakeText value="False"/><TTSText value="Leave"/><SMSText value="Mail"/><FaultType value="9"/>)"
              R"(<FaultNumber value="10"/><AlternateMicNumber value="11"/><StartDelay value="0"/>)"
              R"(<AlertCategoryID value="13"/><TTSGender value="Female"/><TTSLangCode value="en-US"/>)"
              R"(<VisualDurationOverrideSeconds value="14"/><SMSID value="1,2"/><PlayCount value="255"/>)"
              R"(<RepeatInterval value="15"/><GlobalActionID value="16"/><Chime value="17"/><Tone value="18"/>)"
              R"(<DialoutTone value="19"/><BlankingZGID value="20"/><ToneInterval value="21"/>)"
              R"(<DefaultZoneGroupID value="22"/><AVflag value="3"/><StopMicNumber value="23"/>)"
              R"(<StopActionID value="24"/><StopEntryCode value="25"/><IP value="10.0.0.9"/><Login value="26"/>)"
              R"(<LogicID value="27"/><ZoneID value="5,7"/><EventID value="28"/></action>)");
}

TEST(MorvActionXmlSerializer, EmptyActionWritesIdAndType)
{
    // Unset values leave no element behind. The type has no unset state in the text, so its
    // default is spelled out as "Unused".
    EXPECT_EQ(build(MorvAction()), R"(<action id="0"><Type value="Unused"/></action>)");
}

// The destination type decides what becomes of the zone lists: written as numbers, replaced by a
// `Prompt_2` marker, or left out altogether.
TEST(MorvActionXmlSerializer, DestinationsAndPromptMarkers)
{
    MorvAction access;
    access.DestinationType = ActionDestinationTypes::PromptForAccessCode;
    access.ZoneNumbers = QList<qint32>{1};
    EXPECT_EQ(build(access), R"(<action id="0"><DestinationType value="PromptForAccessCode"/><Type value="Unused"/>)"
                             R"(<ZoneID value="Prompt_2"/><LookupTable value="1" promptnum="2"/></action>)");
    const MorvAction accessRead = load(build(access).c_str());
    EXPECT_EQ(accessRead.DestinationType, ActionDestinationTypes::PromptForAccessCode);
    // Comparing the optional with an empty list also proves that it is set. The marker replaced
    // the zone number, so 1 does not survive the round trip, and the reader reports an empty list,
    // not nullopt.
    EXPECT_EQ(accessRead.ZoneNumbers, QList<qint32>());

    MorvAction groups;
    groups.DestinationType = ActionDestinationTypes::ZoneGroup;
    // Group lists are cleaned like zone lists: the 0 and the second 3 go, leaving "3,5".
    groups.ZoneGroupIDs = QList<qint32>{3, 0, 3, 5};
    EXPECT_NE(build(groups).find(R"(<ZoneGroupID value="3,5"/>)"), std::string::npos);

    MorvAction promptGroup;
    promptGroup.DestinationType = ActionDestinationTypes::PromptForZoneGroup;
    promptGroup.ZoneGroupIDs = QList<qint32>{9};
    EXPECT_NE(build(promptGroup).find(R"(<ZoneGroupID value="Prompt_2"/>)"), std::string::npos);
    // The marker is enough by itself. With no `DestinationType` element, the destination is
    // derived from it and the group list becomes present but empty.
    EXPECT_EQ(load(R"(<action><ZoneGroupID value="Prompt_2"/></action>)").ZoneGroupIDs, QList<qint32>());
    EXPECT_EQ(load(R"(<action><ZoneGroupID value="Prompt_2"/></action>)").DestinationType,
              ActionDestinationTypes::PromptForZoneGroup);

    // No destination is set here, so both lists stay out of the text although they hold numbers.
    MorvAction none;
    none.ZoneNumbers = QList<qint32>{1};
    none.ZoneGroupIDs = QList<qint32>{2};
    EXPECT_EQ(build(none).find("ZoneID"), std::string::npos);
    EXPECT_EQ(build(none).find("ZoneGroupID"), std::string::npos);

    MorvAction prompts;
    // A prompt wins over a fixed number. Event 4 gives way to `Prompt_1` and login 3 to
    // `Prompt_7`, where 7 is the LoginPromptID, so neither number can be read back.
    prompts.PromptForEvent = true;
    prompts.EventID = 4;
    prompts.Login = 3;
    prompts.LoginPromptID = 7;
    const std::string text = build(prompts);
    EXPECT_NE(text.find(R"(<Login value="Prompt_7"/><EventID value="Prompt_1"/>)"), std::string::npos) << text;
    const MorvAction read = load(text.c_str());
    EXPECT_TRUE(read.PromptForEvent);
    EXPECT_EQ(read.EventID, std::nullopt);
    EXPECT_EQ(read.LoginPromptID, 7);
    EXPECT_EQ(read.Login, std::nullopt);
}

TEST(MorvActionXmlSerializer, ReadsTolerantlyWhereTheControllerVaries)
{
    // One element gathers several lenient cases: an id that is no number gives 0, `inputID` stands
    // in for `DeviceID`, names match in any case, and `SignTake` stands in for `TakeList`.
    const MorvAction a = load(R"(<action id="x" inputID="5" InputType="stationm33"><Type value="UNUSED"/>)"
                              R"(<ZoneID value="3,x,4"/><SignTake value="1,2"/><AVflag value="3"/><PlayCount value="257"/></action>)");
    EXPECT_EQ(a.ID, 0);
    EXPECT_EQ(a.DeviceID, 5);
    EXPECT_EQ(a.InputType, Types::DeviceTypes::StationM33);
    EXPECT_EQ(a.Type, Types::ActionTypes{});
    // The destination was not given; it follows from the presence of `ZoneID`.
    EXPECT_EQ(a.DestinationType, ActionDestinationTypes::Zone);
    EXPECT_EQ(a.ZoneNumbers, (QList<qint32>{3, 4}));
    EXPECT_EQ(a.TakeIDs, (QList<qint32>{1, 2}));
    EXPECT_EQ(a.AVFlag, Types::AudioVisual::Both);
    // 257 comes back as 1, which is 257 modulo 256, and no error is raised.
    EXPECT_EQ(a.PlayCount, 1);

    // Takes are read all or nothing: one bad entry discards the 1 as well. Because `TakeList` did
    // hold a value, `SignTake` is not consulted.
    EXPECT_EQ(load(R"(<action><TakeList value="1,x"/><SignTake value="3"/></action>)").TakeIDs, std::nullopt);
    // An unknown action type falls back to the default value, while an unknown destination type is
    // refused.
    EXPECT_EQ(load(R"(<action><Type value="NoSuchType"/></action>)").Type, Types::ActionTypes{});
    // The destination element overrides what the zone lists implied.
    EXPECT_EQ(load(R"(<action><ZoneID value="Prompt_2"/><DestinationType value="promptforaccesscode"/></action>)").DestinationType,
              ActionDestinationTypes::PromptForAccessCode);
}

TEST(MorvActionXmlSerializer, RefusesBadGenderDestinationAndEmailLists)
{
    // Messages are compared word for word. Each names the element and its parent, and quotes the
    // offending text if there is one; for the list "1,b" that is just the entry 'b'.
    const struct {
        const char* xml;
        const char* message;
    } cases[] = {
        {R"(<action><TTSGender value="Robot"/></action>)", "value element `TTSGender` of `action`: 'Robot' is not a gender"},
        {R"(<action><TTSGender/></action>)", "value element `TTSGender` of `action` has no value"},
        {R"(<action><DestinationType value="Moon"/></action>)",
         "value element `DestinationType` of `action`: 'Moon' is not an action destination type"},
        {R"(<action><SMSID value="1,b"/></action>)", "value element `SMSID` of `action`: 'b' is not an integer"},
    };
    for (const auto& c : cases) {
        try {
            (void)load(c.xml);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "no failure for " << c.xml;
        } catch (const Model::Serialization::XmlReadError& error) {
            EXPECT_EQ(error.message().toStdString(), c.message);
        }
    }
}

TEST(MorvActionXmlSerializer, PassesOverBlankTakesAndDestinations)
{
    // White space, ASCII or not, is no value: the takes stay unread, the zones' destination stands.
    for (const char* blank : {"", " \t", "\u00a0", " \u2003 "}) {
        const std::string takes = std::string(R"(<action><TakeList value=")") + blank + R"("/><SignTake value="3"/></action>)";
        EXPECT_EQ(load(takes.c_str()).TakeIDs, std::nullopt) << blank;
        const std::string destination =
            std::string(R"(<action><ZoneID value="4"/><DestinationType value=")") + blank + R"("/></action>)";
        // Destination 'Moon' is an error, but a blank one counts as not given, so Zone, derived
        // from `ZoneID`, remains.
        EXPECT_EQ(load(destination.c_str()).DestinationType, ActionDestinationTypes::Zone) << blank;
    }
    // A list element without a value gives way to the older name; a text about the numbers is theirs.
    EXPECT_EQ(load(R"(<action><TakeList/><SignTake value="3"/></action>)").TakeIDs, QList<qint32>{3});
    EXPECT_EQ(load("<action><TakeList value=\"\u00a05, 6\"/></action>").TakeIDs, (QList<qint32>{5, 6}));
    // A marker anywhere in the list is enough to turn the destination into a prompt, even after an
    // ordinary number.
    EXPECT_EQ(load(R"(<action><ZoneGroupID value="7,Prompt_2"/></action>)").DestinationType,
              ActionDestinationTypes::PromptForZoneGroup);
}

// The same text goes through three list readers with different rules. Takes lose the whole list
// over one unreadable entry, as in "1,,2" or "5,". Zones and groups skip that entry and keep the
// rest. Groups also drop numbers the others accept: -3, 70000 and 1234567890. Zeros are kept when
// read, although the writer drops them.
TEST(MorvActionXmlSerializer, ReadsListsOfNumbersWrittenAnyWay)
{
    using Ids = std::optional<QList<qint32>>;
    const struct {
        const char* list;
        Ids takes, zones, groups;
    } cases[] = {
        {"1,2", QList<qint32>{1, 2}, QList<qint32>{1, 2}, QList<qint32>{1, 2}},
        {"007,0", QList<qint32>{7, 0}, QList<qint32>{7, 0}, QList<qint32>{7, 0}},
        {"3, 4 ", QList<qint32>{3, 4}, QList<qint32>{3, 4}, QList<qint32>{3, 4}},
        {"1,,2", std::nullopt, QList<qint32>{1, 2}, QList<qint32>{1, 2}},
        {"5,", std::nullopt, QList<qint32>{5}, QList<qint32>{5}},
        {"1234567890,70000", QList<qint32>{1234567890, 70000}, QList<qint32>{1234567890, 70000}, QList<qint32>{}},
        {"99999999999,8", std::nullopt, QList<qint32>{8}, QList<qint32>{8}},
        {"-3,+4", QList<qint32>{-3, 4}, QList<qint32>{-3, 4}, QList<qint32>{4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The lambda holds `c` by reference and is used only within this iteration.
        const auto withValue = [&c](const char* element) {
            return std::string("<action><") + element + " value=\"" + c.list + "\"/></action>";
        };
        // The string returned by withValue lives until the end of the full expression, so the
        // pointer from `c_str()` stays valid during the load.
        EXPECT_EQ(load(withValue("TakeList").c_str()).TakeIDs, c.takes);
        EXPECT_EQ(load(withValue("ZoneID").c_str()).ZoneNumbers, c.zones);
        EXPECT_EQ(load(withValue("ZoneGroupID").c_str()).ZoneGroupIDs, c.groups);
    }
}
