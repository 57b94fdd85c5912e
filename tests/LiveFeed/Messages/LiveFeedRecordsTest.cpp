// The records as the hubs send them: member names in any case, enumerations as numbers.
#include "LiveFeed/Messages/AmbientMessage.h"
#include "LiveFeed/Messages/AnnouncementMessage.h"
#include "LiveFeed/Messages/DeviceMessage.h"
#include "LiveFeed/Messages/EventActivityMessage.h"
#include "LiveFeed/Messages/FaultMessage.h"
#include "LiveFeed/Messages/MeterMessage.h"
#include "LiveFeed/Messages/MonTestMessage.h"
#include "LiveFeed/Messages/ScheduledToneMessage.h"
#include "LiveFeed/Messages/SkerritMessage.h"
#include "model/json/Json.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace LiveFeed::Messages;

namespace {

// Qt compares an empty list with storage and one without through a null pointer: say what is
// meant instead.
template <class T> bool isPresentAndEmpty(const std::optional<QList<T>>& list)
{
    // A list that holds no value gives false here, so a null list is not mistaken for an empty
    // one.
    return list.has_value() && list->isEmpty();
}

// Exact keeps the names as written, Camel lowers just the first letter and Upper raises the whole
// name. The values count from 0, and a failing check prints that number in its trace.
enum class Spelling { Exact, Camel, Upper };

// The same JSON with every member name respelt.
QByteArray respelt(const QByteArray& json, Spelling spelling)
{
    QString text = QString::fromUtf8(json);
    // Matches a quoted run of letters with a colon straight after the closing quote. Values such
    // as "John" or "2026-12-28T21:04:01" are therefore left alone, but a name holding a digit, or
    // a blank before the colon, would not be respelt.
    static const QRegularExpression member(QStringLiteral("\"([A-Za-z]+)\":"));
    QString out;
    qsizetype last = 0;
    for (auto it = member.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString name = match.captured(1);
        // Just one letter changes, so "FaultID" becomes "faultID" and "IPAddresses" becomes
        // "iPAddresses".
        if (spelling == Spelling::Camel)
            name[0] = name[0].toLower();
        else if (spelling == Spelling::Upper)
            name = name.toUpper();
        // The match swallowed the quotes and the colon, so they are written again around the new
        // name. For {"FaultID":7} in capitals, the text before the match is "{", "FAULTID":
        // follows, and last moves to 11, where the 7 stands.
        out += text.mid(last, match.capturedStart() - last) + u'"' + name + QStringLiteral("\":");
        last = match.capturedEnd();
    }
    // Adds what follows the last member name. Without a match last is still 0 and the text comes
    // back whole.
    return (out + text.mid(last)).toUtf8();
}

// One row of the table below. Kind serves as a label in failure messages, and Json is the Exact
// spelling from which the other two are made.
struct KindCase {
    const char* Kind;
    QByteArray Json;
    // Reads the JSON and checks the record; the same checks hold for every spelling.
    std::function<void(const QByteArray&)> Check;
};

// Errors of the reader pass through to the caller, which the test of refused values relies on.
template <class R> R read(const QByteArray& json)
{
    return Model::Json::Read<R>(json);
}

} // namespace

// Runs each row's check on three spellings of the same JSON. A further kind of record needs just
// another row, provided its member names consist of letters.
TEST(LiveFeedRecords, EveryKindReadsItsMembersInAnySpelling)
{
    const KindCase cases[] = {
        {"announcement",
         R"({"AnnouncementID":12,"UserGroupID":3,"CallerID":"John","Status":2,"ZoneList":[1,2],"AnnouncementType":19,
             "AVIndicator":3,"VisualTakeList":null,"StatusHistory":[{"Status":5,"Occurred":"2026-12-28T21:04:01"}]})",
         [](const QByteArray& json) {
             const auto r = read<AnnouncementMessage>(json);
             EXPECT_EQ(r.AnnouncementID, 12);
             EXPECT_EQ(r.UserGroupID, 3);
             EXPECT_EQ(r.CallerID, QStringLiteral("John"));
             EXPECT_EQ(r.Status, AnnouncementStatus::Ready);
             EXPECT_EQ(r.ZoneList, (QList<qint32>{1, 2}));
             EXPECT_EQ(int(r.AnnouncementType), 19); // no member, kept as its number
             EXPECT_EQ(r.AVIndicator, AvIndicator::AudioVisual);
             // Null and absent differ: VisualTakeList is sent as null and ends without a value,
             // while TakeList is not sent and keeps its empty list.
             EXPECT_FALSE(r.VisualTakeList.has_value());
             EXPECT_TRUE(isPresentAndEmpty(r.TakeList));
             // An assertion that ends the lambda, because the next line takes element 0. The
             // remaining spellings still run.
             ASSERT_EQ(r.StatusHistory->size(), 1);
             EXPECT_EQ(r.StatusHistory->at(0).Occurred, *Model::DateTime::parse(u"2026-12-28T21:04:01"));
         }},
        {"fault",
         R"({"FaultID":4000000000,"FaultNumber":65535,"DeviceID":7,"Description":"Hot","Faulted":true,"Optional":-3,
             "FirstOccurrence":"2026-12-28T21:04:01Z"})",
         [](const QByteArray& json) {
             const auto r = read<FaultMessage>(json);
             // Above 2147483647, the largest signed 32-bit number, so the identifier has to be
             // read as unsigned.
             EXPECT_EQ(r.FaultID, 4000000000u);
             // The largest unsigned 16-bit number still converts; 70000 is refused in the last
             // test.
             EXPECT_EQ(r.FaultNumber, 65535);
             EXPECT_EQ(r.Description, QStringLiteral("Hot"));
             EXPECT_TRUE(r.Faulted);
             EXPECT_EQ(r.Optional, qint16(-3));
             // The kind comes from the trailing Z of the text.
             EXPECT_EQ(r.FirstOccurrence.kind(), Model::DateTime::Kind::Utc);
             EXPECT_FALSE(r.Suppressed);
         }},
        {"skerrit", R"({"SystemNumber":2,"MorvActive":false})",
         [](const QByteArray& json) {
             const auto r = read<SkerritMessage>(json);
             EXPECT_EQ(r.SystemNumber, 2);
             EXPECT_EQ(r.MorvActive, false);
             EXPECT_FALSE(r.CurrentlyMonitoring.has_value());
         }},
        {"device", R"({"IPAddresses":["10.0.0.1"],"IsOnline":true,"Type":1,"MicNumber":4})",
         [](const QByteArray& json) {
             const auto r = read<DeviceMessage>(json);
             EXPECT_EQ(r.IPAddresses, QList<QString>{QStringLiteral("10.0.0.1")});
             EXPECT_TRUE(isPresentAndEmpty(r.DanteNames));
             EXPECT_EQ(r.Type, Types::DeviceTypes::StationM33);
             EXPECT_EQ(r.MicNumber, 4);
             EXPECT_TRUE(r.IsOnline);
         }},
        {"montest", R"({"PointName":"A","ZoneID":2,"DeviceID":3,"Sequence":255,"TestValue":1.5})",
         [](const QByteArray& json) {
             const auto r = read<MonTestMessage>(json);
             EXPECT_EQ(r.Sequence, 255);
             // 1.5 has an exact binary form, so comparing for equality is sound.
             EXPECT_EQ(r.TestValue, 1.5);
             EXPECT_FALSE(r.SetValue.has_value());
         }},
        {"meter", R"({"IP":"10.0.0.2","ZoneID":1,"Value":-20,"Point":"In"})",
         [](const QByteArray& json) {
             const auto r = read<MeterMessage>(json);
             EXPECT_EQ(r.IP, QStringLiteral("10.0.0.2"));
             EXPECT_EQ(r.Value, -20);
         }},
        {"ambient", R"({"DeviceID":1,"ZoneID":2,"SensorLevel":60,"CalibrationStatus":77})",
         [](const QByteArray& json) {
             const auto r = read<AmbientMessage>(json);
             EXPECT_EQ(r.SensorLevel, 60);
             // The cast compares with the bare number that was sent, so no named member is needed.
             EXPECT_EQ(r.CalibrationStatus, CalibrationStatus(77));
             EXPECT_FALSE(r.AmbientLevel.has_value());
         }},
        {"scheduledtone", R"({"ToneID":5,"Status":-1,"Time":"2026-12-28T08:30:00"})",
         [](const QByteArray& json) {
             const auto r = read<ScheduledToneMessage>(json);
             EXPECT_EQ(r.ToneID, 5);
             // A status that is sent as -1 must stay distinct from one that is missing, which
             // reads as Scheduled.
             EXPECT_EQ(r.Status, Types::BellStatus::Error);
             EXPECT_FALSE(r.TemplateID.has_value());
         }},
        {"eventactivity", R"({"EventId":9,"EventState":"On","EventDecription":"Fire"})",
         [](const QByteArray& json) {
             const auto r = read<EventActivityMessage>(json);
             EXPECT_EQ(r.EventId, 9);
             EXPECT_EQ(r.EventDecription, QStringLiteral("Fire"));
         }},
    };
    for (const KindCase& c : cases) {
        for (const Spelling spelling : {Spelling::Exact, Spelling::Camel, Spelling::Upper}) {
            // The three spellings share one check and so fail at the same source line; the trace
            // tells them apart. "fault spelling 2" means the fault record in capitals.
            SCOPED_TRACE(std::string(c.Kind) + " spelling " + std::to_string(int(spelling)));
            c.Check(respelt(c.Json, spelling));
        }
    }
}

// An empty object binds no member, which leaves lists present and empty, optional values unset and
// plain numbers at 0.
TEST(LiveFeedRecords, MissingMembersKeepTheirDefaults)
{
    const auto announcement = read<AnnouncementMessage>("{}");
    // These five lists have the same type, so their addresses fit one initializer list and nothing
    // is copied. StatusHistory holds other elements and is checked by itself.
    for (const auto* list : {&announcement.ZoneList, &announcement.RequestedZoneList, &announcement.TakeList,
                             &announcement.ZoneGroupList, &announcement.VisualTakeList})
        EXPECT_TRUE(list->has_value() && (*list)->isEmpty());
    EXPECT_TRUE(isPresentAndEmpty(announcement.StatusHistory));
    EXPECT_FALSE(announcement.UserGroupID.has_value());
    EXPECT_FALSE(announcement.CallerID.has_value());
    EXPECT_EQ(announcement.InputNumber, 0);
    const auto device = read<DeviceMessage>("{}");
    EXPECT_TRUE(isPresentAndEmpty(device.IPAddresses));
    EXPECT_TRUE(isPresentAndEmpty(device.DanteNames));
    EXPECT_FALSE(device.Type.has_value());
    const auto tone = read<ScheduledToneMessage>("{}");
    EXPECT_EQ(tone.Status, Types::BellStatus::Scheduled);
    EXPECT_EQ(tone.Time.Ticks(), 0);
}

// Case is ignored but the letters are not: "EventDescription" is passed over without an error and
// leaves the field unset. A record changed to bind that spelling instead would fail here.
TEST(LiveFeedRecords, TheEventDescriptionBindsOnlyUnderTheControllersSpelling)
{
    EXPECT_FALSE(read<EventActivityMessage>(R"({"EventDescription":"x"})").EventDecription.has_value());
    EXPECT_EQ(read<EventActivityMessage>(R"({"eventdecription":"x"})").EventDecription, QStringLiteral("x"));
}

TEST(LiveFeedRecords, AValueThatDoesNotConvertIsRefusedNamingTheMember)
{
    // Caught by hand because the message has to be inspected as well as the type of the error.
    try {
        // 70000 does not fit the 16 bits of FaultNumber, whose largest value is 65535.
        read<FaultMessage>(R"({"FaultNumber":70000})");
        // Reached when nothing was thrown; without it the test would pass in that case.
        FAIL() << "read";
    } catch (const Model::Json::JsonError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("FaultNumber"))) << error.message().toStdString();
    }
}
