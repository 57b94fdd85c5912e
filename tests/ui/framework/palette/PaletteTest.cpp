// The palette row by row, and the brushes as fresh solid brushes of its colours.
#include "ui/framework/palette/Brushes.h"
#include "ui/framework/palette/Colors.h"
#include "ui/framework/palette/NamedColors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using GUI::Brushes;
using GUI::Colors;

// One expected colour, with the value as 0xAARRGGBB; the leading FF makes each of these colours
// opaque.
struct ColourRow {
    const char* Name;
    std::function<QColor()> Read;
    QRgb Argb;
};

TEST(Palette, EveryColourHasItsValue)
{
    const ColourRow rows[] = {
        {"PrimaryLightColor", Colors::PrimaryLightColor, 0xFF7CA5D0},
        {"PrimaryDarkColor", Colors::PrimaryDarkColor, 0xFF004B7F},
        {"PrimaryBrightColor", Colors::PrimaryBrightColor, 0xFF006BB6},
        {"PrimaryObjectSelection", Colors::PrimaryObjectSelection, 0xFF7EC692},
        {"PrimaryWhiteColor", Colors::PrimaryWhiteColor, 0xFFFFFFFF},
        {"PrimaryBlackColor", Colors::PrimaryBlackColor, 0xFF000000},
        {"DarkGrayColor", Colors::DarkGrayColor, 0xFF707070},
        {"LightGrayColor", Colors::LightGrayColor, 0xFF9B9B9B},
        {"PrimaryRedColor", Colors::PrimaryRedColor, 0xFFD82407},
        {"PrimaryGreenColor", Colors::PrimaryGreenColor, 0xFF08A52D},
    };
    // Stops the test when the counts differ, since the loop uses one index for both tables. A
    // colour added to the palette therefore needs a row here too.
    ASSERT_EQ(std::size(rows), Colors::Table.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(Colors::Table[i].Name, rows[i].Name); // declaration order
        // The accessor and the look-up by name must agree on the value, so a change to just one of
        // them fails.
        EXPECT_EQ(rows[i].Read().rgba(), rows[i].Argb);
        EXPECT_EQ(Colors::Named(rows[i].Name).rgba(), rows[i].Argb);
    }
    // An unknown name gives an invalid QColor, which callers can test for, and not an exception.
    EXPECT_FALSE(Colors::Named("NoSuchColor").isValid());
}

struct BrushRow {
    const char* Name;
    // A function rather than a stored brush, so the loop can ask again after it has changed its
    // first copy.
    std::function<QBrush()> Read;
    QRgb Argb;
};

TEST(Palette, EveryBrushIsANewSolidBrushOfItsColour)
{
    // The order is that of the brush table, which has light gray before dark gray, the reverse of
    // the colour table.
    const BrushRow rows[] = {
        {"PrimaryLightBrush", Brushes::PrimaryLightBrush, 0xFF7CA5D0},
        {"PrimaryDarkBrush", Brushes::PrimaryDarkBrush, 0xFF004B7F},
        {"PrimaryBrightBrush", Brushes::PrimaryBrightBrush, 0xFF006BB6},
        {"PrimaryObjectSelectionBrush", Brushes::PrimaryObjectSelectionBrush, 0xFF7EC692},
        {"PrimaryWhiteBrush", Brushes::PrimaryWhiteBrush, 0xFFFFFFFF},
        {"PrimaryBlackBrush", Brushes::PrimaryBlackBrush, 0xFF000000},
        {"LightGrayBrush", Brushes::LightGrayBrush, 0xFF9B9B9B},
        {"DarkGrayBrush", Brushes::DarkGrayBrush, 0xFF707070},
        {"PrimaryRedBrush", Brushes::PrimaryRedBrush, 0xFFD82407},
        {"PrimaryGreenBrush", Brushes::PrimaryGreenBrush, 0xFF08A52D},
    };
    ASSERT_EQ(std::size(rows), Brushes::Table.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(Brushes::Table[i].first, rows[i].Name);
        QBrush first = rows[i].Read();
        EXPECT_EQ(first.style(), Qt::SolidPattern);
        EXPECT_EQ(first.color().rgba(), rows[i].Argb);
        // Has to come before the copy is recoloured, because the comparison includes the colour.
        EXPECT_EQ(Brushes::Named(rows[i].Name), first);
        // A caller that changes its brush changes nobody else's.
        first.setColor(Qt::magenta);
        EXPECT_EQ(rows[i].Read().color().rgba(), rows[i].Argb);
    }
}

TEST(Palette, ThePlatformsNamedColoursKeepTheirOwnValues)
{
    // White with zero alpha. Qt's own transparent is black with zero alpha, so the two differ
    // although neither can be seen.
    EXPECT_EQ(GUI::NamedColors::Transparent().rgba(), 0x00FFFFFFu);
    EXPECT_NE(GUI::NamedColors::Transparent(), QColor(Qt::transparent));
    // Differs from the palette's DarkGrayColor, whose channels are 0x70, that is 112.
    EXPECT_EQ(GUI::NamedColors::DarkGray(), QColor(169, 169, 169));
}

} // namespace
