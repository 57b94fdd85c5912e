// The root configuration document, its side documents, and the whole configuration's round trips.
#include "model/json/Json.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/actions/MorvActionXmlSerializer.h"
#include "model/xml/actions/UserGroupXmlSerializer.h"
#include "model/records/TransferLimits.h"
#include "model/xml/root/MorvXmlExtensions.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/ConfigurationFixture.h"
#include "support/RecordCompare.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model;
using namespace Model::Serialization;
using TestSupport::RecordsEqual;

namespace {

// The document as it travels: printed, then read from its text.
Morv readDocument(const QByteArray& text, Morv start = {})
{
    // The reader writes into the local record itself, so after the load it holds the result and
    // can be returned. A refused document leaves this function by an exception.
    MorvXmlSerializer reader(start);
    reader.LoadXmlText(text);
    return start;
}

// This goes the plain way, building the whole tree and printing its root. The test of the large
// site's text uses it as the measure for the writer's own ToXmlText.
QByteArray documentText(const Morv& root) { return XmlValues::ToXmlText(MorvXmlSerializer(root).BuildXml().document_element()); }

QList<std::string> childNames(pugi::xml_node element)
{
    QList<std::string> names;
    for (pugi::xml_node child : element.children())
        names.append(child.name());
    return names;
}

MorvAction action(qint32 id, Types::ActionTypes type, std::optional<Types::DeviceTypes> input)
{
    MorvAction a;
    a.ID = id;
    a.Type = type;
    a.InputType = input;
    return a;
}

} // namespace

TEST(MorvDocument, EmptyRootHoldsOnlyTheSpeechDefaults)
{
    // The speech defaults are written even when nothing was set, as zeros and Male. The JSON form
    // leaves the defaults out, so the same record becomes an empty object.
    EXPECT_EQ(XmlTest::build<MorvXmlSerializer>(Morv()),
              "<QIVMorvConfig><tts><defaults><speed>0</speed><volume>0</volume><sample_rate>0</sample_rate>"
              "<bit_rate>0</bit_rate><gender>Male</gender></defaults></tts></QIVMorvConfig>");
    EXPECT_EQ(Json::Write(Morv()), "{}");
}

TEST(MorvDocument, SectionsInOrderAndItemsByKey)
{
    Morv site = ConfigurationFixture::build({.devices = 3, .zonesPerDevice = 1, .actions = 4});
    // The devices are turned round so that the ascending IDs expected below can only come from the
    // writer's sorting.
    std::reverse(site.Devices->begin(), site.Devices->end());
    // This image has no ID and is added last, yet must be written first: a missing ID sorts before
    // each given one.
    site.AlertImages->append(AlertImage{std::nullopt, QStringLiteral("new.png"), 1, QStringLiteral("No ID yet")});
    const pugi::xml_document document = MorvXmlSerializer(site).BuildXml();
    const pugi::xml_node root = document.document_element();
    // The order of the sections is part of the format. The list also shows that sections absent
    // from the record would change it, so the fixture has to fill every one named here.
    EXPECT_EQ(childNames(root),
              (QList<std::string>{"uid", "takes", "chimes", "telephone_prompts", "sip_configuration", "tts",
                                  "languages", "day_night_schedule", "systems", "announcements", "templates",
                                  "telephone_templates", "alertimagecategories", "alertimages", "sms_lists",
                                  "devices", "actions", "zonegroups", "events", "global_actions",
                                  "scheduled_actions", "mic_templates_M61"}));
    EXPECT_STREQ(root.child("uid").attribute("value").value(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(XmlValues::ToXmlText(root.child("tts")),
              "<tts><defaults><speed>-2</speed><volume>80</volume><sample_rate>22050</sample_rate>"
              "<bit_rate>16</bit_rate><gender>Female</gender></defaults></tts>");
    QList<std::string> deviceIds;
    for (pugi::xml_node device : root.child("devices").children("device"))
        deviceIds.append(device.attribute("id").value());
    EXPECT_EQ(deviceIds, (QList<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(root.child("alertimages").first_child().attribute("id")) << "an image without an ID comes first";
    EXPECT_EQ(XmlValues::ToXmlText(root.child("templates")),
              R"(<templates><template id="1"><Desc value="Buttons 1"/></template><template id="2"><Desc value="Buttons 2"/></template><template id="3"><Desc value="Buttons 3"/></template></templates>)");
}

TEST(MorvDocument, WholeConfigurationRoundTrips)
{
    const Morv site = ConfigurationFixture::build();
    // The JSON form must give back the site exactly. The XML is compared with the fixture's
    // document form instead, which stands for what the root document is expected to return.
    EXPECT_TRUE(RecordsEqual(site, Json::Read<Morv>(Json::Write(site))));
    EXPECT_TRUE(RecordsEqual(ConfigurationFixture::documentForm(site), readDocument(documentText(site))));
}

TEST(MorvDocument, SideDocumentsRoundTrip)
{
    const Morv site = ConfigurationFixture::build();
    const MorvXmlSerializer writer(site);

    // One reader takes all three side documents in turn, and the lists are compared only after the
    // last load. A load that cleared a list belonging to another document would be noticed.
    MorvXmlSerializer reader;
    reader.LoadGroupXML(XmlValues::ToXmlText(writer.BuildGroupXML().document_element()));
    reader.LoadMicPasswordXML(XmlValues::ToXmlText(writer.BuildMicPasswordXML().document_element()));
    reader.LoadToneScheduleXML(XmlValues::ToXmlText(writer.BuildToneScheduleXML().document_element()));
    EXPECT_TRUE(RecordsEqual(site.UserGroups, reader.model().UserGroups));
    EXPECT_TRUE(RecordsEqual(site.MicPasswords, reader.model().MicPasswords));
    EXPECT_TRUE(RecordsEqual(site.ToneTemplates, reader.model().ToneTemplates));
    EXPECT_TRUE(RecordsEqual(site.ToneScheduleDays, reader.model().ToneScheduleDays));

    // The fault descriptions have a serializer of their own and are not loaded through the root's
    // reader. The site must hold them, since the optional is dereferenced without a check.
    FaultDescriptionManagerXmlSerializer faultReader;
    faultReader.LoadXml(FaultDescriptionManagerXmlSerializer(*site.FaultDescriptionManager).BuildXml().document_element());
    EXPECT_TRUE(RecordsEqual(*site.FaultDescriptionManager, faultReader.model()));
}

TEST(MorvDocument, SideDocumentShapes)
{
    Morv root;
    // With nothing to list, the group and password documents shrink to a bare root without their
    // heading, but the tone schedule keeps both of its wrappers.
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(root).BuildGroupXML()), "<QIVMorvConfig/>");
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(root).BuildMicPasswordXML()), "<QIVMorvConfig/>");
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(root).BuildToneScheduleXML()),
              "<schedule_data><tone_templates/><day_schedules/></schedule_data>");

    root.UserGroups = QList<UserGroup>{{3, QStringLiteral("Guards"), QStringLiteral("G")}};
    // A search that may match only at position 0 works as a test of the beginning, so the rest of
    // the company element is left open here.
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(root).BuildGroupXML()).rfind("<QIVMorvConfig><Desc>Companies Lookups</Desc><company", 0), 0u);

    // A day with nothing to play is left out.
    root.ToneScheduleDays = QList<ToneSchedules::DaySchedule>(2);
    (*root.ToneScheduleDays)[1].Tones = QList<ToneSchedules::Tone>();
    // Neither kind of silent day is written: the first has no tone list at all, the second an
    // empty one.
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(root).BuildToneScheduleXML()),
              "<schedule_data><tone_templates/><day_schedules/></schedule_data>");

    MorvXmlSerializer reader;
    try {
        // The text is well-formed, so the parser accepts it and the refusal comes from the check
        // of the root's name. That is why an ArgumentError is expected and not an XmlReadError.
        reader.LoadToneScheduleXML("<QIVMorvConfig/>");
        FAIL() << "a document of another name was read";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Incorrect node"));
        EXPECT_EQ(error.paramName(), QStringLiteral("el"));
    }
}

TEST(MorvDocument, ListsPresentEmptyOrAbsent)
{
    Morv root;
    root.Takes = QList<MorvTake>();
    // An empty list is written as an empty section, and that element is what lets the reader tell
    // empty from absent.
    EXPECT_EQ(XmlTest::build<MorvXmlSerializer>(root).rfind("<QIVMorvConfig><takes/><tts>", 0), 0u);
    const Morv read = readDocument(documentText(root));
    ASSERT_TRUE(read.Takes);
    EXPECT_TRUE(read.Takes->isEmpty());
    EXPECT_FALSE(read.Chimes) << "a missing section leaves its list absent";
    // This record had no device list and the document has no devices, yet an empty list results.
    // Loading a document without devices therefore empties a filled list as well.
    ASSERT_TRUE(read.Devices) << "item lists gathered from the whole document are always replaced";
    EXPECT_TRUE(read.Devices->isEmpty());
}

TEST(MorvDocument, UnusedActionsOnlyForTouchStations)
{
    using Types::ActionTypes;
    using Types::DeviceTypes;
    Morv root;
    // The writer drops unused actions unless a TouchStationM61 owns them, so 1 and 3 go. Action 4
    // stays whatever its station, because its type is not Unused.
    root.Actions = QList<MorvAction>{action(1, ActionTypes::Unused, DeviceTypes::StationM36Dante),
                                     action(2, ActionTypes::Unused, DeviceTypes::TouchStationM61),
                                     action(3, ActionTypes::Unused, std::nullopt),
                                     action(4, ActionTypes::Live, DeviceTypes::StationM33)};
    QList<std::string> written;
    const pugi::xml_document document = MorvXmlSerializer(root).BuildXml();
    for (pugi::xml_node element : document.document_element().child("actions").children("action"))
        written.append(element.attribute("id").value());
    EXPECT_EQ(written, (QList<std::string>{"2", "4"}));

    // The reader keeps unused actions of both station kinds that own them on the controller.
    const QByteArray text = XmlValues::ToXmlText(document.document_element());
    // The printed document is parsed again to get a tree that can be changed. The two actions the
    // writer left out are then added one by one through the serializer of a single action, which
    // does not filter.
    pugi::xml_document withAll = XmlTest::parse(text);
    pugi::xml_node actions = withAll.document_element().child("actions");
    MorvActionXmlSerializer(action(1, ActionTypes::Unused, DeviceTypes::StationM36Dante)).AppendXml(actions);
    MorvActionXmlSerializer(action(3, ActionTypes::Unused, std::nullopt)).AppendXml(actions);
    MorvXmlSerializer reader;
    reader.LoadXml(withAll.document_element());
    QList<qint32> read;
    for (const MorvAction& a : *reader.model().Actions)
        read.append(a.ID);
    // Action 1 is kept because the reader also accepts unused actions of StationM36Dante; action 3
    // has no station and is dropped. It was added behind 2 and 4, so its first place shows that
    // the list is sorted by ID.
    EXPECT_EQ(read, (QList<qint32>{1, 2, 4}));
}

TEST(MorvDocument, ReaderRules)
{
    // The document cannot be const here: loading takes the attributes off its root element, as
    // checked further down.
    auto document = XmlTest::parse(R"(<QIVMorvConfig version="3" site="x">
        <uid value="  "/>
        <tts><defaults><volume> 70 </volume><gender>female</gender></defaults></tts>
        <announcements>
          <announcement id="5"><Priority value="9"/></announcement>
          <announcement id="5"><Priority value="1"/></announcement>
          <announcement id="2"/>
        </announcements>
        <elsewhere><system id="4"/></elsewhere>
        <systems><system id="2"/></systems>
      </QIVMorvConfig>)");
    Morv start;
    // The speed and the uid are set beforehand because the document gives no speed and only a
    // blank uid. Both must survive, while volume and gender are replaced, the one with its blanks
    // dropped and the other matched without regard to case.
    start.DefaultTTSSpeed = 7;
    start.UId = QUuid::createUuid();
    const QUuid uid = *start.UId;
    MorvXmlSerializer reader(start);
    reader.LoadXml(document.document_element());
    EXPECT_FALSE(document.document_element().first_attribute()) << "the root's attributes are removed";
    EXPECT_EQ(start.UId, uid) << "a blank uid keeps the record's";
    EXPECT_EQ(start.DefaultTTSSpeed, 7);
    EXPECT_EQ(start.DefaultTTSVolume, 70);
    EXPECT_EQ(start.DefaultTTSGender, Types::Genders::Female);
    // In the document system 4 comes before system 2, and only the second stands in its proper
    // section. Both are found, and the list is put in ID order.
    ASSERT_EQ(start.Controllers->size(), 2);
    EXPECT_EQ((*start.Controllers)[0].ID, 2);
    EXPECT_EQ((*start.Controllers)[1].ID, 4) << "a system outside its section is still read";
    // By priority first, then by ID: of the two with ID 5 the one of priority 1 comes first.
    ASSERT_EQ(start.AnnouncementClasses->size(), 3);
    EXPECT_EQ((*start.AnnouncementClasses)[0].ID, 2);
    EXPECT_EQ((*start.AnnouncementClasses)[1].Priority, 1);
    EXPECT_EQ((*start.AnnouncementClasses)[2].Priority, 9);
}

TEST(MorvDocument, RefusedValuesNameThePlaceAndLeaveTheRecordAlone)
{
    struct Case {
        const char* xml;
        const char* message;
    };
    // Each message starts with the path of the value and quotes it without its surrounding blanks,
    // so " { " appears as '{'. A number too large for the field is reported like text that is no
    // number. An item in a list is named by its place, counted from 1, and its ID.
    const Case cases[] = {
        {R"(<QIVMorvConfig><uid value="not-a-guid"/></QIVMorvConfig>)", "`uid` of `QIVMorvConfig`: 'not-a-guid' is not a GUID"},
        {R"(<QIVMorvConfig><uid value=" { "/></QIVMorvConfig>)", "`uid` of `QIVMorvConfig`: '{' is not a GUID"},
        {"<QIVMorvConfig><tts><defaults><speed>fast</speed></defaults></tts></QIVMorvConfig>",
         "`tts/defaults/speed` of `QIVMorvConfig`: 'fast' is not an integer"},
        {"<QIVMorvConfig><tts><defaults><bit_rate>99999999999</bit_rate></defaults></tts></QIVMorvConfig>",
         "`tts/defaults/bit_rate` of `QIVMorvConfig`: '99999999999' is not an integer"},
        {"<QIVMorvConfig><tts><defaults><gender>Robot</gender></defaults></tts></QIVMorvConfig>",
         "`tts/defaults/gender` of `QIVMorvConfig`: 'Robot' is not a"},
        {R"(<QIVMorvConfig><announcements><announcement id="1"/><announcement id="2"><Priority value="high"/></announcement></announcements></QIVMorvConfig>)",
         "`announcement` #2 (id \"2\"): the priority 'high' is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const Morv site = ConfigurationFixture::build({.devices = 2, .actions = 3});
        // The reader is given the copy, and the untouched site is kept for the comparison.
        // Whatever a document held before its bad value must not reach the record, which requires
        // the reader to finish all conversions before it stores anything.
        Morv held = site;
        try {
            MorvXmlSerializer reader(held);
            const auto document = XmlTest::parse(c.xml);
            reader.LoadXml(document.document_element());
            ADD_FAILURE() << "the document was read";
        } catch (const XmlReadError& error) {
            // Only the beginning is compared, because a message may go on, as the one for the
            // gender does after "is not a".
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
        EXPECT_TRUE(RecordsEqual(site, held));
    }
}

TEST(MorvDocument, HostileDocumentsAreReadSafely)
{
    // No DTD entity is expanded, internal or external: the text keeps the reference as it stands.
    const char* laughs = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
  <!ENTITY lol "lol">
  <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
  <!ENTITY secret SYSTEM "file:///etc/passwd">
]>
<QIVMorvConfig><takes><take ID="1" desc="&lol3;" filename="&secret;"/></takes></QIVMorvConfig>)";
    const Morv read = readDocument(laughs);
    ASSERT_EQ(read.Takes->size(), 1);
    // The reference comes through as its six characters. Expanded, lol3 alone would be 100 times
    // "lol", and each further level of this kind would multiply that by ten.
    EXPECT_EQ((*read.Takes)[0].Description, QStringLiteral("&lol3;"));
    EXPECT_FALSE((*read.Takes)[0].FileName.value_or(QString()).contains(u"root:"));

    // Nesting that would carry the recursive readers too deep is refused.
    QByteArray deep = "<QIVMorvConfig><telephone_templates><telephone_template id=\"1\">";
    // Each round opens two elements, so the document nests about 10000 levels deep, far beyond the
    // 260 the reader allows.
    for (int i = 0; i < 5000; ++i)
        deep += "<template_node><nodes>";
    for (int i = 0; i < 5000; ++i)
        deep += "</nodes></template_node>";
    deep += "</telephone_template></telephone_templates></QIVMorvConfig>";
    MorvXmlSerializer reader;
    EXPECT_THROW(reader.LoadXmlText(deep), XmlReadError);
}

// A document is read from its text, and only when all of it is well-formed XML 1.0: a cut
// document once replaced the held record with the part of it that had arrived.
TEST(MorvDocument, DocumentsThatAreNotWellFormedAreRefusedWhole)
{
    const Morv site = ConfigurationFixture::build();
    const QByteArray whole = documentText(site);
    struct Case {
        const char* what;
        QByteArray text;
        const char* message; // the start of the refusal
    };
    // Offsets count bytes from 0. `<QIVMorvConfig><takes>` takes 22, so `take` begins at 23 and
    // the value of desc at 41. A forbidden byte is reported where it stands, a forbidden reference
    // at the name of its element or the start of its text. The later cases are well-formed but
    // hold unusable values, so they name a place instead of an offset.
    const Case cases[] = {
        {"cut", whole.left(whole.size() / 2), "the root document is not well-formed XML at offset"},
        {"empty", "", "the root document is not well-formed XML at offset 0: No document element found"},
        {"bytes that are no UTF-8", "<QIVMorvConfig><takes><take ID=\"2\" desc=\"\xff\xfe\xc3\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 41: the bytes there are no UTF-8"},
        {"a control character", "<QIVMorvConfig><takes><take ID=\"2\" desc=\"a\x01\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 42: U+0001 is not allowed in XML"},
        {"U+FFFF", "<QIVMorvConfig><takes><take ID=\"2\" desc=\"\xef\xbf\xbf\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 41: U+FFFF is not allowed in XML"},
        {"a reference to a control character", "<QIVMorvConfig><takes><take ID=\"2\" desc=\"&#1;\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 23: the attribute `desc` of `take` holds U+0001, which XML does not allow"},
        {"a reference in text", "<QIVMorvConfig><tts><defaults><speed>&#x1F;1</speed></defaults></tts></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 37: the text of `speed` holds U+001F"},
        // The parser would end the value at NUL, and make U+FFFD of the others.
        {"a reference to NUL", "<QIVMorvConfig><takes><take ID=\"2\" desc=\"a&#0;b\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 23: the attribute `desc` of `take` holds U+0000, which XML does not allow"},
        {"a reference to a surrogate", "<QIVMorvConfig><takes><take ID=\"2\" desc = \"&#xD800;\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 23: the attribute `desc` of `take` holds U+D800, which XML does not allow"},
        {"a reference beyond Unicode", "<QIVMorvConfig><tts><defaults><speed>&#1114112;</speed></defaults></tts></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 37: the text of `speed` holds a code beyond U+10FFFF"},
        // Read as none, these came back as 0 or another default without a word.
        {"an ID beyond 32 bits", "<QIVMorvConfig><takes><take ID=\"2147483648\" desc=\"a\"/></takes></QIVMorvConfig>",
         "`take` #1: attribute `ID` of `take`: 2147483648 does not fit in 32 bits"},
        {"a device ID beyond 32 bits", "<QIVMorvConfig><devices><device id=\"4294967296\"/></devices></QIVMorvConfig>",
         "`device` #1 (id \"4294967296\"): attribute `id` of `device`: 4294967296 does not fit in 32 bits"},
        {"an interval the writer cannot give back",
         "<QIVMorvConfig><scheduled_actions><scheduled_action id=\"1\"><ActionInterval value=\"1e30\"/></scheduled_action>"
         "</scheduled_actions></QIVMorvConfig>",
         "`scheduled_action` #1 (id \"1\"): value element `ActionInterval` of `scheduled_action`: an interval of 1e30 minutes"},
        {"an interval that is no number",
         "<QIVMorvConfig><scheduled_actions><scheduled_action id=\"1\"><ActionInterval value=\"NaN\"/></scheduled_action>"
         "</scheduled_actions></QIVMorvConfig>",
         "`scheduled_action` #1 (id \"1\"): value element `ActionInterval` of `scheduled_action`: an interval of NaN minutes"},
        {"an attribute twice", "<QIVMorvConfig><takes><take ID=\"2\" ID=\"3\"/></takes></QIVMorvConfig>",
         "the root document is not well-formed XML at offset 23: the element `take` has the attribute `ID` twice"},
        {"two root elements", "<QIVMorvConfig/><QIVMorvConfig/>", "the root document is not well-formed XML at offset 17: a second root element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Morv held = site;
        try {
            readDocument(c.text, held);
            ADD_FAILURE() << "the document was read";
        } catch (const XmlReadError& error) {
            // The beginning is enough here: the cut document's offset depends on the size of the
            // fixture, and several other messages carry further detail.
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
        EXPECT_TRUE(RecordsEqual(site, held)) << "the held record is left alone";
    }
    // Many attributes are told apart by a table; one given twice there is found too.
    QByteArray many = "<QIVMorvConfig><takes><take";
    // The attributes are a0 to a39, and the tag is left open so that both endings below can be
    // added to the same text. The first shows that many attributes alone are no reason for
    // refusal; the second repeats a17, far from its first place.
    for (int i = 0; i < 40; ++i)
        many += " a" + QByteArray::number(i) + "=\"1\"";
    MorvXmlSerializer reader;
    EXPECT_NO_THROW(reader.LoadXmlText(many + "/></takes></QIVMorvConfig>"));
    EXPECT_THROW(reader.LoadXmlText(many + " a17=\"2\"/></takes></QIVMorvConfig>"), XmlReadError);
    // A carriage return written as a reference is allowed; a tab written as it stands in an
    // attribute is read as a space, as XML has it (the writer writes one as a reference).
    EXPECT_EQ((*readDocument("<QIVMorvConfig><takes><take ID=\"2\" desc=\"a&#13;\tb&#9;\"/></takes></QIVMorvConfig>").Takes)[0].Description,
              QStringLiteral("a\r b\t"));

    // The side documents are read from their text the same way.
    EXPECT_THROW(reader.LoadGroupXML("<QIVMorvConfig><company id=\"1\" id=\"2\"/></QIVMorvConfig>"), XmlReadError);
    EXPECT_THROW(reader.LoadMicPasswordXML("<QIVMorvConfig><Password id=\"1\">"), XmlReadError);
    EXPECT_THROW(reader.LoadToneScheduleXML("<schedule_data>\x02</schedule_data>"), XmlReadError);
}

// The devices' zones and triggers, audio feeds, equalisers, bands and SIP extensions are checked
// for attributes given twice by the device readers, in the walk that reads them. The read still
// reports what a check of the whole document first would: the first attribute given twice in the
// document (or its first level nested too deep), before any value that fails to read, wherever
// the two stand.
TEST(MorvDocument, AttributesGivenTwiceInDevicesAreReportedFirst)
{
    // With 300 levels this goes beyond the limit of 260, so its place relative to a repeated
    // attribute decides which of the two is reported.
    const QByteArray deep = QByteArray("<n>").repeated(300) + QByteArray("</n>").repeated(300);
    // This zone is well-formed but its activation type cannot be read. Placed before a repeated
    // attribute, it tempts the reader to report the value first, which it must not do.
    const QByteArray blinking = R"(<device id="1"><Zone ID="1" ActivationType="blink"/></device>)";
    // The name holds only when this text directly follows the blinking device: 15 bytes of root
    // tag, 9 of `<devices>`, 61 of that device and 15 of its own device tag make 100, so the name
    // `Zone` begins at 101.
    const QByteArray twiceAt101 = R"(<device id="2"><Zone ID="1" Delay="3" Delay="4"/></device>)";
    const struct {
        const char* what;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"a zone's row attribute", R"(<devices><device id="1"><Zone ID="1" Delay="3" ID="2"/></device></devices>)",
         "the root document is not well-formed XML at offset 40: the element `Zone` has the attribute `ID` twice"},
        {"a zone's level, which no row reads",
         R"(<devices><device id="1"><Zone ID="1" PagingLevel="3" PagingBoost="1" PagingLevel="4"/></device></devices>)",
         "the root document is not well-formed XML at offset 40: the element `Zone` has the attribute `PagingLevel` twice"},
        {"a trigger's", R"(<devices><device id="1"><Zone ID="1"><trigger deviceId="1" faultType="2" deviceId="3"/></Zone></device></devices>)",
         "the root document is not well-formed XML at offset 53: the element `trigger` has the attribute `deviceId` twice"},
        {"after a zone that fails to read", "<devices>" + blinking + twiceAt101 + "</devices>",
         "the root document is not well-formed XML at offset 101: the element `Zone` has the attribute `Delay` twice"},
        {"a zone outside the devices, after one that fails to read",
         "<devices>" + blinking + R"(</devices><zonegroups><Zone ID="1" ID="2"/></zonegroups>)",
         "the root document is not well-formed XML at offset 108: the element `Zone` has the attribute `ID` twice"},
        {"before a level too deep", R"(<devices><device id="1"><Zone ID="1" ID="2"/></device></devices><events>)" + deep + "</events>",
         "the root document is not well-formed XML at offset 40: the element `Zone` has the attribute `ID` twice"},
        {"after a level too deep", "<events>" + deep + R"(</events><devices><device id="1"><Zone ID="1" ID="2"/></device></devices>)",
         "`QIVMorvConfig`: the document nests deeper than 260 levels"},
        {"a band's",
         R"(<devices><device id="1"><ChannelDescription ID="1"><InputEQ><EQ gain="1"><band id="1" gain="2" id="3"/></EQ></InputEQ>)"
         R"(</ChannelDescription></device></devices>)",
         "the root document is not well-formed XML at offset 89: the element `band` has the attribute `id` twice"},
        {"an equaliser's",
         R"(<devices><device id="1"><ChannelDescription ID="1"><InputEQ><EQ gain="1" bypass="True" gain="2"/></InputEQ>)"
         R"(</ChannelDescription></device></devices>)",
         "the root document is not well-formed XML at offset 76: the element `EQ` has the attribute `gain` twice"},
        {"an audio feed's", R"(<devices><device id="1"><ChannelDescription ID="1" Description="a" ID="2"/></device></devices>)",
         "the root document is not well-formed XML at offset 40: the element `ChannelDescription` has the attribute `ID` twice"},
        {"a SIP extension's",
         R"(<devices><device id="1"><sip_extensions><sip_extension id="4" user="u" id="5"/></sip_extensions></device></devices>)",
         "the root document is not well-formed XML at offset 56: the element `sip_extension` has the attribute `id` twice"},
        {"an equaliser in a wrapper no reader reads",
         R"(<devices><device id="1"><ChannelDescription ID="1"><InputEQ><EQ/></InputEQ><InputEQ><EQ gain="1" gain="2"/></InputEQ>)"
         R"(</ChannelDescription></device></devices>)",
         "the root document is not well-formed XML at offset 100: the element `EQ` has the attribute `gain` twice"},
        {"an equaliser read through a response wrapper",
         R"(<devices><device id="1"><ChannelDescription ID="1"><InputEQ><response><EQ gain="1" gain="2"/></response></InputEQ>)"
         R"(</ChannelDescription></device></devices>)",
         "the root document is not well-formed XML at offset 86: the element `EQ` has the attribute `gain` twice"},
        {"a wrapper's", R"(<devices><device id="1"><ChannelDescription ID="1"><InputEQ a="1" a="2"><EQ/></InputEQ></ChannelDescription></device></devices>)",
         "the root document is not well-formed XML at offset 67: the element `InputEQ` has the attribute `a` twice"},
        {"a band's after a zone that fails to read",
         "<devices>" + blinking + R"(<device id="2"><ChannelDescription ID="1"><InputEQ><EQ><band id="1" id="3"/></EQ></InputEQ>)"
         R"(</ChannelDescription></device></devices>)",
         "the root document is not well-formed XML at offset 141: the element `band` has the attribute `id` twice"},
        {"none: the value is refused", "<devices>" + blinking + "</devices>",
         "`device` #1 (id \"1\"): attribute `ActivationType` of `Zone` 1: 'blink' is not a relay type"},
    };
    // The root element is put around each text here, so its 15 bytes count in the expected
    // offsets. In the first case 15, 9 for `<devices>` and 15 for the device tag give 39, and the
    // name after the angle bracket is at 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MorvXmlSerializer reader;
        try {
            reader.LoadXmlText("<QIVMorvConfig>" + c.text + "</QIVMorvConfig>");
            ADD_FAILURE() << "the document was read";
        } catch (const XmlReadError& error) {
            // The whole message is compared, as a wrong offset or a wrong choice between two
            // errors is exactly what these cases look for.
            EXPECT_EQ(error.message().toStdString(), c.message);
        }
    }
}

// The side documents find the items anywhere in the document, as deep as the root document may
// nest; each item takes what lies below it.
TEST(MorvDocument, SideDocumentsReadNestedItems)
{
    MorvXmlSerializer reader;
    // Company 2 lies inside company 1, but all three are expected as one flat list in document
    // order. The abbreviation OUT comes after the nested company, so the first one below company 1
    // is the IN of company 2, and both records end with it.
    reader.LoadGroupXML(R"(<QIVMorvConfig><company id="1"><x><name value="Outer"/></x>)"
                        R"(<company id="2"><abbreviation value="IN"/><name value="Inner"/></company>)"
                        R"(<abbreviation value="OUT"/></company><company id="3"/></QIVMorvConfig>)");
    const auto& groups = *reader.model().UserGroups;
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].Name, QStringLiteral("Outer"));
    EXPECT_EQ(groups[0].Abbreviation, QStringLiteral("IN")) << "the first one anywhere below, as the element reader takes it";
    EXPECT_EQ(groups[1].Name, QStringLiteral("Inner"));
    EXPECT_EQ(groups[1].Abbreviation, QStringLiteral("IN"));
    EXPECT_EQ(groups[2].Name, std::nullopt);

    // Password 1 takes the numbers below its first wrapper, at any depth, and so gets 1 and also
    // the 2 of the nested password. Its second wrapper is not read. Password 3 has no wrapper,
    // which leaves its list absent and not empty.
    reader.LoadMicPasswordXML(R"(<QIVMorvConfig><Password id="1"><PhoneNumbers><PhoneNumber value="1"/>)"
                              R"(<Password id="2"><PhoneNumbers><PhoneNumber value="2"/></PhoneNumbers></Password>)"
                              R"(</PhoneNumbers><PhoneNumbers><PhoneNumber value="not the first wrapper"/></PhoneNumbers></Password>)"
                              R"(<Password id="3"/></QIVMorvConfig>)");
    const auto& logins = *reader.model().MicPasswords;
    ASSERT_EQ(logins.size(), 3);
    EXPECT_EQ(logins[0].PhoneNumbers, (QList<QString>{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(logins[1].PhoneNumbers, (QList<QString>{u"2"_qs}));
    EXPECT_EQ(logins[2].PhoneNumbers, std::nullopt);

    // The element readers agree with the one walk.
    const auto element = XmlTest::parse(R"(<company id="1"><x><name value="Outer"/></x><company id="2"><abbreviation value="IN"/></company></company>)");
    // The same nesting is given to the reader of a single company. The two ways of reading must
    // agree on which abbreviation belongs to the outer one.
    UserGroupXmlSerializer groupReader;
    groupReader.LoadXml(element.document_element());
    EXPECT_EQ(groupReader.model().Abbreviation, QStringLiteral("IN"));

    // The given tags are repeated inside one root element. A pair of tags passed as one string
    // adds two levels per round, so levels counts rounds, not depth.
    const auto nested = [](const char* open, const char* close, int levels) {
        QByteArray text = "<QIVMorvConfig>";
        for (int i = 0; i < levels; ++i)
            text += open;
        for (int i = 0; i < levels; ++i)
            text += close;
        return text + "</QIVMorvConfig>";
    };
    // The limit itself is still accepted, with the root element not counted, and one more level is
    // refused. The size also shows that each load replaces the groups: the three read earlier are
    // gone.
    reader.LoadGroupXML(nested(R"(<company id="7">)", "</company>", TransferLimits::MaxElementDepth));
    EXPECT_EQ(reader.model().UserGroups->size(), TransferLimits::MaxElementDepth);
    EXPECT_THROW(reader.LoadGroupXML(nested(R"(<company id="7">)", "</company>", TransferLimits::MaxElementDepth + 1)), XmlReadError);
    EXPECT_THROW(reader.LoadMicPasswordXML(nested("<Password><PhoneNumbers>", "</PhoneNumbers></Password>", 5000)), XmlReadError);
}

TEST(MorvDocument, ZoneLookupTable)
{
    using Model::Devices::Device;
    // A group owns zones, and its offset of 10 is what the stations' node numbers are measured
    // from.
    const auto group = [](qint32 id, std::optional<qint32> start, QList<qint32> zoneIds) {
        Device d;
        d.ID = id;
        d.Start = start;
        d.NodeIDOffset = 10;
        QList<Zone> zones;
        for (qint32 zoneId : zoneIds) {
            Zone z;
            z.ID = zoneId;
            zones.append(z);
        }
        d.Zones = zones;
        return d;
    };
    const auto station = [](qint32 id, qint32 owner, qint32 node, qint32 code) {
        Device d;
        d.ID = id;
        d.OwnerDeviceID = owner;
        d.NodeID = node;
        d.AccessCode = code;
        return d;
    };
    Morv root;
    // A copy without the offset gives its stations nothing to work out a zone from, so station 16
    // must get no entry.
    Device noOffset = group(3, 1, {1});
    noOffset.NodeIDOffset.reset();
    // The zone is the station's node less its owner's offset, and the result is that zone counted
    // from Start: node 13 less 10 is zone 3, and 101 + 3 - 1 is 103. The zone must exist in the
    // owner. A code is taken only once a station with it resolves, so station 12 does not use up
    // 502, but station 13 does.
    root.Devices = QList<Device>{group(1, 101, {1, 3}), group(2, std::nullopt, {3}), noOffset,
                                 station(10, 1, 13, 500),  // zone 3 of Start 101: 103
                                 station(11, 2, 13, 501),  // no Start: 3
                                 station(12, 1, 19, 502),  // no zone 9
                                 station(13, 1, 11, 502),  // the same code, resolving: written
                                 station(14, 2, 13, 502),  // the code is taken
                                 station(15, 99, 11, 503), // no such owner
                                 station(16, 3, 11, 504)}; // the owner has no offset
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(root).BuildZoneLookupTableXML()),
              R"(<QIVMorvConfig><Desc>Intercom Codes</Desc><code id="500"><result value="103"/></code>)"
              R"(<code id="501"><result value="3"/></code><code id="502"><result value="101"/></code></QIVMorvConfig>)");
    // The heading is written even without a single code, unlike in the group document, which
    // leaves it out when empty.
    EXPECT_EQ(XmlTest::text(MorvXmlSerializer(Morv()).BuildZoneLookupTableXML()),
              "<QIVMorvConfig><Desc>Intercom Codes</Desc></QIVMorvConfig>");
}

TEST(MorvDocumentQueries, DevicesZoneNamesAndAccessCodes)
{
    const auto document = XmlTest::parse(R"(<QIVMorvConfig><devices>
        <device id="1"><Type value="IPEndpointGroup"/><Start value="101"/><NodeIDOffset value="10"/>
          <Zone ID="1" Description="Lobby"/><Zone ID="3" Description="  "/><Zone ID="4"/></device>
        <device id="2"><Type value="StationM33"/><OwnerDeviceID value="1"/><NodeID value="13"/></device>
        <device id="3"><Type value="StationM33"/><OwnerDeviceID value="1"/><NodeID value="13"/><AccessCode value="500"/></device>
        <device id="4"><Type value="StationM33"/><OwnerDeviceID value="1"/><NodeID value="13"/><AccessCode value="501"/></device>
        <device id="5"><Type value="stationm33"/><OwnerDeviceID value="1"/><NodeID value="11"/><AccessCode value="502"/></device>
      </devices></QIVMorvConfig>)");
    const pugi::xml_node root = document.document_element();
    const QList<pugi::xml_node> devices = XmlValues::Descendants(root, "device");
    // Device 5 spells its type in lower case and is not among the stations found, though its
    // access code is still collected below.
    const QList<pugi::xml_node> stations = MorvXmlExtensions::GetDevicesOfType(devices, {Types::DeviceTypes::StationM33});
    ASSERT_EQ(stations.size(), 3) << "the type name is matched letter for letter";
    EXPECT_STREQ(stations[0].attribute("id").value(), "2");

    // The names are keyed by the number counted from Start, so zones 1, 3 and 4 become 101, 103
    // and 104. A blank or missing description is replaced by "Zone" and that number.
    const QMap<qint32, QString> names = MorvXmlExtensions::GetZoneNames(root);
    EXPECT_EQ(names, (QMap<qint32, QString>{{101, QStringLiteral("Lobby")}, {103, QStringLiteral("Zone 103")},
                                            {104, QStringLiteral("Zone 104")}}));
    EXPECT_EQ(MorvXmlExtensions::GetAccessCodes(root),
              (QMap<qint32, QList<qint32>>{{101, {502}}, {103, {500}}}));

    // Zone 2 from Start 1 and zone 1 from Start 2 both come to 2. One number cannot stand for two
    // zones, so this is refused and neither name wins.
    const auto twice = XmlTest::parse(R"(<r><device><Start value="1"/><Zone ID="2"/></device><device><Start value="2"/><Zone ID="1"/></device></r>)");
    EXPECT_THROW(MorvXmlExtensions::GetZoneNames(twice.document_element()), XmlReadError);
    // Here a zone group without Start is an error, although the lookup table accepts one and falls
    // back to the zone's own ID.
    const auto noStart = XmlTest::parse(R"(<r><device id="9"><Type value="CobraNetGroup"/><Zone ID="1"/></device></r>)");
    EXPECT_THROW(MorvXmlExtensions::GetAccessCodes(noStart.document_element()), XmlReadError);
}

// A large site's devices are read on several threads: the record and the first refusal are the
// ones a plain loop gives.
TEST(MorvDocument, LargeSitesReadAsTheyWereWritten)
{
    const Morv site = ConfigurationFixture::build({.devices = 700, .zonesPerDevice = 2, .actions = 300});
    EXPECT_TRUE(RecordsEqual(ConfigurationFixture::documentForm(site), readDocument(documentText(site))));

    QByteArray text = "<QIVMorvConfig><devices>";
    // Three devices, far apart, carry a port that cannot be read. Threads may come to 480 or 699
    // before 250, yet the refusal must name the first in the document.
    for (int id = 1; id <= 700; ++id) {
        text += QByteArray("<device id=\"") + QByteArray::number(id) + "\"><Type value=\"NetAmpA\"/>";
        if (id == 250 || id == 480 || id == 699)
            text += QByteArray("<ControllerWCFPort value=\"port ") + QByteArray::number(id) + "\"/>";
        text += "</device>";
    }
    text += "</devices></QIVMorvConfig>";
    // Items found inside a long section keep their place in document order among the others
    // (equal IDs keep that order).
    QByteArray nested = "<QIVMorvConfig><devices>";
    // The groups inside devices 10 and 600 share the ID 5 with the one in the proper section.
    // Sorting by ID cannot part them, so their order shows whether results from different
    // stretches of the document are joined in the right sequence.
    for (int id = 1; id <= 700; ++id) {
        nested += QByteArray("<device id=\"") + QByteArray::number(id) + "\">";
        if (id == 10 || id == 600)
            nested += QByteArray("<x><zonegroup id=\"5\"><Desc value=\"in device ") + QByteArray::number(id) + "\"/></zonegroup></x>";
        nested += "</device>";
    }
    nested += R"(</devices><zonegroups><zonegroup id="5"><Desc value="listed"/></zonegroup></zonegroups></QIVMorvConfig>)";
    const Morv read = readDocument(nested);
    ASSERT_TRUE(read.ZoneGroups);
    QStringList descriptions;
    for (const auto& group : *read.ZoneGroups)
        descriptions.append(group.Description.value_or(QString()));
    EXPECT_EQ(descriptions, (QStringList{u"in device 10"_qs, u"in device 600"_qs, u"listed"_qs}));
    EXPECT_EQ(read.Devices->size(), 700);

    // The load is repeated because the order in which threads finish can change from run to run,
    // while the message must not.
    for (int run = 0; run < 5; ++run) {
        Morv held = site;
        try {
            readDocument(text, held);
            ADD_FAILURE() << "the document was read";
        } catch (const XmlReadError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("`device` #250 (id \"250\"): value element `ControllerWCFPort` of "
                                                      "`device`: 'port 250' is not an unsigned 32-bit number"));
        }
    }
}

// The text of a large site is put together from devices printed on several threads: the same
// bytes as the whole document printed, and the same refusal.
TEST(MorvDocument, TextOfALargeSiteIsThePrintedDocument)
{
    // A small and a large number of devices are both tried, since the text has to be the same
    // however the work is divided.
    for (const int devices : {30, 700}) {
        const Morv site = ConfigurationFixture::build({.devices = devices, .zonesPerDevice = 2});
        EXPECT_EQ(MorvXmlSerializer(site).ToXmlText(), documentText(site)) << devices << " devices";
    }
    Morv unlisted = ConfigurationFixture::build({.devices = 2});
    // An empty device list and an absent one are tried apart, as they do not give the same
    // document and there is no device text to put in either.
    unlisted.Devices->clear();
    EXPECT_EQ(MorvXmlSerializer(unlisted).ToXmlText(), documentText(unlisted));
    unlisted.Devices.reset();
    EXPECT_EQ(MorvXmlSerializer(unlisted).ToXmlText(), documentText(unlisted));

    Morv bad = ConfigurationFixture::build({.devices = 700, .zonesPerDevice = 1});
    // The later device is spoiled first, so neither the order of the changes nor the speed of a
    // thread may decide which one is reported. A level name with blanks in it cannot be an
    // attribute name and makes the writer refuse the zone.
    for (const int at : {650, 300}) {
        auto& zone = (*(*bad.Devices)[at].Zones)[0];
        zone.LevelsDictionary = OrderedMap<QString, Level>{{QStringLiteral("bad name %1").arg(at), {}}};
    }
    QString fromDocument;
    // The plain way supplies the message to compare with. If it threw nothing, the string would
    // stay empty and the check for device 300 would fail.
    try {
        MorvXmlSerializer(bad).BuildXml();
    } catch (const ArgumentError& error) {
        fromDocument = error.message();
    }
    EXPECT_TRUE(fromDocument.contains(u"bad name 300"_qs)) << fromDocument.toStdString();
    // Several runs give the threads a chance to meet device 650 before 300. Each run must end with
    // the same message as the plain way.
    for (int run = 0; run < 5; ++run) {
        try {
            MorvXmlSerializer(bad).ToXmlText();
            ADD_FAILURE() << "the text was made";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.message(), fromDocument);
        }
    }
}
