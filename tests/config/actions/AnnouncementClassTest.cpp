#include "config/actions/AnnouncementClass.h"

#include "config/tools/colours/ColorSerializer.h"
#include "core/annotations/AnnotationValidator.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"
#include "support/TestViewModel.h"

#include <gtest/gtest.h>

using ConfigurationObjects::AnnouncementClass;
using ConfigurationObjects::Tools::ColorSerializer;

namespace {

// A record that sets every field away from the defaults.
Model::AnnouncementClass fullRecord(qint32 id, const QString& description, const QString& colour)
{
    Model::AnnouncementClass m;
    m.ID = id;
    m.Priority = 2;
    m.Description = description;
    m.EmergencyFlag = true;
    m.StrobeColor = colour;
    m.MuteFlag = 3;
    m.Duck = false;
    m.RequirePTT = true;
    m.RecoverZones = true;
    m.PartialCont = false;
    m.PreemptKill = true;
    m.PreemptAll = true;
    m.PartialAct = true;
    m.MaxTime = 60;
    m.WarnTime = 10;
    m.ReadyTime = 8;
    m.GainAdj = -3;
    return m;
}

class AnnouncementClassTest : public ::testing::Test {
protected:
    std::shared_ptr<AnnouncementClass> add(qint32 id = 0)
    {
        auto cls = std::make_shared<AnnouncementClass>(root.get());
        if (id != 0)
            cls->SetID(id);
        root->AnnouncementClassStore.Append(cls);
        return cls;
    }
    static QString failure(AnnouncementClass& cls)
    {
        const auto result = AnnouncementClass::ValidateAnnouncementClass(cls);
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(AnnouncementClassTest, ANewClassHasTheDefaultsAndTakesTheLowestFreeNumber)
{
    add(1);
    add(3);
    auto cls = add();
    EXPECT_EQ(cls->Priority(), 1);
    EXPECT_EQ(cls->ReadyTime(), 5);
    EXPECT_EQ(cls->WarnTime(), 5);
    EXPECT_EQ(cls->MaxTime(), 0);
    EXPECT_EQ(cls->Duck(), true);
    EXPECT_EQ(cls->PartialCont(), true);
    EXPECT_EQ(cls->MuteFlag(), 7);
    EXPECT_FALSE(cls->HasStrobe());
    EXPECT_EQ(cls->DisplayString(), QStringLiteral("Announcement Class 2 (Pri:1)"));
    EXPECT_EQ(cls->ID(), 2) << "allocated once";
    cls->SetDescription(QStringLiteral("Fire"));
    cls->SetPriority(4);
    EXPECT_EQ(cls->DisplayString(), QStringLiteral("Fire (Pri:4)"));
}

TEST_F(AnnouncementClassTest, AnEmergencyClassFlashesWhiteUntilItHasAColourOfItsOwn)
{
    auto cls = add(1);
    cls->SetEmergencyFlag(true);
    EXPECT_TRUE(cls->HasStrobe());
    EXPECT_EQ(cls->StrobeColor(), QColor(255, 255, 255, 255));
    Model::AnnouncementClass record;
    cls->ApplyToModel(record);
    EXPECT_EQ(record.StrobeColor, QStringLiteral("#FFFFFFFF"));
    cls->SetEmergencyFlag(false);
    EXPECT_FALSE(cls->HasStrobe());

    cls->SetStrobeColor(QColor(255, 0, 0, 128));
    EXPECT_EQ(cls->StrobeColor(), QColor(255, 0, 0, 255)) << "kept opaque";
    cls->SetHasStrobe(true);
    EXPECT_EQ(cls->StrobeColor(), QColor(255, 0, 0, 255)) << "asking for a flasher that is there keeps its colour";
    cls->SetStrobeColor(ColorSerializer::Transparent());
    EXPECT_FALSE(cls->HasStrobe());
}

TEST_F(AnnouncementClassTest, ValidationNamesDuplicateNumbersAndMissingPriorities)
{
    auto first = add(4);
    auto second = add(4);
    EXPECT_EQ(failure(*first), QStringLiteral("Each announcement class must have a unique ID"));
    EXPECT_EQ(failure(*second), QStringLiteral("Each announcement class must have a unique ID"));
    second->SetID(5);
    second->SetPriority(0);
    EXPECT_EQ(failure(*second), QStringLiteral("Must provide a priority"));
    second->SetPriority(3);
    EXPECT_EQ(failure(*second), QString());

    // With every number from 1 to 254 taken a new class stays unset, which its range rule rejects.
    auto crowded = TestSupport::FakeMorv::Create();
    for (qint32 id = 1; id <= 254; ++id) {
        auto cls = std::make_shared<AnnouncementClass>(crowded.get());
        cls->SetID(id);
        crowded->AnnouncementClassStore.Append(cls);
    }
    auto extra = std::make_shared<AnnouncementClass>(crowded.get());
    crowded->AnnouncementClassStore.Append(extra);
    EXPECT_EQ(extra->ID(), 0);
    EXPECT_EQ(GUI::DataAnnotations::AnnotationValidator::Validate(*extra).size(), 1);
}

TEST_F(AnnouncementClassTest, TheAnnotationsCheckTheRangesAndThenTheClassRule)
{
    auto cls = add(1);
    cls->SetPriority(300);
    const auto outOfRange = GUI::DataAnnotations::AnnotationValidator::Validate(*cls);
    ASSERT_EQ(outOfRange.size(), 1);
    EXPECT_EQ(outOfRange[0]->MemberNames(), QStringList{QStringLiteral("Priority")});

    cls->SetPriority(2);
    add(1);
    const auto duplicate = GUI::DataAnnotations::AnnotationValidator::Validate(*cls);
    ASSERT_EQ(duplicate.size(), 1);
    EXPECT_EQ(duplicate[0]->ErrorMessage(), QStringLiteral("Each announcement class must have a unique ID"));
}

TEST_F(AnnouncementClassTest, AnAbsentRequiredNumberFailsItsRequiredRule)
{
    auto cls = add(1);
    cls->SetPriority(std::nullopt);
    const auto results = GUI::DataAnnotations::AnnotationValidator::Validate(*cls);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0]->MemberNames(), QStringList{QStringLiteral("Priority")});
    EXPECT_TRUE(results[0]->ErrorMessage().contains(QStringLiteral("required"))) << results[0]->ErrorMessage().toStdString();
}

TEST_F(AnnouncementClassTest, ARecordRoundTripsAndAPartialRecordKeepsTheRest)
{
    auto cls = add(9);
    const Model::AnnouncementClass full = fullRecord(12, QStringLiteral("Paging"), QStringLiteral("#FF00FF00"));
    cls->ParseModel(full);
    Model::AnnouncementClass written;
    cls->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(written, full));

    Model::AnnouncementClass partial;
    partial.Description = QStringLiteral("Renamed");
    cls->ParseModel(partial);
    EXPECT_EQ(cls->ID(), 12) << "a record without an ID keeps the class's";
    EXPECT_EQ(cls->Priority(), 2);
    EXPECT_EQ(cls->StrobeColor(), QColor(255, 255, 255)) << "a blank colour text leaves the emergency class its white";

    Model::AnnouncementClass malformed;
    malformed.Priority = 7;
    malformed.StrobeColor = QStringLiteral("red");
    EXPECT_THROW(cls->ParseModel(malformed), std::exception);
    EXPECT_EQ(cls->Priority(), 7) << "fields before the colour keep their new values";
}

TEST_F(AnnouncementClassTest, CancelRestoresEveryEditedProperty)
{
    auto cls = add(6);
    cls->SetDescription(QStringLiteral("Original"));
    cls->SetStrobeColor(QColor(0, 0, 255));
    Model::AnnouncementClass before;
    cls->ApplyToModel(before);

    cls->BeginEdit();
    cls->ParseModel(fullRecord(7, QStringLiteral("Edited"), QStringLiteral("#00000000")));
    cls->CancelEdit();
    Model::AnnouncementClass after;
    cls->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(after, before));
    EXPECT_FALSE(cls->IsEditing());

    // An emergency class without a colour of its own gets none back.
    auto emergency = add(8);
    emergency->SetEmergencyFlag(true);
    emergency->BeginEdit();
    emergency->SetEmergencyFlag(false);
    emergency->CancelEdit();
    emergency->SetEmergencyFlag(false);
    EXPECT_FALSE(emergency->HasStrobe());
}

TEST_F(AnnouncementClassTest, ACancelledColourLeavesAnEmergencyClassWithoutAColourOfItsOwn)
{
    auto emergency = add(8);
    emergency->SetEmergencyFlag(true);
    emergency->BeginEdit();
    emergency->SetStrobeColor(QColor(255, 0, 0));
    emergency->CancelEdit();
    EXPECT_EQ(emergency->StrobeColor(), QColor(255, 255, 255)) << "flashes white again";
    emergency->SetEmergencyFlag(false);
    EXPECT_FALSE(emergency->HasStrobe()) << "the white was never its own colour";
}

} // namespace
