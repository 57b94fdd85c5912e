/*
 * Checks the numbered colour palette: the raw table, the lookup by number, the equality of entries
 * and the order of the display list. The table also has entries for 248 to 255, but lookup and
 * list stop at 247, and several tests guard that border. The last test covers the helper that
 * fills an unset colour with its default.
 */
#include "config/stations/MicM33ColorRecordSorter.h"
#include "config/stations/MicM33Colors.h"

#include <gtest/gtest.h>

#include <QSet>

using ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Colors;
using ConfigurationObjects::MicTemplates::StationM33::Helpers::MicM33ColorRecordSorter;

namespace {

// Turns a colour into text for readable failures. Alpha is included, so a transparent black does
// not pass for an opaque one.
QString rgb(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.alpha()).arg(c.red()).arg(c.green()).arg(c.blue());
}

TEST(MicM33Colors, PaletteRows)
{
    struct Row {
        int Number;
        int Red, Green, Blue;
    };
    // Worked example for the cube: 69 - 16 = 53 = 1 * 36 + 2 * 6 + 5, which gives blue 51, green
    // 102 and red 255. For the greys the step is 17, so 240 is 8 * 17 = 136.
    const Row rows[] = {
        // The sixteen base colours; 7 is 192, not 191.
        {0, 0, 0, 0}, {1, 191, 0, 0}, {2, 0, 191, 0}, {3, 191, 191, 0}, {4, 0, 0, 191}, {5, 191, 0, 191},
        {6, 0, 191, 191}, {7, 192, 192, 192}, {8, 128, 128, 128}, {9, 255, 0, 0}, {10, 0, 255, 0},
        {11, 255, 255, 0}, {12, 0, 0, 255}, {13, 255, 0, 255}, {14, 0, 255, 255}, {15, 255, 255, 255},
        // The cube: 16 + 36 blue + 6 green + red, steps of 51, red fastest.
        {16, 0, 0, 0}, {17, 51, 0, 0}, {21, 255, 0, 0}, {22, 0, 51, 0}, {52, 0, 0, 51}, {69, 255, 102, 51},
        {41, 51, 204, 0}, {157, 153, 255, 153}, {208, 0, 102, 255}, {231, 255, 255, 255},
        // Greys from black to white, then black.
        {232, 0, 0, 0}, {233, 17, 17, 17}, {240, 136, 136, 136}, {247, 255, 255, 255},
        {248, 0, 0, 0}, {255, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const QColor color = MicM33Colors::QivColorVals()[static_cast<std::size_t>(row.Number)];
        EXPECT_EQ(rgb(color), rgb(QColor(row.Red, row.Green, row.Blue))) << row.Number;
    }
}

// Numbers without a listed colour yield no value, including negative ones and those past the end,
// so records can be looked up without a range check beforehand.
TEST(MicM33Colors, GetColorCoversTheListedNumbersOnly)
{
    struct Row {
        qint32 Number;
        std::optional<QColor> Expected;
    };
    const Row rows[] = {
        {0, QColor(0, 0, 0)},        {15, QColor(255, 255, 255)}, {208, QColor(0, 102, 255)},
        {247, QColor(255, 255, 255)}, {248, std::nullopt},          {255, std::nullopt},
        {-1, std::nullopt},           {256, std::nullopt},          {100000, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto found = MicM33Colors::GetColor(row.Number);
        // Stops the test on a mismatch, since the expected colour is dereferenced below whenever
        // one was found.
        ASSERT_EQ(found.has_value(), row.Expected.has_value()) << row.Number;
        if (found) {
            EXPECT_EQ(found->QivColor(), row.Number);
            EXPECT_EQ(rgb(found->RealColor()), rgb(*row.Expected)) << row.Number;
        }
    }
}

TEST(MicM33Colors, EntriesAreEqualByNumberOnly)
{
    EXPECT_EQ(MicM33ColorRecord(9, Qt::red), MicM33ColorRecord(9, Qt::blue));
    EXPECT_NE(*MicM33Colors::GetColor(0), *MicM33Colors::GetColor(16)) << "both black, different numbers";
    // Equal entries must hash alike, or hashed containers could hold the same number twice. The
    // hash therefore has to ignore the colour as equality does.
    EXPECT_EQ(qHash(MicM33ColorRecord(9, Qt::red)), qHash(MicM33ColorRecord(9, Qt::blue)));
    // Green weighs most and blue least. For (10, 20, 30) the sum is 14.304 + 2.126 + 2.166 =
    // 18.596, on the 0 to 255 scale of the components.
    EXPECT_DOUBLE_EQ(MicM33ColorRecord(1, QColor(10, 20, 30)).Brightness(), 0.7152 * 20 + 0.2126 * 10 + 0.0722 * 30);
}

TEST(MicM33Colors, TheDisplayListHoldsEachListedNumberOnceInRowsOfHue)
{
    const auto& list = MicM33Colors::QivColorList();
    ASSERT_EQ(list.size(), 248);
    QSet<qint32> numbers;
    for (const auto& entry : list) {
        numbers.insert(entry.QivColor());
        EXPECT_EQ(entry.RealColor(), MicM33Colors::QivColorVals()[static_cast<std::size_t>(entry.QivColor())]);
    }
    // As many distinct numbers as entries means that no number appears twice.
    EXPECT_EQ(numbers.size(), 248);
    EXPECT_FALSE(numbers.contains(248));

    const MicM33ColorRecordSorter sorter;
    // The list is read in rows of 16: 248 entries make 15 full rows and a last one of 8, hence the
    // limits taken from the list size. Brightness rises within a row, while the sorter's order
    // holds between rows.
    for (qsizetype row = 0; row < list.size(); row += 16) {
        const qsizetype end = std::min<qsizetype>(row + 16, list.size());
        for (qsizetype i = row + 1; i < end; ++i)
            EXPECT_LE(list[i - 1].Brightness(), list[i].Brightness()) << "position " << i;
        // Rows follow the hue order: nothing in a row sorts after anything in the next one.
        for (qsizetype i = row; i < end && end < list.size(); ++i) {
            // Compares with the following row only. Ties are allowed, so the result may be zero.
            for (qsizetype j = end; j < std::min<qsizetype>(end + 16, list.size()); ++j)
                EXPECT_LE(sorter.Compare(list[i], list[j]), 0) << "positions " << i << " and " << j;
        }
    }
    // Compares addresses: a second call must return the same list object, not an equal one.
    EXPECT_EQ(&MicM33Colors::QivColorList(), &list) << "built once";
}

TEST(MicM33Colors, AnUnsetColourTakesItsDefaultOnce)
{
    // The helper writes the default into this optional, so the 3 passed in the second call has no
    // effect.
    std::optional<MicM33ColorRecord> stored;
    EXPECT_EQ(MicM33Colors::ColorOrDefault(stored, 157).QivColor(), 157);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(MicM33Colors::ColorOrDefault(stored, 3).QivColor(), 157) << "a stored colour stays";
}

} // namespace
