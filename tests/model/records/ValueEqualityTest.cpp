// Value equality and hash codes of the controller and sound-masking EQ records, and the
// insertion-ordered map the zone and screen records keep.
#include "model/records/MorvController.h"
#include "model/records/OrderedMap.h"
#include "model/records/SoundMaskEQ.h"
#include "model/xml/controllers/MorvSystemXmlSerializer.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <QSet>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

using Model::MorvController;
using Model::SoundMaskEQ;

namespace {

template <class Record> struct EqualityCase {
    const char* name;
    std::function<std::pair<Record, Record>()> make;
    bool equal;
};

template <class Record> void expectCases(const std::vector<EqualityCase<Record>>& cases)
{
    for (const auto& c : cases) {
        const auto [a, b] = c.make();
        EXPECT_EQ(a == b, c.equal) << c.name;
        EXPECT_EQ(b == a, c.equal) << c.name;
        if (c.equal) {
            EXPECT_EQ(a.GetHashCode(), b.GetHashCode()) << c.name;
        }
    }
}

template <class Record, class Change> std::pair<Record, Record> changed(Record base, Change change)
{
    Record other = base;
    change(other);
    return {base, other};
}

} // namespace

TEST(MorvControllerEquality, ComparesEveryFieldAndListsByIdentity)
{
    using ZoneFamilyFixtures::localController;
    const std::vector<EqualityCase<MorvController>> cases = {
        {"two new records", [] { return std::pair{MorvController(), MorvController()}; }, true},
        {"a copy shares its lists", [] { return changed(localController(), [](MorvController&) {}); }, true},
        {"description in another case",
         [] { return changed(localController(), [](MorvController& c) { c.Description = c.Description->toUpper(); }); }, false},
        {"absent against empty text", [] { return changed(MorvController(), [](MorvController& c) { c.Gateway = QString(); }); }, false},
        {"absent against false", [] { return changed(MorvController(), [](MorvController& c) { c.PushTakes = false; }); }, false},
        {"unsigned port", [] { return changed(localController(), [](MorvController& c) { c.WCFPort = 1u; }); }, false},
        {"last field", [] { return changed(localController(), [](MorvController& c) { c.IsM347.reset(); }); }, false},
        {"enumeration", [] { return changed(MorvController(), [](MorvController& c) { c.AudioTransport = Types::AudioTransportType::RTP; }); }, false},
        {"equal but separately built lists",
         [] { return std::pair{localController(), localController()}; }, false},
        {"a list changed after copying",
         [] { return changed(localController(), [](MorvController& c) { (*c.RtpTransmitters)[0].AudioPort = 1; }); }, false},
        {"one list absent", [] { return changed(localController(), [](MorvController& c) { c.TtsVoices.reset(); }); }, false},
    };
    expectCases(cases);

    const MorvController record = localController();
    EXPECT_TRUE(record == record);
    EXPECT_NE(std::optional<MorvController>(record), std::nullopt);
    EXPECT_EQ(QSet<MorvController>({record, record}).size(), 1);
}

TEST(MorvControllerEquality, RecordsReadFromOneElementAreEqualOnlyWithoutLists)
{
    using Model::Serialization::MorvSystemXmlSerializer;
    auto readTwice = [](const MorvController& written) {
        const auto document = MorvSystemXmlSerializer(written).BuildXml();
        MorvController first, second;
        MorvSystemXmlSerializer(first).LoadXml(document.document_element());
        MorvSystemXmlSerializer(second).LoadXml(document.document_element());
        return std::pair{first, second};
    };
    MorvController withoutLists = ZoneFamilyFixtures::remoteController();
    withoutLists.TtsVoices.reset();
    withoutLists.RtpTransmitters.reset();
    const auto [a, b] = readTwice(withoutLists);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    const auto [c, d] = readTwice(ZoneFamilyFixtures::remoteController());
    EXPECT_FALSE(c == d);
}

TEST(SoundMaskEQEquality, ComparesScalarsButNotBands)
{
    using ZoneFamilyFixtures::soundMaskEq;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<EqualityCase<SoundMaskEQ>> cases = {
        {"two new records", [] { return std::pair{SoundMaskEQ(), SoundMaskEQ()}; }, true},
        {"separately built", [] { return std::pair{soundMaskEq(), soundMaskEq()}; }, true},
        {"only the bands differ", [] { return changed(soundMaskEq(), [](SoundMaskEQ& e) { e.Bands.reset(); }); }, true},
        {"two not-a-number gains", [nan] {
             SoundMaskEQ a = soundMaskEq();
             a.Gain = nan;
             return std::pair{a, a};
         }, true},
        {"zero and negative zero gain", [] { return changed(SoundMaskEQ(), [](SoundMaskEQ& e) { e.Gain = -0.0; }); }, true},
        {"ramp end of another kind at the same time",
         [] {
             return changed(soundMaskEq(), [](SoundMaskEQ& e) {
                 e.GainRampEnd = Model::DateTime(e.GainRampEnd->Ticks(), Model::DateTime::Kind::Utc);
             });
         }, true},
        {"noise type none against Pink",
         [] { return changed(SoundMaskEQ(), [](SoundMaskEQ& e) { e.NoiseType = Types::NoiseTypes::Pink; }); }, false},
        {"gain", [] { return changed(soundMaskEq(), [](SoundMaskEQ& e) { e.Gain = 4.25; }); }, false},
        {"not-a-number against a number", [nan] { return changed(SoundMaskEQ(), [nan](SoundMaskEQ& e) { e.Gain = nan; }); }, false},
        {"tag none against empty", [] { return changed(SoundMaskEQ(), [](SoundMaskEQ& e) { e.Tag = QString(); }); }, false},
        {"handle none against 0", [] { return changed(SoundMaskEQ(), [](SoundMaskEQ& e) { e.DeviceHandle = quint16(0); }); }, false},
        {"ramp end a tick later",
         [] { return changed(soundMaskEq(), [](SoundMaskEQ& e) { e.GainRampEnd = Model::DateTime(e.GainRampEnd->Ticks() + 1); }); }, false},
        {"index", [] { return changed(soundMaskEq(), [](SoundMaskEQ& e) { e.Index = 2; }); }, false},
        {"description", [] { return changed(soundMaskEq(), [](SoundMaskEQ& e) { e.Description = u"open office"_qs; }); }, false},
    };
    expectCases(cases);

    // hash = hash * 397 XOR next, from DeviceID on, wrapping in 32 bits; absent fields count 0.
    SoundMaskEQ pinned;
    pinned.DeviceID = 1;
    pinned.ZoneID = 2;
    EXPECT_EQ(pinned.GetHashCode(), -46812857);
}

TEST(OrderedMap, KeepsInsertionOrderAndRefusesDuplicatesOnAdd)
{
    Model::OrderedMap<qint32, QString> map;
    for (int key = 20; key > 0; --key) // beyond the size where an index takes over
        ASSERT_TRUE(map.add(key, QString::number(key)));
    EXPECT_EQ(map.size(), 20);
    EXPECT_EQ(map.keys().first(), 20);
    EXPECT_EQ(map.keys().last(), 1);
    EXPECT_FALSE(map.add(7, u"again"_qs));
    EXPECT_EQ(map.value(7), u"7"_qs);
    map.insert(7, u"replaced"_qs);
    EXPECT_EQ(map.value(7), u"replaced"_qs);
    EXPECT_EQ(map.keys().at(13), 7);
    map[21] = u"last"_qs;
    EXPECT_EQ(map.keys().last(), 21);
    EXPECT_EQ(map.value(99, u"none"_qs), u"none"_qs);

    Model::OrderedMap<qint32, QString> copy = map;
    EXPECT_TRUE(Model::valuesEqual(map, copy));
    copy.insert(1, u"other"_qs);
    EXPECT_FALSE(Model::valuesEqual(map, copy));
    copy.clear();
    EXPECT_FALSE(copy.contains(21));
    EXPECT_TRUE(copy.add(21, QString()));
}
