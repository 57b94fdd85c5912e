// The level slider: clamping and snapping as one table, the correction deferred to the event loop,
// the inner slider in hundredths, and the two-way binding to a level.

#include "config/devices/Level.h"
#include "support/Settle.h"
#include "support/TestViewModel.h"
#include "ui/editors/zones/LevelSlider.h"
#include "ui/framework/controls/TickBar.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Controls::Devices::LevelSlider;
using Controls::Devices::SnapLevel;

void settle() { TestSupport::deliverPosted(); }

TEST(SnapLevel, ClampsThenSnapsHalvesToEven)
{
    struct Case {
        double value;
        qint32 minimum, maximum;
        double step;
        double expected;
    };
    const Case cases[] = {
        {3.2, -12, 12, 0.5, 3.0},
        {3.25, -12, 12, 0.5, 3.0},   // 6.5 goes to the even 6
        {2.75, -12, 12, 0.5, 3.0},   // 5.5 goes to the even 6
        {2.5, -12, 12, 1, 2},        // to the even integer
        {3.5, -12, 12, 1, 4},
        {0.125, -12, 12, 0.25, 0},   // 0.5 goes to the even 0
        {0.375, -12, 12, 0.25, 0.5}, // 1.5 goes to the even 2
        {-2.6, -12, 12, 1, -3},
        {1.23, -12, 12, 0.3, 1.23},  // any other step: unchanged
        {1.23, -12, 12, 0.2505, 1.25}, // within 0.001 of 0.25
        {20, -12, 12, 0.25, 12},
        {-20, -12, 12, 0.25, -12},
        {20, 5, 3, 1, 5},            // a minimum above the maximum wins
        {0, 5, 3, 1, 5},
        {std::numeric_limits<double>::quiet_NaN(), -12, 12, 0.25, -12},
        {std::numeric_limits<double>::infinity(), -12, 12, 0.25, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.minimum << ".." << c.maximum << " step " << c.step);
        EXPECT_DOUBLE_EQ(SnapLevel(c.value, c.minimum, c.maximum, c.step), c.expected);
    }
}

TEST(LevelSlider, DefaultsAndTheCorrectionAfterTheDispatch)
{
    LevelSlider slider;
    EXPECT_EQ(slider.Minimum(), -12);
    EXPECT_EQ(slider.Maximum(), 12);
    EXPECT_EQ(slider.Value(), 0.0);
    EXPECT_EQ(slider.SmallChange(), 0.25);
    EXPECT_EQ(slider.TickStringFormat(), QStringLiteral("0;-0"));
    EXPECT_TRUE(slider.TicksCSV().isNull());

    QSignalSpy changes(&slider, &LevelSlider::ValueChanged);
    slider.SetValue(20);
    EXPECT_EQ(slider.Value(), 20.0) << "read as written until the event loop turns";
    settle();
    EXPECT_EQ(slider.Value(), 12.0);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toDouble(), 12.0);

    slider.SetSmallChange(0.5);
    slider.SetValue(3.2);
    settle();
    EXPECT_EQ(slider.Value(), 3.0);

    // A snap closer than 0.001 is not written.
    slider.SetSmallChange(0.25);
    changes.clear();
    slider.SetValue(3.0004);
    settle();
    EXPECT_EQ(slider.Value(), 3.0004);
    EXPECT_EQ(changes.count(), 1);

    // Any other step leaves the value alone.
    slider.SetSmallChange(0.3);
    slider.SetValue(1.23);
    settle();
    EXPECT_EQ(slider.Value(), 1.23);

    // A value that is no number settles at the minimum, and the check ends.
    slider.SetValue(std::numeric_limits<double>::quiet_NaN());
    settle();
    EXPECT_EQ(slider.Value(), -12.0);
    changes.clear();
    settle();
    EXPECT_EQ(changes.count(), 0);
}

TEST(LevelSlider, InnerSliderWorksInHundredthsAndTheTicksFollow)
{
    LevelSlider slider;
    slider.SetMinimum(-60);
    slider.SetMaximum(10);
    slider.SetSmallChange(1);
    auto* inner = slider.findChild<QSlider*>(QStringLiteral("sldValue"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->minimum(), -6000);
    EXPECT_EQ(inner->maximum(), 1000);
    slider.SetValue(-12);
    EXPECT_EQ(inner->value(), -1200);
    // The operator moves the handle: the value follows, then snaps to the step.
    inner->setValue(-1260);
    EXPECT_DOUBLE_EQ(slider.Value(), -12.6);
    settle();
    EXPECT_EQ(slider.Value(), -13.0);

    auto* ticks = slider.findChild<Controls::TickBar*>(QStringLiteral("tickBar"));
    ASSERT_TRUE(ticks);
    slider.SetTicksCSV(QStringLiteral("-60,0,10"));
    EXPECT_EQ(ticks->TicksCSV(), QStringLiteral("-60,0,10"));
    EXPECT_EQ(ticks->Minimum(), -60);
    EXPECT_EQ(ticks->Maximum(), 10);
    QStringList captions;
    slider.resize(80, 300);
    for (const auto& tick : ticks->Ticks())
        captions << tick.Caption;
    EXPECT_EQ(captions, (QStringList{"-60", "0", "10"}));
}

TEST(LevelSlider, BindsALevelBothWays)
{
    TestSupport::TestViewModel owner;
    auto level = std::make_shared<ConfigurationObjects::Devices::Level>(&owner, QStringLiteral("Overall"), -60, 10);
    level->SetCurrentValue(-20);
    level->MarkClean();
    LevelSlider slider;
    slider.SetMinimum(-60);
    slider.SetMaximum(10);
    slider.SetSmallChange(1);
    Controls::Devices::BindLevelSlider(slider, *level, QStringLiteral("CurrentValue"));
    EXPECT_EQ(slider.Value(), -20.0);
    settle();
    EXPECT_FALSE(level->IsDirty()) << "showing a value writes nothing";

    level->SetCurrentValue(-5);
    EXPECT_EQ(slider.Value(), -5.0);
    slider.SetValue(-7.5);
    settle();
    EXPECT_EQ(level->CurrentValue(), -8) << "half to even, then snapped to the step";
    EXPECT_EQ(slider.Value(), -8.0);

    // Beyond what the level holds: written within the integers, then held in the range.
    slider.SetValue(1e12);
    settle();
    EXPECT_EQ(level->CurrentValue(), 10);
    EXPECT_EQ(slider.Value(), 10.0);
}

} // namespace
