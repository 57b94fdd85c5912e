// The hub protocol's text framing: records split across frames at any byte, runs of separators
// that make no record, and a record over the limit dropped whole, however many frames it spans.

#include "LiveFeed/HubProtocol.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using LiveFeed::HubRecord;
using LiveFeed::HubRecordSplitter;

TEST(HubRecordSplitter, SplitsFramesIntoTheRecordsBetweenSeparators)
{
    struct Case {
        const char* what;
        QList<QByteArray> frames;
        QList<QByteArray> records;
        qsizetype oversized;
    };
    const QByteArray tooLong(9, 'x');
    const Case cases[] = {
        {"two in one frame", {"{a}\x1e{b}\x1e"}, {"{a}", "{b}"}, 0},
        {"one over three frames", {"{a", "b", "c}\x1e"}, {"{abc}"}, 0},
        {"separators alone", {QByteArray(1000, '\x1e'), "\x1e\x1e{a}\x1e\x1e"}, {"{a}"}, 0},
        {"a record of the limit", {"12345678\x1e"}, {"12345678"}, 0},
        {"over the limit in one frame", {tooLong + "\x1e{a}\x1e"}, {"{a}"}, 1},
        {"over the limit across frames", {"12345", "6789", "xyz\x1e{a}\x1e"}, {"{a}"}, 1},
        {"an unfinished record", {"{a}\x1e{b"}, {"{a}"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HubRecordSplitter splitter(8);
        QList<QByteArray> records;
        qsizetype oversized = 0;
        for (const QByteArray& frame : c.frames) {
            const HubRecordSplitter::Split split = splitter.Take(frame);
            for (const QByteArrayView record : split.Records)
                records.append(record.toByteArray());
            oversized += split.Oversized;
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(oversized, c.oversized);
    }
}

TEST(HubRecordSplitter, ResetForgetsARecordBegunBefore)
{
    HubRecordSplitter splitter(8);
    EXPECT_TRUE(splitter.Take("{par").Records.isEmpty());
    splitter.Reset();
    const HubRecordSplitter::Split split = splitter.Take("{b}\x1e");
    ASSERT_EQ(split.Records.size(), 1);
    EXPECT_EQ(split.Records[0], "{b}");
}

TEST(HubRecord, ReadsTheTypeOrNamesTheFault)
{
    EXPECT_EQ(HubRecord(R"( {"type":1,"target":"T","arguments":[1]})").Type, 1);
    const HubRecord invocation(R"({"type":1,"target":"T","arguments":[1]})");
    EXPECT_EQ(invocation.Problem, HubRecord::Fault::None);
    EXPECT_EQ(invocation.Text("target"), QStringLiteral("T"));
    EXPECT_EQ(invocation.Arguments().Size(), 1u);
    for (const char* text : {"not json", "[1]", "{", " ", "\"x\""})
        EXPECT_EQ(HubRecord(text).Problem, HubRecord::Fault::NotAnObject) << text;
    for (const char* text : {"{}", R"({"type":"1"})", R"({"type":1.5})"})
        EXPECT_EQ(HubRecord(text).Problem, HubRecord::Fault::NoType) << text;
    EXPECT_EQ(HubRecord(R"({"type":7})").Arguments().Size(), 0u);
    // A record larger than the reader's own buffer reads the same.
    const QByteArray large = R"({"type":1,"target":")" + QByteArray(20000, 'x') + R"(","arguments":[1,2,3]})";
    const HubRecord big(large);
    EXPECT_EQ(big.Problem, HubRecord::Fault::None);
    EXPECT_EQ(big.Text("target").size(), 20000);
    EXPECT_EQ(big.Arguments().Size(), 3u);
}

} // namespace
