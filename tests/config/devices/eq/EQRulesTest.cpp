/*
 * Pins the equaliser rules for each device type, and the fixed number tables, to literal
 * expectations. The first two tests walk rows of types: each row builds a device through the
 * fixture's owner(), and the answers for that device are compared field by field, with nullopt
 * standing for a device that has no type. The remaining tests need no device and call the
 * band-number functions directly for centre frequencies and colours. The row loops stream the type
 * or number into the message, so a failure names its row.
 */
#include "EQFixture.h"

using namespace EQTests;

namespace {

using Group = EQRules::Group;

TEST_F(EQFixture, DeviceGroupsDecideSlopesFamiliesAndGainLimits)
{
    // Shared lists keep the rows short. Order matters, since QList equality compares element by
    // element.
    const QList<qint32> allSlopes{6, 12, 18, 24, 30, 36, 42, 48};
    const QList<EQClass> three{EQClass::ButterWorth, EQClass::Bessel, EQClass::LinkwitzRiley};
    // Slopes, classes and gain limits are asked of the group, not of the device, so a wrong group
    // makes the rest of its row fail too. CardAmpFrameB, for example, maps to CardFrame and so
    // gets slope 12 alone, three classes and limits of -12 to 12. An empty {} in the last column
    // is a default-constructed GainLimits, which the groups other than CardFrame expect.
    const struct {
        std::optional<DeviceTypes> Type;
        Group Expected;
        QList<qint32> Slopes;
        QList<EQClass> Classes;
        EQRules::GainLimits Limits;
    } rows[] = {
        {DeviceTypes::CardAmpFrame, Group::CardFrame, {12}, three, {-12, 12}},
        {DeviceTypes::CardAmpFrameB, Group::CardFrame, {12}, three, {-12, 12}},
        {DeviceTypes::DuskoCobranet, Group::ZoneProcessor, {6, 12}, {EQClass::ButterWorth}, {}},
        {DeviceTypes::PelkoAmpB, Group::NetworkAmplifier, {6, 12}, {EQClass::ButterWorth}, {}},
        {DeviceTypes::NetAmpA, Group::CrovelDerivative, {6, 12}, {EQClass::ButterWorth}, {}},
        {DeviceTypes::BrantisAmpFrameMonPointsA, Group::PowerAmpUnit, allSlopes, three, {}},
        {DeviceTypes::PCI_1, Group::PCI_1, allSlopes, {EQClass::ButterWorth}, {}},
        {DeviceTypes::USB_1, Group::USB_1, allSlopes, {EQClass::ButterWorth}, {}},
        {DeviceTypes::TEBRO, Group::TEBRO, {6, 12}, {EQClass::ButterWorth}, {}},
        {DeviceTypes::YAVIK, Group::YAVIK, {6, 12}, {EQClass::ButterWorth}, {}},
        {DeviceTypes::StationM33, Group::None, {}, {}, {}},
        {static_cast<DeviceTypes>(999), Group::None, {}, {}, {}},
        {std::nullopt, Group::None, {}, {}, {}},
    };
    for (const auto& row : rows) {
        // -1 marks the row without a type in failure messages.
        const int type = row.Type ? int(*row.Type) : -1;
        const auto group = EQRules::GroupOf(owner(row.Type).Device);
        EXPECT_EQ(group, row.Expected) << type;
        EXPECT_EQ(EQRules::Slopes(group), row.Slopes) << type;
        EXPECT_EQ(EQRules::Classes(group), row.Classes) << type;
        EXPECT_EQ(EQRules::BandGainLimits(group), row.Limits) << type;
    }
    // A null device is accepted and belongs to no group.
    EXPECT_EQ(EQRules::GroupOf(nullptr), Group::None);
}

TEST_F(EQFixture, AnAudioZoneAnswersItsBandsByDeviceType)
{
    const QList<EQType> brantis{EQType::Disabled, EQType::AllPass, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking};
    const QList<EQType> card{EQType::Disabled, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking};
    const QList<EQType> plain{EQType::Disabled, EQType::Peaking};
    const QList<EQType> hiPass{EQType::Disabled, EQType::HiPass};
    const QList<EQType> loPass{EQType::Disabled, EQType::LoPass};
    const QList<EQType> none{EQType::Disabled};
    // The band columns sit on either side of the counts: with a count of 9, band 10 of a PelkoAmpA
    // offers Disabled alone, while with 11, band 11 of a PelkoAmpB is still a low pass.
    const struct {
        std::optional<DeviceTypes> Type;
        qint32 Count;
        // None does not imply a count of 0: CardAmpFrameB has 9 bands and still no first type.
        // TEBRO, the other way round, counts 0 bands but answers types for their numbers.
        std::optional<EQType> First;
        // Where band 1 is expected without Disabled, that band cannot be switched off through its
        // type.
        QList<EQType> Band1, Band9, Band10, Band11;
        qint32 MaskBands;
    } rows[] = {
        {DeviceTypes::PelkoAmpB, 11, EQType::Peaking, {EQType::Peaking}, plain, hiPass, loPass, 18},
        {DeviceTypes::DuskoDante, 11, EQType::Peaking, {EQType::Peaking}, plain, hiPass, loPass, 0},
        {DeviceTypes::PelkoAmpA, 9, EQType::Peaking, {EQType::Peaking}, loPass, none, none, 18},
        {DeviceTypes::BackupPelkoAmpA, 9, EQType::Peaking, {EQType::Peaking}, loPass, none, none, 18},
        {DeviceTypes::NetAmpB, 10, EQType::Peaking, {EQType::Peaking}, hiPass, loPass, none, 0},
        {DeviceTypes::TEBRO, 0, std::nullopt, {EQType::Peaking}, hiPass, loPass, none, 0},
        {DeviceTypes::BrantisAmpFrame,
         9,
         EQType::Peaking,
         {EQType::AllPass, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking},
         brantis,
         brantis,
         brantis,
         0},
        {DeviceTypes::CardAmpFrameB, 9, std::nullopt, card, card, card, card, 18},
        {DeviceTypes::PCI_1, 0, std::nullopt, none, none, none, none, 30},
        {DeviceTypes::InternalAudioDevice, 0, std::nullopt, none, none, none, none, 30},
        {std::nullopt, 0, std::nullopt, none, none, none, none, 0},
    };
    for (const auto& row : rows) {
        const int type = row.Type ? int(*row.Type) : -1;
        auto* device = owner(row.Type).Device;
        EXPECT_EQ(EQRules::EQBandCount(device), row.Count) << type;
        EXPECT_EQ(EQRules::FirstEQBandType(device), row.First) << type;
        EXPECT_EQ(EQRules::PotentialEqTypes(device, 1), row.Band1) << type;
        EXPECT_EQ(EQRules::PotentialEqTypes(device, 9), row.Band9) << type;
        EXPECT_EQ(EQRules::PotentialEqTypes(device, 10), row.Band10) << type;
        EXPECT_EQ(EQRules::PotentialEqTypes(device, 11), row.Band11) << type;
        EXPECT_EQ(EQRules::SoundMaskingBandsPerChannel(device), row.MaskBands) << type;
    }
    // Sound masking uses 99 for the high pass and 98 for the low pass. The ordinary number 5 gets
    // Peaking without a Disabled choice, unlike the lists of later bands above.
    EXPECT_EQ(EQRules::PotentialSoundMaskEqTypes(99), hiPass);
    EXPECT_EQ(EQRules::PotentialSoundMaskEqTypes(98), loPass);
    EXPECT_EQ(EQRules::PotentialSoundMaskEqTypes(5), QList<EQType>{EQType::Peaking});
}

TEST(EQRulesTables, FixedCentreFrequencies)
{
    // Band numbers start at 1 and the array at 0, hence k - 1 below: band 9 is 1000 Hz.
    const qint32 thirdOctaves[] = {160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000};
    for (qint32 k = 1; k <= 18; ++k) {
        EXPECT_EQ(EQRules::CardAmpFrameCenterFrequency(k), thirdOctaves[k - 1]) << k;
        EXPECT_EQ(EQRules::PelkoCenterFrequency(k), thirdOctaves[k - 1]) << k;
    }
    // The filter numbers 98 and 99 have frequencies in the card frame table only; the Pelko
    // function returns 0 for both.
    EXPECT_EQ(EQRules::CardAmpFrameCenterFrequency(98), 10000);
    EXPECT_EQ(EQRules::CardAmpFrameCenterFrequency(99), 20);
    // Numbers next to the valid ranges 1 to 18 and 98 to 99, where 0 means no such band.
    for (const qint32 k : {0, 19, 97, -1}) {
        EXPECT_EQ(EQRules::CardAmpFrameCenterFrequency(k), 0) << k;
        EXPECT_EQ(EQRules::PelkoCenterFrequency(k), 0) << k;
    }
    EXPECT_EQ(EQRules::PelkoCenterFrequency(98), 0);
    EXPECT_EQ(EQRules::PelkoCenterFrequency(99), 0);
}

TEST(EQRulesTables, ComputedCentreFrequenciesFollowTheCountAskedFor)
{
    // Neighbours lie a third of an octave apart around 1000 Hz at band 18, with fractions cut off:
    // 1000 times the cube root of 2 is 1259.9, listed as 1259. Three steps below 1000 the list has
    // 499, not 500, so an exact formula or rounding would not reproduce it.
    const QList<qint32> thirty{19,   24,   31,   39,   49,   62,   78,   99,   124,  157,  198,   249,   314,  396,  499,
                               629,  793,  1000, 1259, 1587, 2000, 2519, 3174, 4000, 5039, 6349, 8000, 10079, 12699, 16000};
    // A shorter table first: the longer one asked for afterwards is not cut to its length.
    EXPECT_EQ(EQRules::CalderixCenterFrequency(18, 20), 1000);
    EXPECT_EQ(EQRules::CalderixCenterFrequency(20, 20), 1587);
    EXPECT_EQ(EQRules::CalderixCenterFrequency(21, 20), 0) << "beyond the table";
    QList<qint32> computed;
    for (qint32 k = 1; k <= 30; ++k)
        computed.append(EQRules::CalderixCenterFrequency(k, 30));
    EXPECT_EQ(computed, thirty);
    EXPECT_EQ(EQRules::CalderixCenterFrequency(1, 20), 19) << "the entries below 1000 Hz do not depend on the count";
    for (const qint32 k : {0, 31, 99, -5})
        EXPECT_EQ(EQRules::CalderixCenterFrequency(k, 30), 0) << k;
    // The 1000 Hz entry is band 18, so a table of 17 would end before it.
    for (qint32 k = 1; k <= 17; ++k)
        EXPECT_EQ(EQRules::CalderixCenterFrequency(k, 17), 0) << "17 entries or fewer are never computed";
    EXPECT_EQ(EQRules::CalderixCenterFrequency(1, 0), 0);
}

TEST(EQRulesTables, BandColoursGoByNumberModTwelve)
{
    // Numbers are reduced to 0 to 11: 12 gives 0, 99 gives 3 and 98 gives 2. -1 must wrap to 11
    // and share its colour, whereas the plain C++ remainder of -1 by 12 is -1.
    const struct {
        qint32 Id;
        QRgb Colour;
    } rows[] = {{1, 0xFF860600}, {12, 0xFF0986DB}, {99, 0xFFD82401}, {98, 0xFF055B96}, {11, 0xFF5ED311}, {-1, 0xFF5ED311}};
    for (const auto& row : rows)
        EXPECT_EQ(EQRules::IdColor(row.Id).rgba(), row.Colour) << row.Id;
}

} // namespace
