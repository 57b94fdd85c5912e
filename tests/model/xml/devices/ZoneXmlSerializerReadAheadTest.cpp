// The zones of a root document read from its text ahead of the parse: which texts are read so,
// and that every text reads to the same record, or the same refusal, as its parse read alone.
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/devices/ZoneXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "support/ConfigurationFixture.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using namespace Model;
using namespace Model::Serialization;
using TestSupport::RecordsEqual;

namespace {

const QByteArray plainZone = R"(<Zone ID="1" IsEnabled="True" Number="1" Description="Zone 1.1 étage" PagingLevel="3" )"
                             R"(PagingBoost="2" BGMChannel="2" Delay="15" ActivationType="Pulsating">)"
                             R"(<trigger deviceId="0" faultNumber="9" faultType="3" deviceFaultType="StationM33"/>)"
                             R"(<trigger deviceId="*" faultNumber="*" faultType="*" deviceFaultType="*"/></Zone>)";

QByteArray document(const QByteArray& zones, const QByteArray& after = {})
{
    return R"(<QIVMorvConfig><devices><device id="1"><Type value="NetAmpA"/>)" + zones + "</device></devices>" + after
           + "</QIVMorvConfig>";
}

// What the document reads to: the record as JSON, or the refusal.
std::string outcome(void (*read)(MorvXmlSerializer&, const QByteArray&), const QByteArray& text, Morv& record)
{
    MorvXmlSerializer reader(record);
    try {
        read(reader, text);
        return "read";
    } catch (const XmlReadError& error) {
        return "XmlReadError " + error.message().toStdString();
    }
}

// The text read as it travels (with its zones read ahead where it allows), against its parse read
// alone.
void expectReadAsParsed(const QByteArray& text)
{
    Morv ahead;
    Morv parsed;
    const std::string read = outcome([](MorvXmlSerializer& reader, const QByteArray& t) { reader.LoadXmlText(t); }, text, ahead);
    const std::string alone = outcome(
        [](MorvXmlSerializer& reader, const QByteArray& t) {
            reader.LoadXml(XmlDocumentText::Parse(t, "the root document", XmlDocumentText::Attributes::CheckedByReader).document_element());
        },
        text, parsed);
    EXPECT_EQ(read, alone);
    EXPECT_TRUE(RecordsEqual(parsed, ahead));
}

} // namespace

TEST(ZoneReadAhead, PlainZonesBecomeStandIns)
{
    const QByteArray text = document(plainZone + R"(<Zone ID="2" Description="€ 5, ½ étage, 𝄞"/><Zone></Zone>)",
                                     R"(<zonegroups><ZoneGroup id="1"/></zonegroups>)");
    const auto ahead = ZoneXmlSerializer::ReadAhead(text);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->size(), 3u);
    EXPECT_EQ(ahead->text().toByteArray(), document("<Zone/><Zone/><Zone/>", R"(<zonegroups><ZoneGroup id="1"/></zonegroups>)"));
    expectReadAsParsed(text);
}

// Anything the plain form does not say is left to the parse of the whole text.
TEST(ZoneReadAhead, OtherTextsAreLeftToTheParse)
{
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"no zone", document(R"(<ZoneGroup id="1"/>)")},
        {"a reference in a value", document(R"(<Zone ID="1" Description="A &amp; B"/>)")},
        {"a single-quoted value", document(R"(<Zone ID='1'/>)")},
        {"two blanks", document(R"(<Zone ID="1"  Number="2"/>)")},
        {"a blank before the end", document(R"(<Zone ID="1" />)")},
        {"a tab elsewhere in the text", document(R"(<Zone ID="1"/>)", "<zonegroups>\t</zonegroups>")},
        {"a name beyond ASCII", document(R"(<Zone ID="1" Niveé="2"/>)")},
        {"an attribute given twice", document(R"(<Zone ID="1" Delay="3" Delay="4"/>)")},
        {"a level given twice", document(R"(<Zone ID="1" PagingLevel="3" PagingLevel="4"/>)")},
        {"a refused value", document(R"(<Zone ID="1" ActivationType="blink"/>)")},
        {"a child other than a trigger", document(R"(<Zone ID="1"><Ambient/></Zone>)")},
        {"text in the zone", document(R"(<Zone ID="1">x</Zone>)")},
        {"a trigger of three attributes", document(R"(<Zone ID="1"><trigger deviceId="0" faultNumber="9" faultType="3"/></Zone>)")},
        {"a trigger's attributes in another order",
         document(R"(<Zone ID="1"><trigger faultNumber="9" deviceId="0" faultType="3" deviceFaultType="*"/></Zone>)")},
        {"a trigger's value it does not read",
         document(R"(<Zone ID="1"><trigger deviceId="0" faultNumber="x" faultType="3" deviceFaultType="*"/></Zone>)")},
        {"no end", R"(<QIVMorvConfig><devices><device id="1"><Zone ID="1")"},
        {"bytes that are no UTF-8 in a zone", document("<Zone ID=\"1\" Description=\"\xc2" "A\"/>")},
        {"a lead byte alone in a zone", document("<Zone ID=\"1\" Description=\"\xe2\x82\"/>")},
        {"bytes that are no UTF-8 elsewhere", document(R"(<Zone ID="1"/>)", "<zonegroups>\xff</zonegroups>")},
        {"a character XML forbids in a zone", document("<Zone ID=\"1\" Description=\"\xef\xbf\xbe\"/>")},
        {"a control character in a zone", document("<Zone ID=\"1\" Description=\"a\x01\"/>")},
        {"a line end in a zone", document("<Zone ID=\"1\" Description=\"a\nb\"/>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ZoneXmlSerializer::ReadAhead(c.text));
        expectReadAsParsed(c.text);
    }
}

// A zone that is not plain stays in the text, and is read from the tree among the zones read
// ahead; one that is refused there refuses the document as its parse does.
TEST(ZoneReadAhead, ZonesThatAreNotPlainStayInTheText)
{
    const QByteArray kept[] = {
        R"(<Zone ID="2" Description="A &amp; B"/>)",
        R"(<Zone ID='2'/>)",
        R"(<Zone ID="2"><trigger deviceId="0" faultNumber="x" faultType="3" deviceFaultType="*"/></Zone>)",
        R"(<Zone ID="2" ActivationType="blink"/>)",
        R"(<Zone ID="2" Delay="3" Delay="4"/>)",
    };
    for (const QByteArray& zone : kept) {
        SCOPED_TRACE(zone.toStdString());
        const QByteArray text = document(plainZone + zone + plainZone);
        const auto ahead = ZoneXmlSerializer::ReadAhead(text);
        ASSERT_TRUE(ahead);
        EXPECT_EQ(ahead->size(), 2u);
        EXPECT_EQ(ahead->text().toByteArray(), document("<Zone/>" + zone + "<Zone/>"));
        expectReadAsParsed(text);
    }
}

// A stand-in the parse does not make an element of a device's (a zone in a comment, in a value
// or outside the devices) leaves its zone untaken: the original text is read instead.
TEST(ZoneReadAhead, ZonesNotReadWhereTheyStoodAreReadFromTheOriginal)
{
    const QByteArray cases[] = {
        document(plainZone, "<!-- <Zone ID=\"7\"/> -->"),
        document(plainZone + R"(<Location value='<Zone ID="7"/>'/>)"),
        document(plainZone + R"(<x><Zone ID="7"/></x>)"),
        document(plainZone, R"(<zonegroups><zonegroup id="1"><Zone ID="7"/></zonegroup></zonegroups>)"),
        document(plainZone, "<events><![CDATA[<Zone ID=\"7\"/>]]></events>"),
        document(plainZone, R"(<devices><device id="2"><Zone ID="1" Delay="3" Delay="4"/></device></devices>)"),
        document(plainZone, R"(<takes><take ID="x"/></takes>)"),
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.toStdString());
        expectReadAsParsed(text);
    }
}

// A large site (its devices read on several threads where the process may use them) reads to the
// record it was written from.
TEST(ZoneReadAhead, LargeSiteReadsAsParsed)
{
    Morv site = ConfigurationFixture::build({.devices = 700, .zonesPerDevice = 3, .actions = 50});
    for (Devices::Device& device : *site.Devices)
        if (device.Zones)
            for (Zone& zone : *device.Zones)
                zone.Description = QStringLiteral("Zone %1 étage").arg(zone.ID);
    const QByteArray text = MorvXmlSerializer(site).ToXmlText();
    ASSERT_TRUE(ZoneXmlSerializer::ReadAhead(text));
    expectReadAsParsed(text);
}
