// Reading a whole record into a real root and writing it back: which parts replace which lists,
// the order and filter rules, the links made after reading, and what a failing part leaves behind.
#include "config/actions/AnnouncementClass.h"
#include "config/actions/DayNightEntry.h"
#include "config/actions/EmailList.h"
#include "config/actions/Event.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/actions/UserGroup.h"
#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/interfaces/IMorvTake.h"
#include "config/root/Morv.h"
#include "config/root/RootRecordError.h"
#include "config/root/SoundcardAdmission.h"
#include "config/schedules/ToneTemplate.h"
#include "config/telephone/TelephoneTemplate.h"
#include "core/Messages.h"
#include "model/records/Morv.h"
#include "support/FakeTake.h"
#include "support/RealRoot.h"
#include "support/RecordCompare.h"

#include <QObject>
#include <gtest/gtest.h>

#include <limits>

using ConfigurationObjects::Morv;
using ConfigurationObjects::MorvAction;
using ConfigurationObjects::RootRecordError;
using ConfigurationObjects::SoundcardAdmission;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;
using Types::SoundcardTypes;

namespace {

class MorvRecordTest : public ::testing::Test {
protected:
    MorvRecordTest()
    {
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
    }

    static Model::ZoneGroup zoneGroup(qint32 id, const char* description)
    {
        Model::ZoneGroup group;
        group.ID = id;
        group.Description = QString::fromLatin1(description);
        return group;
    }
    static Model::AnnouncementClass announcementClass(qint32 id, const char* description)
    {
        Model::AnnouncementClass cls;
        cls.ID = id;
        cls.Description = QString::fromLatin1(description);
        return cls;
    }
    static Model::MorvAction action(qint32 id, std::optional<qint32> deviceId, std::optional<DeviceTypes> inputType)
    {
        Model::MorvAction record;
        record.ID = id;
        record.DeviceID = deviceId;
        record.InputType = inputType;
        return record;
    }
    static Model::Devices::Device device(qint32 id)
    {
        Model::Devices::Device record;
        record.ID = id;
        return record;
    }

    /// The zone-group IDs the root stores, the built-in ones its read adds left out.
    static QList<qint32> ownZoneGroupIds(Morv& root)
    {
        QList<qint32> ids;
        for (const auto& group : root.ZoneGroups()) {
            const qint32 id = group->ID();
            if (!std::count(Morv::BuiltInZoneGroupIDs.begin(), Morv::BuiltInZoneGroupIDs.end(), id))
                ids.append(id);
        }
        return ids;
    }

    std::shared_ptr<Morv> root = std::make_shared<Morv>();
    QObject window;
    QStringList errors;
};

TEST_F(MorvRecordTest, AbsentPartsKeepTheRootsAndEmptyOnesReplaceThem)
{
    auto list = std::make_shared<ConfigurationObjects::EmailList>(root.get());
    root->AddEmailList(list);
    root->AddUserGroup(std::make_shared<ConfigurationObjects::UserGroup>(4, root.get()));
    root->AddMicPassword(std::make_shared<ConfigurationObjects::MicPassword>(7, root.get()));
    root->AddDevice(std::make_shared<Device>(root.get()));
    const QUuid uid = root->UId();

    Model::Morv absent;
    absent.DefaultTTSSpeed = 4;
    root->ParseModel(absent);
    EXPECT_EQ(root->UId(), uid);
    EXPECT_EQ(root->VoiceDefaults().Speed, 4);
    EXPECT_EQ(root->EmailLists().size(), 1);
    EXPECT_EQ(root->DeviceList().size(), 1);
    EXPECT_EQ(root->TelephonePrompts().size(), 29);

    Model::Morv empty;
    empty.UId = QUuid::createUuid();
    empty.EmailLists.emplace();
    empty.Devices.emplace();
    empty.UserGroups.emplace();
    empty.MicPasswords.emplace();
    empty.TelephonePrompts.emplace();
    root->ParseModel(empty);
    EXPECT_EQ(root->UId(), *empty.UId);
    EXPECT_TRUE(root->EmailLists().isEmpty());
    EXPECT_TRUE(root->DeviceList().isEmpty());
    EXPECT_EQ(root->GroupList().size(), 1) << "an empty list in the whole record keeps the user groups";
    EXPECT_EQ(root->MicPasswordList().size(), 1) << "and the logins";
    EXPECT_EQ(root->TelephonePrompts().size(), 29) << "the built-in prompts come back after an empty list";

    root->ParseGroupsModel(empty);
    root->ParseMicPasswordsModel(empty);
    EXPECT_TRUE(root->GroupList().isEmpty()) << "the side reader empties them";
    EXPECT_TRUE(root->MicPasswordList().isEmpty());
    EXPECT_TRUE(Device::RefreshActionList());
}

TEST_F(MorvRecordTest, RepeatedClassesAndZoneGroupsKeepTheFirstAndAreReported)
{
    Model::Morv record;
    record.AnnouncementClasses = QList<Model::AnnouncementClass>{announcementClass(5, "first"), announcementClass(5, "second"),
                                                                 announcementClass(0, "unnumbered")};
    record.ZoneGroups = QList<Model::ZoneGroup>{zoneGroup(3, "first"), zoneGroup(7, "seven"), zoneGroup(3, "second")};
    root->ParseModel(record);

    ASSERT_EQ(root->AnnouncementClasses().size(), 2);
    auto kept = std::dynamic_pointer_cast<ConfigurationObjects::AnnouncementClass>(root->AnnouncementClasses()[0]);
    EXPECT_EQ(kept->ID(), 5);
    EXPECT_EQ(kept->Description(), QStringLiteral("first"));
    EXPECT_EQ(root->AnnouncementClasses()[1]->ID(), 1) << "an unnumbered class takes the next free number";

    EXPECT_EQ(ownZoneGroupIds(*root), (QList<qint32>{3, 7}));
    for (const auto& group : root->ZoneGroups()) {
        if (group->ID() == 3) {
            EXPECT_EQ(group->Description(), QStringLiteral("first"));
        }
    }

    EXPECT_EQ(errors, (QStringList{QStringLiteral("Announcement class 5 is listed more than once; the first one is kept."),
                                   QStringLiteral("Zone group 3 is listed more than once; the first one is kept.")}));
}

TEST_F(MorvRecordTest, DayNightEntriesAreReadAndWrittenByWeekday)
{
    auto entry = [](Model::DayOfWeek day, bool enabled) {
        Model::DayNightEntry record;
        record.WeekDay = day;
        record.Enabled = enabled;
        return record;
    };
    Model::Morv record;
    record.DayNightSchedule = QList<Model::DayNightEntry>{entry(Model::DayOfWeek::Wednesday, true), entry(Model::DayOfWeek::Monday, true),
                                                          entry(Model::DayOfWeek::Tuesday, true)};
    root->ParseModel(record);

    QList<std::pair<int, bool>> read;
    for (const auto& held : root->DayNightSchedule())
        read.append({static_cast<int>(held->WeekDay()), held->Enabled()});
    EXPECT_EQ(read, (QList<std::pair<int, bool>>{{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}}))
        << "the missing days are completed on reading";

    // Entries out of order in the root are written by weekday, equal weekdays in list order.
    root->AddDayNightEntry(std::make_shared<ConfigurationObjects::DayNightEntry>(Model::DayOfWeek::Monday, std::nullopt, std::nullopt, false));
    Model::Morv out;
    root->ApplyToModel(out);
    QList<std::pair<int, bool>> written;
    for (const auto& held : *out.DayNightSchedule)
        written.append({static_cast<int>(held.WeekDay), held.Enabled});
    EXPECT_EQ(written, (QList<std::pair<int, bool>>{{0, false}, {1, true}, {1, false}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}}));
}

// The card decides which device types it can serve; a device without a type counts as Unknown.
TEST(SoundcardAdmissionTest, TheCardServesItsOwnFamilyAndTheIpOnlyTypes)
{
    struct Row {
        SoundcardTypes card;
        std::optional<DeviceTypes> type;
        bool admitted;
    };
    const Row rows[] = {
        {SoundcardTypes::None, DeviceTypes::StationM33, true},
        {SoundcardTypes::None, std::nullopt, true},
        {SoundcardTypes::CobranetSoundcard8Channel, DeviceTypes::StationM33, true},
        {SoundcardTypes::CobranetSoundcard16Channel, DeviceTypes::NomraTouchStation, false},
        {SoundcardTypes::DanteSoundcard8Channel, DeviceTypes::StationM33, false},
        {SoundcardTypes::DanteSoundcard32Channel, DeviceTypes::NomraTouchStation, true},
        {SoundcardTypes::DanteSoundcard16Channel, DeviceTypes::TelephoneInterface, true},
        {SoundcardTypes::CobranetSoundcard8Channel, DeviceTypes::TelephoneInterface, true},
        {SoundcardTypes::DanteSoundcard8Channel, std::nullopt, false},
        {SoundcardTypes::CobranetSoundcard8Channel, DeviceTypes::Unknown, false},
        {SoundcardTypes(9), DeviceTypes::StationM33, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SoundcardAdmission::Admits(row.card, row.type), row.admitted)
            << "card " << qint32(row.card) << " type " << (row.type ? qint32(*row.type) : -1);
    }
}

TEST_F(MorvRecordTest, ADeviceTheCardCannotServeIsKeptFlaggedAndReportedByItsSystem)
{
    Model::Morv record;
    record.Devices = QList<Model::Devices::Device>{device(1), device(2)};
    record.Actions = QList<Model::MorvAction>{action(1, 1, std::nullopt)};

    root->SetSoundcardType(SoundcardTypes::DanteSoundcard8Channel);
    root->ParseModel(record);
    ASSERT_EQ(root->DeviceList().size(), 2) << "dropping it would orphan its actions and delete it at the next save";
    auto first = std::dynamic_pointer_cast<Device>(root->DeviceList()[0]);
    const QString text = QStringLiteral("Device <%1> is not a valid device type.").arg(first->DisplayString());
    EXPECT_TRUE(errors.isEmpty()) << "reading says nothing: every known system is read at every start";
    EXPECT_EQ(first->AdmissionFailure(), text);
    const QStringList report = SoundcardAdmission::ReportOf(*root, QStringLiteral("North Wing"));
    ASSERT_EQ(report.size(), 2);
    EXPECT_EQ(report[0], QStringLiteral("North Wing: ") + text) << "named after its system when it is opened";
    EXPECT_EQ(root->ActionList()[0]->Parent(), static_cast<ConfigurationObjects::Interfaces::IActionOwner*>(first.get()))
        << "its actions stay with it";

    errors.clear();
    auto other = std::make_shared<Morv>();
    other->ParseModel(record);
    EXPECT_TRUE(errors.isEmpty()) << "without a sound card every type is served";
    EXPECT_FALSE(std::dynamic_pointer_cast<Device>(other->DeviceList()[0])->AdmissionFailure());
}

TEST_F(MorvRecordTest, AnUnnumberedDeviceTakesANumberNoDeviceOfTheRecordHolds)
{
    constexpr qint32 top = std::numeric_limits<qint32>::max();
    const struct {
        QList<qint32> record;
        QList<qint32> listed;
    } rows[] = {
        {{0}, {1}},
        {{0, 1, 2}, {3, 1, 2}},
        {{0, 0, 1}, {2, 3, 1}},
        {{4, 0, 2}, {4, 5, 2}},
        {{-3, 0}, {-3, 1}},
        {{top, 0, 1}, {top, 2, 1}},
    };
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        Model::Morv record;
        record.Devices.emplace();
        for (const qint32 id : row.record)
            record.Devices->append(device(id));
        auto site = std::make_shared<Morv>();
        site->ParseModel(record);
        QList<qint32> listed;
        for (const auto& held : site->DeviceList())
            listed.append(held->ID());
        EXPECT_EQ(listed, row.listed) << "row " << index;
    }
}

TEST_F(MorvRecordTest, ActionsAreAttachedToTheirOwners)
{
    Model::Morv record;
    record.Devices = QList<Model::Devices::Device>{device(1)};
    record.Actions = QList<Model::MorvAction>{action(1, 1, std::nullopt),
                                              action(2, 12, DeviceTypes::TelephoneInterface),
                                              action(3, std::nullopt, DeviceTypes::TelephoneInterface),
                                              action(4, std::nullopt, std::nullopt),
                                              action(5, std::nullopt, std::nullopt)};
    Model::Event event;
    event.ID = 1;
    event.ActionIDs = QList<qint32>{4};
    record.Events = QList<Model::Event>{event};
    Model::GlobalAction global;
    global.ID = 1;
    global.ActionID = 5;
    record.GlobalActions = QList<Model::GlobalAction>{global};
    root->ParseModel(record);

    using Owner = ConfigurationObjects::Interfaces::IActionOwner;
    const auto owner = [&](int index) { return root->ActionList()[index]->Parent(); };
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> telephone;
    for (const auto& held : root->DefaultDeviceList())
        if (held->Type() == DeviceTypes::TelephoneInterface)
            telephone = held;
    ASSERT_TRUE(telephone);
    EXPECT_EQ(owner(0), dynamic_cast<Owner*>(root->DeviceList()[0].get()));
    EXPECT_EQ(owner(1), static_cast<Owner*>(root.get())) << "a device ID that names no device keeps the root, whatever the type";
    EXPECT_EQ(owner(2), dynamic_cast<Owner*>(telephone.get()));
    EXPECT_EQ(owner(3), dynamic_cast<Owner*>(root->EventList()[0].get()));
    EXPECT_EQ(owner(4), dynamic_cast<Owner*>(root->GlobalActions()[0].get()));
}

TEST_F(MorvRecordTest, APartThatFailsNamesItsPlaceAndLeavesTheRefreshOn)
{
    Model::Morv record;
    record.EmailLists.emplace();
    Model::ScheduledAction good;
    good.Mode = Types::ScheduleMode::Daily;
    Model::ScheduledAction bad;
    bad.Mode = Types::ScheduleMode(999);
    record.ScheduledActions = QList<Model::ScheduledAction>{good, bad};
    root->AddEmailList(std::make_shared<ConfigurationObjects::EmailList>(root.get()));

    try {
        root->ParseModel(record);
        FAIL() << "a scheduled action with an unknown mode must end the load";
    } catch (const RootRecordError& failure) {
        EXPECT_TRUE(failure.Message().startsWith(QStringLiteral("ScheduledActions[1]: "))) << failure.Message().toStdString();
    }
    EXPECT_TRUE(Device::RefreshActionList()) << "a failed load must not leave every device without its refresh";
    EXPECT_TRUE(root->EmailLists().isEmpty()) << "the parts before the failure are read";
}

TEST_F(MorvRecordTest, VoiceDefaultsBelongToTheirOwnRoot)
{
    auto first = TestSupport::BuildRealRoot();
    auto second = TestSupport::BuildRealRoot();
    auto firstVoice = first.AddVoice(QStringLiteral("A"));
    auto secondVoice = second.AddVoice(QStringLiteral("B"));
    Model::Morv record;
    record.DefaultTTSSpeed = 3;
    record.DefaultTTSGender = Types::Genders::Female;
    first.Root->ParseModel(record);
    record.DefaultTTSSpeed = 7;
    record.DefaultTTSGender = Types::Genders::Male;
    second.Root->ParseModel(record);

    EXPECT_EQ(firstVoice->Speed(), 3) << "reading another system must not change this one's voices";
    EXPECT_EQ(secondVoice->Speed(), 7);
    Model::Morv written;
    first.Root->ApplyToModel(written);
    EXPECT_EQ(written.DefaultTTSSpeed, 3);
    EXPECT_EQ(written.DefaultTTSGender, Types::Genders::Female);
}

TEST_F(MorvRecordTest, ToneSchedulesAreReadOnlyByTheirOwnReader)
{
    auto kept = std::make_shared<ConfigurationObjects::ToneSchedules::ToneTemplate>(root.get());
    kept->SetName(QStringLiteral("Kept"));
    root->AddToneTemplate(kept);
    Model::Morv record;
    record.ToneScheduleDays = QList<Model::ToneSchedules::DaySchedule>{Model::ToneSchedules::DaySchedule{}};
    root->ParseModel(record);
    EXPECT_TRUE(root->ToneScheduleDays().isEmpty());

    root->ParseToneScheduleModel(record);
    EXPECT_EQ(root->ToneScheduleDays().size(), 1);
    EXPECT_TRUE(root->ToneScheduleTemplates().contains(kept)) << "a record without templates keeps them";
}

// Every part is present in the written record, even for a root that holds nothing.
struct PresenceCheck {
    QStringList absent;
    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if constexpr (Model::IsOptional<T>::value || Model::IsNested<T>::value) {
            if (!field.has_value())
                absent.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
        }
    }
};

TEST_F(MorvRecordTest, AnEmptyRootWritesEveryPart)
{
    Model::Morv written;
    root->ApplyToModel(written);
    PresenceCheck check;
    written.Fields(check);
    EXPECT_TRUE(check.absent.isEmpty()) << check.absent.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(written.Devices->isEmpty());
    EXPECT_EQ(written.TelephonePrompts->size(), 29);
    EXPECT_EQ(written.ZoneGroups->size(), 1) << "of the built-in zone groups only the all-call group is stored";
    EXPECT_EQ(written.ZoneGroups->at(0).ID, 12345);
}

TEST_F(MorvRecordTest, MenusAreWrittenByIdAndLocalMicGroupsLeftOut)
{
    for (const qint32 id : {3, 1, 2})
        root->AddTelephoneTemplate(std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(root.get(), id));
    Model::Morv record;
    record.ZoneGroups = QList<Model::ZoneGroup>{zoneGroup(12345, ""), zoneGroup(65535, ""), zoneGroup(7, "seven"), zoneGroup(65532, "")};
    root->ParseModel(record);

    Model::Morv written;
    root->ApplyToModel(written);
    QList<qint32> menus;
    for (const auto& menu : *written.TelephoneTemplates)
        menus.append(menu.ID);
    EXPECT_EQ(menus, (QList<qint32>{1, 2, 3}));
    QList<qint32> groups;
    for (const auto& group : *written.ZoneGroups)
        groups.append(group.ID);
    EXPECT_EQ(groups, (QList<qint32>{12345, 7}));
}

TEST_F(MorvRecordTest, AFailedWriteLeavesTheCallersRecordAsItWas)
{
    root->AddTake(std::make_shared<TestSupport::FakeTake>(3, QStringLiteral("not a real take")));
    Model::Morv record;
    record.DefaultTTSSpeed = 9;
    record.Devices = QList<Model::Devices::Device>{device(4)};
    const Model::Morv before = record;
    try {
        root->ApplyToModel(record);
        FAIL() << "a take that cannot write itself must end the write";
    } catch (const RootRecordError& failure) {
        EXPECT_TRUE(failure.Message().startsWith(QStringLiteral("Takes[0]: "))) << failure.Message().toStdString();
    }
    EXPECT_TRUE(TestSupport::RecordsEqual(before, record));
}

TEST_F(MorvRecordTest, AWrittenRecordReadsBackToTheSameRecord)
{
    Model::Morv record;
    record.UId = QUuid::createUuid();
    record.AnnouncementClasses = QList<Model::AnnouncementClass>{announcementClass(5, "five"), announcementClass(2, "two")};
    record.ZoneGroups = QList<Model::ZoneGroup>{zoneGroup(9, "nine"), zoneGroup(4, "four")};
    record.Actions = QList<Model::MorvAction>{action(1, std::nullopt, DeviceTypes::TelephoneInterface), action(2, std::nullopt, std::nullopt)};
    Model::Event event;
    event.ID = 3;
    event.ActionIDs = QList<qint32>{2};
    record.Events = QList<Model::Event>{event};
    record.DefaultTTSVolume = 40;
    root->ParseModel(record);
    Model::Morv first;
    root->ApplyToModel(first);

    auto again = std::make_shared<Morv>();
    again->ParseModel(first);
    again->ParseToneScheduleModel(first);
    again->ParseMicPasswordsModel(first);
    again->ParseGroupsModel(first);
    Model::Morv second;
    again->ApplyToModel(second);
    EXPECT_TRUE(TestSupport::RecordsEqual(first, second));
    EXPECT_EQ(second.UId, record.UId);
}

} // namespace
