// Elements of zone groups, recorded messages and e-mail lists.
#include "model/xml/actions/EmailListXmlSerializer.h"
#include "model/xml/actions/MorvTakeXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "support/XmlTestText.h"
#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Model::TimeSpan;

using XmlTest::build;
using XmlTest::load;

TEST(ZoneGroupXmlSerializer, WritesZonesAndRemoteGroups)
{
    Model::ZoneGroup group;
    group.ID = 3;
    group.Description = QStringLiteral("Lobby");
    group.ZoneNumbers = QList<qint32>{3, 4, 17};
    // The second entry shows that each attribute is optional: no system number and a blank
    // description leave just `RemoteZGID="9"`.
    group.RemoteZoneGroups = QList<Model::RemoteZoneGroup>{{2, 8, QStringLiteral("Far lobby")}, {std::nullopt, 9, QStringLiteral(" ")}};
    EXPECT_EQ(build<ZoneGroupXmlSerializer>(group),
              R"(<zonegroup id="3"><Desc value="Lobby"/><zoneID value="3,4,17"/>)"
              R"(<RemoteZG SystemID="2" RemoteZGID="8" Description="Far lobby"/><RemoteZG RemoteZGID="9"/></zonegroup>)");

    Model::ZoneGroup empty;
    // An empty list and an unset one look the same in the text, so this list comes back as
    // nullopt.
    empty.ZoneNumbers = QList<qint32>();
    EXPECT_EQ(build<ZoneGroupXmlSerializer>(empty), R"(<zonegroup id="0"/>)");
    EXPECT_EQ(load<ZoneGroupXmlSerializer>(build<ZoneGroupXmlSerializer>(empty).c_str()).ZoneNumbers, std::nullopt);
    // A list emptied in place keeps its storage; it is still the empty default and left out.
    QList<qint32> emptied{3, 4};
    emptied.removeIf([](qint32) { return true; });
    empty.ZoneNumbers = emptied;
    EXPECT_EQ(build<ZoneGroupXmlSerializer>(empty), R"(<zonegroup id="0"/>)");
}

// Leniency ends at the ID. Bad entries in a zone list are skipped and a remote group with an
// unreadable number is kept without it, but the group's own ID decides whether anything is read at
// all.
TEST(ZoneGroupXmlSerializer, ReadsTolerantlyAndOnlyWithAnId)
{
    // 65537 is 65536 + 1, so keeping just the low 16 bits would give 1. `RemoteZG` is also found
    // below another element.
    const auto group = load<ZoneGroupXmlSerializer>(
        R"(<zonegroup id="65537"><zoneID value="3,x,5,,7"/><nested><RemoteZG SystemID="1" RemoteZGID="q"/></nested></zonegroup>)");
    EXPECT_EQ(group.ID, 65537) << "kept whole, not cut to 16 bits where it would alias group 1";
    EXPECT_EQ(group.ZoneNumbers, (QList<qint32>{3, 5, 7}));
    // The two ASSERTs must come first: going on with an unset optional or an empty list would make
    // the accesses below invalid.
    ASSERT_TRUE(group.RemoteZoneGroups);
    ASSERT_EQ(group.RemoteZoneGroups->size(), 1);
    EXPECT_EQ(group.RemoteZoneGroups->at(0).SystemNumber, 1);
    EXPECT_EQ(group.RemoteZoneGroups->at(0).ZoneGroupID, std::nullopt);

    // Without an ID nothing is read: no ID, one that is no number.
    for (const char* id : {"", R"( id="x")"}) {
        const std::string xml = std::string("<zonegroup") + id + R"(><Desc value="x"/><zoneID value="1"/></zonegroup>)";
        const auto withoutId = load<ZoneGroupXmlSerializer>(xml.c_str());
        EXPECT_EQ(withoutId.ID, 0) << id;
        EXPECT_EQ(withoutId.Description, std::nullopt) << id;
        EXPECT_EQ(withoutId.ZoneNumbers, std::nullopt) << id;
    }
    // A number the group cannot have is refused, never read as group 0.
    const struct {
        // These values parse as numbers but lie just outside the range at either end: -1 is one
        // below 0, and 2147483648 is one above the largest signed 32-bit value. That sets them
        // apart from `id="x"`, which counts as no ID.
        const char* id;
        const char* message;
    } refused[] = {
        {"-1", "attribute `id` of `zonegroup`: '-1' is not a whole number from 0 to 2147483647"},
        {"2147483648", "attribute `id` of `zonegroup`: 2147483648 does not fit in 32 bits"},
    };
    for (const auto& c : refused) {
        const std::string xml = std::string(R"(<zonegroup id=")") + c.id + R"("><Desc value="x"/></zonegroup>)";
        try {
            load<ZoneGroupXmlSerializer>(xml.c_str());
            ADD_FAILURE() << c.id << " was read";
        } catch (const Model::Serialization::XmlReadError& error) {
            EXPECT_EQ(error.message().toStdString(), c.message);
        }
    }
    // And a group whose ID would not read back is not written.
    Model::ZoneGroup negative;
    negative.ID = -1;
    // The writer refuses what the reader would refuse, so a bad ID shows up when saving and not at
    // the next load.
    EXPECT_THROW(build<ZoneGroupXmlSerializer>(negative), Model::Serialization::XmlWriteError);
    EXPECT_EQ(load<ZoneGroupXmlSerializer>(R"(<zonegroup id="2147483647"/>)").ID, 2147483647);
    EXPECT_EQ(load<ZoneGroupXmlSerializer>(R"(<zonegroup id="1"/>)").RemoteZoneGroups, std::nullopt);
}

// Blank texts are omitted, but the ID and the duration are written even when they are 0.
TEST(MorvTakeXmlSerializer, DurationInSecondsAndBlankTextsLeftOut)
{
    Model::MorvTake take;
    take.ID = 7;
    take.Description = QStringLiteral("Welcome");
    // TimeSpan counts ticks of 100 nanoseconds, ten million to the second: 25,000,000 ticks are
    // written as 2.5.
    take.Duration = TimeSpan(25'000'000);
    take.FileName = QStringLiteral("welcome.wav");
    take.VisualText = QStringLiteral("   ");
    EXPECT_EQ(build<MorvTakeXmlSerializer>(take), R"(<take ID="7" desc="Welcome" duration="2.5" filename="welcome.wav"/>)");
    EXPECT_EQ(build<MorvTakeXmlSerializer>(Model::MorvTake()), R"(<take ID="0" duration="0"/>)");

    Model::MorvTake kept;
    // The odd starting value shows that an unreadable duration leaves the field alone; a reset to
    // 0 would fail the check. An empty `desc`, in contrast, is a value and is stored as an empty
    // string.
    kept.Duration = TimeSpan(42);
    MorvTakeXmlSerializer reader(kept);
    const auto document = XmlTest::parse(R"(<take duration="abc" desc=""/>)");
    reader.LoadXml(document.document_element());
    EXPECT_EQ(kept.Duration, TimeSpan(42));
    EXPECT_EQ(kept.Description, QString(""));
    // A long recording keeps its exact length.
    take.Duration = TimeSpan(36'612'345'678);
    EXPECT_EQ(load<MorvTakeXmlSerializer>(build<MorvTakeXmlSerializer>(take).c_str()).Duration, take.Duration);
}

TEST(EmailListXmlSerializer, WritesServerSettingsAndRecipients)
{
    Model::EmailList list;
    list.ID = 2;
    // The null description is present and therefore written as `Desc=""`; in the bare list further
    // down it is unset and the attribute is missing.
    list.Description = QString();
    list.NotifyOnFault = true;
    list.SmtpServer = QStringLiteral("mail.example.org");
    list.FromEmailAddress = QStringLiteral("pa@example.org");
    list.SmtpUserName = QStringLiteral("pa");
    list.SmtpPassword = QStringLiteral("secret");
    list.SmtpPort = 587;
    // A recipient without an address still gets its own empty `phone_number` element, so the
    // number of entries is kept.
    list.EmailAddresses = QList<Model::EmailAddress>{{QStringLiteral("a@example.org")}, {std::nullopt}};
    EXPECT_EQ(build<EmailListXmlSerializer>(list),
              R"(<sms_list id="2" Desc=""><NotifyOnFaults value="True"/><SMTP_Server value="mail.example.org"/>)"
              R"(<email_address value="pa@example.org"/><user_name value="pa"/><password value="secret"/>)"
              R"(<SMTP_Port value="587"/><phone_numbers><phone_number email="a@example.org"/><phone_number/></phone_numbers></sms_list>)");

    Model::EmailList bare;
    // Here an empty list does leave a trace: `phone_numbers` is written without children, whereas
    // a zone group omits its empty zone list.
    bare.EmailAddresses = QList<Model::EmailAddress>();
    EXPECT_EQ(build<EmailListXmlSerializer>(bare), R"(<sms_list id="0"><NotifyOnFaults value="False"/><phone_numbers/></sms_list>)");
    const auto read = load<EmailListXmlSerializer>(build<EmailListXmlSerializer>(bare).c_str());
    // The fallback has one entry on purpose. Size 0 can come only from a list that was read as
    // present and empty; nullopt would give size 1.
    EXPECT_EQ(read.EmailAddresses.value_or(QList<Model::EmailAddress>{{}}).size(), 0);
    // Port 0 stands for no port: the writer left the element out, and reading without it gives 0
    // again.
    EXPECT_EQ(read.SmtpPort, 0);
    EXPECT_EQ(read.Description, std::nullopt);
}

TEST(EmailListXmlSerializer, NotifyNeedsABooleanAndPortMustBeAnInteger)
{
    Model::EmailList list;
    // Starting from true shows that "yes", which is not accepted as a boolean, leaves the old
    // value in place and does not turn it to false.
    list.NotifyOnFault = true;
    EmailListXmlSerializer reader(list);
    const auto yes = XmlTest::parse(R"(<sms_list id="1"><NotifyOnFaults value="yes"/></sms_list>)");
    reader.LoadXml(yes.document_element());
    EXPECT_TRUE(list.NotifyOnFault);
    EXPECT_FALSE(load<EmailListXmlSerializer>(R"(<sms_list><NotifyOnFaults value=" FALSE "/></sms_list>)").NotifyOnFault);

    // A port with stray characters is an error, but an `SMTP_Port` element with no value at all is
    // read as 0.
    EXPECT_THROW((void)load<EmailListXmlSerializer>(R"(<sms_list id="1"><SMTP_Port value="25x"/></sms_list>)"), XmlReadError);
    EXPECT_EQ(load<EmailListXmlSerializer>(R"(<sms_list id="1"><SMTP_Port/></sms_list>)").SmtpPort, 0);
}
