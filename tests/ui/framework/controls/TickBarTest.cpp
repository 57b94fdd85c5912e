/*
 * Checks how a list of tick values becomes labels beside a vertical slider. PlaceTicks turns
 * comma-separated text, a range, a height and a number format into captions with top positions,
 * and FormatNumber writes the captions. Both are tested as plain functions first. The TickBar
 * widget is then tested in a window, where it has to compute its ticks again after each change of
 * range or height.
 */
#include "ui/framework/controls/TickBar.h"

#include "support/Screenshots.h"

#include <QHBoxLayout>
#include <QSlider>
#include <gtest/gtest.h>

using namespace Controls;

namespace {

// A fixed locale keeps the decimal sign in the expected captions independent of the machine.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QString Default = QString::fromLatin1(TickBar::DefaultTickStringFormat);

TEST(TickPlacement, TheBoundsSitAtTheTopAndTheBottomOfTheBar)
{
    // A bar 200 high from -80 to 20: 2 units per step; a label is 18 high, centred on its tick.
    struct Case {
        const char* csv;
        QList<Tick> expected;
    };
    // The top is (20 - value) * 2 - 9, held between 0 and 182. So -30 gives 100 - 9 = 91, and
    // -10.5 gives 61 - 9 = 52 with its caption rounded to -11: the position uses the exact value,
    // not the rounded one.
    const Case cases[] = {
        {"20", {{"20", 0}}},          // Maximum: -9 clamped to the top
        {"-80", {{"-80", 182}}},      // Minimum: 191 clamped to h - 18
        {"0", {{"0", 31}}},           // (20 - 0) * 2 - 9
        {"-30,,-60", {{"-30", 91}, {"-60", 151}}}, // empty entries dropped
        {"100", {{"100", 0}}},        // beyond the range: held inside the bar
        {"-200", {{"-200", 182}}},
        {"-10.5", {{"-11", 52}}},     // the default format writes whole numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        EXPECT_EQ(PlaceTicks(QString::fromLatin1(c.csv), -80, 20, 200, Default, English), c.expected);
    }
}

TEST(TickPlacement, NoRangeNoTicksAndEntriesThatAreNoNumberAreSkipped)
{
    EXPECT_TRUE(PlaceTicks(QStringLiteral("0,5"), 10, 10, 200, Default, English).isEmpty()) << "Maximum == Minimum";
    EXPECT_TRUE(PlaceTicks(std::nullopt, 0, 10, 200, Default, English).isEmpty());
    // "x" and "-" are skipped and the space before 5 is ignored. The range of 10 over a height of
    // 200 gives 20 per unit, so 5 sits at 5 * 20 - 9 = 91.
    EXPECT_EQ(PlaceTicks(QStringLiteral("x, 5,-"), 0, 10, 200, Default, English), (QList<Tick>{{"5", 91}}));
}

TEST(TickPlacement, CaptionsFollowTheFormatPattern)
{
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Semicolons split a pattern into positive, negative and zero parts. Without a third part zero
    // uses the first, and a single part gets the minus sign by itself, as -2.5 shows; a negative
    // part writes its own sign.
    const Case cases[] = {
        {-6, "0;-0", "-6"},  {6, "0;-0", "6"},        {0, "0;-0", "0"},     {2.5, "0.0", "2.5"},
        {-2.5, "0.0", "-2.5"}, {3, "+0;-0;0", "+3"}, {0, "+0;-0;0", "0"}, {-12, "0 dB;-0 dB", "-12 dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.format), English), QString::fromLatin1(c.expected));
    }
}

TEST(TickBarControl, RecomputesOnEveryChangeAndOnResize)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* slider = new QSlider(Qt::Vertical, &window);
    slider->setRange(-80, 20);
    auto* bar = new TickBar(&window);
    bar->setLocale(English);
    layout->addWidget(slider);
    layout->addWidget(bar);
    bar->SetMinimum(-80);
    bar->SetMaximum(20);
    // The values run from the maximum down, so the first tick is the top one and the last the
    // bottom one.
    bar->SetTicksCSV(QStringLiteral("20,0,-20,-40,-60,-80"));
    window.resize(90, 220);
    window.show();
    ASSERT_EQ(bar->Ticks().size(), 6);
    EXPECT_EQ(bar->Ticks().first().Top, 0);
    // Compared with the bar's real height, because the layout's margins take part of the window's
    // 220.
    EXPECT_EQ(bar->Ticks().last().Top, bar->height() - TickBar::LabelHeight);
    TestSupport::saveScreenshot(window, "tick-bar");

    bar->resize(bar->width(), 100);
    EXPECT_EQ(bar->Ticks().last().Top, 100 - TickBar::LabelHeight);
    // The maximum now equals the minimum, and a bar without a range shows no ticks.
    bar->SetMaximum(-80);
    EXPECT_TRUE(bar->Ticks().isEmpty());
}

} // namespace
