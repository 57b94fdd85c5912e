/*
 * Covers a recorded take from numbering and file names through model records, validation, change
 * tracking and cancelled edits. Takes and chimes live in separate stores under a shared root, and
 * the fixture's helpers put items there and turn a validation result into text. Several tests
 * convert an item to a record and back, because that is where rounding, cut IDs or lost defaults
 * would show.
 */
#include "config/actions/MorvTake.h"
#include "core/annotations/AnnotationValidator.h"

#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using ConfigurationObjects::MorvTake;
using Types::TakeTypes;

namespace {

class MorvTakeTest : public ::testing::Test {
protected:
    // An ID of 0 means no ID is set, so the item keeps the number it gave itself. The type also
    // selects the store, which decides which items it is later compared with.
    std::shared_ptr<MorvTake> take(qint32 id, TakeTypes type = TakeTypes::Take)
    {
        auto item = std::make_shared<MorvTake>(root.get(), type);
        if (id != 0)
            item->SetID(id);
        (type == TakeTypes::Chime ? root->ChimeStore : root->TakeStore).Append(item);
        return item;
    }
    // Joins message and member names with a bar, so one string comparison covers both. An empty
    // string means the take passed.
    static QString failure(MorvTake& item)
    {
        const auto result = MorvTake::ValidateTake(item);
        return result ? result->ErrorMessage() + u'|' + result->MemberNames().join(u',') : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(MorvTakeTest, ANewTakeCountsChimesAndPromptsToo)
{
    take(3);
    take(9);
    take(12, TakeTypes::Chime);
    // Numbering goes one past the highest ID across takes and chimes: with 3, 9 and chime 12 it
    // gives 13, although lower numbers such as 1 are free.
    EXPECT_EQ(take(0)->ID(), 13);
}

TEST_F(MorvTakeTest, TextsAndTheDefaultFileName)
{
    auto item = take(7);
    EXPECT_EQ(item->FileName(), QStringLiteral("TAKE0007.wav"));
    // Four digits is a minimum width: 7 is padded to 0007, while 12345 keeps all its digits.
    EXPECT_EQ(MorvTake::CreateFilename(12345), QStringLiteral("TAKE12345.wav"));
    EXPECT_EQ(item->DisplayString(), QStringLiteral("[Take 7]"));
    item->SetDescription(QStringLiteral("Fire"));
    EXPECT_EQ(item->DisplayString(), QStringLiteral("Fire - [Take 7]"));
}

TEST_F(MorvTakeTest, AFileNameIsKeptBare)
{
    auto item = take(1);
    // Folders are cut off for both kinds of slash, whatever the platform the test runs on.
    for (const char* given : {"../../etc/evil.wav", "C:\\takes\\evil.wav", "evil.wav"}) {
        item->SetFileName(QString::fromLatin1(given));
        EXPECT_EQ(item->FileName(), QStringLiteral("evil.wav")) << given;
    }
    // Nothing usable remains of this name, so the take returns to the default built from its ID.
    item->SetFileName(QStringLiteral(".."));
    EXPECT_EQ(item->FileName(), QStringLiteral("TAKE0001.wav"));
}

TEST_F(MorvTakeTest, ARecordRoundTrips)
{
    Model::MorvTake record;
    record.ID = 65537;
    record.Description = QStringLiteral("Evacuate");
    record.Duration = *Model::TimeSpan::fromSeconds(2.5);
    record.VisualText = QStringLiteral("Leave now");
    auto item = std::make_shared<MorvTake>(root.get(), TakeTypes::Take);
    item->ParseModel(record);
    EXPECT_EQ(item->ID(), 65537) << "kept whole, not cut to 16 bits where it would alias take 1";
    EXPECT_EQ(item->DurationSeconds(), 2.5F);

    Model::MorvTake written;
    item->ApplyToModel(written);
    // The source record had no file name, but the written one carries the default made from the
    // ID. Copying it over lets the comparison cover all the other fields.
    record.FileName = item->FileName();
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

// The length is kept in single precision, but a record's length comes back to the tick: a save
// does not shift every take's length by the rounding. A length changed since is written as set.
TEST_F(MorvTakeTest, ARecordsLengthComesBackToTheTick)
{
    Model::MorvTake record;
    record.ID = 6;
    record.Duration = Model::TimeSpan(12'345'683);
    // Guards the test's own premise: the chosen length must change when it passes through a float.
    // With a length a float holds exactly, the test would pass even if the original ticks were
    // lost.
    ASSERT_NE(Model::TimeSpan::fromSeconds(double(float(record.Duration.totalSeconds()))), record.Duration)
        << "a length a 32-bit real number cannot hold";
    auto item = std::make_shared<MorvTake>(root.get(), TakeTypes::Take);
    item->ParseModel(record);
    Model::MorvTake written;
    item->ApplyToModel(written);
    EXPECT_EQ(written.Duration, record.Duration);

    // The ticks remembered from the record must give way to a new length. 2.5 is exact in binary,
    // so it can be compared without a tolerance.
    item->SetDurationSeconds(2.5F);
    item->ApplyToModel(written);
    EXPECT_EQ(written.Duration, *Model::TimeSpan::fromSeconds(2.5));
}

TEST_F(MorvTakeTest, ValidationComparesRecordedMessagesOnly)
{
    auto first = take(4);
    first->SetDescription(QStringLiteral("A"));
    auto chime = take(5, TakeTypes::Chime);
    chime->SetDescription(QStringLiteral("Ding"));
    EXPECT_EQ(failure(*first), QString());
    // The chime now shares ID 4 with the take, but it sits in the other store and stays out of the
    // comparison.
    chime->SetID(4);
    EXPECT_EQ(failure(*first), QString()) << "a chime with the same ID is no duplicate";
    auto second = take(4);
    EXPECT_EQ(failure(*first), QStringLiteral("Duplicate Take ID.  Please provide a unique Take ID|ID"));
    // The second take never had a description, and moving it to a free ID removes the duplicate,
    // so the next rule is the one that shows.
    second->SetID(6);
    EXPECT_EQ(failure(*second), QStringLiteral("Must provide a Description|Description"));
}

// An ID the controller does not take (it keeps 16 bits) is refused before a save can send it.
TEST_F(MorvTakeTest, ValidationRefusesAnIdPastSixteenBits)
{
    // 65535 is the largest value 16 bits can hold, so the limit lies between it and 65536.
    // Negative numbers are refused as well.
    for (const auto& [id, refused] : {std::pair{65535, false}, {1, false}, {65536, true}, {65537, true}, {-1, true}}) {
        auto item = take(id);
        item->SetDescription(QStringLiteral("Evacuate"));
        const auto results = GUI::DataAnnotations::AnnotationValidator::Validate(*item);
        // Looks for a result naming exactly the ID, so a failure of some other rule cannot be
        // mistaken for a refused number.
        const bool namesTheId = std::any_of(results.cbegin(), results.cend(), [](const auto& result) {
            return result->MemberNames() == QStringList{QStringLiteral("ID")};
        });
        EXPECT_EQ(namesTheId, refused) << id;
    }
}

TEST_F(MorvTakeTest, VisualTextAndVolumeDoNotMarkTheTakeChanged)
{
    auto item = take(2);
    item->MarkClean();
    item->SetVisualText(QStringLiteral("Shown"));
    item->SetVolumeAdjustment(-3.0);
    EXPECT_FALSE(item->IsDirty());
    // A change that does count shows that the flag works, so the clean reading above comes from
    // the two setters and not from a flag that never moves.
    item->SetDescription(QStringLiteral("Named"));
    EXPECT_TRUE(item->IsDirty());
}

TEST_F(MorvTakeTest, CancelRestoresEveryEditedProperty)
{
    auto item = take(7);
    item->SetDescription(QStringLiteral("Fire"));
    item->SetVisualText(QStringLiteral("Fire"));
    item->SetDurationSeconds(4);
    // The state before editing is captured as a record, so the comparison after the cancel covers
    // everything a save would write.
    Model::MorvTake before;
    item->ApplyToModel(before);

    item->BeginEdit();
    item->SetDescription(QStringLiteral("Other"));
    item->SetVisualText(std::nullopt);
    item->SetFileName(QStringLiteral("other.wav"));
    item->SetDurationSeconds(9);
    // The ID is edited too. A cancel that missed it would leave 8, and the default file name would
    // then be built from the wrong number.
    item->SetID(8);
    item->CancelEdit();

    Model::MorvTake after;
    item->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));
    EXPECT_EQ(item->FileName(), QStringLiteral("TAKE0007.wav")) << "no stored name again, so the default follows the ID";
}

} // namespace
