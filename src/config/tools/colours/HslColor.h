#pragma once
// A hue/saturation/lightness colour with conversions both ways; lightens and darkens colours.

#include <QColor>
#include <QtGlobal>

#include <mutex>

namespace ConfigurationObjects::Tools {

class HslColor
{
public:
    /// Two channel values closer than this count as equal in FromRgb.
    static constexpr double Tolerance = 0.001;

    static HslColor FromRgb(quint8 r, quint8 g, quint8 b);
    static HslColor FromArgb(quint8 a, quint8 r, quint8 g, quint8 b);
    static HslColor FromColor(const QColor& color);

    QColor ToColor() const;
    /// A copy with the lightness moved by `amount` and kept within 0..1.
    HslColor Lighten(double amount) const;
    HslColor Darken(double amount) const;

    static double ByteToPct(quint8 value);
    /// Rounded, kept within 0..255; not-a-number gives 0.
    static quint8 PctToByte(double value);
    static double Norm(double value);
    static double GetComponent(double t, double p, double q);

    double A = 0; ///< alpha 0..1
    double H = 0; ///< hue in degrees, 0 to below 360
    double S = 0; ///< saturation 0..1
    double L = 0; ///< lightness 0..1

private:
    static std::mutex ColorLocker;
};

} // namespace ConfigurationObjects::Tools
