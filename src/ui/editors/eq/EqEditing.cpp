/*
 * Turns pointer and key input into calls of the band setters, using the scene of the last drawing
 * to translate between pixels, hertz and decibels. A press selects a band and starts a centre
 * drag, or starts a bandwidth drag on the selected band's markers; moves then act on the band
 * selected at that time. The caller keeps the DragState between calls, and without a selected band
 * or a drawable scale moves and keys change nothing.
 */
#include "ui/editors/eq/EqEditing.h"

#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "ui/editors/eq/GraphEQResponseAndPhase.h"

#include <algorithm>
#include <cmath>

namespace Controls::Devices::EQ {

namespace {

using ConfigurationObjects::Devices::EQ::Interfaces::IEQBand;

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Clamped before the cast, because converting a double outside the range of qint32 is undefined.
// The cast drops the fraction.
qint32 onAxis(double hz) { return qint32(std::clamp(hz, EqScale::MinFrequency, EqScale::MaxFrequency)); }

/// The centre one pixel to the side (`pixels` ±1), truncated to whole hertz; a step that would
/// truncate back to the centre (below about 86 Hz a pixel is less than 1 Hz) moves 1 Hz.
qint32 steppedCentre(const EqScale& scale, qint32 centre, int pixels)
{
    // On a canvas 560 wide a decade is 166.7 pixels and one pixel a factor of about 1.0139, so
    // 1000 Hz steps to 1013 or 986. A centre of 0 comes back from the logarithm as 0, takes the 1
    // Hz step and ends at 20 through onAxis.
    const double stepped = std::trunc(scale.GetXFrequency(scale.GetFrequencyX(centre) + pixels));
    return onAxis(std::isfinite(stepped) && stepped != double(centre) ? stepped : double(centre) + pixels);
}

/// The bandwidth with each edge moved `pixels` outwards (negative: inwards).
double steppedBandwidth(const EqScale& scale, double fc, double octaves, int pixels)
{
    // The edges lie half the bandwidth either side of the centre: one octave at 1000 Hz spans
    // about 707 to 1414 Hz. The quotient low / high is below 1 and its logarithm negative, hence
    // the abs.
    const double low = scale.GetXFrequency(scale.GetFrequencyX(fc * std::exp2(-octaves / 2)) - pixels);
    const double high = scale.GetXFrequency(scale.GetFrequencyX(fc * std::exp2(octaves / 2)) + pixels);
    return std::abs(std::log2(low / high));
}

} // namespace

IEQBand* EqEditing::SelectedBand(ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq)
{
    for (const auto& band : eq.Bands())
        if (band->IsSelected())
            return band.get();
    return nullptr;
}

void EqEditing::PointerPressed(const EqScene& scene, DragState& drag,
                               ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, QPointF p)
{
    if (!scene.Scale.IsDrawable())
        return;
    for (const auto& [id, point] : scene.BandPoints) {
        const auto& bands = eq.Bands();
        const auto band = std::find_if(bands.begin(), bands.end(), [id](const auto& b) { return b->ID() == id; });
        // The scene may be older than the EQ's band list; a point whose band is gone is passed
        // over.
        if (band == bands.end())
            continue;
        if (distance(p, point) < EqScene::SelectionCircleWidth / 2 && (*band)->Type() != Types::EQType::Disabled) {
            (*band)->SetIsSelected(true);
            // The starting centre and gain are kept so that PointerMoved can return to them while
            // the pointer is still close to where it began.
            drag = {DragModeCenter, double((*band)->CenterFrequency().value_or(1000)), (*band)->Gain().value_or(0)};
            return;
        }
    }
    if (scene.PointF1 && scene.PointF2) {
        // Within 8 pixels of the markers' height only the sideways distance counts: a press 6
        // below and 2 beside a marker hits, though it is more than 3 away.
        if (std::abs(p.y() - scene.PointF1->y()) < 8)
            p.setY(scene.PointF1->y());
        if (distance(p, *scene.PointF1) < 3 || distance(p, *scene.PointF2) < 3)
            drag.Mode = DragModeBandwidth;
    }
}

void EqEditing::PointerMoved(const EqScene& scene, const DragState& drag,
                             ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, QPointF p)
{
    IEQBand* band = SelectedBand(eq);
    if (!band || !scene.Scale.IsDrawable())
        return;
    const EqScale& scale = scene.Scale;
    // The handle is drawn at the band's gain plus the EQ's: the pointer is read the same way.
    const double g = EqGainOffset(eq);
    // With an EQ gain of +3 dB, a pointer at +5 dB means a band gain of 2 dB. The limit of ±12
    // applies to the band's own gain, after the subtraction.
    const double level = std::clamp(scale.GetYdB(p.y()) - g, -12.0, 12.0);
    const double frequency = std::clamp(scale.GetXFrequency(p.x()), EqScale::MinFrequency, EqScale::MaxFrequency);
    if (drag.Mode == DragModeCenter) {
        // Each direction has its own threshold, so a mostly vertical drag keeps the centre: 8
        // pixels across and 20 up changes only the gain. Moving back within the threshold restores
        // the original value.
        const bool movedAcross = std::abs(scale.GetFrequencyX(drag.OrigCenter) - p.x()) > 10;
        band->SetCenterFrequency(qint32(movedAcross ? frequency : drag.OrigCenter));
        const bool movedUpOrDown = std::abs(scale.GetdBy(drag.OrigGain + g) - p.y()) > 5;
        band->SetGain(movedUpOrDown ? level : drag.OrigGain);
    } else if (drag.Mode == DragModeBandwidth) {
        const auto centre = band->CenterFrequency();
        // The pointer marks one edge, half the bandwidth from the centre, hence the factor 2: with
        // a centre of 1000 Hz, a pointer at 1414 or at 707 Hz gives one octave.
        band->SetBandwidth(std::abs(2 * std::log2(centre ? frequency / *centre : 1000.0)));
    }
}

void EqEditing::KeyDown(const EqScene& scene, ConfigurationObjects::Devices::EQ::Interfaces::IEQObject& eq, Qt::Key key,
                        bool shift)
{
    IEQBand* band = SelectedBand(eq);
    if (!band || !scene.Scale.IsDrawable())
        return;
    const EqScale& scale = scene.Scale;
    const auto centre = band->CenterFrequency();
    const auto bandwidth = band->Bandwidth();
    const auto gain = band->Gain();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int pixels = key == Qt::Key_Left ? -1 : 1;
        if (!shift && centre)
            band->SetCenterFrequency(steppedCentre(scale, *centre, pixels));
        else if (shift && centre && bandwidth)
            band->SetBandwidth(steppedBandwidth(scale, *centre, *bandwidth, pixels));
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (gain)
            band->SetGain(scale.GetYdB(scale.GetdBy(*gain) + (key == Qt::Key_Up ? -1 : 1)));
        break;
    default:
        break;
    }
}

} // namespace Controls::Devices::EQ
