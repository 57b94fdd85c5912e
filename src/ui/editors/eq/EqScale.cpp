/*
 * Derives the axis factors from the canvas size once, so that the conversions in both directions
 * use the same numbers and undo each other.
 */
#include "ui/editors/eq/EqScale.h"

#include <algorithm>
#include <cmath>

namespace Controls::Devices::EQ {

EqScale EqScale::ForSize(double width, double height)
{
    EqScale scale;
    scale.Width = width;
    scale.Height = height;
    scale.LeftScaleDecade = std::log10(MinFrequency);
    scale.DecadeWidth = (width - ScaleMarginLeft - ScaleMarginRight) / 3;
    const double plotHeight = height - ScaleMarginTop - ScaleMarginBottom;
    // At a height of 260 the plot is 240 high: 30 dB make 8 pixels per dB, and 0 dB lies at y =
    // 125.
    scale.DecibelHeight = plotHeight / (DbScale.back() - DbScale.front());
    scale.PhaseHeight = plotHeight / 360;
    scale.CenterPx = plotHeight * 0.5 + ScaleMarginTop;
    return scale;
}

double EqScale::GetFrequencyX(double hz) const
{
    return (std::log10(hz) - LeftScaleDecade) * DecadeWidth + ScaleMarginLeft;
}

double EqScale::GetXFrequency(double x) const
{
    return std::pow(10.0, (x - ScaleMarginLeft) / DecadeWidth + LeftScaleDecade);
}

double EqScale::ClampToScale(double dB)
{
    return std::clamp(dB, double(DbScale.front()), double(DbScale.back()));
}

} // namespace Controls::Devices::EQ
