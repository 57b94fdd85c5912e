// The frame, the attribute list, the factory and the splitter.
#include "SampleFrames.h"

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "LiveFeed/FeedMessages/LiveFeedBadFormatException.h"
#include "LiveFeed/FeedMessages/LiveFeedMessageSequence.h"
#include "LiveFeed/FeedMessages/LiveHeartbeatMessage.h"
#include "LiveFeed/FeedMessages/LiveMeterMessage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace LiveFeed;
using namespace LiveFeed::FeedMessages;
using LiveFeedTest::framed;

namespace {

// Gives the text of the format error raised by reading the frame, or "(read)" when the constructor
// accepts it. That marker matches none of the expected texts, so a frame wrongly accepted shows up
// as a plain mismatch. An exception of another type isn't caught here and fails the calling test.
QString badFormatText(const QString& frame)
{
    try {
        LiveAnnouncementMessage message(frame);
    } catch (const LiveFeedBadFormatException& error) {
        return error.Message();
    }
    return QStringLiteral("(read)");
}

} // namespace

TEST(LiveFeedFrame, BadFramesAreRefusedWithTheirTexts)
{
    struct Case {
        const char* Name;
        QString Frame;
        const char* Expected;
    };
    // The code is the single character before the last "[", so a bracket at position 0 leaves no
    // code to read. The closing bracket must also come after that last "[", which the fifth case
    // breaks.
    const Case cases[] = {
        {"code of another kind", framed("F[#12;S0;T1]"), "Incorrect message code"},
        {"text begins with its last [", QStringLiteral("[#12;S0;T1]"), "Bad message string"},
        {"no ]", framed("A[#12;S0;T1"), "Bad message string"},
        {"no [", framed("A#12;S0;T1]"), "Bad message string"},
        {"] before the last [", QStringLiteral("A]#12;S0;T1A["), "Bad message string"},
        {"empty text", QString(), "Bad message string"},
        {"only STX and ETX", framed(""), "Bad message string"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(badFormatText(c.Frame), QLatin1String(c.Expected)) << c.Name;
}

TEST(LiveFeedFrame, ReadsTheSameWithOrWithoutFrameCharactersAndIgnoresWhatPrecedesTheCode)
{
    // Frame characters are dropped wherever they stand, not just at the ends: in the fourth frame
    // "#1", STX, "2" still reads as 12. Its literal is split after \x02 because the hex escape
    // would otherwise take in the digit that follows.
    for (const QString& frame : {framed("A[#12;S0;T1]"), QStringLiteral("A[#12;S0;T1]"),
                                 QStringLiteral("xyzA[#12;S0;T1]"), QStringLiteral("A[#1\x02" "2;S0;T1]\x03")}) {
        LiveAnnouncementMessage message(frame);
        EXPECT_EQ(message.Message().AnnouncementID, 12) << frame.toStdString();
        EXPECT_EQ(message.Message().AnnouncementType, Messages::AnnouncementType::Live);
        // Writing gives the framed form even when the text read had no frame characters or had
        // junk in front.
        EXPECT_EQ(message.MessageString(), framed("A[#12;S0;T1]"));
    }
}

TEST(LiveFeedFrame, AttributeListKeepsOneEntryPerKeyAndEscapesItsValues)
{
    LiveHeartbeatMessage message;
    message.AddAttribute(u'a', QStringLiteral("one;two[three]"));
    message.AddAttribute(u'b', QStringLiteral("  "));
    message.AddAttribute(u'c', QString());
    message.AddAttribute(u'd', QStringLiteral("  padded  "));
    message.AddAttribute(u'a', QStringLiteral("second"));
    // Five calls leave two entries: the blank and the null value are not stored, and the second
    // "a" replaces the first in its place, so "a" still comes before "d".
    ASSERT_EQ(message.Attributes().size(), 2);
    EXPECT_EQ(message.Attributes()[0].Code, u'a');
    EXPECT_EQ(message.Attributes()[0].Value, QStringLiteral("second"));
    EXPECT_EQ(message.MessageString(), framed("H[asecond;d  padded  ]"));
    // Padding is kept in the stored value and in the written frame; only AttValue trims it.
    EXPECT_EQ(message.AttValue(u'd'), QStringLiteral("padded"));
    // A key that is absent reads as an empty string that is not null, so a caller can't tell
    // absence from it by isNull().
    EXPECT_FALSE(message.AttValue(u'z').isNull());
    EXPECT_TRUE(message.AttValue(u'z').isEmpty());

    message.AddAttribute(u'a', QStringLiteral("x;y[z]&w"));
    // Attributes() holds the escaped form and AttValue undoes it. The semicolon and both brackets
    // are replaced because they delimit the frame; a lone "&" stays as it is.
    EXPECT_EQ(message.Attributes()[0].Value, QStringLiteral("x&sc!y&sbl!z&sbr!&w"));
    EXPECT_EQ(message.AttValue(u'a'), QStringLiteral("x;y[z]&w"));
    EXPECT_EQ(message.AttributeDebugString(), QStringLiteral("a = x&sc!y&sbl!z&sbr!&w\nd =   padded  \n"));

    LiveHeartbeatMessage read(message.MessageString());
    EXPECT_EQ(read.AttValue(u'a'), QStringLiteral("x;y[z]&w"));
    message.ClearAttributes();
    EXPECT_EQ(message.MessageString(), framed("H[]"));
}

TEST(LiveFeedFrame, ParseSkipsPiecesTooShortToHoldAKeyAndAValue)
{
    LiveHeartbeatMessage message(framed("H[;a;bc;;d1 ;e ]"));
    // The empty pieces and "a" have no room for a value, and "e " has only a blank one, so just
    // "bc" and "d1 " become entries.
    ASSERT_EQ(message.Attributes().size(), 2);
    EXPECT_EQ(message.AttValue(u'b'), QStringLiteral("c"));
    EXPECT_EQ(message.AttValue(u'd'), QStringLiteral("1"));
}

TEST(LiveFeedFrame, MessageCodeIsTheCharacterBeforeTheLastBracket)
{
    EXPECT_EQ(LiveFeedMessage::GetMessageCode(u"no bracket"), u' ');
    // A bracket at position 0 has nothing before it, so the answer is the same space as for a text
    // without a bracket.
    EXPECT_EQ(LiveFeedMessage::GetMessageCode(u"[A]"), u' ');
    EXPECT_EQ(LiveFeedMessage::GetMessageCode(u"A[x]R[y]"), u'R');
    EXPECT_EQ(LiveFeedMessage::GetMessageCode(framed("V[]")), u'V');
}

TEST(LiveFeedFrame, FactoryGivesTheWrapperOfTheCodeOrNothing)
{
    for (const auto& sample : LiveFeedTest::sampleFrames()) {
        const auto message = LiveFeedMessage::CreateQIVLiveFeedMessage(sample.Frame);
        ASSERT_TRUE(message) << sample.Kind;
        EXPECT_EQ(message->MessageCode(), LiveFeedMessage::GetMessageCode(sample.Frame)) << sample.Kind;
    }
    // An unknown code and a text without a code both give a null pointer rather than an exception,
    // so callers have to test the result.
    EXPECT_FALSE(LiveFeedMessage::CreateQIVLiveFeedMessage(framed("Q[a1]")));
    EXPECT_FALSE(LiveFeedMessage::CreateQIVLiveFeedMessage(QStringLiteral("nothing")));
}

TEST(LiveFeedFrame, SplitterYieldsEveryKnownFrameInOrderAndSkipsTheRest)
{
    // Between the good frames stand a frame of unknown code, a stray ETX and junk ended by an ETX.
    // None of them may yield a message or swallow the frame behind it.
    const QString stream = framed("R[D1;Z1;Pa;V1]") + framed("Q[x1]") + QChar(3) + framed("R[D2;Z1;Pa;V2]")
                         + QStringLiteral("junk") + QChar(3) + framed("L[#4]");
    QList<QChar> codes;
    QList<qint32> values;
    for (auto& message : LiveFeedMessage::CreateQIVLiveFeedMessages(stream)) {
        codes.append(message->MessageCode());
        if (auto* meter = dynamic_cast<LiveMeterMessage*>(message.get()))
            values.append(meter->Message().Value);
    }
    EXPECT_EQ(codes, (QList<QChar>{u'R', u'R', u'L'}));
    EXPECT_EQ(values, (QList<qint32>{1, 2}));

    int count = 0;
    for ([[maybe_unused]] auto& message : LiveFeedMessage::CreateQIVLiveFeedMessages(QString()))
        ++count;
    EXPECT_EQ(count, 0);
}

TEST(LiveFeedFrame, SplitterStopsAtAFrameOfAKnownKindThatDoesNotRead)
{
    const QString stream = framed("R[D1;Z1;Pa;V1]") + framed("R[D1;Z1;Pa]") + framed("R[D3;Z1;Pa;V3]");
    int read = 0;
    // Made outside EXPECT_THROW on purpose of scope: the call itself must succeed, and the error
    // has to come out of the iteration.
    auto sequence = LiveFeedMessage::CreateQIVLiveFeedMessages(stream);
    EXPECT_THROW(
        {
            for ([[maybe_unused]] auto& message : sequence)
                ++read;
        },
        LiveFeedMissingAttributesException);
    // The second frame lacks its V attribute, so the loop ends there with one message delivered,
    // and the intact third frame is not reached.
    EXPECT_EQ(read, 1);
}

// Writes the fuzz target's seeds, into a scratch folder unless asked for the corpus:
// MORV_FUZZ_CORPUS=fuzz/corpus test_livefeed --gtest_filter=FuzzSeeds.*
TEST(FuzzSeeds, LiveFeedFrames)
{
    // The folder is deleted when this object goes out of scope, so a run without the variable
    // leaves no seeds behind.
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString root = qEnvironmentVariable("MORV_FUZZ_CORPUS", scratch.path());
    QDir dir(root + QStringLiteral("/fuzz_live_feed_frames"));
    // mkpath also succeeds when the folder exists, so a corpus can be written again over the old
    // files.
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    QString stream;
    for (const auto& sample : LiveFeedTest::sampleFrames()) {
        QFile file(dir.filePath(QString::fromLatin1(sample.Kind).toLower()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sample.Frame.toUtf8());
        // The joined frames become one more seed, which holds several messages in a row as the
        // splitter expects them.
        stream += sample.Frame;
    }
    QFile all(dir.filePath(QStringLiteral("stream")));
    ASSERT_TRUE(all.open(QIODevice::WriteOnly));
    all.write(stream.toUtf8());
}
