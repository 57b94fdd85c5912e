#include "config/tools/colours/ColorHelper.h"

#include "model/records/RealToInteger.h"

#include <cmath>
#include <limits>

namespace ConfigurationObjects::Tools {

namespace {

// Truncation toward zero that stays defined for every double.
// Toward zero, saturating at the ends of int; not a number gives 0.
int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    return Model::RealToInteger::Truncate<int>(value).value_or(value > 0 ? std::numeric_limits<int>::max()
                                                                          : std::numeric_limits<int>::min());
}

} // namespace

QColor ColorHelper::HsvToRgb(double h, double s, double v)
{
    if (!std::isfinite(h) || std::isnan(s) || std::isnan(v))
        return QColor(0, 0, 0, 255);

    // Same result as stepping by 360 until the hue lies in 0..360, without looping on huge hues.
    h = std::fmod(h, 360.0);
    if (h < 0)
        h += 360.0;
    if (h >= 360.0)
        h -= 360.0;

    double r = 0, g = 0, b = 0;
    if (v <= 0) {
        r = g = b = 0;
    } else if (s <= 0) {
        r = g = b = v;
    } else {
        const double hf = h / 60.0;
        const int i = truncateToInt(std::floor(hf));
        const double f = hf - i;
        const double pv = v * (1 - s);
        const double qv = v * (1 - s * f);
        const double tv = v * (1 - s * (1 - f));
        switch (i) {
        case 0:
        case 6: r = v; g = tv; b = pv; break;
        case 1: r = qv; g = v; b = pv; break;
        case 2: r = pv; g = v; b = tv; break;
        case 3: r = pv; g = qv; b = v; break;
        case 4: r = tv; g = pv; b = v; break;
        case 5:
        case -1: r = v; g = pv; b = qv; break;
        default: r = g = b = v; break;
        }
    }
    return QColor(Clamp(truncateToInt(r * 255.0)), Clamp(truncateToInt(g * 255.0)), Clamp(truncateToInt(b * 255.0)), 255);
}

quint8 ColorHelper::Clamp(int value)
{
    if (value < 0)
        return 0;
    if (value > 255)
        return 255;
    return static_cast<quint8>(value);
}

} // namespace ConfigurationObjects::Tools
