// The device record: its value equality and hash code, its JSON form.
#include "model/json/Json.h"
#include "model/records/Device.h"
#include "support/DeviceFixtures.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>
#include <functional>

using Model::Devices::Device;
using TestSupport::RecordsEqual;

namespace {

// Gives both sides of a comparison the same starting point, so that whatever a test changes
// afterwards is the only difference.
Device withId(qint32 id)
{
    Device d;
    d.ID = id;
    return d;
}

// `change` gets two records that are equal apart from what it does to them, and `equal` is the
// answer expected in both directions.
struct EqualityCase {
    const char* rule;
    std::function<void(Device& a, Device& b)> change;
    bool equal;
};

const EqualityCase equalityCases[] = {
    {"two new records", [](Device&, Device&) {}, true},
    {"texts compare case-sensitively",
     [](Device& a, Device& b) {
         a.Location = QStringLiteral("Hall");
         b.Location = QStringLiteral("hall");
     },
     false},
    {"absent and empty texts differ", [](Device& a, Device& b) { a.Location = QString(); b.Location.reset(); }, false},
    {"absent and false differ", [](Device& a, Device&) { a.BackupAmpInstalled = false; }, false},
    {"last compared field counts",
     [](Device& a, Device&) { a.ExternalPointsConfiguration = Types::ExternalPointsConfiguration::None; }, false},
    {"monitor test takes no part", [](Device& a, Device&) { a.MonitorTest.emplace(); }, true},
    {"mounting takes no part", [](Device& a, Device&) { a.IsHorizontal = true; }, true},
    {"playlist settings take no part",
     [](Device& a, Device&) {
         a.DefaultPlaylistID = 3;
         a.Playlists = QList<Model::Devices::GlimsyPlaylist>{{}};
         a.DefaultSignText = QStringLiteral("EXIT");
         a.DefaultDirection = QStringLiteral("Left");
         a.AlertImageToPlaylistID = Model::OrderedMap<qint32, qint32>{{1, 2}};
         a.AlertImageToDirection = Model::OrderedMap<qint32, std::optional<QString>>{{1, QStringLiteral("N")}};
     },
     true},
    {"separately built lists with equal entries differ",
     [](Device& a, Device& b) {
         // Both lists hold one default zone, yet the records must differ: a list is compared by
         // whether both sides share the same storage, not by its entries.
         a.Zones = QList<Model::Zone>{{}};
         b.Zones = QList<Model::Zone>{{}};
     },
     false},
    {"the very same list is equal",
     [](Device& a, Device& b) {
         // Copying a QList shares its storage until one side is modified, so both records refer to
         // the same list here.
         const QList<Model::Zone> zones{{}};
         a.Zones = zones;
         b.Zones = zones;
     },
     true},
    {"a list changed after sharing differs",
     [](Device& a, Device& b) {
         a.MicNumbers = QList<qint32>{1};
         b.MicNumbers = a.MicNumbers;
         // Appending detaches this copy from the storage it shared with the other record, so the
         // two lists part even though one was copied from the other.
         b.MicNumbers->append(2);
     },
     false},
    {"absent and present lists differ", [](Device& a, Device&) { a.CoControllerIPs = QList<QString>{QStringLiteral("x")}; }, false},
    {"network settings compare by contents",
     [](Device& a, Device& b) {
         // The settings are built twice on purpose: unlike lists, two separate objects with the
         // same contents count as equal.
         a.Network = DeviceFixtures::network("lan", "10.0.0.1", false);
         b.Network = DeviceFixtures::network("lan", "10.0.0.1", false);
     },
     true},
    {"different network settings differ",
     [](Device& a, Device& b) {
         a.Network = DeviceFixtures::network("lan", "10.0.0.1", false);
         b.Network = DeviceFixtures::network("lan", "10.0.0.2", false);
     },
     false},
    {"level dictionaries compare by contents",
     [](Device& a, Device& b) {
         a.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{{QStringLiteral("PagingLevel"), Model::Level{-3, 0}}};
         b.LevelsDictionary = a.LevelsDictionary;
     },
     true},
};

// Counts all fields and those that equality compares.
struct FieldCounter {
    int all = 0;
    int compared = 0; // the fields up to and including the last compared one
    template <class T> void operator()(std::string_view name, T&)
    {
        ++all;
        // Both sides are compared as text, not as pointers. At the match the running count is the
        // one-based position of that field; if no field bore the name, `compared` would stay 0 and
        // the count check below would fail.
        if (name == std::string_view(Device::LastComparedField))
            compared = all;
    }
};

} // namespace

TEST(Device, ValueEquality)
{
    for (const auto& c : equalityCases) {
        Device a = withId(7);
        Device b = withId(7);
        c.change(a, b);
        EXPECT_EQ(a == b, c.equal) << c.rule;
        // The comparison runs both ways round because a one-sided test such as "absent on the
        // left" could give an asymmetric result.
        EXPECT_EQ(b == a, c.equal) << c.rule;
        // Equal records must have equal hashes. Unequal ones may collide, so nothing is asked of
        // their hashes.
        if (c.equal) {
            EXPECT_EQ(a.GetHashCode(), b.GetHashCode()) << c.rule;
        }
    }
}

TEST(Device, CopyEqualsOriginalAndHashStartsWithTheId)
{
    const Device full = DeviceFixtures::fullDevice();
    // The copy shares the storage of its lists with the source, which is why it compares equal
    // although lists are compared by identity.
    const Device copy = full;
    EXPECT_TRUE(copy == full);
    EXPECT_EQ(copy.GetHashCode(), full.GetHashCode());
    EXPECT_EQ(qHash(copy), qHash(full));
    EXPECT_FALSE(withId(1) == withId(2));

    // A record with only its ID hashes as the ID folded with the zero hashes of the rest.
    qint32 expected = 7;
    Device probe = withId(7);
    FieldCounter counter;
    Model::visitFields(probe, counter);
    // The two counts pin the shape of the record, so adding or moving fields makes them fail and
    // asks for a decision on whether a new field takes part in equality. The 122 - 114 = 8 fields
    // behind the last compared one are as many as the "take no part" cases above set.
    EXPECT_EQ(counter.compared, 114);
    EXPECT_EQ(counter.all, 122);
    // The ID is the starting value, so the loop begins at 1 and runs 113 times. Each further field
    // has a zero hash and leaves only the multiplication: 7, then 2779, then 1103263 and so on.
    // The product is taken unsigned because it soon overflows, which is undefined for signed
    // integers.
    for (int i = 1; i < counter.compared; ++i)
        expected = qint32(quint32(expected) * 397u);
    EXPECT_EQ(probe.GetHashCode(), expected);
}

TEST(Device, JsonLeavesDefaultsOutAndNamesEnumerations)
{
    EXPECT_EQ(Model::Json::Write(Device()), "{}");

    // The members come out in the record's own order, not in the order of assignment: `Language`
    // is set before `IsOutputDevice` here but written after it. The false flag and the empty list
    // are written because being set differs from being absent.
    Device d = withId(7);
    d.Type = Types::DeviceTypes::CobraNetGroup;
    d.SystemNumber = 1;
    d.Language = Types::MicLanguages::English;
    d.IsOutputDevice = false;
    d.InputOutputChannel = Types::QUELMChannelNumber::Ch2A;
    d.DialoutRingingTimeoutSeconds = 2.5f;
    d.LogicInputs = QList<Model::Devices::LogicInput>();
    EXPECT_EQ(Model::Json::Write(d),
              R"({"ID":7,"Type":"CobraNetGroup","SystemNumber":1,"IsOutputDevice":false,"Language":"English",)"
              R"("InputOutputChannel":"Ch2A","DialoutRingingTimeoutSeconds":2.5,"LogicInputs":[]})");
    EXPECT_TRUE(RecordsEqual(d, Model::Json::Read<Device>(Model::Json::Write(d))));
}

TEST(Device, EveryFieldRoundTripsThroughJson)
{
    Device full = DeviceFixtures::fullDevice();
    DeviceFixtures::setJsonOnlyParts(full);
    const QByteArray text = Model::Json::Write(full);
    const Device read = Model::Json::Read<Device>(text);
    // The record's own `==` would not do here: it passes over the last fields and takes separately
    // built lists as different, and the lists read from text are always separately built.
    EXPECT_TRUE(RecordsEqual(full, read));
    // The dictionaries keep the order their entries were added in.
    EXPECT_TRUE(text.contains(R"("AlertImageToPlaylistID":{"5":2,"3":1})")) << text.toStdString();
    // A map sorted by key would put "BGMLevel" first, and 3 before 5 in the check above.
    EXPECT_TRUE(text.contains(R"("LevelsDictionary":{"PagingLevel":{"CurrentValue":-12.5},"BGMLevel":{"CurrentValue":3.0}})"))
        << text.toStdString();
}

TEST(Device, JsonReadsAbsentLevelsAndRefusesBadValues)
{
    // The member name and the enumeration name are both given in other letter case than the one
    // the writer uses.
    const auto d = Model::Json::Read<Device>(R"({"id":3,"LevelsDictionary":{"PagingLevel":null},"Type":"stationm33"})");
    EXPECT_EQ(d.ID, 3);
    EXPECT_EQ(d.Type, Types::DeviceTypes::StationM33);
    // A failed ASSERT leaves the test at once, so the lines below never dereference an empty
    // optional.
    ASSERT_TRUE(d.LevelsDictionary);
    // The size shows that a null entry keeps its key in the dictionary, with an absent value, and
    // is not dropped.
    ASSERT_EQ(d.LevelsDictionary->size(), 1);
    EXPECT_FALSE(d.LevelsDictionary->value(QStringLiteral("PagingLevel")).has_value());

    EXPECT_THROW(Model::Json::Read<Device>(R"({"Type":"Toaster"})"), Model::Json::JsonError);
    EXPECT_THROW(Model::Json::Read<Device>(R"({"DeviceHandle":70000})"), Model::Json::JsonError);
}
