#pragma once

#include "ui/framework/palette/Colors.h"

#include <QBrush>

#include <array>
#include <string_view>
#include <utility>

namespace GUI {

/// Solid brushes of the palette's colours. Each read makes a new brush: a caller may change the
/// one it gets without touching anybody else's.
class Brushes {
public:
    /// Brush name and the palette colour it paints, in declaration order.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Table{{
        {"PrimaryLightBrush", "PrimaryLightColor"},
        {"PrimaryDarkBrush", "PrimaryDarkColor"},
        {"PrimaryBrightBrush", "PrimaryBrightColor"},
        {"PrimaryObjectSelectionBrush", "PrimaryObjectSelection"},
        {"PrimaryWhiteBrush", "PrimaryWhiteColor"},
        {"PrimaryBlackBrush", "PrimaryBlackColor"},
        {"LightGrayBrush", "LightGrayColor"},
        {"DarkGrayBrush", "DarkGrayColor"},
        {"PrimaryRedBrush", "PrimaryRedColor"},
        {"PrimaryGreenBrush", "PrimaryGreenColor"},
    }};

    static QBrush PrimaryLightBrush() { return at(0); }
    static QBrush PrimaryDarkBrush() { return at(1); }
    static QBrush PrimaryBrightBrush() { return at(2); }
    static QBrush PrimaryObjectSelectionBrush() { return at(3); }
    static QBrush PrimaryWhiteBrush() { return at(4); }
    static QBrush PrimaryBlackBrush() { return at(5); }
    static QBrush LightGrayBrush() { return at(6); }
    static QBrush DarkGrayBrush() { return at(7); }
    static QBrush PrimaryRedBrush() { return at(8); }
    static QBrush PrimaryGreenBrush() { return at(9); }

    /// The brush of the row named `name`; Qt::NoBrush for a name the table does not hold.
    static QBrush Named(std::string_view name);

private:
    static QBrush at(std::size_t row) { return QBrush(Colors::Named(Table[row].second)); }
};

} // namespace GUI
