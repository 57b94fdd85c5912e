// Lists and texts of enumerations for the pages' choice lists.
#include "config/tools/enums/DescriptiveEnum.h"
#include "config/tools/enums/EnumHelper.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/EnumNames.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <gtest/gtest.h>

using ConfigurationObjects::Tools::DescriptiveEnum;
using ConfigurationObjects::Tools::EnumHelper;

namespace {

// Knows a single key and answers nullopt for others, which lets the tests below reach both the
// found text and the fallback to the key.
std::optional<QString> sampleCatalogue(const QString& key)
{
    if (key == "StationM26PagingStation")
        return QStringLiteral("QIV M26 Paging Station");
    return std::nullopt;
}

constexpr Types::ResourceType sample(u"Sample", &sampleCatalogue);
constexpr Types::ResourceType withoutTexts(u"Plain", nullptr);

TEST(EnumHelper, ValuesComeOnceInUnsignedOrder)
{
    const auto devices = EnumHelper::GetValues<Types::DeviceTypes>();
    ASSERT_FALSE(devices.isEmpty());
    // Strictly less rules out duplicates as well as disorder. The quint32 cast matters for a value
    // with the top bit set: it sorts last instead of first as a negative number.
    for (qsizetype i = 1; i < devices.size(); ++i)
        EXPECT_LT(quint32(devices[i - 1]), quint32(devices[i])) << "at " << i;
    // Strict order would also hold for a list with members left out, so each declared one is
    // looked up too.
    for (const auto member : Types::EnumNames::declaredValues<Types::DeviceTypes>())
        EXPECT_TRUE(devices.contains(member)) << int(member);
    EXPECT_EQ(devices.first(), Types::DeviceTypes::Unknown);
    EXPECT_EQ(devices.last(), Types::DeviceTypes::StationM26);
    EXPECT_EQ(EnumHelper::GetValues<Types::LogicStates>(),
              (QList<Types::LogicStates>{Types::LogicStates::Off, Types::LogicStates::On}));
    EXPECT_EQ(EnumHelper::GetValues<Types::BellStatus>().last(), Types::BellStatus::Error);
}

TEST(EnumHelper, DisplayNamesComeFromTheAnnotationsResource)
{
    using D = Types::DeviceTypes;
    // The annotation on StationM26 supplies the key StationM26PagingStation, and the catalogue
    // turns that key into the text.
    EXPECT_EQ(EnumHelper::GetDisplayName(D::StationM26, sample), "QIV M26 Paging Station");
    // A resource without texts answers with the key.
    EXPECT_EQ(EnumHelper::GetDisplayName(D::StationM26, withoutTexts), "StationM26PagingStation");
    // No annotation: the value's name, without asking the catalogue.
    EXPECT_EQ(EnumHelper::GetDisplayName(D::ZoneMixerB, sample), "ZoneMixerB");
    EXPECT_EQ(EnumHelper::GetDisplayName(Types::BellStatus::Error, sample), "Error");
    // 13 has no member name to fall back to, so the number itself becomes the text.
    EXPECT_EQ(EnumHelper::GetDisplayName(static_cast<D>(13), sample), "13");
    EXPECT_EQ(EnumHelper::LookupResource(sample, "Missing"), "Missing");
}

TEST(DescriptiveEnum, TextsAreMemberNamesAndUnknownValuesAreRemembered)
{
    EXPECT_EQ(DescriptiveEnum(Types::RtpCodec::QIVPCMSW).ToString(), "QIVPCMSW");
    EXPECT_EQ(DescriptiveEnum(Types::RtpCodec::QIVPCMSW).Value(), Types::RtpCodec::QIVPCMSW);
    EXPECT_EQ(DescriptiveEnum(static_cast<Types::RtpCodec>(9)).ToString(), "9");
    // Repeats the call above on purpose: the second lookup of an unknown value must give the same
    // text as the first.
    EXPECT_EQ(DescriptiveEnum(static_cast<Types::RtpCodec>(9)).ToString(), "9");
    // 4 | 512 is 516, a combination of flags; the text lists both names, separated by a comma and
    // a blank.
    EXPECT_EQ(DescriptiveEnum(static_cast<Types::AudioFeedType>(4 | 512)).ToString(), "AnalogIn, DanteOut");
    EXPECT_EQ(DescriptiveEnum<Types::Genders>::LookupName(Types::Genders::Female), "Female");
}

} // namespace
