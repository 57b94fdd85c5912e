// The announcement colours: one per status, a wheel by announcement number.
#include "LiveFeed/Messages/AnnouncementMessage.h"
#include "core/AnnouncementColors.h"

#include <gtest/gtest.h>

namespace {

using sets::AnnouncementColors;

TEST(AnnouncementColors, EachStatusHasItsColourAndTheRestAreDarkGray)
{
    struct Row {
        quint8 status;
        QRgb colour;
    };
    // Each literal carries the alpha byte FF, which fromRgba keeps, so the comparison covers
    // opacity too. Status 255 is listed apart from 200 because it takes the object colour and not
    // the dark gray of unlisted values.
    const Row rows[] = {
        {0, 0xFFAE7FB8}, {1, 0xFFDD2235}, {9, 0xFFDD2235}, {2, 0xFF72BF44}, {4, 0xFFC2E6E8}, {7, 0xFFC2E6E8}, {8, 0xFFC2E6E8},
        {6, 0xFF21A8D5}, {3, AnnouncementColors::QIVObjectColor}, {5, AnnouncementColors::QIVObjectColor},
        {255, AnnouncementColors::QIVObjectColor}, {10, 0xFFA9A9A9}, {13, 0xFFA9A9A9}, {15, 0xFFA9A9A9}, {200, 0xFFA9A9A9},
    };
    for (const Row& row : rows) {
        // The cast makes a failure print a number; a quint8 would be streamed as a character.
        SCOPED_TRACE(int(row.status));
        EXPECT_EQ(AnnouncementColors::GetColor(row.status), QColor::fromRgba(row.colour));
    }
    EXPECT_EQ(QColor::fromRgba(0xFFA9A9A9), QColor(169, 169, 169));
    // The overload that takes a message must lead to the same table, and these two states must
    // share one colour.
    LiveFeed::Messages::AnnouncementMessage busy;
    busy.Status = LiveFeed::Messages::AnnouncementStatus::Busy;
    LiveFeed::Messages::AnnouncementMessage waiting;
    waiting.Status = LiveFeed::Messages::AnnouncementStatus::TTSWaiting;
    EXPECT_EQ(AnnouncementColors::GetColor(busy), AnnouncementColors::GetColor(waiting));
}

TEST(AnnouncementColors, TheWheelTurnsEveryTenNumbers)
{
    EXPECT_EQ(AnnouncementColors::ColorWheel(0), QColor::fromRgba(0xFF754C29));
    EXPECT_EQ(AnnouncementColors::ColorWheel(10), QColor::fromRgba(0xFF754C29));
    EXPECT_EQ(AnnouncementColors::ColorWheel(13), QColor::fromRgba(0xFF81D1E1));
    EXPECT_EQ(AnnouncementColors::ColorWheel(9), QColor::fromRgba(0xFFE41E26));
    // In C++ -1 % 10 is -1, so a bare remainder would not do as an index; -1 has to land on the
    // colour of 9.
    EXPECT_EQ(AnnouncementColors::ColorWheel(-1), QColor::fromRgba(0xFFE41E26)) << "a negative number counts back";
}

} // namespace
