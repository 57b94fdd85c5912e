// Audio inputs of a device: level limits by type, feed types, phantom power on the AudioIoRelay,
// the mic number kept on the device, BGM inputs, the input EQ, edits, records and copies.

#include "DeviceFixture.h"

#include "config/devices/AudioSource.h"
#include "config/devices/eq/EQObject.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "core/Messages.h"
#include "core/annotations/AnnotationValidator.h"
#include "support/RecordCompare.h"

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::AudioSource;
using Types::AudioFeedType;
using Types::AudioFeedTypes;
using Types::EQType;

class AudioSourceTest : public DeviceFixture {
public:
    // The input gets a raw device pointer. Tests that pass add() directly keep no pointer of their
    // own, so they count on the fixture to keep the device alive for as long as the input is used.
    std::shared_ptr<AudioSource> input(const std::shared_ptr<Device>& device, qint32 index, AudioFeedTypes type = AudioFeedType::AnalogIn)
    {
        return std::make_shared<AudioSource>(device.get(), index, type);
    }

    // Keeps only the failures that name the phantom power switch, so another rule failing on the
    // same input does not disturb the checks.
    QStringList failuresOf(AudioSource& source)
    {
        QStringList texts;
        for (const auto& failure : GUI::DataAnnotations::AnnotationValidator::Validate(source)) {
            if (failure->MemberNames().contains(QStringLiteral("EnablePhantomPower")))
                texts.append(failure->ErrorMessage());
        }
        return texts;
    }
};

TEST_F(AudioSourceTest, InputLevelLimitsAndStartByDeviceType)
{
    // Type is empty for a device without a type. Empty limits mean that such an input has no level
    // at all, not that its level is unlimited.
    struct Row {
        std::optional<DeviceTypes> Type;
        AudioSource::InputLevelLimits Limits;
    };
    const std::vector<Row> rows{
        {DeviceTypes::CardAmpFrame, {-20, 20, -20}},  {DeviceTypes::CardAmpFrameB, {-20, 20, -20}}, {DeviceTypes::DuskoDante, {-60, 24, -10}},
        {DeviceTypes::DuskoCobranet, {-60, 24, -10}}, {DeviceTypes::AudioIoRelay, {-60, 24, -14}},  {DeviceTypes::PCI_1, {0, 100, 50}},
        {DeviceTypes::USB_1, {0, 100, 50}},           {DeviceTypes::InternalAudioDevice, {0, 100, 50}},
        {DeviceTypes::BrantisAmpFrame, {}},           {std::nullopt, {}},
    };
    for (const auto& row : rows) {
        const QString name = row.Type ? QString::number(qint32(*row.Type)) : QStringLiteral("none");
        EXPECT_EQ(AudioSource::LevelLimits(row.Type), row.Limits) << name.toStdString();
        const auto source = input(add(row.Type), 1);
        const auto level = source->InputLevel();
        // A level exists exactly when the row has a minimum. Types without one must also have
        // empty level collections, and the loop moves on there because the optional limits below
        // must not be dereferenced.
        ASSERT_EQ(bool(level), bool(row.Limits.Minimum)) << name.toStdString();
        if (!level) {
            EXPECT_TRUE(source->Levels().isEmpty());
            EXPECT_TRUE(source->LevelsDictionary().isEmpty());
            continue;
        }
        EXPECT_EQ(level->Minimum(), *row.Limits.Minimum) << name.toStdString();
        EXPECT_EQ(level->Maximum(), *row.Limits.Maximum) << name.toStdString();
        EXPECT_EQ(level->CurrentValue(), *row.Limits.Default) << name.toStdString();
        EXPECT_EQ(level->AvailableBoosts(), QList<qint32>({0, 10, 20, 30}));
        EXPECT_EQ(source->LevelsDictionary().value(QStringLiteral("InputLevel")), level);
    }

    // A stored level beyond the limits reads (and is kept) at the limit.
    const auto frame = input(add(DeviceTypes::CardAmpFrame), 1);
    // A card frame's range ends at 20, so the stored 30 reads as 20.
    Model::Level stored;
    stored.CurrentValue = 30;
    Model::AudioFeed record;
    record.DeviceIndex = 1;
    record.InputLevel = stored;
    frame->ParseModel(record);
    EXPECT_EQ(frame->InputLevel()->CurrentValue(), 20);
}

TEST_F(AudioSourceTest, FeedTypeDecidesExternalBgm)
{
    const auto device = add(DeviceTypes::BrantisAmpFrame);
    // An external BGM channel needs the BGM flag together with a Dante, Cobranet or analog output.
    // A further input flag does not spoil it, while BGM with only a Dante input or a VoIP output
    // does not count, and neither does a Dante output without BGM.
    const std::vector<std::pair<AudioFeedTypes, bool>> rows{
        {AudioFeedType::BGM | AudioFeedType::DanteOut, true},
        {AudioFeedType::BGM | AudioFeedType::CobranetOut | AudioFeedType::AnalogIn, true},
        {AudioFeedType::BGM | AudioFeedType::AnalogOut, true},
        {AudioFeedType::BGM | AudioFeedType::DanteIn, false},
        {AudioFeedTypes(AudioFeedType::DanteOut), false},
        {AudioFeedType::BGM | AudioFeedType::VoipOut, false},
    };
    for (const auto& [type, external] : rows)
        EXPECT_EQ(input(device, 1, type)->IsExternalBgm(), external) << type.toInt();

    // A BGM channel numbers itself from the device's first BGM input.
    device->SetIsBGMSource(true);
    device->SetFirstBGMInput(3);
    // Channel 5 reads 3, the device's first BGM input, so the channel index is not simply added to
    // it. An input without the BGM flag has no index.
    EXPECT_EQ(input(device, 5, AudioFeedType::BGM | AudioFeedType::CobranetOut)->BgmIndex(), 3);
    EXPECT_EQ(input(device, 5, AudioFeedType::AnalogIn)->BgmIndex(), std::nullopt);
}

TEST_F(AudioSourceTest, SupervisedDuskoCobranetChannelReadsAsAnalogInput)
{
    const auto device = add(DeviceTypes::DuskoCobranet);
    const auto source = input(device, 2, AudioFeedType::BGM | AudioFeedType::CobranetOut);
    ASSERT_TRUE(device->MonTest());
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry> entry;
    // Looks for the first sub-entry whose zone ID matches the input's index 2. That entry is the
    // switch for supervision in the rest of the test.
    for (const auto& run : device->MonTest()->TestRuns()) {
        for (const auto& candidate : run->SubEntries()) {
            if (candidate->ZoneId() == 2 && !entry)
                entry = candidate;
        }
    }
    ASSERT_TRUE(entry) << "the processor's test supervises zone 2";
    // Supervision is turned off first, so the test does not depend on the entry's initial state.
    entry->SetIsEnabled(false);
    EXPECT_TRUE(source->IsEnabled());
    // While the channel is supervised the input is disabled, reads as a plain analog input without
    // a mic number, and writes that same type to its record. The type set at construction is
    // hidden, not replaced, which is why it returns as soon as the entry is off.
    entry->SetIsEnabled(true);
    EXPECT_FALSE(source->IsEnabled());
    EXPECT_EQ(source->FeedType(), AudioFeedTypes(AudioFeedType::AnalogIn));
    EXPECT_EQ(source->MicNumber(), std::nullopt);
    Model::AudioFeed record;
    source->ApplyToModel(record);
    EXPECT_EQ(record.FeedType, AudioFeedTypes(AudioFeedType::AnalogIn));
    entry->SetIsEnabled(false);
    EXPECT_EQ(source->FeedType(), AudioFeedType::BGM | AudioFeedType::CobranetOut) << "the stored type comes back";
    EXPECT_TRUE(input(device, 0)->IsEnabled()) << "the None choice is never supervised";
}

// The switch used to read false at a high level, so the record lost it and every read posted the
// status text. Now the stored switch is read, written and compared; the pair is a validation error,
// and the text goes out once per entry into that state.
TEST_F(AudioSourceTest, PhantomPowerAtAHighLevelIsAValidationErrorAndKeepsTheSwitch)
{
    // The handler gathers every status text in order, so the size of the list tells how often the
    // state was entered.
    QObject window;
    QStringList statuses;
    GUI::Messages::RegisterStatusHandler(&window, [&](const QString& text) { statuses.append(text); });
    const auto source = input(add(DeviceTypes::AudioIoRelay), 1);
    // -4 is the highest level that still goes with phantom power; one step up, at -3, the pair
    // becomes an error.
    source->InputLevel()->SetCurrentValue(-4);
    source->SetEnablePhantomPower(true);
    EXPECT_EQ(source->EnablePhantomPower(), true);
    EXPECT_TRUE(failuresOf(*source).isEmpty());
    EXPECT_TRUE(statuses.isEmpty());

    source->InputLevel()->SetCurrentValue(-3);
    EXPECT_EQ(statuses, QStringList({"Phantom power suppressed due to high level"}));
    EXPECT_EQ(source->EnablePhantomPower(), true) << "reads change nothing";
    // Moving from -3 to 0 stays within the state, and reading the switch is no new entry either,
    // so the count must remain at one.
    source->InputLevel()->SetCurrentValue(0);
    (void)source->EnablePhantomPower();
    EXPECT_EQ(statuses.size(), 1) << "once per entry into the state";
    EXPECT_EQ(failuresOf(*source), QStringList({"Phantom power suppressed due to high level"}));
    Model::AudioFeed record;
    source->ApplyToModel(record);
    EXPECT_EQ(record.EnablePhantomPower, true);

    // Dropping to -10 leaves the state, which arms the message again for the next crossing at -3.
    source->InputLevel()->SetCurrentValue(-10);
    EXPECT_TRUE(failuresOf(*source).isEmpty());
    source->InputLevel()->SetCurrentValue(-3);
    EXPECT_EQ(statuses.size(), 2) << "entering the state again tells again";
    // Switching the power off ends the error too, though the level is still -3.
    source->SetEnablePhantomPower(false);
    EXPECT_TRUE(failuresOf(*source).isEmpty());

    // A record of an older console with the pair reads without a status text and fails validation.
    statuses.clear();
    Model::AudioFeed stored;
    stored.DeviceIndex = 1;
    stored.EnablePhantomPower = true;
    stored.InputLevel.emplace().CurrentValue = 6;
    const auto loaded = std::make_shared<AudioSource>(add(DeviceTypes::AudioIoRelay).get());
    // Reading a record with level 6 and the switch on puts the input into the state silently. The
    // later step to 7 must stay quiet as well, which works only if the reader has noted that the
    // state is already entered.
    loaded->ParseModel(stored);
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(loaded->EnablePhantomPower(), true);
    EXPECT_EQ(failuresOf(*loaded), QStringList({"Phantom power suppressed due to high level"}));
    loaded->InputLevel()->SetCurrentValue(7);
    EXPECT_TRUE(statuses.isEmpty()) << "still in the state";

    // Other devices have no switch.
    EXPECT_EQ(input(add(DeviceTypes::DuskoDante), 1)->EnablePhantomPower(), std::nullopt);
}

// Cancelling used to restore only the description and the feed type.
TEST_F(AudioSourceTest, CancelEditRestoresEveryInputValue)
{
    const auto source = input(add(DeviceTypes::DuskoDante), 2);
    // The bands and the gain are reached through the concrete EQ type. The cast is checked first,
    // because a null pointer would end the test run instead of failing this test.
    auto* eq = dynamic_cast<ConfigurationObjects::Devices::EQ::EQObject*>(source->EQ().get());
    ASSERT_TRUE(eq);
    const EQType bandType = eq->Bands().at(2)->Type();
    source->BeginEdit();
    source->SetDescription(QStringLiteral("Lobby"));
    source->SetFeedType(AudioFeedType::BGM | AudioFeedType::DanteOut);
    source->InputLevel()->SetCurrentValue(12);
    source->InputLevel()->SetCurrentBoost(20);
    source->SetBGMInputIndex(1);
    eq->SetGain(-6.0);
    // The new type is chosen to differ from whatever the band had: Disabled if it was Peaking,
    // otherwise Peaking. Had it been the same, the restore check would pass without anything being
    // restored.
    eq->Bands().at(2)->SetType(bandType == EQType::Peaking ? EQType::Disabled : EQType::Peaking);
    source->CancelEdit();
    // These are the values of an untouched DuskoDante input: no description, analog feed, level
    // -10 without boost, and BGM input 5 for channel 2. Each was changed during the edit,
    // including those kept in the level and EQ objects.
    EXPECT_EQ(source->Description(), QString());
    EXPECT_EQ(source->FeedType(), AudioFeedTypes(AudioFeedType::AnalogIn));
    EXPECT_EQ(source->InputLevel()->CurrentValue(), -10);
    EXPECT_EQ(source->InputLevel()->CurrentBoost(), 0);
    EXPECT_EQ(source->BGMInputIndex(), 5);
    EXPECT_EQ(eq->Gain(), 0.0);
    EXPECT_EQ(eq->Bands().at(2)->Type(), bandType);

    const auto relay = input(add(DeviceTypes::AudioIoRelay), 1);
    // The switch is set to false before the edit, so cancelling has to bring back an explicit
    // false and not an empty value.
    relay->SetEnablePhantomPower(false);
    relay->BeginEdit();
    relay->SetEnablePhantomPower(true);
    relay->CancelEdit();
    EXPECT_EQ(relay->EnablePhantomPower(), false);
}

// Band numbers start at 1: the old rule offered the high pass to a band 0 that does not exist.
TEST_F(AudioSourceTest, InputEqBandsOfferHighPassFirstAndLowPassLast)
{
    const auto source = input(add(DeviceTypes::DuskoCobranet), 1);
    // The outer list starts at 0 and band numbers at 1, hence the band - 1 in the loop. The three
    // middle bands offer the same two types.
    const QList<QList<EQType>> expected{
        {EQType::Disabled, EQType::HiPass},  {EQType::Disabled, EQType::Peaking}, {EQType::Disabled, EQType::Peaking},
        {EQType::Disabled, EQType::Peaking}, {EQType::Disabled, EQType::LoPass},
    };
    EXPECT_EQ(source->EQBandCount(), 5);
    for (qint32 band = 1; band <= 5; ++band)
        EXPECT_EQ(source->GetPotentialEqTypes(band), expected.at(band - 1)) << band;
    // A card frame's input has no EQ, so it offers no types for a band and returns a null EQ.
    EXPECT_TRUE(input(add(DeviceTypes::CardAmpFrame), 1)->GetPotentialEqTypes(2).isEmpty());
    EXPECT_EQ(input(add(DeviceTypes::CardAmpFrame), 1)->EQ(), nullptr);

    // An older configuration could only store Peaking on band 1, LoPass on band 4 and Peaking or
    // Disabled on band 5; the band rule reads a type the band does not offer as Peaking.
    Model::EQ record;
    // The list is optional and has to be set before bands can be appended to it.
    record.Bands = QList<Model::EQBand>{};
    const std::vector<std::pair<qint32, EQType>> stored{{1, EQType::Peaking}, {4, EQType::LoPass}, {5, EQType::Disabled}};
    for (const auto& [id, type] : stored) {
        Model::EQBand band;
        band.ID = id;
        band.Type = type;
        record.Bands->append(band);
    }
    Model::AudioFeed feed;
    feed.DeviceIndex = 1;
    feed.EQ = record;
    const auto older = input(add(DeviceTypes::DuskoDante), 1);
    older->ParseModel(feed);
    const auto& bands = older->EQ()->Bands();
    // The record names bands 1, 4 and 5 only, yet all five must be there afterwards. Band 4 does
    // not offer the stored LoPass and reads as Peaking, while Peaking on band 1 is kept although
    // that band does not offer it to the user.
    ASSERT_EQ(bands.size(), 5);
    EXPECT_EQ(bands.at(0)->Type(), EQType::Peaking);
    EXPECT_EQ(bands.at(3)->Type(), EQType::Peaking);
    EXPECT_EQ(bands.at(4)->Type(), EQType::Disabled);
    // Once the record is read, the band can still be moved to a type it does offer.
    bands.at(0)->SetType(EQType::HiPass);
    EXPECT_EQ(bands.at(0)->Type(), EQType::HiPass);
}

TEST_F(AudioSourceTest, BgmInputsOfADuskoDanteFrame)
{
    const auto source = input(add(DeviceTypes::DuskoDante), 2);
    // The eight choices run from 0 to 7. An input starts at its own channel, three places further
    // on: channel 2 gives index 5, which is named "Analog Input 2".
    EXPECT_EQ(source->BGMInputIndex(), 5);
    EXPECT_EQ(source->BGMInputName(), QStringLiteral("Analog Input 2"));
    EXPECT_EQ(source->FrameBGMInputs().first(), QStringLiteral("Zone Output 1"));
    EXPECT_EQ(source->FrameBGMInputs().size(), 8);
    // 8 is one past the last choice and -1 one before the first; both must give an empty name
    // instead of reading outside the list.
    for (const qint32 index : {8, -1}) {
        source->SetBGMInputIndex(index);
        EXPECT_EQ(source->BGMInputName(), QString()) << index;
    }
    EXPECT_EQ(input(add(DeviceTypes::CardAmpFrame), 2)->BGMInputIndex(), std::nullopt);

    Model::AudioFeed record;
    // On a card frame the getter gives no index, as the line above shows, but the record still
    // gets one by the same rule: channel 4 gives 7.
    record.DeviceIndex = 4;
    const auto parsed = std::make_shared<AudioSource>(add(DeviceTypes::CardAmpFrame).get());
    parsed->ParseModel(record);
    Model::AudioFeed written;
    parsed->ApplyToModel(written);
    EXPECT_EQ(written.BGMInputIndex, 7) << "every record carries an index";
}

// Reader and writer agree on the position, also on a DuskoDante BGM input, which stays editable.
TEST_F(AudioSourceTest, MicNumberLivesOnTheDeviceAtTheInputsPosition)
{
    const auto dante = add(DeviceTypes::DuskoDante);
    dante->SetIsBGMSource(true);
    const auto source = input(dante, 2);
    source->SetMicNumber(17);
    EXPECT_EQ(source->MicNumber(), 17);
    // Asks the device directly at the input's own position, so a setter and getter that agreed on
    // a wrong place would still be caught.
    EXPECT_EQ(dante->GetMicNumber(source->GetDeviceMicNumberIndex()), 17);
    const auto none = input(dante, 0);
    // Index 0 is the None choice. It has no place on the device, so setting a number has no effect
    // and reading gives none.
    none->SetMicNumber(5);
    EXPECT_EQ(none->MicNumber(), std::nullopt);

    const auto brantis = add(DeviceTypes::BrantisAmpFrame);
    brantis->SetIsBGMSource(true);
    EXPECT_EQ(input(brantis, 1)->MicNumber(), std::nullopt) << "a Brantis source's channels carry no number";
}

TEST_F(AudioSourceTest, EqualityHashAndCopies)
{
    const auto device = add(DeviceTypes::AudioIoRelay);
    const auto a = input(device, 1);
    const auto b = input(device, 1);
    a->SetDescription(QStringLiteral("Mic"));
    b->SetDescription(QStringLiteral("Mic"));
    EXPECT_TRUE(a->Equals(*b));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    // The level counts towards equality, so changing it on one of two otherwise equal inputs is
    // enough to tell them apart.
    b->InputLevel()->SetCurrentValue(3);
    EXPECT_FALSE(a->Equals(*b));
    EXPECT_FALSE(a->Equals(*input(device, 2)));

    // -2 lies above the -4 limit for phantom power, so the copy is made from an input in the error
    // state and has to keep the switch all the same.
    a->InputLevel()->SetCurrentValue(-2);
    a->SetEnablePhantomPower(true);
    const auto other = add(DeviceTypes::AudioIoRelay);
    const auto copy = std::dynamic_pointer_cast<AudioSource>(a->Clone(other.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->SourceDevice(), other.get());
    EXPECT_EQ(copy->EnablePhantomPower(), true) << "the copy keeps the switch";
    EXPECT_EQ(copy->InputLevel()->CurrentValue(), -2);
    // A shared level would let a change on the copy alter the original. The copy's level must also
    // name the copy as its owner, not the input it came from.
    EXPECT_NE(copy->InputLevel(), a->InputLevel());
    EXPECT_EQ(copy->InputLevel()->Owner(), static_cast<GUI::IQivViewModelBase*>(copy.get())) << "the copy's level is its own";
    EXPECT_EQ(copy->Description(), QStringLiteral("Mic"));
}

TEST_F(AudioSourceTest, DisplayTextsFallBackToTheChannel)
{
    const auto device = add(DeviceTypes::CardAmpFrame);
    const auto source = input(device, 3);
    // A description of blanks counts as no description, so the channel text takes its place.
    source->SetDescription(QStringLiteral("  "));
    EXPECT_EQ(source->LocalDisplayString(), QStringLiteral("Channel 3"));
    EXPECT_EQ(source->DisplayString(), device->DisplayString() + QStringLiteral(" Channel 3"));
}

TEST_F(AudioSourceTest, RecordsRoundTripThroughANewInput)
{
    const auto dante = add(DeviceTypes::DuskoDante);
    const auto relay = add(DeviceTypes::AudioIoRelay);
    // The two inputs cover different parts of the record: this one the EQ, the boost and a chosen
    // BGM input, the relay input the phantom power switch.
    const auto first = input(dante, 3, AudioFeedType::BGM | AudioFeedType::DanteOut);
    first->SetDescription(QStringLiteral("Stage"));
    first->InputLevel()->SetCurrentValue(5);
    first->InputLevel()->SetCurrentBoost(10);
    first->SetBGMInputIndex(1);
    first->EQ()->SetBypass(true);
    first->EQ()->Bands().at(0)->SetType(EQType::HiPass);
    const auto second = input(relay, 2);
    // A level of -3 with the switch on is the pair that fails validation, and it must still
    // survive writing and reading.
    second->InputLevel()->SetCurrentValue(-3);
    second->SetEnablePhantomPower(true);
    for (const auto& [source, device] : {std::pair{first, dante}, std::pair{second, relay}}) {
        Model::AudioFeed written;
        source->ApplyToModel(written);
        // The new input is made without an index, so its position can come only from the record.
        const auto read = std::make_shared<AudioSource>(device.get());
        read->ParseModel(written);
        Model::AudioFeed again;
        read->ApplyToModel(again);
        // Comparing records alone is not enough: a value the writer leaves out would be missing
        // from both and pass. Equals therefore also compares the inputs themselves.
        EXPECT_TRUE(TestSupport::RecordsEqual(written, again)) << source->DeviceIndex();
        EXPECT_TRUE(read->Equals(*source)) << source->DeviceIndex();
    }
}

} // namespace
} // namespace DeviceTests
