// Editing on the drawing: pressing and dragging handles and bandwidth markers, and the arrow keys.

#include "ui/editors/eq/EqCurveFixture.h"

#include <cmath>

namespace EqCurveTests {
namespace {

using namespace Controls::Devices::EQ;

class EqEditing_ : public EqCurveFixture {
public:
    explicit EqEditing_(Types::DeviceTypes type = Types::DeviceTypes::PCI_1) : EqCurveFixture(type) {}

    /// Presses band 1's handle (1 kHz, 0 dB, one octave) on a fresh drawing.
    void pressBand()
    {
        // The band at 0 has the ID 1, which is the key used for its handle below.
        selected = peak(0, 1000, 0);
        scene = draw();
        EqEditing::PointerPressed(scene, drag, *eq, scene.BandPoints.at(1));
        ASSERT_EQ(drag.Mode, EqEditing::DragModeCenter);
    }
    // The offset counts from the handle in the stored scene, which is not redrawn, so successive
    // moves do not add up.
    void moveBy(QPointF offset) { EqEditing::PointerMoved(scene, drag, *eq, scene.BandPoints.at(1) + offset); }
    // Each key works on a fresh drawing, so repeated presses go on from the band's present values.
    void key(Qt::Key k, bool shift = false) { EqEditing::KeyDown(draw(), *eq, k, shift); }

    std::shared_ptr<EQBand> selected;
    EqScene scene;
    EqEditing::DragState drag;
};

TEST_F(EqEditing_, PressingAHandleSelectsItsBand)
{
    pressBand();
    EXPECT_TRUE(selected->IsSelected());
    EXPECT_EQ(drag.OrigCenter, 1000);
    EXPECT_EQ(drag.OrigGain, 0);

    // The Disabled bands' points are (0, 0): a press at the corner selects none of them.
    selected->SetIsSelected(false);
    // A press at (4, 4) would fall inside a 20 px handle centred on (0, 0), so undrawn points have
    // to be skipped explicitly.
    EqEditing::DragState corner;
    EqEditing::PointerPressed(draw(), corner, *eq, {4, 4});
    EXPECT_EQ(corner.Mode, EqEditing::DragModeNone);
    EXPECT_EQ(EqEditing::SelectedBand(*eq), nullptr);

    // Before any drawing nothing is hit.
    EqEditing::PointerPressed(EqScene{}, corner, *eq, scene.BandPoints.at(1));
    EXPECT_EQ(corner.Mode, EqEditing::DragModeNone);
}

TEST_F(EqEditing_, DragsChangeOnlyWhatMovedPastItsDeadZone)
{
    struct Case {
        const char* name;
        QPointF offset;
        std::optional<qint32> centre; // none: moved to the pointer's frequency
        double gain;
    };
    // The same size as the fixture's canvas, so expected positions and drawn ones agree.
    const EqScale s = EqScale::ForSize(W, H);
    const double x1k = s.GetFrequencyX(1000);
    // At 10 px per dB, 40 px up gives 4 dB. At 200 px per decade, 40 px across gives 1000 ×
    // 10^0.2, cut to 1584 Hz. The 8 px and 3 px movements stay inside the dead zones. The 400 px
    // drags would mean 40 dB and stop at 12.
    const std::vector<Case> cases{
        {"8 px across, 40 up: gain only", {8, -40}, 1000, 4},
        {"40 px across, 3 up: centre only", {40, -3}, qint32(s.GetXFrequency(x1k + 40)), 0},
        {"below the range: -12 dB", {0, 400}, 1000, -12},
        {"above the range: +12 dB", {0, -400}, 1000, 12},
        {"left of 20 Hz: 20 Hz", {-x1k - 50, 0}, 20, 0},
        {"right of 20 kHz: 20 kHz", {400, 0}, 20000, 0},
    };
    for (const Case& c : cases) {
        // Sets the band back to 1 kHz and 0 dB, so no case inherits the result of the one before.
        pressBand();
        moveBy(c.offset);
        EXPECT_EQ(selected->CenterFrequency(), c.centre) << c.name;
        EXPECT_NEAR(*selected->Gain(), c.gain, 1e-9) << c.name;
        EqEditing::PointerReleased(drag);
    }
    // The last case left the band at 20 kHz, and a move after the release must not change that.
    EqEditing::PointerMoved(scene, drag, *eq, {600, 20}); // released: nothing moves
    EXPECT_EQ(selected->CenterFrequency(), 20000);
}

TEST_F(EqEditing_, DragsReadThePointerAtTheHandlesLevel)
{
    // The handle sits at the EQ's gain plus the band's: 6 dB lies 60 px above 155, at y 95.
    eq->SetGain(6);
    pressBand();
    EXPECT_DOUBLE_EQ(scene.BandPoints.at(1).y(), 95);
    const EqScene selectedScene = draw();
    ASSERT_TRUE(selectedScene.PointF1);
    EXPECT_DOUBLE_EQ(selectedScene.PointF1->y(), 95);
    moveBy({0, 3});
    EXPECT_EQ(selected->Gain(), 0);
    // The pointer is at y 75, which reads 8 dB on the scale. Less the EQ's 6 dB, that leaves 2 for
    // the band.
    moveBy({0, -20});
    EXPECT_NEAR(*selected->Gain(), 2, 1e-9);
    moveBy({0, 400});
    EXPECT_EQ(selected->Gain(), -12);
}

TEST_F(EqEditing_, DraggingAMarkerSetsHalfTheBandwidth)
{
    pressBand();
    EqEditing::PointerReleased(drag);
    // Drawn again because the first scene dates from before the selection and has no markers.
    scene = draw();
    ASSERT_TRUE(scene.PointF2);
    EqEditing::PointerPressed(scene, drag, *eq, *scene.PointF2 + QPointF(1, 6)); // snapped onto the line
    ASSERT_EQ(drag.Mode, EqEditing::DragModeBandwidth);
    // 2 kHz is one octave above the centre. That is half the width, so the band becomes two
    // octaves wide; the height of the pointer plays no part.
    EqEditing::PointerMoved(scene, drag, *eq, {scene.Scale.GetFrequencyX(2000), 0});
    EXPECT_NEAR(*selected->Bandwidth(), 2, 1e-9);
}

TEST_F(EqEditing_, KeysStepOnePixel)
{
    const EqScale s = EqScale::ForSize(W, H);
    const double pixel = 1 / s.DecadeWidth * std::log2(10.0); // octaves per pixel
    struct Case {
        const char* name;
        qint32 centre;
        Qt::Key key;
        qint32 expected;
    };
    // One pixel is a factor of 10^(1/200), about 1.0116, and the result is cut to whole hertz:
    // 1000 becomes 1011 or 988. From 50 Hz it would be 50.58, cut back to 50, so a step moves at
    // least 1 Hz.
    const std::vector<Case> centreCases{
        {"Left at 1 kHz", 1000, Qt::Key_Left, qint32(1000 * std::pow(10, -1 / 200.0))},
        {"Right at 1 kHz", 1000, Qt::Key_Right, qint32(1000 * std::pow(10, 1 / 200.0))},
        {"Right at 50 Hz moves 1 Hz", 50, Qt::Key_Right, 51},
        {"Left at 50 Hz", 50, Qt::Key_Left, 49},
        {"Left at 20 Hz stays", 20, Qt::Key_Left, 20},
        {"Right at 20 kHz stays", 20000, Qt::Key_Right, 20000},
        {"Right from 0 Hz onto the axis", 0, Qt::Key_Right, 20},
    };
    for (const Case& c : centreCases) {
        peak(0, c.centre, 0)->SetIsSelected(true);
        key(c.key);
        EXPECT_EQ(band(0)->CenterFrequency(), c.expected) << c.name;
    }

    peak(0, 1000, 3, 1)->SetIsSelected(true);
    // Shift moves both markers by one pixel, so the width changes by two: 2 × 0.0166 octaves.
    key(Qt::Key_Left, true);
    EXPECT_NEAR(*band(0)->Bandwidth(), 1 - 2 * pixel, 1e-9);
    key(Qt::Key_Right, true);
    EXPECT_NEAR(*band(0)->Bandwidth(), 1, 1e-9);
    EXPECT_EQ(band(0)->CenterFrequency(), 1000);
    // One pixel is 0.1 dB. Shift makes no difference to Up and Down, so the two Downs below take
    // 3.1 to 2.9.
    key(Qt::Key_Up);
    EXPECT_NEAR(*band(0)->Gain(), 3.1, 1e-9);
    key(Qt::Key_Down, true);
    key(Qt::Key_Down);
    EXPECT_NEAR(*band(0)->Gain(), 2.9, 1e-9);
    key(Qt::Key_Home);
    EXPECT_NEAR(*band(0)->Gain(), 2.9, 1e-9);

    // Off the card frames the gain steps past the plotted range; the curve stays on its edge.
    peak(0, 1000, 15)->SetIsSelected(true);
    key(Qt::Key_Up);
    EXPECT_NEAR(*band(0)->Gain(), 15.1, 1e-9);
}

// TEST_F builds its fixture without arguments, so another device type needs a class of its own.
class CardFrameEditing : public EqEditing_ {
public:
    CardFrameEditing() : EqEditing_(Types::DeviceTypes::CardAmpFrame) {}
};

TEST_F(CardFrameEditing, UpAtTwelveDecibelsStaysThere)
{
    peak(0, 1000, 12)->SetIsSelected(true);
    key(Qt::Key_Up);
    EXPECT_EQ(band(0)->Gain(), 12);
}

} // namespace
} // namespace EqCurveTests
