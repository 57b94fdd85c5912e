#pragma once
// The root's stored lists as rows of its record: each names its part of the root record, the
// record's field, the root's list and the view the writer reads the list through (the view of the
// declaration, or the root's repairing getter where it has one). The reader reads each list
// through its row in the order the load needs (MorvRecordReader.cpp); the writer walks the same
// rows in the order it has always written them (MorvRecordWriter.cpp), with the order or choice
// of children a part writes (Arranged) as a column of the row. A list the pages add to and remove
// from carries its commands too (ListCommands): MorvCommands makes them from the rows.
//
//     readList(RootLists::Chimes, record, made(...));      // the part's records into the list
//     writeList(RootLists::Chimes, root, record);          // the list's children into the part

#include "config/root/ListCommandSteps.h"
#include "config/root/ListCommands.h"
#include "config/root/Morv.h"
#include "model/records/Morv.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

/// One stored list of the root and its part of the root record.
template <class Record, class Child>
struct RootList {
    using Children = QList<std::shared_ptr<Child>>;

    /// The part's name, as a failure names it ("Devices[12]: ...").
    const char* Part;
    std::optional<QList<Record>> Model::Morv::*Field;
    GUI::ChildList<Child> Morv::*List;
    /// What the writer writes: the list as this getter answers it.
    const GUI::ReadOnlyObservableList<std::shared_ptr<Child>>& (Morv::*Written)();
    /// The children in the order (and the choice) the part is written in; none: the list's.
    Children (*Arranged)(Children) = nullptr;
    /// The pages' add and remove commands of the list; none when no Selection is given.
    ListCommands<Child> Commands{};
};

/// A row's part: the record's field and, as a failure names the part, the field's name.
#define QIV_ROOT_PART(Field) #Field, &Model::Morv::Field

/// The rows, one per stored list of the root that its record carries (the shown faults are no
/// configuration and have none).
struct RootLists {
    /// Day/night entries by weekday, equal weekdays in list order.
    static QList<std::shared_ptr<DayNightEntry>> byWeekday(QList<std::shared_ptr<DayNightEntry>> entries);
    /// Telephone menus by ID.
    static QList<std::shared_ptr<Morv::ITelephoneTemplate>> byId(QList<std::shared_ptr<Morv::ITelephoneTemplate>> menus);
    /// Every zone group but the four local-microphone groups, which every root makes again on
    /// reading its zone groups.
    static QList<std::shared_ptr<Morv::IZoneGroup>> withoutLocalMicGroups(QList<std::shared_ptr<Morv::IZoneGroup>> groups);

    template <class Record, class Child>
    using Row = RootList<Record, Child>;
    using Id = MorvCommands::Id;
    using Steps = ListCommandSteps;
    using TakeTypes = Types::TakeTypes;

    static constexpr Row<Model::MorvAction, MorvAction> Actions{QIV_ROOT_PART(Actions), &Morv::m_actionList,
                                                                &Morv::ActionList};
    // The position is taken in the list as stored; the neighbour is chosen in the completed list.
    static constexpr Row<Model::AlertImageCategory, Morv::IAlertImageCategory> AlertImageCategories{
        QIV_ROOT_PART(AlertImageCategories), &Morv::m_alertImageCategories, &Morv::AlertImageCategories,
        nullptr,
        {&Morv::m_CurrentlySelectedAlertImageCategory,
         {.Command = Id::AddAlertImageCategory, .Make = &Steps::NewAlertImageCategory, .Text = "New Alert Image Category"},
         {.Command = Id::RemoveAlertImageCategory,
          .ErrorText = "Error removing alert image category",
          .PositionAsStored = true,
          .PositionFirst = true,
          .Keeps = &Steps::IsBuiltInCategory,
          .ToldBeforeTheSelection = true}}};
    static constexpr Row<Model::AlertImage, Morv::IAlertImage> AlertImages{QIV_ROOT_PART(AlertImages),
                                                                           &Morv::m_alertImages, &Morv::AlertImages};
    static constexpr Row<Model::AnnouncementClass, Morv::IAnnouncementClass> AnnouncementClasses{
        QIV_ROOT_PART(AnnouncementClasses), &Morv::m_announcementClasses, &Morv::AnnouncementClasses};
    static constexpr Row<Model::MorvTake, Morv::IMorvTake> Chimes{
        QIV_ROOT_PART(Chimes), &Morv::m_chimes, &Morv::Chimes, nullptr,
        {&Morv::m_CurrentlySelectedChime,
         {.Command = Id::AddChime, .Make = &Steps::NewTake<TakeTypes::Chime>, .Text = "New Chime"},
         {.Command = Id::RemoveChime, .ErrorText = "Error removing chime"}}};
    static constexpr Row<Model::MorvController, Morv::IController> Controllers{
        QIV_ROOT_PART(Controllers), &Morv::m_controllers, &Morv::ControllerList, nullptr,
        {&Morv::m_CurrentlySelectedSystem,
         {.Command = Id::AddSystem, .Waits = &Steps::AddSystemAsync},
         {.Command = Id::DeleteSystem,
          .ErrorText = "Error deleting system",
          .Removes = &Steps::RemoveControllerAndItsDevices,
          .Keeps = &Steps::IsLocalController}}};
    static constexpr Row<Model::DayNightEntry, DayNightEntry> DayNightSchedule{
        QIV_ROOT_PART(DayNightSchedule), &Morv::m_dayNightSchedule, &Morv::DayNightSchedule, &byWeekday};
    // The implied devices are written with the others; the default devices are no configuration.
    static constexpr Row<Model::Devices::Device, Morv::IDevice> Devices{QIV_ROOT_PART(Devices), &Morv::m_deviceList,
                                                                         &Morv::DeviceList};
    static constexpr Row<Model::EmailList, Morv::IEmailList> EmailLists{QIV_ROOT_PART(EmailLists), &Morv::m_emailLists,
                                                                        &Morv::EmailLists};
    // The event list's move commands are MorvCommands' own.
    static constexpr Row<Model::Event, Morv::IEvent> Events{
        QIV_ROOT_PART(Events), &Morv::m_events, &Morv::EventList, nullptr,
        {&Morv::m_CurrentlySelectedEvent,
         {.Command = Id::AddEvent, .Make = &Steps::NewEvent, .Text = "New Event"},
         {.Command = Id::RemoveEvent, .ErrorText = "Error deleting event", .Removes = &Steps::RemoveEventAndItsActions}}};
    static constexpr Row<Model::GlobalAction, Morv::IGlobalAction> GlobalActions{QIV_ROOT_PART(GlobalActions),
                                                                                 &Morv::m_globalActions, &Morv::GlobalActions};
    static constexpr Row<Model::UserGroup, Morv::IUserGroup> UserGroups{
        QIV_ROOT_PART(UserGroups), &Morv::m_userGroups, &Morv::GroupList, nullptr,
        {&Morv::m_CurrentlySelectedUserGroup,
         {.Command = Id::AddUserGroup, .Make = &Steps::NewUserGroup, .Text = "New User Group"},
         {.Command = Id::RemoveUserGroup, .ErrorText = "Error removing user group", .Reselects = false}}};
    static constexpr Row<Model::LanguageEntry, Morv::ILanguageEntry> Languages{QIV_ROOT_PART(Languages),
                                                                               &Morv::m_languages, &Morv::Languages};
    static constexpr Row<Model::MicPassword, Morv::IMicPassword> MicPasswords{
        QIV_ROOT_PART(MicPasswords), &Morv::m_micPasswordList, &Morv::MicPasswordList, nullptr,
        {&Morv::m_CurrentlySelectedMicPassword,
         {.Command = Id::AddMicPassword, .Make = &Steps::NewMicPassword, .Text = "New Mic Password"},
         {.Command = Id::RemoveMicPassword, .ErrorText = "Error removing mic password", .Reselects = false}}};
    static constexpr Row<Model::MicTemplates::MicM33Template, Morv::IMicM33Template> MicM33Templates{
        QIV_ROOT_PART(MicM33Templates), &Morv::m_micTemplatesM33, &Morv::MicTemplatesM33};
    static constexpr Row<Model::MicTemplates::TouchMicTemplate, Morv::ITouchMicTemplate> TouchMicTemplates{
        QIV_ROOT_PART(TouchMicTemplates), &Morv::m_touchMicTemplates, &Morv::TouchMicTemplates};
    static constexpr Row<Model::ScheduledAction, Morv::IScheduledAction> ScheduledActions{
        QIV_ROOT_PART(ScheduledActions), &Morv::m_scheduledActions, &Morv::ScheduledActions, nullptr,
        {&Morv::m_CurrentlySelectedScheduledAction,
         {.Command = Id::AddScheduledAction, .Make = &Steps::NewScheduledAction, .Text = "New Scheduled Action"},
         {.Command = Id::RemoveScheduledAction, .ErrorText = "Error removing scheduled action", .PositionFirst = true}}};
    static constexpr Row<Model::MorvTake, Morv::IMorvTake> Takes{
        QIV_ROOT_PART(Takes), &Morv::m_takes, &Morv::Takes, nullptr,
        {&Morv::m_CurrentlySelectedTake,
         {.Command = Id::AddTake, .Make = &Steps::NewTake<TakeTypes::Take>, .Text = "New Recorded Message"},
         {.Command = Id::RemoveTake, .ErrorText = "Error removing take", .ErrorWithMessage = true}}};
    static constexpr Row<Model::MorvTake, Morv::IMorvTake> TelephonePrompts{
        QIV_ROOT_PART(TelephonePrompts), &Morv::m_telephonePrompts, &Morv::TelephonePrompts, nullptr,
        {&Morv::m_CurrentlySelectedTelephonePrompt,
         {.Command = Id::AddTelephonePrompt, .Make = &Steps::NewTake<TakeTypes::TelephonePrompt>, .Text = "New Prompt"},
         {.Command = Id::RemoveTelephonePrompt, .ErrorText = "Error removing telephone prompt", .Keeps = &Steps::IsBuiltInPrompt}}};
    static constexpr Row<Model::TelephoneTemplate, Morv::ITelephoneTemplate> TelephoneTemplates{
        QIV_ROOT_PART(TelephoneTemplates), &Morv::m_telephoneTemplates, &Morv::TelephoneTemplates, &byId,
        {&Morv::m_CurrentlySelectedTelephoneTemplate,
         {.Command = Id::AddTelephoneTemplate,
          .Make = &Steps::NewTelephoneTemplate,
          .Text = "New Telephone Template",
          .Then = &Steps::AddFirstTemplateNode},
         {.Command = Id::RemoveTelephoneTemplate,
          .ErrorText = "Error removing telephone template",
          .Listed = &Steps::ListedTemplates,
          .Keeps = &Steps::IsBuiltInTemplate,
          .ToldBeforeTheSelection = true}}};
    static constexpr Row<Model::ToneSchedules::DaySchedule, Morv::IDaySchedule> ToneScheduleDays{
        QIV_ROOT_PART(ToneScheduleDays), &Morv::m_toneScheduleDays, &Morv::ToneScheduleDays};
    static constexpr Row<Model::ToneSchedules::ToneTemplate, Morv::IToneTemplate> ToneTemplates{
        QIV_ROOT_PART(ToneTemplates), &Morv::m_toneScheduleTemplates, &Morv::ToneScheduleTemplates};
    static constexpr Row<Model::ZoneGroup, Morv::IZoneGroup> ZoneGroups{QIV_ROOT_PART(ZoneGroups), &Morv::m_zoneGroups,
                                                                        &Morv::ZoneGroups, &withoutLocalMicGroups};

    /// Calls `visit` with each row whose list has commands, in declaration order.
    template <class Visit>
    static void ForEachWithCommands(Visit&& visit)
    {
        visitWithCommands<&Actions, &AlertImageCategories, &AlertImages, &AnnouncementClasses, &Chimes, &Controllers,
                          &DayNightSchedule, &Devices, &EmailLists, &Events, &GlobalActions, &UserGroups, &Languages,
                          &MicPasswords, &MicM33Templates, &TouchMicTemplates, &ScheduledActions, &Takes, &TelephonePrompts,
                          &TelephoneTemplates, &ToneScheduleDays, &ToneTemplates, &ZoneGroups>(visit);
    }

private:
    template <auto... Rows, class Visit>
    static void visitWithCommands(Visit& visit)
    {
        (visitIfCommands<Rows>(visit), ...);
    }
    template <auto Row, class Visit>
    static void visitIfCommands(Visit& visit)
    {
        if constexpr (Row->Commands.Selection != nullptr)
            visit(*Row);
    }
};

#undef QIV_ROOT_PART

} // namespace ConfigurationObjects
