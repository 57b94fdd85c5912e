// Frames are numbered when first read; a site with more unnumbered frames than numbers must still
// number them in the order they are read, without one search starting another.
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "support/RealRoot.h"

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

} // namespace
