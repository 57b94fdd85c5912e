#pragma once
// Hue, saturation and value to colour; gives the events their default identifier colours.

#include <QColor>
#include <QtGlobal>

namespace ConfigurationObjects::Tools {

class ColorHelper
{
public:
    ColorHelper() = delete;

    /// Hue in degrees (any value, taken modulo 360), saturation and value 0..1; an opaque colour.
    /// A hue, saturation or value that is not a number gives opaque black.
    static QColor HsvToRgb(double h, double s, double v);

    static quint8 Clamp(int value);
};

} // namespace ConfigurationObjects::Tools
