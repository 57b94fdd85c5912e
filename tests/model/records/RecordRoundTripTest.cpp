// Every record of the action, event, schedule, zone-group, message, e-mail, login, user-group,
// image and SNMP families survives JSON and XML unchanged.
#include "core/types/AudioEnumerations.h"
#include "model/json/Json.h"
#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"
#include "model/xml/actions/AlertImageXmlSerializer.h"
#include "model/xml/actions/AnnouncementClassXmlSerializer.h"
#include "model/xml/actions/DayNightEntryXmlSerializer.h"
#include "model/xml/actions/EmailAddressXmlSerializer.h"
#include "model/xml/actions/EmailListXmlSerializer.h"
#include "model/xml/actions/EventXmlSerializer.h"
#include "model/xml/actions/GlobalActionXmlSerializer.h"
#include "model/xml/actions/MicPasswordXmlSerializer.h"
#include "model/xml/actions/MorvActionXmlSerializer.h"
#include "model/xml/actions/MorvTakeXmlSerializer.h"
#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"
#include "model/xml/actions/ScheduledActionXmlSerializer.h"
#include "model/xml/actions/SnmpEndpointXmlSerializer.h"
#include "model/xml/actions/UserGroupXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/actions/ZoneGroupXmlSerializer.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using namespace Model;
using Model::Serialization::XmlValues;
using TestSupport::RecordsEqual;
using Types::ActionDestinationTypes;

namespace {

// Through the printed text, so escaping and parsing take part too.
template <class Serializer, class Record> void expectRoundTrips(const Record& record)
{
    // EXPECT and not ASSERT, so a JSON difference is reported and the XML half still runs.
    EXPECT_TRUE(RecordsEqual(record, Json::Read<Record>(Json::Write(record)))) << "JSON: " << Json::Write(record).toStdString();
    // The document element is only a handle into its document, so the text is made within this one
    // expression, while the result of BuildXml is still alive.
    const QByteArray text = XmlValues::ToXmlText(Serializer(record).BuildXml().document_element());
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(text.constData(), std::size_t(text.size())));
    // A fresh serializer starts without the record, so whatever model() returns after LoadXml must
    // come from the parsed text.
    Serializer reader;
    reader.LoadXml(parsed.document_element());
    EXPECT_TRUE(RecordsEqual(record, reader.model())) << "XML: " << text.toStdString();
}

// Fills an action broadly for the round trip. Apart from two zeros, the single whole numbers all
// differ, so a value that lands in the wrong member shows up as a difference. Keep them distinct
// when adding fields.
MorvAction zoneAction()
{
    MorvAction a;
    a.ID = 12;
    a.ZoneNumbers = QList<qint32>{5, 7};
    a.EmailListIDs = QList<qint32>{1, 2};
    a.Login = 26;
    a.EventID = 28;
    a.DestinationType = ActionDestinationTypes::Zone;
    a.IP = QStringLiteral("10.0.0.9");
    a.StopActionID = 24;
    a.LogicID = 27;
    a.StopMicNumber = 23;
    a.DefaultZoneGroupID = 22;
    a.ToneInterval = 21;
    a.BlankingZoneGroupID = 20;
    a.DialoutToneID = 19;
    a.ToneID = 18;
    a.ChimeID = 17;
    a.RepeatInterval = 15;
    a.PlayCount = 255;
    a.StartDelay = 0;
    a.TTSLanguageCode = QStringLiteral("en-US");
    a.TTSGender = Types::Genders::Female;
    a.AlternateMicNumber = 11;
    a.EmailBody = QStringLiteral("Line 1\nLine 2");
    // The quotation marks must be escaped in JSON, and the angle bracket and ampersand in XML, so
    // this one text tests both writers. The line break above and the accented letters below serve
    // the same end.
    a.TTSText = QStringLiteral("Please \"leave\" <now> & calmly");
    a.SignText = QStringLiteral("Sortie \u00e9vacuation");
    a.VisualDurationOverrideSeconds = 14;
    // 0.1 has no exact binary form, so the text must carry enough digits to give back the very
    // same double.
    a.AudioDelaySeconds = 0.1;
    a.Type = Types::ActionTypes::Delayed;
    a.TakeIDs = QList<qint32>{4, 6};
    a.AVFlag = Types::AudioVisual::Visual;
    a.AnncClassID = 2;
    a.ActionGroupID = 8;
    a.AlertCategoryID = 13;
    a.FaultNumber = 10;
    a.FaultType = 9;
    a.ActivatedEntryCode = 55;
    a.Description = QStringLiteral("Evacuate");
    a.QueryCode = 0;
    a.EntryCode = 101;
    a.EndEntryCode = 109;
    a.InputType = Types::DeviceTypes::TouchStationM61;
    a.DeviceID = 3;
    a.StopEntryCode = 25;
    a.GlobalActionID = 16;
    a.UseTakeText = true;
    return a;
}

} // namespace

TEST(RecordRoundTrip, Actions)
{
    expectRoundTrips<Serialization::MorvActionXmlSerializer>(zoneAction());

    MorvAction groups;
    groups.ID = 2;
    groups.DestinationType = ActionDestinationTypes::ZoneGroup;
    // The target is given by ZoneGroupIDs here and by ZoneNumbers in zoneAction, each with its own
    // destination type.
    groups.ZoneGroupIDs = QList<qint32>{3, 12345};
    groups.Type = Types::ActionTypes::Live;
    expectRoundTrips<Serialization::MorvActionXmlSerializer>(groups);

    MorvAction prompting;
    prompting.ID = 3;
    prompting.DestinationType = ActionDestinationTypes::PromptForAccessCode;
    prompting.ZoneNumbers = QList<qint32>(); // a prompt reads back as an empty zone list
    prompting.PromptForEvent = true;
    prompting.LoginPromptID = 4;
    prompting.Type = Types::ActionTypes::Event;
    expectRoundTrips<Serialization::MorvActionXmlSerializer>(prompting);

    // An action with nothing set must come back with nothing set: no member may gain a value
    // merely by passing through the text.
    expectRoundTrips<Serialization::MorvActionXmlSerializer>(MorvAction());
}

TEST(RecordRoundTrip, EventsAndSchedules)
{
    Event event;
    event.ShowOnPagingConsole = true;
    event.RequiresAcknowledgement = true;
    event.FileName = QStringLiteral("fire.png");
    event.ActionIDs = QList<qint32>{1, 4, 9};
    event.Description = QStringLiteral("Fire");
    event.ID = 6;
    expectRoundTrips<Serialization::EventXmlSerializer>(event);

    expectRoundTrips<Serialization::GlobalActionXmlSerializer>(GlobalAction{4, QStringLiteral("Lockdown"), 31});

    ScheduledAction weekly;
    weekly.ActionID = 5;
    // Three days that do not follow one another in the week; the other four must come back as
    // false, so a shifted or swapped day flag is noticed.
    weekly.Saturday = weekly.Wednesday = weekly.Sunday = true;
    weekly.Mode = Types::ScheduleMode::Weekly;
    weekly.Enabled = true;
    weekly.Interval = 15;
    weekly.MonthlyWeek = 1;
    weekly.MonthlyDayNumber = 3;
    weekly.StartDate = DateTime::fromParts(2024, 1, 31);
    weekly.StopDate = DateTime::fromParts(2025, 12, 31);
    // The times of day sit on 1 January of year 1, and the dates above have no time of day. The
    // comparison sees the whole value, so the reader must restore that same day too. One second
    // past midnight and one before it test both ends of the day.
    weekly.StartTime = DateTime::fromParts(1, 1, 1, 0, 0, 1);
    weekly.StopTime = DateTime::fromParts(1, 1, 1, 23, 59, 59);
    weekly.Description = QStringLiteral("Break bell");
    weekly.ID = 8;
    weekly.AllDay = true;
    weekly.OneTime = true;
    expectRoundTrips<Serialization::ScheduledActionXmlSerializer>(weekly);

    // Leaves the dates and times at their defaults, so the schedule must also survive without
    // them.
    ScheduledAction relative;
    relative.ID = 9;
    relative.Enabled = true;
    relative.Mode = Types::ScheduleMode::Relative;
    relative.MonthlyWeek = 5;
    relative.Thursday = true;
    expectRoundTrips<Serialization::ScheduledActionXmlSerializer>(relative);

    // Saturday and true are both different from the defaults, which JSON leaves out, so these two
    // members really are written and read.
    expectRoundTrips<Serialization::DayNightEntryXmlSerializer>(
        DayNightEntry{TimeSpan::fromHms(19, 0, 0), TimeSpan::fromHms(5, 45, 30, 1), DayOfWeek::Saturday, true});

    AnnouncementClass cls;
    cls.ID = 255;
    cls.Priority = 1;
    cls.Description = QStringLiteral("Telephone Interface AC");
    cls.EmergencyFlag = false;
    // Looks like a number in hexadecimal but is held as text, so all its zeros must survive.
    cls.StrobeColor = QStringLiteral("#00000000");
    cls.MuteFlag = 0;
    cls.Duck = cls.RequirePTT = cls.RecoverZones = cls.PartialCont = true;
    cls.PreemptKill = cls.PreemptAll = cls.PartialAct = false;
    cls.MaxTime = 600;
    // Negative numbers, here and in GainAdj, check that the sign is kept.
    cls.WarnTime = -1;
    cls.ReadyTime = 2;
    cls.GainAdj = -12;
    expectRoundTrips<Serialization::AnnouncementClassXmlSerializer>(cls);
}

TEST(RecordRoundTrip, ZoneGroupsMessagesAndEmail)
{
    ZoneGroup group;
    group.ID = 65535;
    group.Description = QStringLiteral("Mic Local 1");
    // The numbers are out of order on purpose of the comparison: a reader or writer that sorted
    // them would give 1, 3, 200 and fail.
    group.ZoneNumbers = QList<qint32>{1, 200, 3};
    // The second entry lacks its last two values. They must read back as absent, not as 0 and an
    // empty text.
    group.RemoteZoneGroups = QList<RemoteZoneGroup>{{2, 7, QStringLiteral("Annex")}, {3, std::nullopt, std::nullopt}};
    expectRoundTrips<Serialization::ZoneGroupXmlSerializer>(group);
    // The counterpart of the entry without values: a zero that is present in the second field must
    // not turn into an absent one.
    expectRoundTrips<Serialization::RemoteZoneGroupXmlSerializer>(RemoteZoneGroup{0, 0, QStringLiteral("Zero")});

    // The count uses every digit down to the last, so a form that rounds the time span would not
    // read back equal.
    expectRoundTrips<Serialization::MorvTakeXmlSerializer>(
        MorvTake{300, QStringLiteral("Chime 3"), QStringLiteral("chime3.wav"), TimeSpan(12'345'678), QStringLiteral("Ding")});

    EmailList list;
    list.SmtpPort = 25;
    // The ampersand has to be escaped in XML and restored on reading.
    list.SmtpPassword = QStringLiteral("p&ss");
    list.SmtpUserName = QStringLiteral("user");
    list.FromEmailAddress = QStringLiteral("from@example.org");
    list.SmtpServer = QStringLiteral("smtp.example.org");
    // The addresses are records inside a list here; the last check of this test sends one through
    // its own serializer.
    list.EmailAddresses = QList<EmailAddress>{{QStringLiteral("one@example.org")}, {QStringLiteral("two@example.org")}};
    list.NotifyOnFault = true;
    list.Description = QStringLiteral("Facilities");
    list.ID = 4;
    expectRoundTrips<Serialization::EmailListXmlSerializer>(list);
    expectRoundTrips<Serialization::EmailAddressXmlSerializer>(EmailAddress{QStringLiteral("x@example.org")});
}

TEST(RecordRoundTrip, LoginsGroupsImagesAndEndpoints)
{
    MicPassword login;
    login.Description = QStringLiteral("Front desk");
    login.ID = 7;
    login.AcceptPhoneLogin = true;
    // Passwords are text: read as a number, 0042 would come back as 42.
    login.Password = QStringLiteral("0042");
    login.UserGroupID = 2;
    login.PhoneNumbers = QList<QString>{QStringLiteral("5551234")};
    login.MicM33TemplateID = 1;
    login.MicM61TemplateID = 2;
    login.PhoneTemplateID = 3;
    expectRoundTrips<Serialization::MicPasswordXmlSerializer>(login);

    // These records are filled by position, so a change in the order of their fields moves the
    // values to other members. Where the types still match, the compiler will not notice.
    expectRoundTrips<Serialization::UserGroupXmlSerializer>(UserGroup{3, QStringLiteral("WQR Installers"), QStringLiteral("INS")});
    expectRoundTrips<Serialization::AlertImageXmlSerializer>(AlertImage{5, QStringLiteral("fire.png"), 2, QStringLiteral("Fire")});
    expectRoundTrips<Serialization::AlertImageCategoryXmlSerializer>(AlertImageCategory{QStringLiteral("Visual Alert Slot 1"), 1});
    expectRoundTrips<Serialization::SnmpEndpointXmlSerializer>(SnmpEndpoint{QStringLiteral("c"), 162, QStringLiteral("127.0.0.1")});
}

TEST(RecordJson, DefaultsLeftOutAndEnumerationsByName)
{
    // Members at their defaults are left out, so an untouched action is an empty object.
    EXPECT_EQ(Json::Write(MorvAction()), "{}");
    MorvAction action;
    // An empty list that is present is written as [], whereas an absent one is left out.
    action.ZoneNumbers = QList<qint32>();
    action.AVFlag = Types::AudioVisual::Both;
    action.DestinationType = ActionDestinationTypes::Zone; // member 0, but optional and present
    action.InputType = Types::DeviceTypes::StationM33;
    // The order of the text is not that of the assignments: AVFlag is set before DestinationType
    // above but is written after it.
    EXPECT_EQ(Json::Write(action), R"({"ZoneNumbers":[],"DestinationType":"Zone","AVFlag":"Both","InputType":"StationM33"})");

    // Sunday and false are given explicitly yet are left out below, because these members are not
    // optional and hold their defaults. Compare DestinationType above, which is written although
    // it is member 0.
    DayNightEntry sunday{TimeSpan::fromHms(18, 0, 0), TimeSpan::fromHms(6, 0, 0), DayOfWeek::Sunday, false};
    EXPECT_EQ(Json::Write(sunday), R"({"NightStart":"18:00:00","DayStart":"06:00:00"})");
    // Neither the member name nor the name of the day has to match in case.
    EXPECT_EQ(Json::Read<DayNightEntry>(R"({"weekday":"friday"})").WeekDay, DayOfWeek::Friday);

    ScheduledAction scheduled;
    scheduled.Enabled = true;
    scheduled.Interval = 2.5f;
    EXPECT_EQ(Json::Write(scheduled), R"({"Enabled":true,"Interval":2.5})");

    try {
        (void)Json::Read<MorvAction>(R"({"InputType":"Foo"})");
        // Reached only if the reader accepts the unknown name; without it the test would pass when
        // nothing is thrown.
        ADD_FAILURE() << "accepted a device type that does not exist";
    } catch (const Json::JsonError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("member `InputType`: 'Foo' is not a device type"));
    }
}

namespace {

// Shared enumerations as later records hold them: a plain set, and a flag set both as its
// enumeration and as its QFlags.
struct SharedEnumerations {
    Types::AnnouncementControllerType Type = Types::AnnouncementControllerType::Drisk;
    Types::AudioFeedType FeedType = Types::AudioFeedType::None;
    // Being optional, it can tell an absent set from a present one that is empty.
    std::optional<Types::AudioFeedTypes> Feeds;
    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("FeedType", FeedType);
        v("Feeds", Feeds);
    }
};

} // namespace

TEST(RecordJson, SharedEnumerationsAndFlagSets)
{
    SharedEnumerations record;
    EXPECT_EQ(Json::Write(record), "{}");
    // Combined through int because the | of these enumerators gives the QFlags type, as used for
    // Feeds below, while FeedType holds the plain enumeration.
    record.FeedType = Types::AudioFeedType(int(Types::AudioFeedType::AnalogIn) | int(Types::AudioFeedType::BGM));
    record.Feeds = Types::AudioFeedTypes(Types::AudioFeedType::None);
    // None appears for Feeds because the optional is present; a plain FeedType of None is its
    // default and was left out above.
    EXPECT_EQ(Json::Write(record), R"({"FeedType":"BGM, AnalogIn","Feeds":"None"})");
    record.Feeds = Types::AudioFeedType::DanteOut | Types::AudioFeedType::VoipIn;
    EXPECT_TRUE(RecordsEqual(record, Json::Read<SharedEnumerations>(Json::Write(record))));
    record.Feeds = Types::AudioFeedTypes::fromInt(1024 | 1);
    // 1024 | 1 is 1025, and not all of its bits have a name. The whole set is then written as a
    // number, since listing only the known names would lose a bit; the next line checks that the
    // number reads back.
    EXPECT_EQ(Json::Write(record), R"({"FeedType":"BGM, AnalogIn","Feeds":1025})");
    EXPECT_TRUE(RecordsEqual(record, Json::Read<SharedEnumerations>(Json::Write(record))));

    EXPECT_EQ(Json::Read<SharedEnumerations>(R"({"Type":"morv"})").Type, Types::AnnouncementControllerType::Morv);
    // An enumeration can also be read from its number, and 1 gives the same member as the name in
    // the line above.
    EXPECT_EQ(Json::Read<SharedEnumerations>(R"({"type":1})").Type, Types::AnnouncementControllerType::Morv);

    // What failures call a member of each set.
    EXPECT_EQ(Types::enumTable<Types::AudioFeedType>().notAMember(u"x"), QStringLiteral("'x' is not an audio feed type"));
    // A run of capitals stays one word: QUELMChannelNumber becomes quelm channel number.
    EXPECT_EQ(Types::enumTable<Types::QUELMChannelNumber>().description(), QStringLiteral("quelm channel number"));
    EXPECT_EQ(Types::enumTable<Types::ScheduleMode>().description(), QStringLiteral("schedule mode"));
}
