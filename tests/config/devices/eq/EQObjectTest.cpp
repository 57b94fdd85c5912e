/*
 * Checks how an EQ and its bands behave on the fixture's owners, from construction and band counts
 * through reading, editing, merging and cloning to the record. Several tests turn on the
 * difference between StoredValues, which shows what a band holds, and the getters, which answer by
 * type and device. Others watch PropertyChanged and the dirty flag, because filling in a default
 * or resolving a type must not look like a user's change. Order matters in those: MarkClean comes
 * after the setup and before the step under test.
 */
#include "EQFixture.h"

#include "core/BindingRegistry.h"
#include "support/RecordCompare.h"

#include <QTimeZone>
#include "model/xml/common/ArgumentError.h"

using namespace EQTests;

namespace {

/// A band whose allowed types the test gives, on a device of `type`.
std::shared_ptr<EQObject> eqWithTypes(EQFixture& f, std::optional<DeviceTypes> type, QList<EQType> types, qint32 count = 5)
{
    // The list is captured by value, because the owner calls the function long after this helper
    // has returned. Each band number gets the same answer.
    auto& o = f.owner(type);
    o.BandCount = count;
    o.AllowedTypes = [types](qint32) { return types; };
    return std::make_shared<EQObject>(&o);
}

TEST_F(EQFixture, AMissingOwnerIsRefusedByName)
{
    // Caught by hand, since the test also needs the parameter name that the exception carries.
    try {
        EQObject eq(nullptr);
        FAIL() << "constructed without an owner";
    } catch (const Model::Serialization::ArgumentError& error) {
        EXPECT_EQ(error.paramName(), "owner");
    }
    EXPECT_THROW(SoundMaskEQObject(nullptr, 18), Model::Serialization::ArgumentError);
}

TEST_F(EQFixture, TheBandListFollowsTheOwnersCount)
{
    auto& o = owner(DeviceTypes::PelkoAmpA);
    o.BandCount = 0;
    o.AllowedTypes = [](qint32) { return QList<EQType>{EQType::Peaking}; };
    EQObject eq(&o);
    EXPECT_TRUE(eq.Bands().isEmpty());

    o.BandCount = 9;
    // Nothing tells the EQ that the owner's field changed, so it is the call to Bands that
    // compares the counts and appends what is missing.
    EXPECT_EQ(ids(eq), (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The address of the list and one band are remembered to show that growing and shrinking work
    // in place.
    const auto* list = &eq.Bands();
    const auto kept = eq.Bands().at(3);

    o.BandCount = 10;
    // Index 9 is band 10, created by this very read. Its gain of 4 must be gone once the band has
    // been dropped and appended again.
    band(eq, 9)->SetGain(4.0);
    o.BandCount = 9;
    // This read is also a step of the test: it trims the list to nine. Without it the EQ would not
    // notice the count of 9, and band 10 would keep its gain.
    EXPECT_EQ(eq.Bands().size(), 9);
    o.BandCount = 10;
    EXPECT_EQ(band(eq, 9)->Gain(), 0.0) << "a band appended again starts from its defaults";
    EXPECT_EQ(&eq.Bands(), list);
    EXPECT_EQ(eq.Bands().at(3), kept) << "bands are kept, never rebuilt";

    // A count of 0 means that the owner sets no number, not that there should be no bands. Bands
    // that came from a record depend on this.
    o.BandCount = 0;
    EXPECT_EQ(eq.Bands().size(), 10) << "a count of 0 leaves the list alone";
}

TEST_F(EQFixture, BandOneTakesTheFirstTypeAndTheOthersReadPeakingWhenDisabledIsNotAllowed)
{
    auto& o = owner(DeviceTypes::PelkoAmpA);
    // Disabled is left out on purpose, since the later bands start with it as their stored type.
    o.AllowedTypes = [](qint32) { return QList<EQType>{EQType::Peaking, EQType::Notch}; };
    EQObject eq(&o);
    const auto first = band(eq, 0);
    const auto second = band(eq, 1);
    // The stored types are read before any call to Type, because Type writes the resolved value
    // back.
    EXPECT_EQ(first->StoredValues().Type, EQType::Peaking);
    EXPECT_EQ(second->StoredValues().Type, EQType::Disabled);

    second->MarkClean();
    // Resolving happens inside a getter, so it must neither signal nor mark the band dirty.
    // Otherwise just displaying an EQ would count as an edit.
    QSignalSpy spy(second.get(), &EQBand::PropertyChanged);
    EXPECT_EQ(second->Type(), EQType::Peaking);
    EXPECT_EQ(second->StoredValues().Type, EQType::Peaking) << "the resolved type is stored";
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(second->GetIsDirty());

    // A type number without a member reads as an unlisted type does.
    second->SetType(static_cast<EQType>(42));
    EXPECT_EQ(second->Type(), EQType::Peaking);

    // Allowed types are reached through the EQ, so without one even a Notch given to the
    // constructor reads as Disabled.
    EQBand orphan(nullptr, 1, EQType::Notch);
    EXPECT_EQ(orphan.Type(), EQType::Disabled) << "nothing says which types a band without an EQ may take";
}

TEST_F(EQFixture, AllowedTypesAreAskedForOncePerBand)
{
    auto& o = owner(DeviceTypes::CardAmpFrame);
    int asked = 0;
    // Counts the requests. Type, Types and DisplayString each depend on the list, and one request
    // must serve the three of them, including anything asked while the band was created.
    o.AllowedTypes = [&asked](qint32) {
        ++asked;
        return QList<EQType>{EQType::Disabled, EQType::Peaking};
    };
    EQObject eq(&o);
    const auto b = band(eq, 0);
    b->Type();
    b->Types();
    b->DisplayString();
    EXPECT_EQ(asked, 1);
}

TEST_F(EQFixture, ValuesAndDefaultsFollowTheType)
{
    auto eq = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame,
                          {EQType::Disabled, EQType::AllPass, EQType::HiPass, EQType::LoPass, EQType::Notch, EQType::Peaking});
    const auto b = band(*eq, 0);
    using OptI = std::optional<qint32>;
    using OptD = std::optional<double>;
    using OptC = std::optional<EQClass>;
    // An empty optional means that the type has no such value. Frequency, gain and bandwidth go
    // with Peaking and Notch; frequency, slope and class go with the pass types; Disabled has
    // none.
    const struct {
        EQType Type;
        OptI Frequency;
        OptD Gain;
        OptD Bandwidth;
        OptI Slope;
        OptC Class;
    } rows[] = {
        {EQType::Peaking, 1000, 0.0, 1.0, std::nullopt, std::nullopt},
        {EQType::Notch, 1000, 0.0, 1.0, std::nullopt, std::nullopt},
        {EQType::HiPass, 20, std::nullopt, std::nullopt, 6, EQClass::ButterWorth},
        {EQType::LoPass, 20000, std::nullopt, std::nullopt, 6, EQClass::ButterWorth},
        {EQType::AllPass, 1000, std::nullopt, std::nullopt, 6, EQClass::ButterWorth},
        {EQType::Disabled, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        // A new band per row, because stored values outlive a change of type. One shared band
        // would carry the frequency 20 from the HiPass row into the LoPass row, which expects
        // 20000.
        EQBand fresh(eq.get(), 1, row.Type);
        fresh.MarkClean();
        QSignalSpy spy(&fresh, &EQBand::PropertyChanged);
        EXPECT_EQ(fresh.CenterFrequency(), row.Frequency) << int(row.Type);
        EXPECT_EQ(fresh.Gain(), row.Gain) << int(row.Type);
        EXPECT_EQ(fresh.Bandwidth(), row.Bandwidth) << int(row.Type);
        EXPECT_EQ(fresh.Slope(), row.Slope) << int(row.Type);
        EXPECT_EQ(fresh.Class(), row.Class) << int(row.Type);
        EXPECT_EQ(spy.count(), 0) << "defaults are stored silently";
        EXPECT_FALSE(fresh.GetIsDirty());
    }
    (void)b;
}

TEST_F(EQFixture, SwitchingTheTypeKeepsTheOtherTypesValues)
{
    auto eq = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::HiPass});
    const auto b = band(*eq, 0);
    b->SetType(EQType::Peaking);
    b->SetCenterFrequency(2500);
    b->SetGain(-4.5);
    b->SetBandwidth(2.0);
    // The frequency belongs to both types and is already stored, so 2500 stays instead of HiPass's
    // 20. Gain and bandwidth do not belong to HiPass and read as absent, though they are still
    // held.
    b->SetType(EQType::HiPass);
    EXPECT_EQ(b->CenterFrequency(), 2500) << "the default applies only to a missing frequency";
    EXPECT_EQ(b->Gain(), std::nullopt);
    EXPECT_EQ(b->Bandwidth(), std::nullopt);
    b->SetSlope(24);
    b->SetType(EQType::Peaking);
    EXPECT_EQ(b->Gain(), -4.5);
    EXPECT_EQ(b->Bandwidth(), 2.0);
    EXPECT_EQ(b->Slope(), std::nullopt);
    // Peaking has no slope, so the getter hides it, but the 24 waits for the next pass filter
    // type.
    EXPECT_EQ(b->StoredValues().Slope, 24);

    // A bandwidth of 0 becomes 0.00125. Unlike the slope held on card frames, the replacement is
    // stored too.
    b->SetBandwidth(0.0);
    EXPECT_EQ(b->Bandwidth(), 0.00125);
    EXPECT_EQ(b->StoredValues().Bandwidth, 0.00125);
}

TEST_F(EQFixture, TheTypeSetterRaisesItsDependentsInOrder)
{
    auto eq = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::HiPass});
    const auto b = band(*eq, 0);
    // The band is put on Peaking and cleaned before the spy is attached, so the spy sees the
    // signals of the switch to HiPass alone.
    b->SetType(EQType::Peaking);
    b->MarkClean();
    QSignalSpy spy(b.get(), &EQBand::PropertyChanged);
    b->SetType(EQType::HiPass);
    QStringList raised;
    for (const auto& args : spy)
        raised.append(args.at(0).toString());
    // The dirty flag signals as well, but where it falls between the others is not part of what is
    // checked.
    raised.removeAll("IsDirty");
    // The type comes first, then the values, then the flags and texts derived from them. The list
    // is compared exactly, so a property added to the type setter has to be added here in its
    // place.
    EXPECT_EQ(raised, (QStringList{"Type", "Class", "Gain", "Slope", "Bandwidth", "CenterFrequency", "HasClass", "HasGain",
                                   "HasSlope", "HasBandwidth", "HasCenterFrequency", "CanEditCenterFrequency", "CanEditClass",
                                   "CanEditSlope", "IdColor", "GainString", "CenterFrequencyString", "BandwidthString"}));
    EXPECT_TRUE(b->IsDirty());
    spy.clear();
    // Setting the type it already has must raise nothing.
    b->SetType(EQType::HiPass);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(EQFixture, CardFramesHoldGainSlopeAndFamily)
{
    auto eq = eqWithTypes(*this, DeviceTypes::CardAmpFrame, {EQType::Disabled, EQType::HiPass, EQType::LoPass, EQType::Peaking});
    const auto b = band(*eq, 0);
    b->SetType(EQType::Peaking);
    // The limits hold the gain in both directions: 15 reads as 12 and -20 as -12, while -3 lies
    // inside and passes unchanged.
    EXPECT_EQ(b->MinGain(), -12);
    EXPECT_EQ(b->MaxGain(), 12);
    b->SetGain(15.0);
    EXPECT_EQ(b->Gain(), 12.0);
    b->SetGain(-20.0);
    EXPECT_EQ(b->Gain(), -12.0);
    b->SetGain(-3.0);
    EXPECT_EQ(b->Gain(), -3.0);

    b->SetType(EQType::LoPass);
    // The setters take slope 24 and Bessel, yet the getters answer with the card frame's fixed 12
    // and None. Neither can be edited there, while the frequency of this band can.
    b->SetSlope(24);
    b->SetClass(EQClass::Bessel);
    EXPECT_EQ(b->Slope(), 12);
    EXPECT_EQ(b->Class(), EQClass::None);
    EXPECT_EQ(b->StoredValues().Slope, 24) << "the stored value stays";
    EXPECT_FALSE(b->CanEditSlope());
    EXPECT_FALSE(b->CanEditClass());
    EXPECT_TRUE(b->CanEditCenterFrequency());

    // On card frames the filters numbered 98 and 99 have a fixed frequency, unlike band 1 above.
    // The number decides, since the allowed types are the same.
    for (const qint32 id : {98, 99}) {
        EQBand filter(eq.get(), id, EQType::HiPass);
        EXPECT_FALSE(filter.CanEditCenterFrequency()) << id;
    }

    // The same gain setter on a device without limits: 30 stays 30, and an absent maximum stands
    // for "no limit".
    auto elsewhere = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking});
    const auto free = band(*elsewhere, 0);
    free->SetGain(30.0);
    EXPECT_EQ(free->Gain(), 30.0) << "no limits off card frames";
    EXPECT_EQ(free->MaxGain(), std::nullopt);
}

TEST_F(EQFixture, NetworkAmplifiersHoldPassFiltersToTheirSlopesAndButterWorth)
{
    auto eq = eqWithTypes(*this, DeviceTypes::PelkoAmpA, {EQType::HiPass, EQType::LoPass, EQType::AllPass});
    const auto b = band(*eq, 0);
    const struct {
        EQType Type;
        qint32 Slope;
        EQClass Class;
    } rows[] = {
        {EQType::HiPass, 6, EQClass::ButterWorth},
        {EQType::LoPass, 6, EQClass::ButterWorth},
        {EQType::AllPass, 18, EQClass::Bessel},
    };
    // Each type is asked for slope 18 and Bessel. The high and low pass answer 6 and ButterWorth,
    // the all-pass keeps both values. The slope still counts as editable, unlike on a card frame.
    for (const auto& row : rows) {
        b->SetType(row.Type);
        b->SetSlope(18);
        b->SetClass(EQClass::Bessel);
        EXPECT_EQ(b->Slope(), row.Slope) << int(row.Type);
        EXPECT_EQ(b->Class(), row.Class) << int(row.Type);
        EXPECT_TRUE(b->CanEditSlope());
    }
    b->SetType(EQType::AllPass);
    // Differs from the band type, where an unknown number falls back to an allowed type.
    b->SetClass(static_cast<EQClass>(77));
    EXPECT_EQ(b->Class(), static_cast<EQClass>(77)) << "a family number without a member is kept as it is";
}

TEST_F(EQFixture, TheOverallGainIgnoresChangesBelowFiveHundredths)
{
    auto e = eq(DeviceTypes::PelkoAmpA);
    e->SetGain(3.0);
    e->MarkClean();
    // 3.04 is 0.04 away from 3.0, so it is dropped: the old value stays and the EQ remains clean.
    e->SetGain(3.04);
    EXPECT_EQ(e->Gain(), 3.0);
    EXPECT_FALSE(e->GetIsDirty());
    // In double arithmetic 3.05 - 3.0 comes out slightly below 0.05. A plain test for a difference
    // under 0.05 would drop this step, so the comparison has to allow for rounding.
    e->SetGain(3.05);
    EXPECT_EQ(e->Gain(), 3.05);
    EXPECT_TRUE(e->GetIsDirty());
}

TEST_F(EQFixture, TextFormsReadAndParseInTheCurrentLocale)
{
    auto e = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking});
    const auto b = band(*e, 0);
    // The text is rounded to two decimals and has no trailing zeros: -3.456 gives "-3.46", and the
    // default bandwidth 1.0 gives "1".
    b->SetGain(-3.456);
    b->SetCenterFrequency(20000);
    EXPECT_EQ(b->GainString(), "-3.46");
    EXPECT_EQ(b->CenterFrequencyString(), "20000");
    EXPECT_EQ(b->BandwidthString(), "1");

    // Text that is no number, blank or null has two outcomes. A band clears its stored value and
    // shows the default again, while the overall gain ignores the text and stays at -2.
    for (const QString& text : {QString("abc"), QString("   "), QString()}) {
        b->SetBandwidth(2.5);
        b->SetBandwidthString(text);
        EXPECT_EQ(b->StoredValues().Bandwidth, std::nullopt) << text.toStdString();
        EXPECT_EQ(b->Bandwidth(), 1.0) << "the default shows again";
        e->SetGain(-2.0);
        e->SetGainString(text);
        EXPECT_EQ(e->Gain(), -2.0) << text.toStdString();
    }
    // Spaces around the number are accepted.
    b->SetCenterFrequencyString(" 250 ");
    EXPECT_EQ(b->CenterFrequency(), 250);
    e->SetGainString("-3.5");
    EXPECT_EQ(e->GainString(), "-3.5");

    // The locale is looked up at each conversion, so the existing objects follow the switch to a
    // decimal comma at once.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    b->SetGainString("1,25");
    EXPECT_EQ(b->Gain(), 1.25);
    EXPECT_EQ(b->GainString(), "1,25");
    e->SetGainString("-6,5");
    EXPECT_EQ(e->GainString(), "-6,5");
    b->SetCenterFrequency(12500);
    EXPECT_EQ(b->CenterFrequencyString(), "12500") << "no group separator";
}

TEST_F(EQFixture, DisplayStringsNameTheBand)
{
    auto& o = owner(DeviceTypes::CardAmpFrame);
    // Band 4 may also take Peaking, so it is more than a filter and reads "Band 4". The others
    // allow just Disabled and HiPass and are named after the filter.
    o.AllowedTypes = [](qint32 id) {
        if (id == 4)
            return QList<EQType>{EQType::Disabled, EQType::HiPass, EQType::Peaking};
        return QList<EQType>{EQType::Disabled, EQType::HiPass};
    };
    EQObject e(&o);
    // Number 99 gets the filter's name alone, while band 1 adds its number.
    EXPECT_EQ(EQBand(&e, 99).DisplayString(), "Hi-Pass");
    EXPECT_EQ(EQBand(&e, 1).DisplayString(), "Hi-Pass 1");
    EXPECT_EQ(EQBand(&e, 4).DisplayString(), "Band 4");
    EXPECT_EQ(e.DisplayString(), "Lobby - EQ");
}

TEST_F(EQFixture, SelectingABandDeselectsTheOthersWithoutMarkingChanges)
{
    auto e = eq(DeviceTypes::PelkoAmpA);
    // Creates the bands before MarkClean, so that their creation cannot disturb the check of the
    // dirty flag at the end.
    e->Bands();
    e->MarkClean();
    // Selecting the third band has to clear the first, so a band reaches its siblings through the
    // EQ. Selection is display state, and the EQ stays clean.
    band(*e, 0)->SetIsSelected(true);
    band(*e, 2)->SetIsSelected(true);
    EXPECT_FALSE(band(*e, 0)->IsSelected());
    EXPECT_TRUE(band(*e, 2)->IsSelected());
    EXPECT_FALSE(e->GetIsDirty());
}

TEST_F(EQFixture, DisabledBandsAreTransparent)
{
    auto e = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Disabled, EQType::Peaking});
    const auto b = band(*e, 1);
    EXPECT_EQ(b->IdColor().alpha(), 0) << "Disabled";
    b->SetType(EQType::Peaking);
    // The colour is looked up by band number: index 1 is band 2 and takes entry 2.
    EXPECT_EQ(b->IdColor().rgba(), EQRules::IdColors[2]);
    // Switching a band off hides its colour just as the type Disabled does, although its type is
    // still Peaking.
    b->SetIsEnabled(false);
    EXPECT_EQ(b->IdColor().alpha(), 0);
}

TEST_F(EQFixture, ResetDisablesWhereAllowedAndClearsTheValues)
{
    auto e = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Disabled, EQType::Peaking});
    auto b = band(*e, 0);
    b->SetType(EQType::Peaking);
    b->SetGain(5.0);
    // Disabled is in the list, so a reset selects it.
    b->Reset();
    EXPECT_EQ(b->Type(), EQType::Disabled);

    // Without Disabled in the list a reset band ends up on Peaking, and its cleared values read as
    // the defaults, gain 0 and bandwidth 1.
    auto fixed = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking});
    b = band(*fixed, 0);
    b->SetGain(5.0);
    b->SetBandwidth(3.0);
    b->Reset();
    EXPECT_EQ(b->Type(), EQType::Peaking);
    EXPECT_EQ(b->Gain(), 0.0);
    EXPECT_EQ(b->Bandwidth(), 1.0);
}

TEST_F(EQFixture, MergeGoesByPositionAndLeavesSurplusBands)
{
    // Three bands are merged into five, so the last two of the target have no counterpart.
    auto source = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::Notch}, 3);
    auto target = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::Notch}, 5);
    source->SetBypass(true);
    source->SetGain(-6.0);
    for (qsizetype i = 0; i < 3; ++i) {
        band(*source, i)->SetType(EQType::Notch);
        // Gains 1, 2 and 3 make a band merged into the wrong place visible.
        band(*source, i)->SetGain(double(i + 1));
    }
    target->Merge(*source);
    EXPECT_TRUE(target->Bypass());
    EXPECT_EQ(target->Gain(), -6.0);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(band(*target, i)->Type(), EQType::Notch);
        EXPECT_EQ(band(*target, i)->Gain(), double(i + 1));
        EXPECT_EQ(band(*target, i)->ID(), i + 1);
    }
    // Bands 4 and 5 lie beyond the source and keep their default gain and type.
    EXPECT_EQ(band(*target, 3)->Gain(), 0.0);
    EXPECT_EQ(band(*target, 4)->Type(), EQType::Peaking);
}

TEST_F(EQFixture, CancellingAnEditRestoresTheBandsAndTheLevel)
{
    auto e = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::HiPass});
    const auto b = band(*e, 1);
    b->SetType(EQType::Peaking);
    b->SetGain(2.0);
    e->SetGain(-1.0);
    e->MarkClean();

    // The state to return to is taken here, so the values set above are the ones that must come
    // back. The changes that follow touch bands and overall level alike.
    e->BeginEdit();
    b->SetGain(-7.0);
    b->SetType(EQType::HiPass);
    b->SetSlope(24);
    e->SetGain(4.0);
    e->SetBypass(true);
    e->CancelEdit();

    EXPECT_EQ(b->Type(), EQType::Peaking);
    EXPECT_EQ(b->Gain(), 2.0);
    // The slope had no value before the edit and must have none again. Peaking would hide a
    // leftover 24 from the getter, so the stored values are checked.
    EXPECT_EQ(b->StoredValues().Slope, std::nullopt);
    EXPECT_EQ(e->Gain(), -1.0);
    EXPECT_FALSE(e->Bypass());
    EXPECT_FALSE(e->IsEditing());

    e->BeginEdit();
    b->SetGain(9.0);
    // Ending the edit gives up the saved state, so the CancelEdit that follows has nothing to
    // restore and the gain stays at 9.
    e->EndEdit();
    e->CancelEdit();
    EXPECT_EQ(b->Gain(), 9.0) << "an ended edit keeps its changes";
}

TEST_F(EQFixture, ClonesCopyTheBandsForTheCopy)
{
    auto e = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::Notch}, 3);
    e->SetGain(-2.5);
    e->SetTag(QStringLiteral("LineOut"));
    band(*e, 2)->SetType(EQType::Notch);
    band(*e, 2)->SetCenterFrequency(4000);
    // Selected before cloning, to show that making bands for the copy does not deselect one in the
    // original.
    band(*e, 1)->SetIsSelected(true);
    const auto copy = e->Clone();
    EXPECT_EQ(copy->Gain(), -2.5);
    EXPECT_EQ(copy->Tag(), "LineOut");
    ASSERT_EQ(copy->Bands().size(), 3);
    // The bands must be separate objects, or editing the copy would change the original.
    EXPECT_NE(copy->Bands().at(2), e->Bands().at(2));
    EXPECT_EQ(band(*copy, 2)->Type(), EQType::Notch);
    EXPECT_EQ(band(*copy, 2)->CenterFrequency(), 4000);
    // The copied band must belong to the copy, because a band finds its allowed types and siblings
    // through its EQ.
    EXPECT_EQ(copy->Bands().at(2)->Owner(), copy.get());
    EXPECT_TRUE(band(*e, 1)->IsSelected()) << "copying leaves the selection alone";
}

TEST_F(EQFixture, RecordBandsAreMatchedByNumber)
{
    auto e = eqWithTypes(*this, DeviceTypes::BrantisAmpFrame, {EQType::Peaking, EQType::Notch}, 5);
    band(*e, 2)->SetGain(3.0);
    Model::EQ record;
    Model::EQBand one;
    one.ID = 1;
    one.Type = EQType::Notch;
    one.Gain = -2.0;
    Model::EQBand two = one;
    two.ID = 2;
    Model::EQBand seven = one;
    seven.ID = 7;
    // Band 7 does not exist in the EQ and stands first on purpose. Matched by position, the third
    // entry would overwrite band 3 with gain -2; matched by number, 7 is skipped and band 3 keeps
    // its 3.0.
    record.Bands = QList<Model::EQBand>{seven, one, two};
    record.Gain = -4.0;
    record.Bypass = true;
    record.Tag = QStringLiteral("t");
    e->ParseModel(record);
    EXPECT_EQ(band(*e, 0)->Type(), EQType::Notch);
    EXPECT_EQ(band(*e, 1)->Gain(), -2.0);
    EXPECT_EQ(band(*e, 2)->Gain(), 3.0) << "a band no record band names keeps its values";
    EXPECT_EQ(e->Bands().size(), 5);
    EXPECT_EQ(e->Tag(), "t");

    // An absent list differs from a list that names no known band only in the record; in both
    // cases the bands stay, and the overall gain is still taken.
    record.Bands.reset();
    record.Gain = 1.0;
    e->ParseModel(record);
    EXPECT_EQ(band(*e, 0)->Type(), EQType::Notch) << "an absent band list changes no band";
    EXPECT_EQ(e->Gain(), 1.0);
}

// The kinds without a band count of their own keep what their record carries.
TEST_F(EQFixture, AKindWithoutABandCountKeepsTheBandsItsRecordCarries)
{
    for (const auto type : {DeviceTypes::TEBRO, DeviceTypes::YAVIK}) {
        auto e = eq(type);
        // The rules give these types a count of 0, so the list starts empty and later reads of
        // Bands do not trim what a record brings.
        ASSERT_TRUE(e->Bands().isEmpty()) << "no band of its own";
        Model::EQ record;
        Model::EQBand one;
        one.ID = 1;
        one.Type = EQType::Peaking;
        one.Gain = -2.0;
        one.CenterFrequency = 250;
        one.Bandwidth = 1.0;
        Model::EQBand two = one;
        two.ID = 2;
        two.Gain = 4.0;
        record.Bands = QList<Model::EQBand>{one, two};
        e->ParseModel(record);
        Model::EQ written;
        e->ApplyToModel(written);
        ASSERT_TRUE(written.Bands) << qint32(type);
        ASSERT_EQ(written.Bands->size(), 2) << qint32(type);
        EXPECT_EQ(written.Bands->at(1).Gain, 4.0) << qint32(type);
        // The bands made by the first read are found again by number. Appending them a second time
        // would give four.
        e->ParseModel(written);
        EXPECT_EQ(e->Bands().size(), 2) << "a second read matches the bands it made";
    }
}

TEST_F(EQFixture, TheRecordCarriesTheDeviceAndTheResolvedBands)
{
    auto e = eq(DeviceTypes::CardAmpFrame);
    band(*e, 0)->SetType(EQType::HiPass);
    // A slope is stored in a pass filter and in a Peaking band, to show how the record treats one
    // that is held fixed and one that the type lacks.
    band(*e, 0)->SetSlope(24);
    band(*e, 1)->SetType(EQType::Peaking);
    band(*e, 1)->SetSlope(24);
    Model::EQ record;
    e->ApplyToModel(record);
    // Device number, handle, IP and MAC address come from the fake device, and the ZoneID is the
    // owner's ID.
    EXPECT_EQ(record.DeviceID, 7);
    EXPECT_EQ(record.ZoneID, 3);
    EXPECT_EQ(record.DeviceHandle, 4660);
    EXPECT_EQ(record.IP, "10.0.0.7");
    EXPECT_EQ(record.MacAddress, "00:0A:95:9D:68:16");
    ASSERT_TRUE(record.Bands);
    ASSERT_EQ(record.Bands->size(), 9);
    // The record takes what the getters answer, not what is stored: slope 24 is written as 12. The
    // untouched frequency is written as the HiPass default, 20.
    const auto& hp = record.Bands->at(0);
    EXPECT_EQ(hp.Slope, 12) << "as the card frame reads it";
    EXPECT_EQ(hp.Class, EQClass::None);
    EXPECT_EQ(hp.CenterFrequency, 20);
    EXPECT_EQ(hp.Gain, std::nullopt);
    const auto& peak = record.Bands->at(1);
    EXPECT_EQ(peak.Slope, std::nullopt) << "a value the type lacks is written as absent";
    EXPECT_EQ(peak.Bandwidth, 1.0);
    EXPECT_EQ(record.Bands->at(2).Type, EQType::Disabled);

    // What one EQ writes, another of the same device reads back whole.
    auto other = eq(DeviceTypes::CardAmpFrame);
    // The written slope 12 and class None must be stable when read back, so that saving and
    // loading again changes nothing.
    other->ParseModel(record);
    Model::EQ again;
    other->ApplyToModel(again);
    ASSERT_TRUE(again.Bands);
    EXPECT_TRUE(TestSupport::RecordsEqual(*record.Bands, *again.Bands));
    EXPECT_EQ(again.Gain, record.Gain);
}

TEST_F(EQFixture, TheGenericRoundTripHoldsWithAnOwner)
{
    for (const auto* type : {&EQObject::staticMetaObject, &EQBand::staticMetaObject}) {
        // The entry is found by the class's meta-object, and a class missing from the registry
        // fails here by name.
        const auto* entry = GUI::BindingRegistry::Find(*type);
        ASSERT_NE(entry, nullptr) << type->className();
        auto e = eq(DeviceTypes::BrantisAmpFrame);
        // Both branches are cast to the common base so that the conditional yields a reference.
        // The band stays valid after the helper's temporary pointer is gone, because the EQ keeps
        // it in its list.
        GUI::QivViewModelBase& object = type == &EQObject::staticMetaObject ? static_cast<GUI::QivViewModelBase&>(*e)
                                                                              : static_cast<GUI::QivViewModelBase&>(*band(*e, 0));
        EXPECT_EQ(entry->RoundTrip(object), QStringList()) << type->className();
    }
}

} // namespace
