// What the user interface shows for enumeration values, with a small stand-in for the catalogue.
#include "core/helpers/EnumDataProvider.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include "support/TextTable.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using Types::EnumDisplayNames;

namespace {

// Holds just enough texts to reach each fallback. "Error" and "Chime" are member names that carry
// no annotation, while "Waiting", "ZoneMixerA" and "Glimsy" are left out on purpose of the tests
// below; adding one of them would change what those tests prove.
std::optional<QString> sampleCatalogue(const QString& key)
{
    static const QHash<QString, QString> texts{
        {"None", "None"},
        {"StationM26PagingStation", "QIV M26 Paging Station"},
        {"AnalogIn", "Analog In"},
        {"DanteOut", "Dante Out"},
        {"Error", "Error"},
        {"Chime", "Chime"},
        {"Bgm", "BGM"},
        {"Italic", "Italic"},
    };
    return TestSupport::lookupText(texts, key);
}

// Pairs a name with the lookup function, so that friendlyName can be given this small table in
// place of the application's catalogue.
constexpr Types::ResourceType sample(u"Sample", &sampleCatalogue);

TEST(EnumDisplayNames, KeysFollowTheMembersAnnotations)
{
    struct Case {
        QMetaEnum meta;
        qint32 value;
        // Empty both for a member without an annotation (72) and for a number that no member has
        // (2); displayKey does not tell the two apart.
        std::optional<QString> key;
    };
    // The keys come from the annotations alone. "Display" is expected for 26 although the sample
    // catalogue has no such text, because displayKey is not given a catalogue.
    const Case cases[] = {
        {QMetaEnum::fromType<Types::DeviceTypes>(), 0, "None"},
        {QMetaEnum::fromType<Types::DeviceTypes>(), 913, "StationM26PagingStation"},
        {QMetaEnum::fromType<Types::DeviceTypes>(), 26, "Display"},
        {QMetaEnum::fromType<Types::DeviceTypes>(), 72, std::nullopt}, // ZoneMixerA
        {QMetaEnum::fromType<Types::DeviceTypes>(), 2, std::nullopt},  // no member
        {QMetaEnum::fromType<Types::ActionTypes>(), 20, "PlayVisualMessage"},
        {QMetaEnum::fromType<Types::AnnouncementControllerType>(), 0, "CalderixEdu"},
        {QMetaEnum::fromType<Types::CobranetTransmitterTypes>(), 1, "Bgm"},
        {QMetaEnum::fromType<Types::BellStatus>(), -1, std::nullopt},
        {QMetaEnum::fromType<Types::TakeTypes>(), 2, std::nullopt},
        {QMetaEnum::fromType<Types::ExternalPointsConfiguration>(), 1, std::nullopt},
        {Types::EnumNames::metaEnumOf<Types::TakeTextStyle>(), 2, "Italic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnumDisplayNames::displayKey(c.meta, c.value), c.key) << c.meta.enumName() << " " << c.value;
}

TEST(EnumDisplayNames, FriendlyNamesFallBackToTheMemberNameAndTheNumber)
{
    using D = Types::DeviceTypes;
    // The key differs from the member name here: StationM26 leads to "StationM26PagingStation",
    // and that key to the text.
    EXPECT_EQ(EnumDisplayNames::friendlyName(D::StationM26, sample), "QIV M26 Paging Station");
    EXPECT_EQ(EnumDisplayNames::friendlyName(D::Unknown, sample), "None");
    // Unannotated: the catalogue text of the member name where there is one, else the name.
    EXPECT_EQ(EnumDisplayNames::friendlyName(D::ZoneMixerA, sample), "ZoneMixerA");
    EXPECT_EQ(EnumDisplayNames::friendlyName(Types::BellStatus::Error, sample), "Error");
    EXPECT_EQ(EnumDisplayNames::friendlyName(Types::BellStatus::Waiting, sample), "Waiting");
    EXPECT_EQ(EnumDisplayNames::friendlyName(Types::TakeTypes::Chime, sample), "Chime");
    // Annotated with a key the catalogue lacks: the member name, never an empty label.
    EXPECT_EQ(EnumDisplayNames::friendlyName(D::Glimsy, sample), "Glimsy");
    // 53 belongs to no device type, so the number itself is shown.
    EXPECT_EQ(EnumDisplayNames::friendlyName(static_cast<D>(53), sample), "53");
    EXPECT_EQ(EnumDisplayNames::friendlyName(Types::AudioFeedType::AnalogIn | Types::AudioFeedType::DanteOut, sample),
              "Analog In, Dante Out");
}

TEST(EnumDataProvider, ValuesFollowTheChosenType)
{
    Helpers::EnumDataProvider provider;
    // Records each PropertyChanged signal from here on; the count and the order are checked at the
    // end.
    QSignalSpy changes(&provider, &Helpers::EnumDataProvider::PropertyChanged);
    EXPECT_TRUE(provider.Values().isEmpty());

    provider.SetEnumType(QMetaType::fromType<Types::BellStatus>());
    using B = Types::BellStatus;
    QList<B> bells;
    for (const QVariant& value : provider.Values()) {
        // The values are variants of the enumeration's own type and not plain integers, so
        // value<B>() needs no conversion.
        EXPECT_EQ(value.metaType(), QMetaType::fromType<B>());
        bells.append(value.value<B>());
    }
    EXPECT_EQ(bells, (QList<B>{B::Scheduled, B::Played, B::Skipped, B::Waiting, B::Error})) << "by unsigned value: Error (-1) last";

    // For a flags type the provider lists the single members, each wrapped as a flags value, and
    // no combinations.
    provider.SetEnumType(QMetaType::fromType<Types::AudioFeedTypes>());
    using F = Types::AudioFeedType;
    QList<Types::AudioFeedTypes> feeds;
    for (const QVariant& value : provider.Values())
        feeds.append(value.value<Types::AudioFeedTypes>());
    EXPECT_EQ(feeds, (QList<Types::AudioFeedTypes>{F::None, F::BGM, F::SoundMasking, F::AnalogIn, F::CobranetIn, F::VoipOut, F::CobranetOut,
                               F::VoipIn, F::AnalogOut, F::DanteIn, F::DanteOut}));

    // A type that is no enumeration gives an empty list and not an error, the same as no type at
    // all.
    provider.SetEnumType(QMetaType::fromType<QString>());
    EXPECT_TRUE(provider.Values().isEmpty());
    provider.SetEnumType(std::nullopt);
    EXPECT_TRUE(provider.Values().isEmpty());

    // Four SetEnumType calls with two signals each make 8. The last call signals as well, although
    // the list was already empty. ASSERT guards the indexing below.
    ASSERT_EQ(changes.size(), 8);
    // EnumType is announced before Values; indexes 6 and 7 are the pair from the last call.
    EXPECT_EQ(changes.at(6).at(0).toString(), "EnumType");
    EXPECT_EQ(changes.at(7).at(0).toString(), "Values");
}

} // namespace
