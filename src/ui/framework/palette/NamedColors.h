#pragma once

#include <QColor>

namespace GUI {

/// The desktop platform's own named colours where they differ from Qt's (Qt's transparent is
/// black with no alpha, the platform's is white with no alpha; the platform's dark grey is lighter
/// than its grey).
class NamedColors {
public:
    static constexpr QRgb TransparentArgb = 0x00FFFFFF;
    static QColor Transparent() { return QColor::fromRgba(TransparentArgb); }
    static QColor White() { return QColor::fromRgba(0xFFFFFFFF); }
    static QColor Black() { return QColor::fromRgba(0xFF000000); }
    static QColor DarkGray() { return QColor(169, 169, 169); }
};

} // namespace GUI
