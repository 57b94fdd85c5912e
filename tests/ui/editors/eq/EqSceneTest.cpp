// The drawing of an EQ as a display list: scale, frame, grid, labels, curves and handles, and
// what bad values and a tiny canvas give.

#include "ui/editors/eq/EqCurveFixture.h"

#include "config/devices/eq/EQRules.h"
#include "ui/editors/eq/GraphEQResponseAndPhase.h"

#include <QFontMetricsF>

#include <cmath>

namespace EqCurveTests {
namespace {

using namespace Controls::Devices::EQ;
using ConfigurationObjects::Devices::EQ::EQRules;

// std::get throws when the item is of another kind, so a change in the stacking order fails the
// test at that index.
const ScenePath& pathAt(const EqScene& scene, std::size_t index) { return std::get<ScenePath>(scene.Items.at(index)); }

// The pointers lead into the scene's own items, so the scene must be a named object that outlives
// the result.
template <class T>
std::vector<const T*> itemsOf(const EqScene& scene)
{
    std::vector<const T*> items;
    for (const auto& item : scene.Items)
        if (const auto* typed = std::get_if<T>(&item))
            items.push_back(typed);
    return items;
}

/// Count of line segments started in a path.
int moves(const QPainterPath& path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo() ? 1 : 0;
    return count;
}

TEST(EqScale, MapsTheAxesOfA660By320Canvas)
{
    // Margins take 60 px of the width and 20 of the height. The remaining 600 px hold three
    // decades, 200 each, and 300 px hold 30 dB, 10 each.
    const EqScale scale = EqScale::ForSize(660, 320);
    EXPECT_DOUBLE_EQ(scale.DecadeWidth, 200);
    EXPECT_DOUBLE_EQ(scale.DecibelHeight, 10);
    EXPECT_DOUBLE_EQ(scale.CenterPx, 155);
    EXPECT_NEAR(scale.GetFrequencyX(20), 30, 1e-12);
    EXPECT_NEAR(scale.GetFrequencyX(200), 230, 1e-12);
    EXPECT_NEAR(scale.GetFrequencyX(20000), 630, 1e-12);
    // 430 is 400 px right of the 20 Hz line, which is two decades: 2000 Hz.
    EXPECT_NEAR(scale.GetXFrequency(430), 2000, 1e-9);
    EXPECT_DOUBLE_EQ(scale.GetdBy(15), 5);
    EXPECT_DOUBLE_EQ(scale.GetdBy(-15), 305);
    EXPECT_DOUBLE_EQ(scale.GetYdB(125), 3);
    EXPECT_DOUBLE_EQ(scale.GetPhaseY(180), 5);
    // The phase shares the height: 360 degrees over 300 px puts -90 degrees 75 px below the
    // centre, at 230.
    EXPECT_DOUBLE_EQ(scale.GetPhaseY(-90), 230);
    // 60 px of width or 20 of height is used up by the margins, leaving nothing to draw on.
    EXPECT_FALSE(EqScale::ForSize(60, 320).IsDrawable());
    EXPECT_FALSE(EqScale::ForSize(660, 20).IsDrawable());
}

class EqScene_ : public EqCurveFixture {};

TEST_F(EqScene_, StacksLabelsFrameGridCurvesMarkersAndHandles)
{
    // The labels are in the test main's pinned locale; the test leaves it as it found it.
    ASSERT_EQ(QLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
    peak(0, 1000, 6)->SetIsSelected(true);
    const EqScene scene = draw(true);
    ASSERT_FALSE(scene.Failed);

    // 5 frequency, 5 level and 5 phase labels come first.
    const auto texts = itemsOf<SceneText>(scene);
    QStringList labels;
    for (std::size_t i = 0; i < 15; ++i) {
        ASSERT_TRUE(std::holds_alternative<SceneText>(scene.Items[i]));
        labels << std::get<SceneText>(scene.Items[i]).Text;
    }
    EXPECT_EQ(labels, QStringList({"20", "100", "1k", "10k", "20k", "-12", "-6", "0", "6", "12", "-180", "-90", "0",
                                   "90", "180"}));
    const auto& oneK = std::get<SceneText>(scene.Items[2]);
    // 1 kHz is 50 times the 20 Hz at x 30, so it lies near x 369.8. The label is centred there by
    // its measured width.
    const double x1k = 30 + 200 * std::log10(50.0);
    EXPECT_NEAR(oneK.TopLeft.x() + QFontMetricsF(oneK.Font).horizontalAdvance("1k") / 2, x1k, 1e-9);
    EXPECT_DOUBLE_EQ(oneK.TopLeft.y(), 306);
    EXPECT_EQ(oneK.Colour, QColor(Qt::black));

    const ScenePath& frame = pathAt(scene, 15);
    EXPECT_EQ(frame.Stroke, QColor::fromRgba(0x20777777));
    EXPECT_EQ(frame.Thickness, 3);
    EXPECT_EQ(frame.Path.boundingRect(), QRectF(QPointF(30, 5), QPointF(630, 305)));
    const ScenePath& grid = pathAt(scene, 16);
    EXPECT_EQ(grid.Thickness, 1);
    // Each grid line begins with a move, so the moves count the lines.
    EXPECT_EQ(moves(grid.Path), 28 + 11);

    const ScenePath& shape = pathAt(scene, 17);
    const QColor colour = EQRules::IdColor(1);
    EXPECT_EQ(shape.Fill, QColor(colour.red(), colour.green(), colour.blue(), 51));
    EXPECT_EQ(shape.Stroke.alpha(), 127);
    const ScenePath& magnitude = pathAt(scene, 18);
    EXPECT_EQ(magnitude.Stroke, QColor::fromRgba(0xFF006BB6));
    EXPECT_EQ(magnitude.Thickness, 5);
    EXPECT_EQ(magnitude.Path.elementCount(), 256);
    // The phase curve breaks into a new path wherever it wraps, so the number of paths is not
    // fixed. The loop runs on to the first path of another colour.
    std::size_t next = 19;
    while (pathAt(scene, next).Stroke == QColor::fromRgba(0xFFD82407)) {
        EXPECT_EQ(pathAt(scene, next).Thickness, 4);
        EXPECT_EQ(pathAt(scene, next).Dash, QList<qreal>({2, 1}));
        ++next;
    }
    EXPECT_GT(next, 19u);
    EXPECT_EQ(pathAt(scene, next).Thickness, 4);     // bandwidth markers
    EXPECT_EQ(pathAt(scene, next + 1).Thickness, 1); // and the line between them
    EXPECT_TRUE(std::holds_alternative<SceneCircle>(scene.Items.at(next + 2)));

    // One octave at 1 kHz: markers half an octave either side, at the band's gain.
    ASSERT_TRUE(scene.PointF1 && scene.PointF2);
    // Half an octave is a factor of √2, about 30.1 px at this scale.
    EXPECT_NEAR(scene.PointF1->x(), x1k - 200 * std::log10(std::sqrt(2.0)), 1e-9);
    EXPECT_NEAR(scene.PointF2->x(), x1k + 200 * std::log10(std::sqrt(2.0)), 1e-9);
    EXPECT_DOUBLE_EQ(scene.PointF1->y(), 95);
    EXPECT_NEAR(scene.SelBandPoint->y(), 95, 1e-9);

    // Handles: the selected one opaque, the Disabled others none.
    const auto circles = itemsOf<SceneCircle>(scene);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->Bounds, QRectF(x1k - 10, 85, 20, 20));
    EXPECT_EQ(circles[0]->Fill.alpha(), 255);
    EXPECT_EQ(std::get<SceneText>(scene.Items.back()).Text, "1");
    // A Disabled band keeps an entry in BandPoints, at (0, 0), so looking it up by ID still works.
    EXPECT_EQ(scene.BandPoints.at(2), QPointF(0, 0));
}

TEST_F(EqScene_, AnEmptyEqDrawsAFlatLineAtTheEqGain)
{
    owner->BandCount = 0;
    eq->SetGain(3);
    const EqScene scene = draw();
    EXPECT_TRUE(itemsOf<SceneCircle>(scene).empty());
    const auto paths = itemsOf<ScenePath>(scene);
    // Frame, grid and the curve. 3 dB lies 30 px above 155, at y 125, and a height of 0 means that
    // no point leaves that level.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[2]->Path.boundingRect().top(), 125);
    EXPECT_EQ(paths[2]->Path.boundingRect().height(), 0);
}

TEST_F(EqScene_, DisabledAndSwitchedOffBandsAddNoShape)
{
    peak(0, 1000, 6);
    peak(1, 200, 6)->SetIsEnabled(false);
    const EqScene scene = draw();
    EXPECT_EQ(itemsOf<SceneCircle>(scene).size(), 2u); // a switched-off band keeps its handle
    std::size_t shapes = 0;
    // Only band shapes are filled, so the fill tells them from the frame, grid and curves.
    for (const auto* path : itemsOf<ScenePath>(scene))
        shapes += path->Fill ? 1 : 0;
    EXPECT_EQ(shapes, 1u);
}

TEST_F(EqScene_, BandsStoredOffTheAxisHaveTheirHandleAtItsEnd)
{
    peak(0, 5, 0);
    peak(1, 30000, 0);
    // The axis is logarithmic and 0 Hz has no logarithm, so the frequency has to be brought onto
    // the axis before its position is worked out.
    peak(2, 0, 0);
    const EqScene scene = draw();
    EXPECT_DOUBLE_EQ(scene.BandPoints.at(1).x(), 30);
    EXPECT_DOUBLE_EQ(scene.BandPoints.at(2).x(), 630);
    EXPECT_DOUBLE_EQ(scene.BandPoints.at(3).x(), 30);
    EXPECT_FALSE(scene.Failed);
}

TEST_F(EqScene_, LevelsBeyondTheScaleLieOnItsEdge)
{
    // Together with the band's 12 dB the curve would reach 24 dB at 1 kHz. The scale ends at 15
    // dB, which is y 5.
    eq->SetGain(12);
    peak(0, 1000, 12, 3);
    const EqScene scene = draw();
    EXPECT_DOUBLE_EQ(itemsOf<ScenePath>(scene)[3]->Path.boundingRect().top(), 5);
}

TEST_F(EqScene_, BadValuesCountAsFlat)
{
    BandCascade cascade;
    cascade.Count = 1;
    // One NaN coefficient would spread through the whole response, so level and phase both fall
    // back to 0.
    cascade.Sections[0].A0 = std::numeric_limits<double>::quiet_NaN();
    const auto response = cascade.At(FilterSectionConstants::Terms::ForFrequency(1000));
    EXPECT_EQ(BandCascade::LevelDb(response), 0);
    EXPECT_EQ(response.Phase, 0);

    // A slope outside 6 … 48 dB per octave selects no section: the band is flat.
    for (const qint32 slope : {0, 54}) {
        // The band starts with a slope of 12 so that only the slope set next can be out of range.
        auto b = pass(0, EQType::HiPass, EQClass::ButterWorth, 12, 1000);
        b->SetSlope(slope);
        if (b->Slope() != slope)
            continue; // the device does not offer it
        EXPECT_EQ(BandCascade::ForBand(*b).Count, 0u) << slope;
    }
}

TEST_F(EqScene_, ATinyCanvasDrawsTheBackgroundOnly)
{
    peak(0, 1000, 6)->SetIsSelected(true);
    for (const auto& [w, h] : std::vector<std::pair<double, double>>{{60, 320}, {660, 20}, {0, 0}, {-5, 40}}) {
        const EqScene scene = draw(true, w, h);
        EXPECT_TRUE(scene.Items.empty()) << w << " × " << h;
        EXPECT_TRUE(scene.BandPoints.empty());
        // Although nothing was drawn, presses, moves and keys still arrive and have to leave the
        // band alone.
        EqEditing::DragState drag;
        EqEditing::PointerPressed(scene, drag, *eq, {0, 0});
        // The drag state is written by hand as if a drag from 1000 Hz and 6 dB were under way,
        // since no press could start one here.
        EqEditing::PointerMoved(scene, {EqEditing::DragModeCenter, 1000, 6}, *eq, {300, 10});
        for (const auto key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            EqEditing::KeyDown(scene, *eq, key, false);
        EXPECT_EQ(band(0)->CenterFrequency(), 1000);
        EXPECT_EQ(band(0)->Gain(), 6);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(EqScene_, TwoCurveBandsWithOneIdReportOnceAndKeepTheGrid)
{
    peak(0, 1000, 6);
    peak(1, 500, 3);
    // Parsing a record is how the second band gets the ID of the first. Curves are stored by ID,
    // so the two collide.
    Model::EQBand record;
    record.ID = 1;
    band(1)->ParseModel(record);
    ASSERT_EQ(band(1)->ID(), 1);
    const EqScene scene = draw();
    EXPECT_TRUE(scene.Failed);
    EXPECT_EQ(errors, QStringList({"Error drawing eq."}));
    // The items drawn before the failure stay, while no part of the curves is left in the scene.
    EXPECT_EQ(itemsOf<ScenePath>(scene).size(), 2u); // frame and grid
}

TEST_F(EqScene_, SoundMaskingDrawsWithoutTheEqGainOrMarkers)
{
    auto mask = std::make_shared<ConfigurationObjects::Devices::EQ::SoundMaskEQObject>(owner.get(), 5);
    mask->SetGain(6);
    std::shared_ptr<EQBand> b;
    // Takes the first band that is a SoundMaskBand, as the EQ may hold bands of other classes too.
    for (const auto& each : mask->Bands())
        if (!b && std::dynamic_pointer_cast<ConfigurationObjects::Devices::EQ::SoundMaskBand>(each))
            b = std::dynamic_pointer_cast<EQBand>(each);
    ASSERT_TRUE(b);
    b->SetIsEnabled(true);
    b->SetIsSelected(true);
    // The band does have a width, so the missing markers below come from the kind of EQ and not
    // from an empty value.
    ASSERT_TRUE(b->Bandwidth());
    const EqScene scene = EqScene::DrawEQ(*mask, {W, H, false, b.get()});
    EXPECT_FALSE(scene.PointF1);
    // Only the band's own gain counts. With the EQ's 6 dB added, the handle would lie 60 px
    // higher.
    EXPECT_DOUBLE_EQ(scene.SelBandPoint->y(), EqScale::ForSize(W, H).GetdBy(b->Gain().value_or(0)));
}

TEST(PhaseWraps, OnlyJumpsPastPlusOrMinus160Break)
{
    struct Case {
        double last, next;
        bool wraps;
    };
    // Both ends have to lie beyond 160 degrees on opposite sides. From 150 to -150 is a jump of
    // 300 degrees and still does not break the curve.
    for (const Case& c : std::vector<Case>{{170, -175, true}, {-175, 170, true}, {150, -150, false},
                                           {-150, 150, false}, {161, -161, true}, {179, 170, false}})
        EXPECT_EQ(PhaseWraps(c.last, c.next), c.wraps) << c.last << " → " << c.next;
}

TEST_F(EqScene_, ASteepFilterSplitsThePhaseCurve)
{
    // The slope is checked because the device might not take it, and a gentler filter might not
    // turn the phase far enough to wrap.
    ASSERT_EQ(pass(0, EQType::LoPass, EQClass::ButterWorth, 48, 1000)->Slope(), 48);
    EQCurves curves;
    GraphEQResponseAndPhase(EqScale::ForSize(W, H), *eq, curves);
    EXPECT_GT(curves.Phase.size(), 1u);
    qsizetype points = 0;
    for (const auto& figure : curves.Phase)
        points += figure.size();
    // Splitting must neither drop nor repeat a point, so the pieces add up to the 256 of an
    // unbroken curve. The band's outline has two more.
    EXPECT_EQ(points, 256);
    EXPECT_EQ(curves.Bands.at(1).size(), 258);
}

} // namespace
} // namespace EqCurveTests
