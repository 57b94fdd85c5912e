#pragma once
// The console's fixed palette: what page code, editors and converters use wherever a colour is
// chosen in code rather than in a style sheet. One table holds every colour; the brushes are solid
// brushes of its rows.

#include <QColor>

#include <array>
#include <string_view>

namespace GUI {

/// One colour of the palette, #AARRGGBB.
struct PaletteEntry {
    std::string_view Name;
    QRgb Argb;
};

class Colors {
public:
    /// Every colour in declaration order.
    static constexpr std::array<PaletteEntry, 10> Table{{
        {"PrimaryLightColor", 0xFF7CA5D0},
        {"PrimaryDarkColor", 0xFF004B7F},
        {"PrimaryBrightColor", 0xFF006BB6},
        {"PrimaryObjectSelection", 0xFF7EC692},
        {"PrimaryWhiteColor", 0xFFFFFFFF},
        {"PrimaryBlackColor", 0xFF000000},
        {"DarkGrayColor", 0xFF707070},
        {"LightGrayColor", 0xFF9B9B9B},
        {"PrimaryRedColor", 0xFFD82407},
        {"PrimaryGreenColor", 0xFF08A52D},
    }};

    static QColor PrimaryLightColor() { return at(0); }
    static QColor PrimaryDarkColor() { return at(1); }
    static QColor PrimaryBrightColor() { return at(2); }
    static QColor PrimaryObjectSelection() { return at(3); }
    static QColor PrimaryWhiteColor() { return at(4); }
    static QColor PrimaryBlackColor() { return at(5); }
    static QColor DarkGrayColor() { return at(6); }
    static QColor LightGrayColor() { return at(7); }
    static QColor PrimaryRedColor() { return at(8); }
    static QColor PrimaryGreenColor() { return at(9); }

    /// The colour of the row named `name`; an invalid colour for a name the table does not hold.
    static QColor Named(std::string_view name);

private:
    static QColor at(std::size_t row) { return QColor::fromRgba(Table[row].Argb); }
};

} // namespace GUI
