// Frames are numbered when first read; a site with more unnumbered frames than numbers must still
// number them in the order they are read, without one search starting another. A save, which reads
// them through its own index of the numbers in use, must number them as those reads do.
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/TurnBudget.h"
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/ConfigurationFixture.h"
#include "support/ObjectLoad.h"
#include "support/RealRoot.h"
#include "support/RecordCompare.h"
#include "support/TaskWait.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::Device;

TEST(FrameNumbering, UnnumberedFramesTakeTheLowestFreeNumberInReadOrderUntilNoneIsLeft)
{
    auto site = TestSupport::BuildRealRoot();
    QList<std::shared_ptr<Device>> frames;
    for (int i = 0; i < 40; ++i) {
        auto frame = std::make_shared<Device>(site.Root.get());
        frame->SetType(Types::DeviceTypes::CardAmpFrame);
        site.Root->AddDevice(frame);
        frames.append(frame);
    }
    frames[5]->SetFrameNumber(1); // a numbered frame keeps its number and is skipped by the others

    QList<std::optional<qint32>> first;
    for (const auto& frame : frames)
        first.append(frame->FrameNumber());
    QList<std::optional<qint32>> expected;
    for (int i = 0; i < 40; ++i) {
        if (i == 5)
            expected.append(1);
        else if (i < 5)
            expected.append(i + 2);
        else if (i <= 31)
            expected.append(i + 1);
        else
            expected.append(std::nullopt);
    }
    EXPECT_EQ(first, expected);

    QList<std::optional<qint32>> again;
    for (const auto& frame : frames)
        again.append(frame->FrameNumber());
    EXPECT_EQ(again, first) << "a second read changes nothing";
}

/// Frames (each with virtual mic numbers) and touch stations (two real mic numbers each), more
/// of both than their ranges hold, none numbered but a frame and a station.
TestSupport::RealSite crowdedSite()
{
    auto site = TestSupport::BuildRealRoot();
    const auto add = [&](Types::DeviceTypes type, int count) {
        for (int i = 0; i < count; ++i) {
            auto device = std::make_shared<Device>(site.Root.get());
            device->SetType(type);
            site.Root->AddDevice(device);
            site.Devices.append(device);
        }
    };
    add(Types::DeviceTypes::CardAmpFrame, 40);
    add(Types::DeviceTypes::TouchStationM61, 125);
    site.Devices[5]->SetFrameNumber(1);
    site.Devices[50]->SetMicNumber(2, 7);
    return site;
}

TEST(FrameNumbering, ASaveNumbersAsReadingInDeviceOrderDoesAndKeepsNoIndexAfterwards)
{
    // The reference: every number read outside a save, device by device, input by input.
    auto read = crowdedSite();
    for (const auto& device : read.Devices) {
        device->FrameNumber();
        for (qint32 input = 1; input <= 32; ++input)
            device->GetMicNumber(input);
    }
    Model::Morv expected;
    read.Root->ApplyToModel(expected);

    auto saved = crowdedSite();
    Model::Morv record;
    saved.Root->ApplyToModel(record);
    expected.UId = record.UId; // each root has its own
    EXPECT_TRUE(TestSupport::RecordsEqual(expected, record));

    QSet<qint32> micNumbers;
    qsizetype handedOut = 0;
    qsizetype unnumberedStations = 0;
    for (const auto& device : *record.Devices) {
        for (const qint32 number : device.MicNumbers.value_or(QList<qint32>{})) {
            if (number != 0) {
                micNumbers.insert(number);
                ++handedOut;
            }
        }
        if (device.Type == Types::DeviceTypes::TouchStationM61 && !device.MicNumbers)
            ++unnumberedStations;
    }
    EXPECT_EQ(micNumbers.size(), handedOut) << "no number is handed out twice";
    EXPECT_GT(unnumberedStations, 0) << "the real range is full before the last stations";

    Model::Morv again;
    saved.Root->ApplyToModel(again);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, again)) << "a second save changes nothing";

    // Once the save is over, a freed number is found again.
    const qint32 freed = *saved.Devices[60]->GetMicNumber(1);
    saved.Root->RemoveDevice(saved.Devices[60]);
    auto late = std::make_shared<Device>(saved.Root.get());
    late->SetType(Types::DeviceTypes::TouchStationM61);
    saved.Root->AddDevice(late);
    EXPECT_EQ(late->GetMicNumber(1), freed);
}

/// A loaded whole configuration with unnumbered frames and stations added, and a removed device
/// whose actions only the clean-up takes out.
TestSupport::RealSite editedWholeSite()
{
    TestSupport::RealSite site;
    site.Root = TestSupport::LoadObjects(ConfigurationFixture::build());
    const auto removed = site.Root->DeviceList().at(3);
    site.Root->RemoveDevice(removed);
    for (const auto type : {Types::DeviceTypes::CardAmpFrame, Types::DeviceTypes::TouchStationM61}) {
        for (int i = 0; i < 6; ++i) {
            auto device = std::make_shared<Device>(site.Root.get());
            device->SetType(type);
            site.Root->AddDevice(device);
            site.Devices.append(device);
        }
    }
    return site;
}

TEST(FrameNumbering, ASaveInTurnsNumbersAndWritesAsTheSaveInOnePiece)
{
    const struct {
        const char* name;
        TestSupport::RealSite (*site)();
        std::chrono::milliseconds budget;
    } rows[] = {
        {"crowded site, a turn per child", &crowdedSite, std::chrono::milliseconds(0)},
        {"crowded site, the default budget", &crowdedSite, GUI::TurnBudget::Default},
        {"edited whole configuration, a turn per child", &editedWholeSite, std::chrono::milliseconds(0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto whole = row.site();
        Model::Morv expected;
        whole.Root->ApplyToModel(expected);

        auto inTurns = row.site();
        Model::Morv record;
        GUI::TurnBudget budget(row.budget);
        QCoro::Task<> writing = inTurns.Root->ApplyToModelInTurnsAsync(record, budget);
        if (row.budget.count() == 0) {
            EXPECT_FALSE(writing.isReady()) << "the walk hands the event loop back";
        }
        TestSupport::awaitTask(std::move(writing));
        Model::Morv again;
        inTurns.Root->ApplyToModel(again);
        EXPECT_TRUE(TestSupport::RecordsEqual(again, record)) << "the numbers handed out in turns stay";

        record.UId = expected.UId; // each root has its own
        EXPECT_EQ(Model::Json::Write(record), Model::Json::Write(expected));
    }
}

} // namespace
