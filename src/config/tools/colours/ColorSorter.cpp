#include "config/tools/colours/ColorSorter.h"

#include "model/records/RealToInteger.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ConfigurationObjects::Tools {

ColorSorter::Hsl ColorSorter::Hsl::HslFromRgb(int red, int green, int blue)
{
    const double r = red / 255.0;
    const double g = green / 255.0;
    const double b = blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    // The smallest positive single-precision number, used as a double.
    constexpr double epsilon = 1.401298464324817E-45;

    double hue = 0;
    if (std::abs(delta) < epsilon)
        hue = 0;
    else if (std::abs(max - r) < epsilon)
        hue = std::fmod((g - b) / delta, 6.0) * 60; // negative when blue exceeds green
    else if (std::abs(max - g) < epsilon)
        hue = ((b - r) / delta + 2) * 60;
    else if (std::abs(max - b) < epsilon)
        hue = ((r - g) / delta + 4) * 60;

    const double lightness = (max + min) * 0.5;
    const double saturation = std::abs(delta) < epsilon ? 0 : delta / (1 - std::abs(2 * lightness - 1));
    const auto whole = [](double value) { return Model::RealToInteger::Truncate<int>(value).value_or(0); };
    return Hsl(whole(hue), whole(saturation), whole(lightness));
}

int ColorSorter::Compare(const QColor& x, const QColor& y) const
{
    const Hsl a = Hsl::HslFromRgb(x.red(), x.green(), x.blue());
    const Hsl b = Hsl::HslFromRgb(y.red(), y.green(), y.blue());
    const auto left = std::make_tuple(a.H(), a.S(), a.L());
    const auto right = std::make_tuple(b.H(), b.S(), b.L());
    if (left < right)
        return -1;
    return left == right ? 0 : 1;
}

} // namespace ConfigurationObjects::Tools
