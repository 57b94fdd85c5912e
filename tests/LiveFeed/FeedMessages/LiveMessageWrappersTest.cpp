// The eleven wrappers: their keys and rules, writing order, extra members and descriptions.
#include "SampleFrames.h"

#include "LiveFeed/FeedMessages/LiveAmbientMessage.h"
#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "LiveFeed/FeedMessages/LiveDeviceMessage.h"
#include "LiveFeed/FeedMessages/LiveEventActivityMessage.h"
#include "LiveFeed/FeedMessages/LiveFaultMessage.h"
#include "LiveFeed/FeedMessages/LiveMeterMessage.h"
#include "LiveFeed/FeedMessages/LiveMonTestMessage.h"
#include "LiveFeed/FeedMessages/LiveScheduledToneMessage.h"
#include "LiveFeed/FeedMessages/LiveSkerritMessage.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

using namespace LiveFeed;
using namespace LiveFeed::FeedMessages;
using namespace LiveFeed::Messages;
using LiveFeedTest::framed;

namespace {

// Qt compares an empty list with storage and one without through a null pointer: say what is
// meant instead.
template <class T> bool isPresentAndEmpty(const std::optional<QList<T>>& list)
{
    // An absent list fails as well, so the check tells "no list" from "a list with nothing in it".
    return list.has_value() && list->isEmpty();
}

// The frame without the attribute of `key`.
QString without(const QString& frame, QChar key)
{
    // Only the text between the first "[" and the last "]" is split, so the code and the closing
    // characters survive. Taking Z out of "M[D1;Z1;Q2]" gives "M[D1;Q2]". The key is compared with
    // its case.
    const qsizetype open = frame.indexOf(u'[');
    const qsizetype close = frame.lastIndexOf(u']');
    QStringList kept;
    for (const QString& piece : frame.mid(open + 1, close - open - 1).split(u';'))
        if (!piece.startsWith(key))
            kept.append(piece);
    return frame.left(open + 1) + kept.join(u';') + frame.mid(close);
}

// The reference points into the list that sampleFrames() gives, so that list must outlive the
// call. An unknown kind throws, which stops the test instead of letting it run on an empty frame.
const QString& sample(const char* kind)
{
    for (const auto& frame : LiveFeedTest::sampleFrames())
        if (qstrcmp(frame.Kind, kind) == 0)
            return frame.Frame;
    throw std::logic_error("no such sample");
}

// Sets Qt's default locale for a scope and puts the former one back, even when an assertion
// returns early. Guards must end in the reverse order of their creation, or a wrong locale stays
// behind for later tests.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    // A default-constructed QLocale takes the current default. Members are initialised before the
    // constructor's body runs, so this holds the old locale and not the one being set.
    QLocale m_saved;
};

} // namespace

TEST(LiveMessageWrappers, EveryKindReadsAFrameAndWritesItBackInItsOrder)
{
    for (const auto& frame : LiveFeedTest::sampleFrames()) {
        const auto message = LiveFeedMessage::CreateQIVLiveFeedMessage(frame.Frame);
        ASSERT_TRUE(message) << frame.Kind;
        // This holds only while the samples list their attributes in the order the wrapper writes
        // them and in the exact form it uses for values. A new sample has to follow both.
        EXPECT_EQ(message->MessageString(), frame.Frame) << frame.Kind;
        // What the record holds is what is written: a second pass changes nothing.
        EXPECT_EQ(LiveFeedMessage::CreateQIVLiveFeedMessage(message->MessageString())->MessageString(), frame.Frame)
            << frame.Kind;
    }
}

TEST(LiveMessageWrappers, ARequiredAttributeMissingRaisesItsText)
{
    struct Case {
        const char* Kind;
        char16_t Key;
        const char* Text;
    };
    // The text is often the key itself, but the announcement uses names of its own, such as
    // "AnncID" for "#". Each row takes one attribute out of an otherwise complete sample, so no
    // other missing attribute can be the cause.
    const Case cases[] = {
        {"Announcement", u'#', "AnncID"}, {"Announcement", u'S', "Status"}, {"Announcement", u'T', "Annc Type"},
        {"EventActivity", u'I', "I"},     {"EventActivity", u'S', "S"},     {"Fault", u'#', "#"},
        {"Fault", u'T', "T"},             {"Fault", u'I', "I"},             {"Fault", u'V', "V"},
        {"Fault", u'F', "F"},             {"Fault", u'L', "L"},             {"Fault", u'S', "S"},
        {"Skerrit", u'#', ""},            {"MonTest", u'D', "D"},           {"MonTest", u'Z', "Z"},
        {"MonTest", u'Q', "Q"},           {"Meter", u'D', "D"},             {"Meter", u'Z', "Z"},
        {"Meter", u'P', "P"},             {"Meter", u'V', "V"},             {"Device", u'I', "I"},
        {"Device", u'O', "O"},
    };
    for (const Case& c : cases) {
        const QString frame = without(sample(c.Kind), QChar(c.Key));
        try {
            LiveFeedMessage::CreateQIVLiveFeedMessage(frame);
            // Reached only if the constructor accepted the frame; without it a missing check in a
            // wrapper would pass unnoticed.
            ADD_FAILURE() << c.Kind << " without " << char(c.Key) << " was read";
        } catch (const LiveFeedMissingAttributesException& error) {
            EXPECT_EQ(error.Message(), QLatin1String(c.Text)) << c.Kind << " " << char(c.Key);
        }
    }
    // Optional attributes may all go.
    EXPECT_NO_THROW(LiveScheduledToneMessage(framed("T[]")));
    // The ambient reading has no required attribute, but an absent device is no number.
    EXPECT_THROW(LiveAmbientMessage(without(sample("Ambient"), u'D')), LiveFeedValueException);
}

TEST(LiveMessageWrappers, AValueThatDoesNotConvertNamesTheAttribute)
{
    struct Case {
        QString Frame;
        const char* Text;
    };
    // The error text names the frame code, the attribute key, the raw value and the reason. The
    // numeric rows sit outside their type: 70000 is above 65535, and 256 is just above 255. "1,2"
    // shows that a comma is not taken as a digit separator in an integer.
    const Case cases[] = {
        {framed("F[#70000;T1;I1;V1;F2026-01-01T00:00:00;L2026-01-01T00:00:00;STrue]"),
         "'F' frame, attribute '#': '70000' is out of the range of an unsigned 16-bit integer"},
        {framed("F[#7;T1;I1;V1;Fyesterday;L2026-01-01T00:00:00;STrue]"),
         "'F' frame, attribute 'F': 'yesterday' is not a date and time"},
        {framed("F[#7;T1;I1;V1;F2026-01-01T00:00:00;L2026-01-01T00:00:00;Syes]"),
         "'F' frame, attribute 'S': 'yes' is not a boolean (True or False)"},
        {framed("M[D1;Z1;Q256]"), "'M' frame, attribute 'Q': '256' is out of the range of an unsigned 8-bit integer"},
        {framed("M[D1;Z1;Q2;Tabc]"), "'M' frame, attribute 'T': 'abc' is not a number"},
        {framed("V[I1.2.3.4;OTrue;Tstationm33]"), "'V' frame, attribute 'T': 'stationm33' is not a device type"},
        {framed("B[D1;Z1;Lfoo]"), "'B' frame, attribute 'L': 'foo' is not a calibration status"},
        {framed("R[D1;Z1,2;Pa;V1]"), "'R' frame, attribute 'Z': '1,2' is not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        // These frames let the value exception out directly, whereas an announcement wraps it in a
        // format exception.
        try {
            LiveFeedMessage::CreateQIVLiveFeedMessage(c.Frame);
            ADD_FAILURE() << c.Frame.toStdString() << " was read";
        } catch (const LiveFeedValueException& error) {
            EXPECT_EQ(error.Message(), QLatin1String(c.Text));
        }
    }
}

TEST(LiveMessageWrappers, EnumerationsReadByTheirRules)
{
    // Calibration status: name in any case or number; device type: exact name or number.
    EXPECT_EQ(LiveAmbientMessage(framed("B[D1;Z1;LsToPpEd]")).Message().CalibrationStatus, CalibrationStatus::Stopped);
    // A number without a name is kept as the enumeration's value rather than refused, so code that
    // switches on the status must cope with values it doesn't list.
    EXPECT_EQ(LiveAmbientMessage(framed("B[D1;Z1;L77]")).Message().CalibrationStatus, CalibrationStatus(77));
    EXPECT_EQ(LiveDeviceMessage(framed("V[I1.2.3.4;OTrue;T1]")).Message().Type, Types::DeviceTypes::StationM33);
    // A missing type leaves the optional empty; it does not fall back to some default device.
    EXPECT_FALSE(LiveDeviceMessage(framed("V[I1.2.3.4;OTrue]")).Message().Type.has_value());
    // The announcement's status and type keep the low 8 bits of their number.
    LiveAnnouncementMessage announcement(framed("A[#1;S300;T19]"));
    // 300 is 256 + 44, so 44 remains after the cut to 8 bits, and the frame is then written with
    // 44. The type 19 fits and passes unchanged.
    EXPECT_EQ(int(announcement.Message().Status), 44);
    EXPECT_EQ(int(announcement.Message().AnnouncementType), 19);
    EXPECT_EQ(announcement.MessageString(), framed("A[#1;S44;T19]"));
}

TEST(LiveMessageWrappers, AnnouncementVisualAttributeAndIndicator)
{
    // The V attribute serves two purposes: a value that starts with "#" is a list of take numbers,
    // anything else is the text to show. The member not used is present but empty, and writing
    // puts the "#" back.
    LiveAnnouncementMessage takes(framed("A[#1;S0;T1;V#3,4]"));
    EXPECT_EQ(takes.Message().VisualText, QStringLiteral(""));
    EXPECT_EQ(takes.Message().VisualTakeList, (QList<qint32>{3, 4}));
    EXPECT_EQ(takes.MessageString(), framed("A[#1;S0;T1;V#3,4]"));

    LiveAnnouncementMessage text(framed("A[#1;S0;T1;VEvacuate now]"));
    EXPECT_EQ(text.Message().VisualText, QStringLiteral("Evacuate now"));
    EXPECT_TRUE(isPresentAndEmpty(text.Message().VisualTakeList));

    LiveAnnouncementMessage neither(framed("A[#1;S0;T1]"));
    // Without a V attribute both members are still set and empty, so has_value() doesn't tell
    // whether the frame carried one.
    ASSERT_TRUE(neither.Message().VisualText.has_value());
    EXPECT_TRUE(neither.Message().VisualText->isEmpty());
    EXPECT_TRUE(isPresentAndEmpty(neither.Message().VisualTakeList));
    EXPECT_EQ(neither.Message().AVIndicator, AvIndicator::None);

    // The indicator must match as a whole and in its case; other values give None without an
    // error. The value is appended after framed() has added its ETX, which works because the
    // reader drops frame characters inside the text too.
    for (const char* other : {"a", "VA", "AVX", "Both"})
        EXPECT_EQ(LiveAnnouncementMessage(framed("A[#1;S0;T1;A") + QLatin1String(other) + u']').Message().AVIndicator,
                  AvIndicator::None)
            << other;
    // The first "A" is the key, so "AV" is the value "V" and means visual only, not audio and
    // visual.
    EXPECT_EQ(LiveAnnouncementMessage(framed("A[#1;S0;T1;AV]")).Message().AVIndicator, AvIndicator::Visual);
    // An indicator of None is left out of the written frame altogether.
    EXPECT_FALSE(neither.MessageString().contains(u";A"));

    // A visual text that says something replaces the takes.
    takes.SetVisualText(QStringLiteral("   "));
    // A text of blanks counts as saying nothing, so the takes stay; the next call, with real text,
    // empties the list.
    EXPECT_EQ(takes.Message().VisualTakeList, (QList<qint32>{3, 4}));
    takes.SetVisualText(QStringLiteral("Stay calm"));
    EXPECT_TRUE(isPresentAndEmpty(takes.Message().VisualTakeList));
}

TEST(LiveMessageWrappers, AnnouncementListsHistoryAndNames)
{
    LiveAnnouncementMessage message;
    EXPECT_EQ(message.Message().VisualText, QStringLiteral(""));
    message.AddZoneGroup(4);
    message.AddZoneGroup(4);
    message.AddTake(9);
    message.AddTake(9);
    // Zone groups behave as a set and drop the repeated 4, while takes form a sequence in which
    // the repeated 9 counts.
    EXPECT_EQ(message.Message().ZoneGroupList, QList<qint32>{4});
    EXPECT_EQ(message.Message().TakeList, (QList<qint32>{9, 9}));
    message.Message().TakeList.reset();
    // Adding to an absent list creates it first, so callers needn't set it up.
    message.AddTake(1);
    EXPECT_EQ(message.Message().TakeList, QList<qint32>{1});

    // With no history the oldest entry is a huge tick count and the most recent is 0, so the
    // "oldest" lies after the "most recent". Check that there is a history before using the two as
    // a span.
    EXPECT_EQ(message.OldestEntry().Ticks(), 3155378975999999999LL);
    EXPECT_EQ(message.MostRecentEntry().Ticks(), 0);
    LiveAnnouncementMessage history(sample("Announcement"));
    EXPECT_EQ(history.OldestEntry(), *Model::DateTime::parse(u"2026-12-28T21:04:01"));
    EXPECT_EQ(history.MostRecentEntry(), *Model::DateTime::parse(u"2026-12-28T21:05:00.25"));
    ASSERT_EQ(history.Message().StatusHistory->size(), 2);
    EXPECT_EQ(history.Message().StatusHistory->at(1).Status, AnnouncementStatus::Finished);

    // A value without a name gives "Unknown" with its number. Large numbers are not unknown as
    // such: 255 has a name and 16 has none.
    EXPECT_EQ(LiveAnnouncementMessage::GetAnncTypeString(AnnouncementType(19)), QStringLiteral("Unknown (19)"));
    EXPECT_EQ(LiveAnnouncementMessage::GetAnncTypeString(AnnouncementType::AASMan), QStringLiteral("AAS Manager"));
    EXPECT_EQ(LiveAnnouncementMessage::GetAnncStatusString(AnnouncementStatus(255)), QStringLiteral("Gone"));
    EXPECT_EQ(LiveAnnouncementMessage::GetAnncStatusString(AnnouncementStatus(16)), QStringLiteral("Unknown (16)"));
    // The array is indexed by the enumeration's number, so its texts must stay in the order of
    // AvIndicator.
    EXPECT_EQ(LiveAnnouncementMessage::AnncAVStrings[int(AvIndicator::AudioVisual)], QStringLiteral("Audio/Visual"));
}

TEST(LiveMessageWrappers, AnnouncementConversionFailuresArriveAsBadFrames)
{
    // Each body has a failing value in another place: the history, the number, or an item of a
    // list. "Z1,,2" shows that an empty item between commas is an error and is not skipped.
    for (const char* body : {"A[#1;S0;T1;Y2=2026-01-01T00:00:00|5]", "A[#1;S0;T1;Y=]", "A[#x;S0;T1]",
                             "A[#1;S0;T1;Z1,,2]", "A[#1;S0;T1;V#3,b]"}) {
        try {
            LiveAnnouncementMessage message(framed(body));
            ADD_FAILURE() << body << " was read";
        } catch (const LiveFeedBadFormatException& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("See the inner exception for details.")) << body;
            // The outer text is the same for each of these bodies, so the actual cause can be had
            // only by rethrowing the inner exception.
            EXPECT_THROW(std::rethrow_exception(error.InnerException()), LiveFeedValueException) << body;
        }
    }
}

TEST(LiveMessageWrappers, DeviceAddressesAreNeverEmpty)
{
    LiveDeviceMessage message(std::make_shared<DeviceMessage>());
    EXPECT_EQ(message.MessageString(), framed("V[I0.0.0.0;OFalse]"));
    EXPECT_TRUE(isPresentAndEmpty(message.Message().IPAddresses));
    EXPECT_EQ(message.IPAddresses(), QList<QString>{QStringLiteral("0.0.0.0")});
    message.Message().IPAddresses.reset();
    EXPECT_EQ(message.IPAddresses(), QList<QString>{QStringLiteral("0.0.0.0")});

    LiveDeviceMessage empty;
    // A default message has an empty description that is set, but no microphone number at all.
    EXPECT_EQ(empty.Message().Description, QStringLiteral(""));
    EXPECT_FALSE(empty.Message().MicNumber.has_value());
}

TEST(LiveMessageWrappers, MetersAreEqualByDeviceZoneAndPoint)
{
    LiveMeterMessage a(framed("R[D10.0.0.7;Z1;PIn 1;V-30]"));
    // The level is not part of the comparison, so -30 and -10 at the same point are equal. The
    // point's name is compared with its case: "P" is the key, and "In 1" differs from "in 1".
    EXPECT_TRUE(a.Equals(LiveMeterMessage(framed("R[D10.0.0.7;Z1;PIn 1;V-10]"))));
    EXPECT_FALSE(a.Equals(LiveMeterMessage(framed("R[D10.0.0.7;Z2;PIn 1;V-30]"))));
    EXPECT_FALSE(a.Equals(LiveMeterMessage(framed("R[D10.0.0.7;Z1;Pin 1;V-30]"))));
    EXPECT_FALSE(a.Equals(LiveMeterMessage(framed("R[D10.0.0.8;Z1;PIn 1;V-30]"))));
}

TEST(LiveMessageWrappers, DescriptionsListTheirLabelsInOrder)
{
    LiveFaultMessage fault(sample("Fault"));
    // The whole text is compared, dividers and final line break included, so a label added,
    // renamed or moved in the fault's description breaks this test.
    EXPECT_EQ(fault.DebugString(),
              LiveFeedMessage::DebugDivider + QStringLiteral("\n        FAULT MESSAGE\nFaulted: True\nSuppressed: False\n"
                                                             "Fault ID: 1001\nFault Type: 3\nFault Number: 12\nDevice ID: 55\n"
                                                             "Description: Amp overheated\nFirst Occurrence: 2026-12-28T21:04:01\n"
                                                             "Last Occurrence: 2026-12-28T21:05:02.5\nOptional: -4\n")
                  + LiveFeedMessage::DebugDivider + u'\n');

    LiveAnnouncementMessage announcement(framed("A[#5;S1;T4;AA;Z2,3]"));
    // The description has to cope with an absent list. Members without a value still print their
    // label with nothing after it, as "Originator: " does below.
    announcement.Message().TakeList.reset();
    const QString text = announcement.DebugString();
    EXPECT_TRUE(text.contains(QStringLiteral("Status: Busy\nType: Prerecorded\nOriginator: \nZones: 2,3\nRequested Zones: \n"
                                             "Input Number: 0\nAV Indicator: Audio\nPlayback Channel: \n")))
        << text.toStdString();

    LiveDeviceMessage device(sample("Device"));
    // Each address gets a line of its own, while the Dante names further down share one line,
    // joined by commas.
    EXPECT_TRUE(device.DebugString().contains(
        QStringLiteral("IP Address: 10.0.0.9\nIP Address: 10.0.1.9\nMAC Address: 00:11:22:33:44:55\n")));
    EXPECT_TRUE(device.DebugString().contains(QStringLiteral("Type: StationM33\n")));
    EXPECT_TRUE(device.DebugString().contains(QStringLiteral("Dante Names: Dante-1, Dante-2\n")));

    LiveEventActivityMessage event(sample("EventActivity"));
    // The semicolon belongs to the text: it would end the attribute if it stood in the frame
    // unescaped, so the description must be read in its decoded form.
    EXPECT_EQ(event.EventDescription(), QStringLiteral("Fire alarm ; floor 2"));
}

TEST(LiveMessageWrappers, TheTextFormRoundTripsUnderEveryCulture)
{
    // These locales differ in decimal sign and date order. Frames go between machines, so neither
    // reading nor writing may follow the default locale here.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Chinese, QLocale::China),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // Made inside the loop, so each pass restores the former default before the next locale is
        // set.
        const LocaleGuard guard(locale);
        for (const auto& frame : LiveFeedTest::sampleFrames()) {
            const auto message = LiveFeedMessage::CreateQIVLiveFeedMessage(frame.Frame);
            EXPECT_EQ(message->MessageString(), frame.Frame) << frame.Kind << " " << locale.name().toStdString();
        }
    }
}

TEST(LiveMessageWrappers, FramesOfAnOlderCultureBoundWriterStillRead)
{
    {
        // The guard lives only in this block, so the American frame after it is read without the
        // German default.
        const LocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
        LiveMonTestMessage reading(framed("M[Z3;Q7;T1,25;D44]"));
        // The German comma is a decimal sign here, so "1,25" reads as 1.25.
        EXPECT_EQ(reading.Message().TestValue, 1.25);
        LiveFaultMessage fault(framed("F[#1;T1;I1;V1;F28.12.2026 21:04:01;L28.12.2026 21:04:02;STrue]"));
        EXPECT_EQ(fault.Message().FirstOccurrence, *Model::DateTime::parse(u"2026-12-28T21:04:01"));
        // Only reading accepts the local date form: the frame is written back with ISO dates, and
        // with a U attribute that the input did not have.
        EXPECT_EQ(fault.MessageString(),
                  framed("F[#1;T1;I1;V1;F2026-12-28T21:04:01;L2026-12-28T21:04:02;STrue;UFalse]"));
    }
    LiveFaultMessage american(framed("F[#1;T1;I1;V1;F12/28/2026 9:04:01 PM;L12/28/2026 9:04:02 PM;STrue]"));
    // 9:04:01 PM must become 21:04:01; losing the PM mark would put the time twelve hours early.
    EXPECT_EQ(american.Message().FirstOccurrence, *Model::DateTime::parse(u"2026-12-28T21:04:01"));
}
