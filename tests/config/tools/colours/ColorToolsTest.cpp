/*
 * Pins the colour tools to exact numbers: text in the form #AARRGGBB, sorting, and conversion from
 * HSV and to and from HSL. Expected colours are built with argb() and compared through describe()
 * where only the channels matter, while readError() turns a parse failure into comparable text.
 * The tools treat hue differently: red with half blue sorts as -30, before red, but HslColor gives
 * it as nearly 330.
 */
#include "config/tools/colours/ColorHelper.h"
#include "config/tools/colours/ColorSerializer.h"
#include "config/tools/colours/ColorSorter.h"
#include "config/tools/colours/HslColor.h"

#include "logging/LocatedException.h"

#include <QList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ConfigurationObjects::Tools;

namespace {

QColor argb(int a, int r, int g, int b)
{
    return QColor(r, g, b, a);
}

// Compares the four 8-bit channels only. QColor's own == also looks at the colour model and at
// 16-bit components.
QString describe(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.alpha()).arg(c.red()).arg(c.green()).arg(c.blue());
}

// Gives "no error" when parsing succeeds, so that a missing exception shows up as an ordinary
// mismatch. Exceptions of other types pass through and fail the test.
QString readError(const QString& text)
{
    try {
        ColorSerializer::DeserializeColor(text);
    } catch (const Logging::LocatedException& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

} // namespace

TEST(ColorSerializer, WritesAlphaFirstAndEveryTransparentColourAlike)
{
    EXPECT_EQ(ColorSerializer::SerializeColor(argb(0, 255, 0, 0)), QStringLiteral("#00000000"));
    EXPECT_EQ(ColorSerializer::SerializeColor(argb(255, 1, 171, 255)), QStringLiteral("#FF01ABFF"));
    EXPECT_EQ(ColorSerializer::SerializeColor(argb(128, 0, 15, 16)), QStringLiteral("#80000F10"));
    EXPECT_EQ(ColorSerializer::SerializeColor(QColor()), QStringLiteral("#00000000")) << "the missing colour";
}

TEST(ColorSerializer, ReadsEitherCaseAndBlanksAndZeroAlphaAsTransparent)
{
    // Zero alpha ignores the remaining digits and gives white with alpha 0. In the last row the
    // pairs are 80, blank F, 0F and 1 blank; a single blank in a pair is skipped, which gives 128,
    // 15, 15, 1.
    const struct {
        const char* text;
        QColor expected;
    } cases[] = {
        {"#ff01abff", argb(255, 1, 171, 255)},
        {"#FF01ABFF", argb(255, 1, 171, 255)},
        {"#00123456", argb(0, 255, 255, 255)},
        {"#80 F0F1 ", argb(128, 15, 15, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(ColorSerializer::DeserializeColor(QString::fromLatin1(c.text))), describe(c.expected)) << c.text;

    const QColor original = argb(200, 10, 20, 30);
    EXPECT_EQ(ColorSerializer::DeserializeColor(ColorSerializer::SerializeColor(original)), original);
}

TEST(ColorSerializer, MalformedTextFailsWithAClearError)
{
    // A valid text has nine characters and begins with #. The last one here has the right length
    // but starts with x.
    for (const char* text : {"FF01ABFF", "#FF01AB", "", "#FF01ABFF0", "x#FF01ABF"})
        EXPECT_EQ(readError(QString::fromLatin1(text)), QStringLiteral("Color value improperly declared")) << text;

    EXPECT_EQ(readError(QStringLiteral("#FFGG0000")), QStringLiteral("Color value '#FFGG0000': 'GG' is not a hexadecimal byte"));
    for (const char* text : {"#FF  0000", "#FF+F0000", "#FF-10000"})
        EXPECT_NE(readError(QString::fromLatin1(text)), QStringLiteral("no error")) << text;
}

TEST(ColorSorter, OrdersByHueThenSaturationThenLightness)
{
    const ColorSorter sorter;
    const QColor red = argb(255, 255, 0, 0);
    const QColor redBlue = argb(255, 255, 0, 128); // hue -30
    EXPECT_EQ(sorter.Compare(redBlue, red), -1);
    EXPECT_EQ(sorter.Compare(red, redBlue), 1);

    const QColor black = argb(255, 0, 0, 0);
    const QColor grey = argb(255, 128, 128, 128);
    const QColor white = argb(255, 255, 255, 255);
    // Black and mid grey rank equal although their lightness differs, while grey and white do not,
    // so lightness is compared in coarse steps.
    EXPECT_EQ(sorter.Compare(black, grey), 0);
    EXPECT_EQ(sorter.Compare(grey, white), -1);
    EXPECT_EQ(sorter.Compare(argb(0, 0, 0, 0), black), 0) << "alpha is ignored";
    EXPECT_EQ(sorter.Compare(red, black), 1) << "red has saturation 1, black 0";

    // Black and white share hue 0 with red but have saturation 0, so they belong between redBlue
    // at -30 and red.
    QList<QColor> palette = {white, argb(255, 0, 0, 255), red, redBlue, black};
    std::stable_sort(palette.begin(), palette.end(), sorter);
    EXPECT_EQ(palette, QList<QColor>({redBlue, black, white, red, argb(255, 0, 0, 255)}));
}

TEST(ColorHelper, HsvToRgb)
{
    // -30, 330 and 690 name the same hue, a full turn apart. Blue is half of 255, 127.5, cut to
    // 127, whereas PctToByte(0.5) gives 128.
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(-30, 1, 1)), describe(argb(255, 255, 0, 127)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(330, 1, 1)), describe(argb(255, 255, 0, 127)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(690, 1, 1)), describe(argb(255, 255, 0, 127)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(120, 1, 1)), describe(argb(255, 0, 255, 0)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(200, 0, 0.5)), describe(argb(255, 127, 127, 127)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(77, 0.3, 0)), describe(argb(255, 0, 0, 0)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(0, 1, 2)), describe(argb(255, 255, 0, 0))) << "channels clamp";

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(inf, 1, 1)), describe(argb(255, 0, 0, 0)));
    EXPECT_EQ(describe(ColorHelper::HsvToRgb(10, nan, 1)), describe(argb(255, 0, 0, 0)));
    EXPECT_EQ(ColorHelper::HsvToRgb(1e300, 1, 1).alpha(), 255) << "a huge hue does not loop";

    EXPECT_EQ(ColorHelper::Clamp(-5), 0);
    EXPECT_EQ(ColorHelper::Clamp(300), 255);
    EXPECT_EQ(ColorHelper::Clamp(17), 17);
}

TEST(HslColor, ConvertsBothWaysAndLightens)
{
    const HslColor white = HslColor::FromRgb(255, 255, 255);
    EXPECT_DOUBLE_EQ(white.L, 1.0);
    EXPECT_DOUBLE_EQ(white.S, 0.0);
    EXPECT_DOUBLE_EQ(white.A, 1.0);
    EXPECT_EQ(white.ToColor(), argb(255, 255, 255, 255));

    // 60 * 128 / 255 is 30.12, and 360 less that gives 329.88.
    const HslColor magenta = HslColor::FromRgb(255, 0, 128);
    EXPECT_NEAR(magenta.H, 329.88, 0.01) << "hue wraps to 0..360 when blue exceeds green";

    // A colour with zero alpha keeps its channels here, unlike in the serializer, and 90, 90, 91
    // shows that a nearly grey one survives the round trip.
    for (const QColor& c : {argb(255, 255, 0, 0), argb(128, 10, 200, 30), argb(0, 1, 2, 250), argb(255, 90, 90, 91)})
        EXPECT_EQ(describe(HslColor::FromColor(c).ToColor()), describe(c));

    HslColor light;
    light.L = 0.8;
    EXPECT_DOUBLE_EQ(light.Lighten(0.5).L, 1.0);
    EXPECT_DOUBLE_EQ(light.Darken(0.9).L, 0.0);
    EXPECT_DOUBLE_EQ(light.L, 0.8) << "Lighten returns a copy";

    EXPECT_EQ(HslColor::PctToByte(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(HslColor::PctToByte(2.0), 255);
    EXPECT_EQ(HslColor::PctToByte(0.5), 128);
}
