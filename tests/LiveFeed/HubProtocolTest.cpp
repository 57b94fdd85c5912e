// The hub protocol's text framing: records split across frames at any byte, runs of separators
// that make no record, and a record over the limit dropped whole, however many frames it spans.

#include "LiveFeed/HubProtocol.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using LiveFeed::HubRecord;
using LiveFeed::HubRecordSplitter;

QList<QByteArray> recordsOf(HubRecordSplitter& splitter, QByteArrayView frame, qsizetype& oversized)
{
    QList<QByteArray> records;
    HubRecordSplitter::Split split = splitter.Take(frame);
    for (const QByteArrayView record : split)
        records.append(record.toByteArray());
    oversized += split.Oversized();
    return records;
}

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
        {"records begun and finished in each frame", {"{a", "}\x1e{b}\x1e{c", "}\x1e"}, {"{a}", "{b}", "{c}"}, 0},
        {"long runs of separators between records", {QByteArray(20, '\x1e') + "{a}" + QByteArray(13, '\x1e') + "{b}\x1e"},
         {"{a}", "{b}"}, 0},
        {"a long record over the limit between two", {"{a}\x1e" + QByteArray(40, 'x') + "\x1e{b}\x1e"}, {"{a}", "{b}"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HubRecordSplitter splitter(8);
        QList<QByteArray> records;
        qsizetype oversized = 0;
        for (const QByteArray& frame : c.frames)
            records += recordsOf(splitter, frame, oversized);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(oversized, c.oversized);
    }
}

TEST(HubRecordSplitter, ResetForgetsARecordBegunBefore)
{
    HubRecordSplitter splitter(8);
    qsizetype oversized = 0;
    EXPECT_TRUE(recordsOf(splitter, "{par", oversized).isEmpty());
    splitter.Reset();
    EXPECT_EQ(recordsOf(splitter, "{b}\x1e", oversized), QList<QByteArray>{"{b}"});
    EXPECT_EQ(oversized, 0);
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
    // The parser ends the text at a NUL byte: what follows one is no part of the record's object.
    EXPECT_EQ(HubRecord(QByteArrayView("{}\0\0D44;W\0Line A]\x03", 18)).Problem, HubRecord::Fault::NoType);
    EXPECT_EQ(HubRecord(QByteArrayView("{\"type\":3}\0}", 12)).Type, 3);
    EXPECT_EQ(HubRecord(QByteArrayView("{\0}", 3)).Problem, HubRecord::Fault::NotAnObject);
    EXPECT_EQ(HubRecord(R"({"type":7})").Arguments().Size(), 0u);
    // A record without a type still reads its members: the handshake's answer has none.
    const HubRecord answer(R"({"error":"refused"})");
    EXPECT_EQ(answer.Problem, HubRecord::Fault::NoType);
    EXPECT_EQ(answer.Text("error"), QStringLiteral("refused"));
    // A record larger than the reader's own buffer reads the same.
    const QByteArray large = R"({"type":1,"target":")" + QByteArray(20000, 'x') + R"(","arguments":[1,2,3]})";
    const HubRecord big(large);
    EXPECT_EQ(big.Problem, HubRecord::Fault::None);
    EXPECT_EQ(big.Text("target").size(), 20000);
    EXPECT_EQ(big.Arguments().Size(), 3u);
}

// What a record is taken for, by the rules of JSON: its first member named "type" at the top,
// when that is a number that fits an int. Each case reads the same when it is short and when white
// space makes it long.
TEST(HubRecord, TakesTheFirstIntegerTypeOfTheTopObject)
{
    using Fault = HubRecord::Fault;
    struct Case {
        const char* text;
        Fault problem;
        int type;
    };
    const Case cases[] = {
        {R"({"type":6})", Fault::None, 6},
        {"{\"type\":-5}\r\n", Fault::None, -5},
        {R"({"type":2147483647})", Fault::None, 2147483647},
        {R"({"\u0074ype":3})", Fault::None, 3},
        {R"({"a":{"b":[1,{}]},"type":4})", Fault::None, 4},
        {R"({"type":1,"type":"x"})", Fault::None, 1},
        {R"({"type":"x","type":1})", Fault::NoType, 0},
        {R"({"a":{"type":1}})", Fault::NoType, 0},
        {R"({"type":[1]})", Fault::NoType, 0},
        {R"({"type":null})", Fault::NoType, 0},
        {R"({"type":2147483648})", Fault::NoType, 0},
        {R"({"type":1e0})", Fault::NoType, 0},
        {R"({"Type":1})", Fault::NoType, 0},
        {"{ }", Fault::NoType, 0},
        {R"({"type":1}})", Fault::NotAnObject, 0},
        {R"({"type":1} {})", Fault::NotAnObject, 0},
        {R"({"type":1,})", Fault::NotAnObject, 0},
        {R"({"type":01})", Fault::NotAnObject, 0},
        {R"({"a":"}")", Fault::NotAnObject, 0},
        {R"({"type":1} x)", Fault::NotAnObject, 0},
        {"{}x", Fault::NotAnObject, 0},
        {"}", Fault::NotAnObject, 0},
    };
    for (const Case& c : cases) {
        for (const QByteArray& text : {QByteArray(c.text), QByteArray(200, ' ') + c.text}) {
            SCOPED_TRACE(text.toStdString());
            const HubRecord read(text);
            EXPECT_EQ(read.Problem, c.problem);
            if (c.problem == Fault::None) {
                EXPECT_EQ(read.Type, c.type);
            }
            EXPECT_EQ(read.Message().IsObject(), c.problem != Fault::NotAnObject);
        }
    }
}

// However deep a record nests, reading it takes no more of the thread's stack.
TEST(HubRecord, ReadsADeeplyNestedRecord)
{
    constexpr qsizetype Depth = 1'000'000;
    const QByteArray nested = R"({"a":)" + QByteArray(Depth, '[') + QByteArray(Depth, ']') + ",\"type\":1}";
    const HubRecord read(nested);
    EXPECT_EQ(read.Problem, HubRecord::Fault::None);
    EXPECT_EQ(read.Type, 1);
    EXPECT_EQ(HubRecord(R"({"a":)" + QByteArray(Depth, '[') + "}").Problem, HubRecord::Fault::NotAnObject);
}

} // namespace
