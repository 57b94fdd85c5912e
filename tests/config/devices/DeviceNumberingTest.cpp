// Node IDs, frame numbers, device handles and mic numbers.

#include "config/devices/DeviceNumbering.h"
#include "DeviceFixture.h"

#include <stdexcept>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::DeviceNumbering;
using ConfigurationObjects::Devices::HandleClass;
using Scheme = Types::CalderixNumberingScheme;

// GoogleTest builds a new fixture for each TEST_F, so FakeMorv::Create runs again and frame or mic
// numbers handed out in one test do not use up those of the next. The handle test works on plain
// numbers and is a TEST without a fixture.
class DeviceNumberingTest : public DeviceFixture {};

// Handles are 16 bits wide but computed from 64-bit input. Station 5 of system 2 gives 512 * 2 +
// 7680 + 5 = 8709. System 20 shows the split between the schemes: mic 10 is 9994 with 32 groups,
// but 512 * 20 + 7680 + 10 = 17930 with 16. For system -7 and mic -1 the sum is -3584 + 7680 - 1 =
// 4095.
TEST(DeviceHandle, FollowsTheBlocksOfEachSystemAndNumberingScheme)
{
    struct Case {
        HandleClass Kind;
        Scheme Numbering;
        qint64 System;
        std::optional<qint64> Frame;
        std::optional<qint64> Mic;
        std::optional<quint16> Expected;
    };
    const Case cases[] = {
        {HandleClass::MicStation, Scheme::sm32Group, 2, std::nullopt, 5, 8709},
        {HandleClass::AmpFrame, Scheme::sm32Group, 1, 1, std::nullopt, 16384},
        {HandleClass::BridgeFrame, Scheme::sm32Group, 3, 4, std::nullopt, 25624},
        {HandleClass::MicStation, Scheme::sm32Group, 20, std::nullopt, 10, 9994},
        {HandleClass::AmpFrame, Scheme::sm32Group, 20, 2, std::nullopt, 18184},
        // With 16 groups the systems above 16 keep the lower formula.
        {HandleClass::MicStation, Scheme::sm16Group, 20, std::nullopt, 10, quint16((512 * 20 + 7680 + 10) & 0xFFFF)},
        // No number, no handle.
        {HandleClass::AmpFrame, Scheme::sm32Group, 1, std::nullopt, std::nullopt, std::nullopt},
        {HandleClass::MicStation, Scheme::sm32Group, 1, 3, std::nullopt, std::nullopt},
        {HandleClass::None, Scheme::sm32Group, 1, 1, 1, std::nullopt},
        // Huge and negative numbers are worked out in 64 bits and cut to the low 16.
        {HandleClass::BridgeFrame, Scheme::sm16Group, 3'000'000'000LL, 1, std::nullopt, quint16((512LL * 3'000'000'000LL + 24064) & 0xFFFF)},
        {HandleClass::MicStation, Scheme::sm32Group, -7, std::nullopt, -1, quint16(quint64(512LL * -7 + 7680 - 1) & 0xFFFF)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceNumbering::Handle(c.Kind, c.Numbering, c.System, c.Frame, c.Mic), c.Expected)
            << "system " << c.System << ", class " << int(c.Kind);
    }
}

// Offsets follow the order in which the groups are added, whatever their type: 0, 256, 512. A
// member's ID is checked when it is read. The speaker set to 5 lies below its group's block, which
// starts at 256, and since 257 is held by the other speaker it reads back as 258.
TEST_F(DeviceNumberingTest, GroupsTakeBlocksOf256AndMembersRenumberIntoTheirGroupsBlock)
{
    const auto first = add(DeviceTypes::CobraNetGroup);
    const auto second = add(DeviceTypes::IPEndpointGroup);
    const auto third = add(DeviceTypes::IPEndpointGroup);
    EXPECT_EQ(first->NodeIDOffset(), 0);
    EXPECT_EQ(second->NodeIDOffset(), 256);
    EXPECT_EQ(third->NodeIDOffset(), 512);
    EXPECT_EQ(add(DeviceTypes::StationM19)->NodeIDOffset(), std::nullopt);

    const auto taken = add(DeviceTypes::NetSpeaker);
    taken->SetOwnerDevice(second);
    taken->SetNodeID(257);
    const auto speaker = add(DeviceTypes::NetSpeaker);
    speaker->SetOwnerDevice(second);
    speaker->SetNodeID(5);
    second->InvalidateDeviceList();
    EXPECT_EQ(speaker->NodeID(), 258) << "below the block: the lowest free ID from 257";
    EXPECT_EQ(taken->NodeID(), 257) << "inside the block: kept";

    const auto loose = add(DeviceTypes::NetSpeaker);
    EXPECT_EQ(loose->NodeID(), std::nullopt) << "no group, no node ID";
}

// Frames get their number on the first read, not when they are added. Reading 33 frames therefore
// uses up the 32 numbers of the 32-group scheme and leaves one frame without, while the 16-group
// scheme still has a number for the last.
TEST_F(DeviceNumberingTest, FrameNumbersRunOutAtTheSchemesLimit)
{
    for (const auto scheme : {Scheme::sm32Group, Scheme::sm16Group}) {
        // The second pass must start with an empty root, or the first pass's frames would still
        // hold their numbers.
        root->DeviceStore.Clear();
        root->Numbering = scheme;
        QList<std::shared_ptr<Device>> frames;
        for (int i = 0; i < 33; ++i)
            frames.append(add(DeviceTypes::BrantisAmpFrame));
        // Reading one frame's number makes the root read (and so number) the others.
        QList<qint32> numbers;
        qsizetype unnumbered = 0;
        for (const auto& frame : frames) {
            if (const auto number = frame->FrameNumber())
                numbers.append(*number);
            else
                ++unnumbered;
        }
        // Which frame gets which number depends on the order of the reads, so only the sorted set
        // is compared. A duplicate or a gap still shows.
        std::sort(numbers.begin(), numbers.end());
        QList<qint32> expected;
        for (qint32 n = 1; n <= (scheme == Scheme::sm32Group ? 32 : 33); ++n)
            expected.append(n);
        EXPECT_EQ(numbers, expected) << "each number once, lowest first";
        EXPECT_EQ(unnumbered, scheme == Scheme::sm32Group ? 1 : 0) << "the 33rd frame of 32 gets none";
        for (const auto& frame : frames) {
            std::optional<qint64> number;
            if (const auto stored = frame->FrameNumber())
                number = *stored;
            // The frame left without a number passes nullopt here and so has to report no handle
            // either.
            const auto handle = DeviceNumbering::Handle(HandleClass::AmpFrame, scheme, frame->SystemNumber(), number, std::nullopt);
            EXPECT_EQ(frame->DeviceHandle(), handle);
        }
        // Bridge frames are numbered apart; a card frame never has a handle.
        EXPECT_EQ(add(DeviceTypes::BrantisRelayB)->FrameNumber(), 1);
        const auto card = add(DeviceTypes::CardAmpFrame);
        EXPECT_EQ(card->DeviceHandle(), std::nullopt);
    }
}

// The first number, from none to 4, announces just the four listed names in this order. The change
// from 4 to 5 also announces Transmitters, and setting 5 again announces nothing.
TEST_F(DeviceNumberingTest, OnlyARenumberedFrameHasItsBundlesChosenAgain)
{
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetFrameNumber(std::nullopt);
    const QStringList first = announced(*frame, [&] { frame->SetFrameNumber(4); });
    EXPECT_EQ(first, (QStringList{"DisplayString", "FrameNumber", "DeviceHandle", "ExtraInfo"}));
    const QStringList second = announced(*frame, [&] { frame->SetFrameNumber(5); });
    EXPECT_TRUE(second.contains(QStringLiteral("Transmitters")));
    EXPECT_TRUE(announced(*frame, [&] { frame->SetFrameNumber(5); }).isEmpty());
}

TEST_F(DeviceNumberingTest, MicNumbersFollowTheTypesRules)
{
    // Real stands for a number from 1 to 240 and Virtual for one from 255 up. The ranges are
    // checked rather than exact values, because the devices share one root and the number handed
    // out depends on the cases before.
    enum Kind { None, Real, Virtual };
    struct Case {
        DeviceTypes Type;
        qint32 Index;
        Kind Expected;
    };
    const Case cases[] = {
        {DeviceTypes::StationM19, 1, Real},      {DeviceTypes::StationM19, 2, None},    {DeviceTypes::LIR, 1, Virtual},
        {DeviceTypes::TelephoneInterface, 1, Virtual}, {DeviceTypes::CardAmpFrame, 5, Virtual}, {DeviceTypes::CardAmpFrame, 12, Virtual},
        {DeviceTypes::CardAmpFrame, 13, None},   {DeviceTypes::DuskoDante, 5, None},    {DeviceTypes::DuskoDante, 3, Virtual},
        {DeviceTypes::CardAmpFrameB, 2, None},   {DeviceTypes::AudioIoRelay, 3, None},  {DeviceTypes::DuskoCobranet, 4, Real},
        {DeviceTypes::DuskoCobranet, 5, None},
        {DeviceTypes::Annuncicom100, 1, Virtual}, {DeviceTypes::BrantisAmpFrame, 1, None},
        // Any index: never past the 32 slots.
        {DeviceTypes::GenericDanteDevice, 33, None}, {DeviceTypes::StationM19, 0, None}, {DeviceTypes::StationM19, -40, None},
    };
    for (const auto& c : cases) {
        const auto device = add(c.Type);
        const auto number = device->GetMicNumber(c.Index);
        const std::string where = QStringLiteral("%1 input %2").arg(int(c.Type)).arg(c.Index).toStdString();
        switch (c.Expected) {
        case None:
            EXPECT_EQ(number, std::nullopt) << where;
            break;
        case Real:
            ASSERT_TRUE(number) << where;
            EXPECT_GE(*number, 1) << where;
            EXPECT_LE(*number, 240) << where;
            break;
        case Virtual:
            ASSERT_TRUE(number) << where;
            EXPECT_GE(*number, 255) << where;
            break;
        }
        EXPECT_EQ(device->GetMicNumber(c.Index), number) << where << ": kept once allocated";
    }
    // An audio I/O relay starts as a music source; as a plain input device its third input has a number.
    const auto relay = add(DeviceTypes::AudioIoRelay);
    // The table above expects no number for input 3 of this same type, as it is still a music
    // source there. Clearing the flag has to come before the first read of the input.
    relay->SetIsBGMSource(false);
    const auto third = relay->GetMicNumber(3);
    ASSERT_TRUE(third);
    EXPECT_GE(*third, 1);
    EXPECT_LE(*third, 240);
}

// Setting 7 on input 2 takes it away from input 1, so the last call wins. Inputs count from 1 but
// StoredMicNumbers from 0: input 1 is at(0).
TEST_F(DeviceNumberingTest, ANumberIsHeldOncePerDeviceAndBadIndexesStoreNothing)
{
    const auto device = add(DeviceTypes::AudioIoRelay);
    device->SetMicNumber(1, 7);
    device->SetMicNumber(2, 7);
    EXPECT_EQ(device->StoredMicNumbers().at(0), std::nullopt);
    EXPECT_EQ(device->StoredMicNumbers().at(1), 7);

    for (const qint32 index : {0, 33, -1}) {
        // Caught by hand because the message is checked as well as the type. An exception of
        // another type leaves the test and fails it.
        try {
            device->SetMicNumber(index, 9);
            ADD_FAILURE() << "index " << index << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("index"), std::string::npos);
        }
    }
    EXPECT_FALSE(device->HasMicNumber(9));
}

TEST_F(DeviceNumberingTest, HasMicNumberReadsTheTypesInputsAndNoMore)
{
    // A Dante device has 32 inputs: the 32nd counts, and there is no 33rd to read.
    const auto dante = add(DeviceTypes::GenericDanteDevice);
    dante->SetMicNumber(32, 900);
    EXPECT_TRUE(dante->HasMicNumber(900));

    // A station has one input: a number left in a second slot is not one of its numbers.
    const auto station = add(DeviceTypes::StationM19);
    // The slot takes the number without an exception, since 2 is within the 32 slots. It is
    // HasMicNumber that stops at the inputs the type has.
    station->SetMicNumber(2, 77);
    EXPECT_FALSE(station->HasMicNumber(77));
    station->SetMicNumber(1, 78);
    EXPECT_TRUE(station->HasMicNumber(78));
}

} // namespace
} // namespace DeviceTests
