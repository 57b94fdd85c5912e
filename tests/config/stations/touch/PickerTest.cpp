// The two destination pickers: the zone groups the installer lists, and the intercom stations
// the access-code picker follows.

#include "TouchFixture.h"

#include "config/stations/touch/AllZoneAccessCodePicker.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "support/RecordCompare.h"

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
using Record = Model::MicTemplates::TouchMicTemplateZonePicker;

// Compares two pickers that share one record type but get their destinations differently. The
// zone-group picker keeps a list of IDs that callers edit, and finds the groups for them in the
// root's store. The access-code picker follows the stations in the device store and brings its
// list up to date when it is read, so a read can change it and mark it dirty. Each picker sits on
// a page of its own, and the order of MarkClean and ObjectIDs matters in the tests below.
class PickerTest : public TouchFixture {
protected:
    PickerTest()
    {
        // The IDs have gaps on purpose for the tests: 5, 7 and 50, used below, name no group.
        for (qint32 id : {4, 9, 11})
            root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(id, QStringLiteral("Group %1").arg(id)));
    }

    static QList<quint16> ids(const GUI::ReadOnlyObservableList<quint16>& list) { return list.items(); }

    // Turns groups into their display texts, so a comparison shows both which groups were found
    // and in which order.
    static QStringList texts(const QList<std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>>& groups)
    {
        QStringList names;
        for (const auto& group : groups)
            names.append(group->DisplayString());
        return names;
    }

    std::shared_ptr<ZoneGroupPicker> groupPicker = place<ZoneGroupPicker>(page);
    std::shared_ptr<AllZoneAccessCodePicker> codePicker = place<AllZoneAccessCodePicker>(otherPage);
};

TEST_F(PickerTest, ZoneGroupIdsAreAddedInsertedAndRemovedOnce)
{
    groupPicker->AddObjectId(4);
    groupPicker->AddObjectId(9);
    groupPicker->MarkClean();
    // The list holds 4 and 9 here, and the next four calls must leave it alone: position 3 lies
    // past the end, -1 lies before the start, 9 is already listed and 5 is not listed.
    groupPicker->InsertObjectId(3, 7);
    groupPicker->InsertObjectId(-1, 7);
    groupPicker->AddObjectId(9);
    groupPicker->RemoveObjectId(5);
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), (QList<quint16>{4, 9}));
    EXPECT_FALSE(groupPicker->IsDirty()) << "nothing changed";
    // Position 2 equals the length of the list and is still allowed; it appends.
    groupPicker->InsertObjectId(2, 7);
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), (QList<quint16>{4, 9, 7}));
    EXPECT_TRUE(groupPicker->IsDirty());
    groupPicker->InsertObjectId(0, 11);
    // Inserting 11 at the front gave 11, 4, 9, 7, so removing 9 leaves 11, 4, 7.
    groupPicker->RemoveObjectId(9);
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), (QList<quint16>{11, 4, 7}));
    // An ID without a group stays in the list but yields no object, so Objects can be shorter than
    // ObjectIDs.
    EXPECT_EQ(texts(groupPicker->Objects()), (QStringList{"Group 11", "Group 4"})) << "7 names no group";
}

TEST_F(PickerTest, ARecordsZoneGroupsAreReadWithTheirDuplicates)
{
    Record record;
    // Reading a record keeps the repeated 4, although AddObjectId would refuse it. Cloning must
    // keep it too.
    record.ZoneGroupIDs = QList<qint32>{4, 4, 9};
    record.HeaderText = QStringLiteral("Destination");
    groupPicker->MarkClean();
    groupPicker->ParseModel(record);
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), (QList<quint16>{4, 4, 9}));
    EXPECT_TRUE(groupPicker->IsDirty());
    const auto copy = std::static_pointer_cast<ZoneGroupPicker>(groupPicker->Clone(page.get()));
    EXPECT_EQ(ids(copy->ObjectIDs()), (QList<quint16>{4, 4, 9}));
    EXPECT_EQ(copy->HeaderText(), QStringLiteral("Destination"));

    Record without;
    without.HeaderText = QStringLiteral("Other");
    // A record without a list differs from one with an empty list: it leaves the IDs already held
    // untouched.
    groupPicker->ParseModel(without);
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), (QList<quint16>{4, 4, 9})) << "no list, no change";
}

TEST_F(PickerTest, ZoneGroupIdsBeyondSixteenBitsAreReportedAndLeftOut)
{
    Record record;
    record.ID = 3;
    // IDs are held as unsigned sixteen-bit numbers. 70000 is too large and -2 is negative, so each
    // is reported and dropped; wrapped round, they would appear as 4464 and 65534.
    record.ZoneGroupIDs = QList<qint32>{4, 70000, -2, 9};
    groupPicker->ParseModel(record);
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), (QList<quint16>{4, 9}));
    // The test has to stop here if nothing was reported, because first() needs a list that is not
    // empty.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("object 3")));
    EXPECT_TRUE(errors.first().contains(QStringLiteral("70000")));
}

TEST_F(PickerTest, TheZoneGroupRecordNamesOnlyExistingGroups)
{
    groupPicker->AddObjectId(4);
    groupPicker->AddObjectId(9);
    groupPicker->SetHeaderText(QStringLiteral("Destination"));
    Record record;
    groupPicker->ApplyToModel(record);
    EXPECT_EQ(record.ZoneGroupIDs, (QList<qint32>{4, 9}));
    EXPECT_EQ(record.ZoneGroupNames, (QList<QString>{"Group 4", "Group 9"}));
    EXPECT_EQ(record.DestinationType, Model::MicTemplates::DestinationType::ZoneGroup);
    EXPECT_TRUE(record.MultiSelect);
    EXPECT_EQ(record.ObjectTypeName, QStringLiteral("zone_picker"));

    const auto read = std::make_shared<ZoneGroupPicker>(page.get());
    read->ParseModel(record);
    EXPECT_TRUE(TestSupport::RecordsEqual(std::get<Record>(read->GenerateModel()), record));

    ZoneGroupPicker dangling(page.get());
    // The ID 50 is still written although no group has it. With no name to give, the name list is
    // left unset, not empty.
    dangling.AddObjectId(50);
    Record danglingRecord;
    dangling.ApplyToModel(danglingRecord);
    EXPECT_EQ(danglingRecord.ZoneGroupIDs, QList<qint32>{50});
    EXPECT_EQ(danglingRecord.ZoneGroupNames, std::nullopt);
}

TEST_F(PickerTest, CancellingAnEditRestoresTheZoneGroups)
{
    groupPicker->AddObjectId(4);
    groupPicker->BeginEdit();
    // One addition and one removal are made, so the cancel has to bring back the whole former list
    // and not just drop what was added.
    groupPicker->AddObjectId(9);
    groupPicker->RemoveObjectId(4);
    groupPicker->CancelEdit();
    EXPECT_EQ(ids(groupPicker->ObjectIDs()), QList<quint16>{4});
}

TEST_F(PickerTest, ANewAccessCodePickerListsTheStationsByAscendingCode)
{
    const auto s30 = station(30);
    const auto s10 = station(10);
    const auto s20 = station(20);
    // A station with code 0 must not be listed, and neither must the plain device added next,
    // which has the station type but is given no code and owns no zones.
    station(0);
    root->DeviceStore.Append(std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::StationM33));
    // The stations were added as 30, 10, 20, so the ascending order comes from the picker and not
    // from the store.
    EXPECT_EQ(ids(codePicker->ObjectIDs()), (QList<quint16>{10, 20, 30}));
    const QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> zones{s10->Zone, s20->Zone, s30->Zone};
    EXPECT_EQ(codePicker->Objects(), zones);
}

TEST_F(PickerTest, RecordedCodesFollowTheStations)
{
    for (qint32 code : {10, 20, 30})
        station(code);
    Record record;
    record.DestinationType = Model::MicTemplates::DestinationType::AccessCode;
    // 30 and 10 keep their recorded order, 99 has no station and 70000 does not fit sixteen bits.
    // Station 20 is missing from the record and is put between the two.
    record.AccessCodes = QList<qint32>{30, 10, 99, 70000};
    codePicker->ParseModel(record);
    // Marked clean after the parse and before the first read, so the dirty flag below shows that
    // the read itself adjusted the list.
    codePicker->MarkClean();
    EXPECT_EQ(ids(codePicker->ObjectIDs()), (QList<quint16>{30, 20, 10}));
    EXPECT_TRUE(codePicker->IsDirty());
    codePicker->MarkClean();
    EXPECT_EQ(ids(codePicker->ObjectIDs()), (QList<quint16>{30, 20, 10}));
    EXPECT_FALSE(codePicker->IsDirty()) << "a second read changes nothing";
}

TEST_F(PickerTest, StationsSharingACodeAreListedOnce)
{
    for (qint32 code : {10, 10, 20})
        station(code);
    EXPECT_EQ(ids(codePicker->ObjectIDs()), (QList<quint16>{10, 20}));
    // Codes are listed without repeats, but zones are not merged: both stations with code 10
    // contribute theirs, which makes three.
    EXPECT_EQ(codePicker->Objects().size(), 3);
}

TEST_F(PickerTest, TheAccessCodeRecordNamesTheStations)
{
    station(20);
    station(10);
    codePicker->SetHeaderText(QStringLiteral("Destination"));
    Record record;
    // No ObjectIDs call comes first, so writing the record has to collect the stations itself.
    codePicker->ApplyToModel(record);
    EXPECT_EQ(record.AccessCodes, (QList<qint32>{10, 20}));
    // The record carries the names of the stations, whereas the description tested below shows the
    // names of their zones.
    EXPECT_EQ(record.ZoneNames, (QList<QString>{"Station 10", "Station 20"}));
    EXPECT_EQ(record.DestinationType, Model::MicTemplates::DestinationType::AccessCode);
    EXPECT_FALSE(record.MultiSelect);
    const auto read = TouchMicTemplateObject::FromModel(otherPage.get(), record);
    EXPECT_TRUE(TestSupport::RecordsEqual(std::get<Record>(read->GenerateModel()), record));

    AllZoneAccessCodePicker empty(page.get());
    empty.SetID(1);
    root->DeviceStore.Clear();
    Record none;
    empty.ApplyToModel(none);
    // With no stations left the code list is written as an empty list, while the names are left
    // unset.
    EXPECT_EQ(none.AccessCodes, QList<qint32>());
    EXPECT_EQ(none.ZoneNames, std::nullopt);
}

TEST_F(PickerTest, DescriptionsListTheDestinations)
{
    groupPicker->SetHeaderText(QStringLiteral("Destination"));
    groupPicker->AddObjectId(4);
    groupPicker->AddObjectId(9);
    groupPicker->SetID(6);
    // The first destination follows the label on the same line; each further one starts a new line
    // with a tab.
    EXPECT_EQ(groupPicker->ActionDescription(), QStringLiteral("Header Text: Destination\nDestinations: \tGroup 4\n\tGroup 9"));
    EXPECT_EQ(groupPicker->ToString(), QStringLiteral("Destination Picker"));
    EXPECT_EQ(groupPicker->DisplayString(), QStringLiteral("Zone Picker 6"));

    station(10);
    codePicker->SetHeaderText(QStringLiteral("Call"));
    EXPECT_EQ(codePicker->ActionDescription(), QStringLiteral("Header Text: Call\nDestinations: \tZone of 10"));
    EXPECT_EQ(codePicker->ToString(), QStringLiteral("Call Picker"));
    // A missing header text leaves its label in place with nothing after it.
    codePicker->SetHeaderText(std::nullopt);
    EXPECT_EQ(codePicker->ActionDescription(), QStringLiteral("Header Text: \nDestinations: \tZone of 10"));
}

TEST_F(PickerTest, PickersRefuseTheRecordsOfOtherKinds)
{
    // Held as the general page-object record, so the call takes the overload that has to check
    // which kind it was given.
    const TouchMicTemplateObject::PageObjectRecord button = Model::MicTemplates::TouchMicTemplateActionButton();
    try {
        groupPicker->ParseModel(button);
        // Reached only if ParseModel accepts the button record. Without it the test would pass
        // although nothing was thrown.
        ADD_FAILURE() << "the zone-group picker read a button record";
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Wrong model type"))) << error.what();
    }
    try {
        codePicker->ParseModel(button);
        ADD_FAILURE() << "the access-code picker read a button record";
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Wrong type"))) << error.what();
    }
    Record own;
    own.HeaderText = QStringLiteral("Mine");
    // The picker's own kind goes through the same general overload, which shows that it refuses
    // other kinds and not every wrapped record.
    groupPicker->ParseModel(TouchMicTemplateObject::PageObjectRecord(own));
    EXPECT_EQ(groupPicker->HeaderText(), QStringLiteral("Mine"));
}

} // namespace
} // namespace TouchTests
