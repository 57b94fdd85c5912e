#include "config/tools/colours/HslColor.h"

#include "model/records/RealToInteger.h"

#include <algorithm>
#include <cmath>

namespace ConfigurationObjects::Tools {

std::mutex HslColor::ColorLocker;

HslColor HslColor::FromRgb(quint8 red, quint8 green, quint8 blue)
{
    std::lock_guard lock(ColorLocker);
    const double r = ByteToPct(red);
    const double g = ByteToPct(green);
    const double b = ByteToPct(blue);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;

    HslColor color;
    color.A = 1.0;
    color.L = (max + min) * 0.5;
    if (std::abs(delta) < Tolerance) {
        color.H = 0;
        color.S = 0;
        return color;
    }
    if (std::abs(max - r) < Tolerance)
        color.H = (g - b) / delta * 60 + (g < b ? 360 : 0);
    else if (std::abs(max - g) < Tolerance)
        color.H = (b - r) / delta * 60 + 120;
    else if (std::abs(max - b) < Tolerance)
        color.H = (r - g) / delta * 60 + 240;
    color.S = color.L <= 0.5 ? delta / (2 * color.L) : delta / (2 - 2 * color.L);
    return color;
}

HslColor HslColor::FromArgb(quint8 a, quint8 r, quint8 g, quint8 b)
{
    HslColor color = FromRgb(r, g, b);
    color.A = a / 255.0;
    return color;
}

HslColor HslColor::FromColor(const QColor& color)
{
    return FromArgb(static_cast<quint8>(color.alpha()), static_cast<quint8>(color.red()),
                    static_cast<quint8>(color.green()), static_cast<quint8>(color.blue()));
}

QColor HslColor::ToColor() const
{
    const double q = L < 0.5 ? L * (1 + S) : L + S - L * S;
    const double p = 2 * L - q;
    const double h = H / 360;
    const double red = GetComponent(Norm(h + 1.0 / 3.0), p, q);
    const double green = GetComponent(Norm(h), p, q);
    const double blue = GetComponent(Norm(h - 1.0 / 3.0), p, q);
    return QColor(PctToByte(red), PctToByte(green), PctToByte(blue), PctToByte(A));
}

HslColor HslColor::Lighten(double amount) const
{
    HslColor copy = *this;
    copy.L = std::min(std::max(L + amount, 0.0), 1.0);
    return copy;
}

HslColor HslColor::Darken(double amount) const
{
    return Lighten(-amount);
}

double HslColor::ByteToPct(quint8 value)
{
    return value / 255.0;
}

quint8 HslColor::PctToByte(double value)
{
    const double y = value * 255 + 0.5;
    if (std::isnan(y) || y < 0)
        return 0;
    return Model::RealToInteger::Truncate<quint8>(y).value_or(255);
}

double HslColor::Norm(double value)
{
    if (value < 0)
        value += 1;
    if (value > 1)
        value -= 1;
    return value;
}

double HslColor::GetComponent(double t, double p, double q)
{
    const double d = (q - p) * 6;
    if (t < 1.0 / 6.0)
        return p + d * t;
    if (t < 1.0 / 2.0)
        return q;
    if (t < 2.0 / 3.0)
        return p + d * (2.0 / 3.0 - t);
    return p;
}

} // namespace ConfigurationObjects::Tools
