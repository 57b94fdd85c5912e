/*
 * Turns dB into pixels through one scale factor, from which the segment heights, label tops and
 * masks all follow.
 */
#include "ui/editors/zones/VUMeterGeometry.h"

#include <algorithm>
#include <cmath>

namespace Controls::Devices {

namespace {

// The 64-bit parameters keep the difference of two extreme qint32 bounds from overflowing.
double span(qint64 a, qint64 b) { return double(std::abs(a - b)); }

/// The unlit part of a segment `height` high that lights from `start` dB.
double mask(double height, qint32 value, qint32 start, double pixelsPerDb)
{
    // At 2 pixels per dB, a green segment from -60 to -10 is 100 high; a value of -30 lights 60 of
    // that and leaves a mask of 40.
    if (value <= start)
        return height;
    return std::max(0.0, height - (double(value) - double(start)) * pixelsPerDb);
}

} // namespace

VUMeterGeometry VUMeterGeometry::Compute(const Input& in)
{
    VUMeterGeometry g;
    g.HighText = QString::number(in.UpperBound);
    g.LowText = QString::number(in.LowerBound);
    const double range = span(in.UpperBound, in.LowerBound);
    // Equal bounds would otherwise divide by zero.
    g.PixelsPerDb = range == 0 ? 0 : in.BarHeight / range;

    g.GreenHeight = span(in.GreenCutoff, in.LowerBound) * g.PixelsPerDb;
    g.YellowHeight = span(in.YellowCutoff, in.GreenCutoff) * g.PixelsPerDb;
    g.RedHeight = span(in.UpperBound, in.YellowCutoff) * g.PixelsPerDb;

    g.HighLabelTop = in.BarTop - in.HighLabelHeight / 2;
    g.LowLabelTop = in.BarTop + in.BarHeight - in.LowLabelHeight / 2;

    // Labels lie strictly between the bounds, which have their own: -60 to 10 in steps of 10 gives
    // -50 up to 0. With a step, no separate zero label is placed.
    if (in.Step && *in.Step > 0) {
        // 64-bit, so that a bound near the end of the integers cannot overflow the count.
        for (qint64 t = qint64(in.LowerBound) + *in.Step; t < in.UpperBound; t += *in.Step)
            g.ScaleLabels.append({QString::number(t),
                                  in.BarTop + double(in.UpperBound - t) * g.PixelsPerDb - in.ScaleLabelHeight / 2});
    } else if (in.UpperBound > 0 && in.LowerBound < 0) {
        g.ZeroLabelTop = in.BarTop + double(in.UpperBound) * g.PixelsPerDb - in.ZeroLabelHeight / 2;
    }

    // A value above the upper bound simply brings all three masks to 0.
    g.RedMask = mask(g.RedHeight, in.Value, in.YellowCutoff, g.PixelsPerDb);
    g.YellowMask = mask(g.YellowHeight, in.Value, in.GreenCutoff, g.PixelsPerDb);
    g.GreenMask = mask(g.GreenHeight, in.Value, in.LowerBound, g.PixelsPerDb);
    g.ValueText = QString::number(in.Value);
    return g;
}

} // namespace Controls::Devices
