// The level meter: its geometry as a table of whole results, then the widget that applies it (the
// named parts, the brushes set after construction, the value box) and its picture.

#include "support/Screenshots.h"
#include "ui/editors/zones/VUMeter.h"
#include "ui/editors/zones/VUMeterBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::VUMeter;
using Controls::Devices::VUMeterGeometry;
using Label = VUMeterGeometry::ScaleLabel;

/// A bar 140 high whose top edge is at 10, every label 16 high.
VUMeterGeometry::Input bar(qint32 lower, qint32 upper, qint32 green, qint32 yellow, qint32 value,
                           std::optional<qint32> step = std::nullopt)
{
    VUMeterGeometry::Input in;
    in.LowerBound = lower;
    in.UpperBound = upper;
    in.GreenCutoff = green;
    in.YellowCutoff = yellow;
    in.Value = value;
    in.Step = step;
    in.BarTop = 10;
    in.BarHeight = 140;
    in.HighLabelHeight = in.LowLabelHeight = in.ZeroLabelHeight = in.ScaleLabelHeight = 16;
    return in;
}

TEST(VUMeterGeometry, SegmentsMasksAndLabels)
{
    struct Expected {
        double pixelsPerDb;
        double green, yellow, red;
        double greenMask, yellowMask, redMask;
        std::optional<double> zeroTop;
        QList<Label> scale;
    };
    struct Case {
        const char* name;
        VUMeterGeometry::Input input;
        Expected expected;
    };
    const Case cases[] = {
        // 70 dB over 140 px: 2 px per dB; 0 dB sits 10 dB below the top: 10 + 20 - 8.
        {"value above the range", bar(-60, 10, -10, 0, 20), {2, 100, 20, 20, 0, 0, 0, 22, {}}},
        {"value at the upper bound", bar(-60, 10, -10, 0, 10), {2, 100, 20, 20, 0, 0, 0, 22, {}}},
        {"value at the lower bound", bar(-60, 10, -10, 0, -60), {2, 100, 20, 20, 100, 20, 20, 22, {}}},
        {"value below the range", bar(-60, 10, -10, 0, -80), {2, 100, 20, 20, 100, 20, 20, 22, {}}},
        {"value in the yellow", bar(-60, 10, -10, 0, -5), {2, 100, 20, 20, 0, 10, 20, 22, {}}},
        {"no zero label at upper 0", bar(-60, 0, -20, -10, -30), {140.0 / 60, 40 * 140.0 / 60, 10 * 140.0 / 60, 10 * 140.0 / 60, 10 * 140.0 / 60, 10 * 140.0 / 60, 10 * 140.0 / 60, std::nullopt, {}}},
        {"no zero label above 0", bar(5, 75, 30, 40, 5), {2, 50, 20, 70, 50, 20, 70, std::nullopt, {}}},
        {"scale labels every 20 dB", bar(-60, 10, -10, 0, 20, 20),
         {2, 100, 20, 20, 0, 0, 0, std::nullopt, {{"-40", 102}, {"-20", 62}, {"0", 22}}}},
        {"a step of 0 counts as none", bar(-60, 10, -10, 0, 20, 0), {2, 100, 20, 20, 0, 0, 0, 22, {}}},
        {"a negative step counts as none", bar(-60, 10, -10, 0, 20, -5), {2, 100, 20, 20, 0, 0, 0, 22, {}}},
        {"equal bounds: 0 px per dB", bar(-20, -20, -10, 0, 0), {0, 0, 0, 0, 0, 0, 0, std::nullopt, {}}},
        // Reversed bounds measure absolute differences: 70 dB still spans the bar.
        {"reversed bounds", bar(10, -60, 0, -10, -80), {2, 20, 20, 100, 20, 20, 100, std::nullopt, {}}},
        // Cut-offs out of order: heights from absolute differences add up beyond the bar.
        {"yellow below green", bar(-60, 0, -10, -20, -60), {140.0 / 60, 50 * 140.0 / 60, 10 * 140.0 / 60, 20 * 140.0 / 60, 50 * 140.0 / 60, 10 * 140.0 / 60, 20 * 140.0 / 60, std::nullopt, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VUMeterGeometry g = VUMeterGeometry::Compute(c.input);
        const Expected& e = c.expected;
        EXPECT_DOUBLE_EQ(g.PixelsPerDb, e.pixelsPerDb);
        EXPECT_DOUBLE_EQ(g.GreenHeight, e.green);
        EXPECT_DOUBLE_EQ(g.YellowHeight, e.yellow);
        EXPECT_DOUBLE_EQ(g.RedHeight, e.red);
        EXPECT_DOUBLE_EQ(g.GreenMask, e.greenMask);
        EXPECT_DOUBLE_EQ(g.YellowMask, e.yellowMask);
        EXPECT_DOUBLE_EQ(g.RedMask, e.redMask);
        EXPECT_EQ(g.ZeroLabelTop, e.zeroTop);
        EXPECT_EQ(g.ScaleLabels, e.scale);
        // The bounds are centred on the bar's ends.
        EXPECT_EQ(g.HighLabelTop, 2);
        EXPECT_EQ(g.LowLabelTop, 142);
        EXPECT_EQ(g.HighText, QString::number(c.input.UpperBound));
        EXPECT_EQ(g.LowText, QString::number(c.input.LowerBound));
        EXPECT_EQ(g.ValueText, QString::number(c.input.Value));
    }
}

TEST(VUMeterGeometry, AStepNearTheEndOfTheIntegersStops)
{
    auto input = bar(std::numeric_limits<qint32>::max() - 3, std::numeric_limits<qint32>::max(), 0, 0, 0, 2);
    EXPECT_EQ(VUMeterGeometry::Compute(input).ScaleLabels.size(), 1);
}

struct Meter : ::testing::Test {
    VUMeter meter;
    Meter()
    {
        meter.resize(90, 260);
        meter.show();
        QCoreApplication::sendPostedEvents();
    }
    template <class W>
    W* part(const char* name)
    {
        return meter.findChild<W*>(QString::fromLatin1(name));
    }
};

TEST_F(Meter, NamedPartsDefaultsAndTheBrushesSetAfterConstruction)
{
    for (const char* name : {"brdVU", "lblHighBound", "lblZero", "lblLowBound", "stkUnits", "edtUnits", "LayoutRoot"})
        EXPECT_TRUE(meter.findChild<QWidget*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(meter.LowerBound(), -60);
    EXPECT_EQ(meter.UpperBound(), 10);
    EXPECT_EQ(meter.GreenCutoff(), -10);
    EXPECT_EQ(meter.YellowCutoff(), 0);
    EXPECT_EQ(meter.Value(), 20);
    EXPECT_EQ(meter.Units(), QStringLiteral("dB"));
    EXPECT_EQ(part<QLabel>("lblHighBound")->text(), QStringLiteral("10"));
    EXPECT_EQ(part<QLabel>("lblLowBound")->text(), QStringLiteral("-60"));
    EXPECT_EQ(part<QLineEdit>("edtUnits")->text(), QStringLiteral("20"));

    // A brush given while the meter is built is replaced once the event loop turns.
    VUMeter built;
    built.SetRedBrush(Qt::blue);
    EXPECT_EQ(built.RedBrush().color(), QColor(Qt::blue));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(built.RedBrush().color(), QColor(216, 36, 7));
    EXPECT_EQ(built.GreenBrush().color(), QColor(8, 165, 45));
    EXPECT_EQ(built.YellowBrush().color(), QColor(229, 205, 5));
    EXPECT_EQ(built.MaskBrush().color(), QColor(0, 0, 0, 153));
}

TEST_F(Meter, FollowsItsBarAndItsValue)
{
    auto* brdVU = part<Controls::Devices::VUMeterBar>("brdVU");
    ASSERT_TRUE(brdVU);
    ASSERT_GT(brdVU->height(), 0);
    const double perDb = brdVU->height() / 70.0;
    EXPECT_DOUBLE_EQ(meter.Geometry().PixelsPerDb, perDb);
    // 0 dB sits 10 dB below the bar's top edge.
    auto* zero = part<QLabel>("lblZero");
    EXPECT_FALSE(zero->isHidden());
    EXPECT_NEAR(zero->y() + zero->height() / 2.0, brdVU->y() + 10 * perDb, 1.0);

    meter.SetValue(-35);
    EXPECT_DOUBLE_EQ(meter.Geometry().GreenMask, (50 - 25) * perDb); // green spans -60 .. -10
    EXPECT_EQ(part<QLineEdit>("edtUnits")->text(), QStringLiteral("-35"));

    meter.SetUpperBound(0);
    EXPECT_TRUE(zero->isHidden());
    meter.SetStep(10);
    QStringList scale;
    for (QLabel* label : meter.ScaleLabels())
        scale << label->text();
    EXPECT_EQ(scale.value(0), QStringLiteral("-50")) << "the scale is shown from its first step";
    meter.SetStep(std::nullopt);
    EXPECT_TRUE(meter.ScaleLabels().isEmpty());

    meter.SetShowValue(false);
    EXPECT_TRUE(part<QWidget>("stkUnits")->isHidden());
}

// Showing a meter resizes its bar, and the bar's resize lays the scale out again, while Qt is
// still walking the scale area's children from a copy of their list: a scale label deleted then
// is read after it is gone (a crash with the distribution's Qt, which the sanitizers do not see).
TEST(MeterScale, ShowingAMeterKeepsTheLabelsQtIsShowing)
{
    int gone = 0; // outlives the host, whose labels count on it as they go
    QWidget host;
    auto* meter = new VUMeter(&host);
    meter->SetStep(10);
    for (QLabel* label : meter->ScaleLabels())
        QObject::connect(label, &QObject::destroyed, [&gone] { ++gone; });
    host.resize(90, 260);
    host.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(gone, 0) << "scale labels deleted while the meter was being shown";
    QStringList scale;
    for (QLabel* label : meter->ScaleLabels()) {
        EXPECT_TRUE(label->isVisible()) << label->text().toStdString();
        scale << label->text();
    }
    EXPECT_EQ(scale.value(0), QStringLiteral("-50")) << "the scale is shown from its first step";
}

TEST_F(Meter, Picture)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    const struct {
        qint32 value;
        std::optional<qint32> step;
        const char* caption;
    } meters[] = {{-60, std::nullopt, "Silent"}, {-24, std::nullopt, "Paging"}, {-4, 10, "Loud"}, {8, std::nullopt, "Peak"}};
    for (const auto& m : meters) {
        auto* vu = new VUMeter;
        vu->SetValue(m.value);
        vu->SetStep(m.step);
        vu->SetCaption1(QString::fromLatin1(m.caption));
        vu->SetCaption2(QStringLiteral("Zone 1"));
        layout->addWidget(vu);
    }
    row.resize(400, 320);
    row.show();
    QCoreApplication::sendPostedEvents();
    TestSupport::saveScreenshot(row, QStringLiteral("vu-meter"));
}

} // namespace
