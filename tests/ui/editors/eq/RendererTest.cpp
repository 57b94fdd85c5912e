// The renderer on its canvas: coalesced drawing, disposal, what it follows, editing through the
// widget's events, and the picture.

#include "ui/editors/eq/EqCurveFixture.h"

#include "support/Screenshots.h"
#include "ui/editors/eq/Renderer.h"

#include <QSignalSpy>
#include <QTest>

namespace EqCurveTests {
namespace {

using namespace Controls::Devices::EQ;
using namespace std::chrono_literals;

class Renderer_ : public EqCurveFixture {
public:
    Renderer_()
    {
        canvas.resize(int(W), int(H));
        // The short period keeps the tests quick, and the wait in drawingsAfter has to stay
        // several times longer than it.
        renderer.SetDrawDelay(20ms);
    }

    /// Drawings made within a few periods.
    int drawingsAfter(const std::function<void()>& change)
    {
        // The spy starts before the change, so a drawing made at once inside the change is counted
        // as well as one made later by the timer.
        QSignalSpy drawn(&renderer, &Renderer::Drawn);
        change();
        QTest::qWait(100);
        return int(drawn.count());
    }

    // The canvas is declared before the renderer that holds its address. Members are destroyed in
    // reverse, so the renderer goes first.
    EqCanvas canvas;
    Renderer renderer{&canvas, eq};
};

TEST_F(Renderer_, ChangesWithinOnePeriodDrawOnce)
{
    peak(0, 1000, 0);
    EXPECT_EQ(drawingsAfter([this] {
                  for (int i = 1; i <= 10; ++i)
                      band(0)->SetGain(i * 0.5);
              }),
              1);
    // The handle stands at 5 dB, the last of the ten gains, so the one drawing used the final
    // state. The first band's handle has the key 1.
    EXPECT_EQ(canvas.Scene().BandPoints.at(1).y(), EqScale::ForSize(W, H).GetdBy(5));
    // Nothing may be left over from the burst, or a late second drawing would show up here.
    EXPECT_EQ(drawingsAfter([] {}), 0);
}

TEST_F(Renderer_, FollowsTheDrawnPropertiesOnly)
{
    peak(0, 1000, 0);
    struct Case {
        const char* name;
        std::function<void()> change;
        int drawings;
    };
    // The rows share one fixture and run in order, each starting from what the row before left
    // behind. The resize row also shows the canvas, because Qt holds back a hidden widget's resize
    // event until it is shown.
    const std::vector<Case> cases{
        {"gain", [this] { band(0)->SetGain(2); }, 1},
        {"switched off", [this] { band(0)->SetIsEnabled(false); }, 1},
        {"selected", [this] { band(0)->SetIsSelected(true); }, 0},
        {"EQ gain", [this] { eq->SetGain(3); }, 1},
        {"resized", [this] { canvas.resize(700, 300); QApplication::sendPostedEvents(); canvas.show(); }, 1},
        {"phase shown", [this] { renderer.SetShowPhase(true); }, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawingsAfter(c.change), c.drawings) << c.name;
    // A switched-off band leaves the curve at once.
    for (const auto& item : canvas.Scene().Items) {
        if (const auto* path = std::get_if<ScenePath>(&item)) {
            // The band was switched off by the second row and stays off, so no filled path may
            // remain in the scene.
            EXPECT_FALSE(path->Fill);
        }
    }

    renderer.UnregisterEvents();
    // The gain still changes on the band itself, but the renderer no longer hears it until
    // RegisterEvents connects it again.
    EXPECT_EQ(drawingsAfter([this] { band(0)->SetGain(4); }), 0);
    renderer.RegisterEvents();
    EXPECT_EQ(drawingsAfter([this] { band(0)->SetGain(5); }), 1);
}

TEST_F(Renderer_, DisposeDropsAPendingDrawing)
{
    // Dispose runs before the event loop gets a chance to fire the requested drawing, so the
    // request has to be cancelled and not merely left to finish.
    EXPECT_EQ(drawingsAfter([this] {
                  renderer.RequestDraw();
                  renderer.Dispose();
              }),
              0);
    EXPECT_EQ(drawingsAfter([this] { peak(0, 500, 3); }), 0);
}

TEST_F(Renderer_, DragsThroughTheCanvasAndDrawsOnRelease)
{
    peak(0, 1000, 0);
    // Drawing directly fills BandPoints at once, without waiting for the period, and the handle's
    // position is read from there.
    renderer.DrawEQ();
    const QPoint handle = canvas.Scene().BandPoints.at(1).toPoint();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, handle);
    EXPECT_TRUE(band(0)->IsSelected());
    // The move is built by hand so that it states the left button as held while no button changes,
    // which is how a drag looks to the canvas.
    QMouseEvent move(QEvent::MouseMove, QPointF(handle + QPoint(0, -60)), canvas.mapToGlobal(QPointF(handle)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
    // Sixty pixels up come to about 6 dB, so a decibel is about 10 pixels high. Rounding the
    // handle to a whole pixel can cost 0.05 dB, which the tolerance covers.
    EXPECT_NEAR(*band(0)->Gain(), 6, 0.11);
    EXPECT_EQ(drawingsAfter([&] { QTest::mouseRelease(&canvas, Qt::LeftButton, {}, handle); }), 1);
    EXPECT_EQ(renderer.Drag().Mode, EqEditing::DragModeNone);
    EXPECT_TRUE(renderer.Scene().PointF1);
    QTest::keyClick(&canvas, Qt::Key_Up);
    EXPECT_NEAR(*band(0)->Gain(), 6.1, 0.11);
}

TEST_F(Renderer_, Picture)
{
    canvas.resize(900, 420);
    // A white background of its own keeps the picture independent of the desktop's colours.
    canvas.setAutoFillBackground(true);
    QPalette palette = canvas.palette();
    palette.setColor(QPalette::Window, Qt::white);
    canvas.setPalette(palette);
    renderer.SetShowPhase(true);
    pass(0, EQType::HiPass, EQClass::ButterWorth, 24, 60);
    peak(1, 250, -6, 1.5);
    peak(2, 1000, 6, 1)->SetIsSelected(true);
    peak(3, 4000, -3, 0.7);
    pass(4, EQType::LoPass, EQClass::LinkwitzRiley, 24, 12000);
    eq->SetGain(2);
    // The drawing is made at once, so the checks and the picture below see all five bands and the
    // gain.
    renderer.DrawEQ();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(canvas.Scene().BandPoints.size(), 5u);
    TestSupport::saveScreenshot(canvas, QStringLiteral("eq-curve"));
}

} // namespace
} // namespace EqCurveTests
