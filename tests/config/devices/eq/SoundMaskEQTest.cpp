/*
 * Checks a sound-masking equaliser from its band list to its stored record. The fixture's
 * soundMask() builds one on a new device of the given type, and reading Bands() brings the list in
 * line with that type, which view() then flattens into comparable values. Later tests cover level
 * and ramp limits, ramp times, noise colour, cancelled edits and the trip through the model
 * record. Tests reach the device of the latest equaliser through devices.back(), so the order of
 * soundMask() calls matters.
 */
#include "EQFixture.h"

#include "core/BindingRegistry.h"
#include "support/RecordCompare.h"

#include <QTimeZone>

using namespace EQTests;

namespace {

// A value copy of what the tests compare in a band. Fixed tells a SoundMaskBand from an ordinary
// EQBand by its dynamic type, so a plain band with the same number, type and frequency still
// compares unequal.
struct BandView {
    qint32 ID;
    EQType Type;
    std::optional<qint32> Frequency;
    bool Fixed;
    bool operator==(const BandView&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print mismatches. A band
// without a frequency prints as -1.
void PrintTo(const BandView& band, std::ostream* out)
{
    *out << "{" << band.ID << ", " << int(band.Type) << ", " << band.Frequency.value_or(-1) << (band.Fixed ? ", fixed}" : "}");
}

// Reads Bands() anew on each call, so the result includes whatever that read adds, drops or
// forces.
QList<BandView> view(SoundMaskEQObject& eq)
{
    QList<BandView> bands;
    for (const auto& band : eq.Bands())
        bands.append({band->ID(), band->Type(), band->CenterFrequency(), dynamic_cast<SoundMaskBand*>(band.get()) != nullptr});
    return bands;
}

// The expected fixed bands, numbered from 1 to count, each Peaking at the frequency the given
// table function returns for its number.
QList<BandView> fixedBands(qint32 count, const std::function<qint32(qint32)>& frequency)
{
    QList<BandView> bands;
    for (qint32 k = 1; k <= count; ++k)
        bands.append({k, EQType::Peaking, frequency(k), true});
    return bands;
}

TEST_F(EQFixture, ANetworkAmplifierHasOnlyItsFixedBands)
{
    auto eq = soundMask(DeviceTypes::PelkoAmpA, 18);
    EXPECT_EQ(view(*eq), fixedBands(18, &EQRules::PelkoCenterFrequency));
    // Fixed bands are a third of an octave wide, matching the spacing of their frequencies.
    const auto first = eq->Bands().at(0);
    EXPECT_DOUBLE_EQ(*first->Bandwidth(), 1.0 / 3.0);

    // Filter bands made while the device was another type go once it is a network amplifier.
    auto moved = soundMask(DeviceTypes::CardAmpFrame, 18);
    // 18 fixed bands plus the high pass and the low pass.
    EXPECT_EQ(moved->Bands().size(), 20);
    // Changing the type alone rebuilds nothing visible here; the next Bands() read must drop the
    // two filters. The card frame table serves as expectation because both tables agree for bands
    // 1 to 18.
    devices.back()->SetType(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(view(*moved), fixedBands(18, &EQRules::CardAmpFrameCenterFrequency));
}

TEST_F(EQFixture, ACardFrameFramesItsBandsWithTwentyHertzAndTenKilohertz)
{
    auto eq = soundMask(DeviceTypes::CardAmpFrame, 18);
    // The high pass 99 comes first and the low pass 98 last, so position does not follow the
    // number: index 0 is the high pass, indexes 1 to 18 are the fixed bands and 19 is the low
    // pass.
    QList<BandView> expected{{99, EQType::HiPass, 20, false}};
    expected.append(fixedBands(18, &EQRules::CardAmpFrameCenterFrequency));
    expected.append({98, EQType::LoPass, 10000, false});
    EXPECT_EQ(view(*eq), expected);
    const auto hiPass = std::dynamic_pointer_cast<EQBand>(eq->Bands().at(0));
    EXPECT_EQ(hiPass->Slope(), 12);
    EXPECT_EQ(hiPass->StoredValues().Class, EQClass::ButterWorth);
    EXPECT_FALSE(hiPass->CanEditCenterFrequency());
    EXPECT_FALSE(std::dynamic_pointer_cast<EQBand>(eq->Bands().at(19))->CanEditCenterFrequency());

    // The band is fetched again through Bands() for the check, because that read is what puts 20
    // Hz back.
    hiPass->SetCenterFrequency(300);
    EXPECT_EQ(eq->Bands().at(0)->CenterFrequency(), 20) << "forced on every read";
}

TEST_F(EQFixture, ASoundCardTakesTheComputedTable)
{
    auto eq = soundMask(DeviceTypes::PCI_1);
    // No count was passed, so 30 comes from the device type.
    ASSERT_EQ(eq->NumberOfParametricBands(), 30);
    QList<BandView> expected{{99, EQType::HiPass, 100, false}};
    expected.append(fixedBands(30, [](qint32 k) { return EQRules::CalderixCenterFrequency(k, 30); }));
    expected.append({98, EQType::LoPass, 8000, false});
    EXPECT_EQ(view(*eq), expected);
    // Index 0 is the high pass, so fixed band k sits at index k: band 1 reads 19 Hz and band 30
    // reads 16000 Hz.
    EXPECT_EQ(eq->Bands().at(1)->CenterFrequency(), 19);
    EXPECT_EQ(eq->Bands().at(30)->CenterFrequency(), 16000);

    // More fixed bands than the table holds read 0 Hz rather than past its end.
    auto longer = soundMask(DeviceTypes::USB_1, 32);
    EXPECT_EQ(longer->Bands().at(32)->CenterFrequency(), 0);
}

TEST_F(EQFixture, OtherDevicesHaveOnlyTheFilterBands)
{
    // A type without sound-masking bands and no type at all behave alike: the 18 asked for
    // produces no fixed bands, and the filters take 100 and 8000 Hz.
    for (const auto type : {std::optional<DeviceTypes>(DeviceTypes::StationM33), std::optional<DeviceTypes>()}) {
        auto eq = soundMask(type, 18);
        EXPECT_EQ(view(*eq), (QList<BandView>{{99, EQType::HiPass, 100, false}, {98, EQType::LoPass, 8000, false}}));
    }
}

/// A sound-masking EQ whose band list a test fills by hand.
class OpenSoundMask : public SoundMaskEQObject {
public:
    using SoundMaskEQObject::SoundMaskEQObject;
    using EQObject::bandStore;
};

TEST_F(EQFixture, APlainBandSharingAFixedBandsNumberGoes)
{
    auto& o = owner(DeviceTypes::PelkoAmpA);
    OpenSoundMask eq(&o, 18);
    // Number 5 collides with a fixed band and number 40 does not. Both are put straight into the
    // store, before the first Bands() read by this test.
    eq.bandStore().Append(std::make_shared<EQBand>(&eq, 5, EQType::Peaking));
    eq.bandStore().Append(std::make_shared<EQBand>(&eq, 40, EQType::Peaking));
    const auto bands = view(eq);
    // 18 fixed bands plus plain band 40; plain band 5 must have gone, leaving one band of that
    // number.
    ASSERT_EQ(bands.size(), 19);
    EXPECT_EQ(std::count_if(bands.begin(), bands.end(), [](const BandView& b) { return b.ID == 5; }), 1);
    EXPECT_TRUE(bands.contains(BandView{5, EQType::Peaking, 400, true}));
    // Band 40 stands ahead of the fixed ones despite its higher number, so the list is not sorted
    // by number.
    EXPECT_EQ(bands.first(), (BandView{40, EQType::Peaking, 1000, false})) << "a plain band of its own number stays";
}

TEST_F(EQFixture, TheLevelIsCappedAtZeroAndTheRampStaysWithinThirtyDecibels)
{
    auto eq = soundMask(DeviceTypes::PelkoAmpA, 18);
    eq->SetGain(6.0);
    EXPECT_EQ(eq->Gain(), 0.0);
    // The record must carry the capped level as well, not the 6.0 that was passed in.
    Model::SoundMaskEQ record;
    eq->ApplyToModel(record);
    EXPECT_EQ(record.Gain, 0.0);
    eq->SetGain(0.03);
    EXPECT_EQ(eq->Gain(), 0.0) << "0.03 is no change from 0";
    Model::SoundMaskEQ small;
    // Loading a record is a second way in for a level above 0, and it has to end at 0 too.
    small.Gain = 0.03;
    eq->ParseModel(small);
    EXPECT_EQ(eq->Gain(), 0.0);

    // The ramp may lie at most 30 dB below the level: -40 - 30 = -70. Enabling starts it at that
    // floor, a request for -90 is raised to it, and -50 lies inside the range and is kept.
    eq->SetGain(-40.0);
    eq->SetIsEnabled(true);
    EXPECT_EQ(eq->CurrentGainRamp(), -70.0);
    eq->SetCurrentGainRamp(-90.0);
    EXPECT_EQ(eq->CurrentGainRamp(), -70.0);
    eq->SetCurrentGainRamp(-50.0);
    EXPECT_EQ(eq->CurrentGainRamp(), -50.0);
    // A disabled generator counts as bypassed and has no current ramp value, rather than keeping
    // the -50 set before.
    eq->SetIsEnabled(false);
    EXPECT_TRUE(eq->Bypass());
    EXPECT_EQ(eq->CurrentGainRamp(), std::nullopt);
}

TEST_F(EQFixture, RampTimesDefaultToTheSystemClockAndTheStartDragsTheEnd)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(8, 15));
    // Set before the first read, since an unset ramp end takes the system's time.
    root->SystemTime = now;
    auto eq = soundMask(DeviceTypes::CardAmpFrame, 18);
    EXPECT_EQ(eq->GainRampEnd(), now);
    eq->SetGainRampEnd(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    // The new start of 10:00 lies after the end of 9:00, so the end is moved up to 10:00.
    eq->SetGainRampStart(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    EXPECT_EQ(eq->GainRampEnd(), QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    eq->SetGainRampEnd(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    EXPECT_EQ(eq->GainRampEnd(), QDateTime(QDate(2026, 3, 2), QTime(9, 0))) << "the end never moves the start";
    EXPECT_EQ(eq->GainRampStart(), QDateTime(QDate(2026, 3, 2), QTime(10, 0)));

    // A time of day replaces the clock part and keeps the date. Milliseconds are dropped, so
    // 7:30:15.800 is stored as 7:30:15.
    eq->SetGainRampStartTimeSpan(QTime(7, 30, 15, 800));
    EXPECT_EQ(eq->GainRampStart(), QDateTime(QDate(2026, 3, 2), QTime(7, 30, 15)));
    EXPECT_EQ(eq->GainRampStartTimeSpan(), QTime(7, 30, 15));

    // Without a system the times stay none until set; a time of day then takes the console's date.
    devices.back()->SetParentSystem(nullptr);
    auto loose = soundMask(std::nullopt, 18);
    // The previous call added another device, so this detaches the one belonging to loose. While
    // it had a system, unset times would fall back to that system's clock.
    devices.back()->SetParentSystem(nullptr);
    // Only the date of this clock is used below: 6:45 on 24 December, not 18:00.
    loose->SetClock([] { return QDateTime(QDate(2025, 12, 24), QTime(18, 0)); });
    EXPECT_EQ(loose->GainRampStart(), std::nullopt);
    EXPECT_EQ(loose->GainRampEndOffset(), std::nullopt);
    loose->SetGainRampEndTimeSpan(QTime(6, 45));
    EXPECT_EQ(loose->GainRampEnd(), QDateTime(QDate(2025, 12, 24), QTime(6, 45)));
    // Clearing the time of day clears the whole value, date included.
    loose->SetGainRampEndTimeSpan(std::nullopt);
    EXPECT_EQ(loose->GainRampEnd(), std::nullopt);

    // 3:04 at five hours ahead of UTC must stay 3:04; converting it to another zone would move the
    // clock time and possibly the date.
    const QDateTime offset(QDate(2025, 1, 2), QTime(3, 4), QTimeZone(5 * 3600));
    loose->SetGainRampStartOffset(offset);
    EXPECT_EQ(loose->GainRampStart()->time(), QTime(3, 4)) << "the clock time is kept, the offset dropped";
    EXPECT_EQ(loose->GainRampStart()->date(), QDate(2025, 1, 2));
}

TEST_F(EQFixture, TheNoiseColourIsWhiteExceptOnCardFrames)
{
    auto card = soundMask(DeviceTypes::CardAmpFrame, 18);
    EXPECT_EQ(card->PotentialNoiseTypes(), (QList<NoiseTypes>{NoiseTypes::Pink, NoiseTypes::White}));
    EXPECT_EQ(card->NoiseType(), NoiseTypes::Pink);
    auto amp = soundMask(DeviceTypes::PelkoAmpA, 18);
    // A colour the device does not offer is not taken over: Pink still reads back as White.
    amp->SetNoiseType(NoiseTypes::Pink);
    EXPECT_EQ(amp->NoiseType(), NoiseTypes::White);
    EXPECT_EQ(amp->PotentialNoiseTypes(), QList<NoiseTypes>{NoiseTypes::White});
}

TEST_F(EQFixture, TheDescriptionNamesTheGenerator)
{
    auto eq = soundMask(DeviceTypes::PelkoAmpA, 18);
    // A description of blanks counts as none, so the generated text is shown.
    eq->SetDescription(QStringLiteral("   "));
    EXPECT_EQ(eq->DisplayString(), "Sound Mask for Lobby");
    eq->SetDescription(QStringLiteral("Open office"));
    EXPECT_EQ(eq->DisplayString(), "Open office");
    EXPECT_TRUE(eq->HasGain());
    EXPECT_TRUE(eq->CanBypass());
}

TEST_F(EQFixture, CancellingAnEditRestoresEveryGeneratorSetting)
{
    // A fixed system time keeps the default ramp times the same before and after the edit.
    root->SystemTime = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    auto eq = soundMask(DeviceTypes::CardAmpFrame, 18);
    eq->SetGain(-20.0);
    eq->SetIsEnabled(true);
    eq->SetDescription(QStringLiteral("Before"));
    eq->SetNoiseType(NoiseTypes::Pink);
    eq->SetCurrentGainRamp(-35.0);
    const auto start = eq->GainRampStart();
    const auto end = eq->GainRampEnd();
    // Index 4 is fixed band 4, behind the high pass. The pointer is held across the edit to check
    // identity as well as value.
    const auto fixed = eq->Bands().at(4);
    fixed->SetGain(-2.0);

    // The state to restore is the one at this call, so the settings above must come before it.
    // Each setting below then gets a different value, so one that cancelling left out would show.
    eq->BeginEdit();
    eq->SetGain(-10.0);
    eq->SetIsEnabled(false);
    eq->SetDescription(QStringLiteral("After"));
    eq->SetNoiseType(NoiseTypes::White);
    eq->SetCurrentGainRamp(-12.0);
    eq->SetGainRampStart(start->addDays(2));
    eq->SetGainRampEnd(end->addDays(3));
    fixed->SetGain(5.0);
    eq->CancelEdit();

    EXPECT_EQ(eq->Gain(), -20.0);
    EXPECT_TRUE(eq->IsEnabled());
    EXPECT_EQ(eq->Description(), "Before");
    EXPECT_EQ(eq->NoiseType(), NoiseTypes::Pink);
    EXPECT_EQ(eq->CurrentGainRamp(), -35.0);
    EXPECT_EQ(eq->GainRampStart(), start);
    EXPECT_EQ(eq->GainRampEnd(), end);
    EXPECT_EQ(fixed->Gain(), -2.0);
    // Cancelling restores the band in place; a replaced object would leave holders of the old
    // pointer with a band outside the list.
    EXPECT_EQ(eq->Bands().at(4), fixed);
}

TEST_F(EQFixture, FixedBandsIgnoreWritesToAllButTheirGain)
{
    auto eq = soundMask(DeviceTypes::PelkoAmpA, 18);
    // A network amplifier has no high pass in front, so index 8 is band 9, at 1000 Hz.
    auto band = std::dynamic_pointer_cast<SoundMaskBand>(eq->Bands().at(8));
    ASSERT_NE(band, nullptr);
    // Clears the dirty flag first, so that the check after the five writes can show only what
    // those writes did.
    band->MarkClean();
    band->SetCenterFrequency(500);
    band->SetBandwidth(2.0);
    band->SetType(EQType::HiPass);
    band->SetSlope(12);
    band->SetClass(EQClass::Bessel);
    EXPECT_FALSE(band->GetIsDirty());
    EXPECT_EQ(band->CenterFrequency(), 1000);
    EXPECT_EQ(band->Type(), EQType::Peaking);
    EXPECT_EQ(band->Slope(), std::nullopt);
    EXPECT_EQ(band->Class(), std::nullopt);
    band->SetGain(-3.5);
    EXPECT_EQ(band->BandDescription(), "1000 Hz: -3.5dB");
    EXPECT_EQ(band->DisplayString(), "1000");
    EXPECT_FALSE(band->IsMinimalist());
    // With 21 bands a band is minimalist, with 18 it is not.
    EXPECT_TRUE(std::dynamic_pointer_cast<SoundMaskBand>(soundMask(DeviceTypes::PelkoAmpA, 21)->Bands().at(0))->IsMinimalist());

    // The cast checks that cloning keeps the derived type; a plain EQBand copy would give null
    // here.
    const auto copy = std::dynamic_pointer_cast<SoundMaskBand>(band->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CenterFrequency(), 1000);
    EXPECT_EQ(copy->Gain(), -3.5);

    // Without an owning equaliser there is no table to ask, so the frequency reads 0, and creating
    // an object throws instead of returning one.
    SoundMaskBand orphan(nullptr);
    EXPECT_EQ(orphan.CenterFrequency(), 0);
    EXPECT_THROW(orphan.CreateObject(), std::logic_error);
}

TEST_F(EQFixture, TheSoundMaskRecordRoundTrips)
{
    root->SystemTime = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    for (const auto type : {DeviceTypes::CardAmpFrame, DeviceTypes::PelkoAmpA}) {
        auto eq = soundMask(type, 18);
        eq->SetGain(-25.0);
        eq->SetDescription(QStringLiteral("Reception"));
        // Index 3 is band 3 on the card frame but band 4 on the network amplifier, which has no
        // high pass in front.
        eq->Bands().at(3)->SetGain(-4.0);
        Model::SoundMaskEQ record;
        eq->ApplyToModel(record);
        EXPECT_EQ(record.DeviceID, 7);
        EXPECT_EQ(record.ZoneID, 0) << "only an audio zone's number is written";
        EXPECT_EQ(record.GainRampEnd->toQDateTime(), root->SystemTime) << "an unset end is written as its default";
        EXPECT_TRUE(record.NoiseType.has_value());

        // Loading into a fresh equaliser and writing it out again shows that what was written is
        // also read back; comparing one write alone would not.
        auto back = soundMask(type, 18);
        back->ParseModel(record);
        Model::SoundMaskEQ again;
        back->ApplyToModel(again);
        EXPECT_EQ(again, record) << int(type);
        ASSERT_TRUE(again.Bands);
        // The band lists are also compared by themselves, after making sure that the second record
        // has one.
        EXPECT_TRUE(TestSupport::RecordsEqual(*record.Bands, *again.Bands)) << int(type);
    }
    const auto* entry = GUI::BindingRegistry::Find(SoundMaskEQObject::staticMetaObject);
    ASSERT_NE(entry, nullptr);
    auto eq = soundMask(DeviceTypes::CardAmpFrame, 18);
    // The registered bindings are tried against a live object, and an empty list is the passing
    // result.
    EXPECT_EQ(entry->RoundTrip(*eq), QStringList());
}

} // namespace
