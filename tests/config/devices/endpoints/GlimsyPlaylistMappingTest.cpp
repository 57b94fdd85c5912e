/*
 * Checks how a Glimsy playlist mapping combines a stored playlist number and a raw direction code
 * with what its device offers. The number is looked up among the device's playlists, and the
 * playlist found decides whether the raw code counts as a direction. The arrow is worked out from
 * the raw code alone. Equality, hashes, dirty marks and cancelled edits are tested on the same two
 * values.
 */
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "config/devices/interfaces/IGlimsyDevice.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::GlimsyPlaylist;
using ConfigurationObjects::Devices::GlimsyPlaylistMapping;
namespace Interfaces = ConfigurationObjects::Devices::Interfaces;

class GlimsyDevice : public TestSupport::FakeDevice, public Interfaces::IGlimsyDevice {
public:
    explicit GlimsyDevice(ConfigurationObjects::IMorv* system) : FakeDevice(system, Types::DeviceTypes::Glimsy, 5) {}

    const GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& AlertImagePlaylistMappings() override
    {
        return m_mappingView;
    }
    const GUI::ReadOnlyObservableList<GlimsyPlaylist>& AvailablePlaylists() override { return m_playlistView; }

    // The views follow these stores, so playlists appended in SetUp are visible through them. The
    // stores must be declared before the views built from them.
    GUI::ObservableList<std::shared_ptr<GlimsyPlaylistMapping>> Mappings;
    GUI::ObservableList<GlimsyPlaylist> Playlists;

private:
    GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>> m_mappingView{Mappings};
    GUI::ReadOnlyObservableList<GlimsyPlaylist> m_playlistView{Playlists};
};

class GlimsyPlaylists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument is what matters to the direction tests: the first playlist supports
        // directions, the second does not.
        device->Playlists.Append(GlimsyPlaylist(1, QStringLiteral("Exit"), true, true));
        device->Playlists.Append(GlimsyPlaylist(2, QStringLiteral("Calm"), true, false));
    }

    std::shared_ptr<GlimsyPlaylistMapping> mapping(std::optional<qint32> playlist, std::optional<QString> direction)
    {
        auto mapping = std::make_shared<GlimsyPlaylistMapping>(device.get(), 10);
        mapping->SetPlaylistID(playlist);
        mapping->SetRawDirection(direction);
        return mapping;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<GlimsyDevice> device = std::make_shared<GlimsyDevice>(root.get());
};

TEST_F(GlimsyPlaylists, DirectionsAndArrows)
{
    struct Case {
        std::optional<qint32> playlist;
        std::optional<QString> raw;
        std::optional<QString> direction;
        std::optional<QString> arrow;
    };
    // Codes must match exactly: "ne" is passed on as a direction but finds no arrow. Playlist 2
    // has no direction support and 7 does not exist, so Direction() is empty for both, although
    // the arrow is still found.
    const Case cases[] = {
        {1, QStringLiteral("N"), QStringLiteral("N"), QString::fromUcs4(U"\u2191")},
        {1, QStringLiteral("SW"), QStringLiteral("SW"), QString::fromUcs4(U"\U0001F857")},
        {1, QStringLiteral("ne"), QStringLiteral("ne"), std::nullopt},
        {2, QStringLiteral("E"), std::nullopt, QString::fromUcs4(U"\u2192")},
        {7, QStringLiteral("W"), std::nullopt, QString::fromUcs4(U"\u2190")},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto m = mapping(c.playlist, c.raw);
        const std::string label = c.raw.value_or(QStringLiteral("<none>")).toStdString();
        EXPECT_EQ(m->Direction(), c.direction) << label;
        EXPECT_EQ(m->VisualDirection(), c.arrow) << label;
    }
    EXPECT_EQ(GlimsyPlaylistMapping::PotentialDirections(), (QStringList{"N", "S", "E", "W", "NE", "NW", "SE", "SW"}));
    EXPECT_EQ(GlimsyPlaylistMapping::DirectionMapping()[4].Arrow.size(), 2) << "diagonal arrows are two UTF-16 units";

    auto m = mapping(1, std::nullopt);
    // A known arrow is stored as its code; other text, such as "NE" or "up", is stored as it
    // comes.
    m->SetVisualDirection(QString::fromUcs4(U"\U0001F855"));
    EXPECT_EQ(m->RawDirection(), QStringLiteral("NE"));
    m->SetVisualDirection(QStringLiteral("NE"));
    EXPECT_EQ(m->RawDirection(), QStringLiteral("NE"));
    m->SetVisualDirection(QStringLiteral("up"));
    EXPECT_EQ(m->RawDirection(), QStringLiteral("up"));
}

TEST_F(GlimsyPlaylists, EqualityAndHashes)
{
    EXPECT_FALSE(GlimsyPlaylist(1, QStringLiteral("A"), true, true) == GlimsyPlaylist(1, QStringLiteral("B"), true, true));
    // ((0 * 397) ^ 3) * 397 ^ 1) * 397 ^ 0 with no description.
    EXPECT_EQ(GlimsyPlaylist(3, std::nullopt, true, false).HashCode(), ((3 * 397) ^ 1) * 397);
    // With seed 0 the check above works out as 3 * 397 = 1191, ^ 1 = 1190, * 397 = 472430. The
    // large seed overflows, so the expected value is computed unsigned, where wrapping is defined,
    // and converted at the end.
    EXPECT_EQ(GlimsyPlaylist(3, std::nullopt, true, false).HashCode(0x7fffffff),
              qint32(((((quint32(0x7fffffff) * 397u) ^ 3u) * 397u) ^ 1u) * 397u)) << "wraps around";

    // Without direction support the raw codes do not count.
    EXPECT_TRUE(mapping(2, QStringLiteral("N"))->Equals(*mapping(2, QStringLiteral("S"))));
    EXPECT_FALSE(mapping(1, QStringLiteral("N"))->Equals(*mapping(1, QStringLiteral("S"))));
    EXPECT_FALSE(mapping(1, std::nullopt)->Equals(*mapping(std::nullopt, std::nullopt)));
    // The seed 99 has no part in the expected value. Folding starts from playlist 2, takes in the
    // 10 given to the constructor and ends with 0, because "N" does not count for this playlist.
    EXPECT_EQ(mapping(2, QStringLiteral("N"))->HashCode(99), ConfigurationObjects::Devices::FoldHash397(ConfigurationObjects::Devices::FoldHash397(2, 10), 0));
}

TEST_F(GlimsyPlaylists, EditorChangesMarkTheMappingChanged)
{
    auto m = mapping(std::nullopt, std::nullopt);
    // The helper's setters have already run, so the mark is cleared to tie the next one to the
    // call under test.
    m->MarkClean();
    QStringList raised;
    QObject::connect(m.get(), &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { raised << name; });
    m->SetPlaylist(device->Playlists.items().first());
    EXPECT_TRUE(m->IsDirty());
    EXPECT_EQ(m->PlaylistID(), 1);
    EXPECT_TRUE(raised.contains(QStringLiteral("Playlist")));

    m->MarkClean();
    m->SetVisualDirection(QString::fromUcs4(U"\u2193"));
    EXPECT_TRUE(m->IsDirty());
    // "S" reads back as a direction because playlist 1, chosen above, supports directions.
    EXPECT_EQ(m->Direction(), QStringLiteral("S"));

    m->MarkClean();
    m->SetDirection(QStringLiteral("S"));
    EXPECT_FALSE(m->IsDirty()) << "an unchanged value changes nothing";

    // A cancelled edit brings the stored number and code back.
    m->BeginEdit();
    m->SetPlaylist(std::nullopt);
    m->SetDirection(QStringLiteral("W"));
    m->CancelEdit();
    EXPECT_EQ(m->PlaylistID(), 1);
    EXPECT_EQ(m->RawDirection(), QStringLiteral("S"));
}

TEST_F(GlimsyPlaylists, DisplayTextWithoutPlaylist)
{
    // The text joins two parts with " - ". The first is empty as no category is found, and a
    // playlist that is not found reads "none".
    EXPECT_EQ(mapping(7, std::nullopt)->DisplayString(), QStringLiteral(" - none")) << "no such category or playlist";
    EXPECT_EQ(mapping(1, std::nullopt)->DisplayString(), QStringLiteral(" - Exit"));
}

} // namespace
