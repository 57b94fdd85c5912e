// The change messages of a save on the test controller: one object per kind, changed and deleted,
// with its command and its user-log line; the notices a changed device's type calls for; the side
// documents; the button/LCD template jobs; the address change; and what is sent when the save did
// not store the configuration (nothing).
#include "services/contexts/SaveFixture.h"

#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/controllers/IController.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/QivViewModelBase.h"
#include "core/types/EnumNames.h"
#include "services/contexts/ChangeMessages.h"
#include "support/FakeZoneGroup.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using ConfigurationObjects::Devices::Device;
using DomainServices::GenericResponse;
using Repositories::ChangeMessages;
using Repositories::ConnectedMorvContext;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using Types::DeviceTypes;

namespace {

// Casts an interface pointer from the tree to the view-model base, where DisplayString(),
// MarkDirty() and the type that AddDeletedObject() takes are reached. The result shares ownership
// with the item. It is null when the item is null or its class does not derive from
// QivViewModelBase, so a caller that isn't sure of the kind has to check before using it.
GUI::ViewModelPtr objectOf(const auto& item) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(item); }

// The answer of a configuration store that worked, as the second half of a save receives it. Its
// counterpart is ConnectedMorvContext::Fail(text), which the test of a refused store passes in its
// place.
GenericResponse succeeded()
{
    GenericResponse success;
    success.Success = true;
    return success;
}

// Each test gets a fresh tree and a context over it. The tests mark objects in the tree, run
// saveDone() and then read what the controller recorded through commandStarting() and logLines(),
// next to the error and status texts the fixture collects.
class ChangeMessagesTest : public TestSupport::SaveFixture {
protected:
    // The body runs after the member initialisers, so it also clears whatever loading the site or
    // building the context left marked. Without it a test would find changes pending that it did
    // not make.
    ChangeMessagesTest() { root->MarkClean(); }

    /// Runs the second half of a save that stored the configuration.
    void saveDone(const GenericResponse& io = succeeded())
    {
        // Everything recorded so far is dropped before the save. Tests that save several times can
        // then count calls and look at the last command without seeing those of an earlier row.
        controller.clearRequests();
        errors.clear();
        statuses.clear();
        awaitTask(context->SaveDoneAsync(io), 30s);
        drain();
    }
    /// The log entry written, as its lines (ended by CR LF).
    QStringList logLines() const
    {
        // Takes the last log entry and cuts it at the line feeds. "A\r\nB\r\n" gives "A\r" and
        // "B\r", the empty rest after the final break is skipped, and the loop below removes the
        // carriage returns, leaving "A" and "B". When no entry was sent the list is empty, so
        // contains() fails instead of last() being called on an empty list.
        const QStringList logs = userLogs();
        QStringList lines = logs.isEmpty() ? QStringList() : logs.last().split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            if (line.endsWith(u'\r'))
                line.chop(1);
        return lines;
    }
    /// The command that opens with `start`, or none.
    std::optional<QString> commandStarting(const QString& start) const
    {
        // The first match in sending order wins. Tests compare only the start because the
        // attributes and children that follow depend on the object. The optional tells "found"
        // from "not found", so EXPECT_TRUE on it asks whether such a command was sent, not whether
        // its text has content.
        for (const QString& command : commands())
            if (command.startsWith(start))
                return command;
        return std::nullopt;
    }

    // The order of these two members matters: they are initialised from top to bottom, and the
    // context is built over the root above it.
    std::shared_ptr<ConfigurationObjects::Morv> root = TestSupport::LoadSite(everyKindSite());
    std::unique_ptr<ConnectedMorvContext> context = onlineOver(root);
};

} // namespace

// Every row is saved twice on the same tree, first changed and then deleted, so the 16 rows make
// 32 saves. A row states the element inside the command and the full log line for both cases, and
// each save must leave the tree with nothing pending.
TEST_F(ChangeMessagesTest, EveryKindSendsItsCommandAndLogsItsLine)
{
    using Pick = std::function<GUI::ViewModelPtr(ConfigurationObjects::Morv&)>;
    // Object is a function rather than a pointer, so each round picks its object from the tree as
    // it stands then. Element is the name of the first child in the command document: for a
    // deleted chime the command must start with "<DeleteData>", a line break, two blanks and
    // "<take".
    struct Row {
        const char* Kind;
        Pick Object;
        const char* Element;
        // Changed and Deleted are whole lines, compared for equality with the lines of the log
        // entry. A different word or a missing full stop is enough to fail the row.
        QString Changed;
        /// The command a deleted object gets; none: nothing at all.
        const char* DeletedCommand;
        QString Deleted;
    };
    auto& r = *root;
    // These four names are read from the loaded objects and put into the expected lines, so the
    // lines follow whatever DisplayString() returns for them. The names in the other rows are
    // spelled out and depend on the data of everyKindSite().
    const QString local = objectOf(r.LocalSystem())->DisplayString();
    const QString lists = objectOf(r.EmailLists().at(0))->DisplayString();
    const QString dayNight = objectOf(r.DayNightSchedule().at(0))->DisplayString();
    const QString touch = objectOf(r.TouchMicTemplates().at(0))->DisplayString();
    // Some rows differ from the pattern. The controller and the device are logged as "changed",
    // the others as "updated". A chime and a take share the element "take" and differ in the log
    // line alone. The device name "Floor 0 <0>" must reach the log with its angle brackets as they
    // are. Deleting action 4, which nothing uses, is expected to send no DeleteData and to log no
    // line.
    const Row rows[] = {
        {"controller", [](auto& m) { return objectOf(m.LocalSystem()); }, "system", QStringLiteral("Controller Name: %1 - Controller ID:1 was changed.").arg(local),
         "DeleteData", QStringLiteral("Controller Name: %1 - Controller ID:1 was deleted.").arg(local)},
        {"device", [](auto& m) { return objectOf(m.DeviceByID(1)); }, "device", QStringLiteral("Device Name: Floor 0 <0> - Device ID:1 was changed."),
         "DeleteData", QStringLiteral("Device Name: Floor 0 <0> - Device ID:1 was deleted.")},
        {"action", [](auto& m) { return objectOf(m.ActionList().at(0)); }, "action", QStringLiteral("Action: Action 1 - Action ID:1 was updated."),
         "DeleteData", QStringLiteral("Action: Action 1 - Action ID:1 was deleted.")},
        {"unused action", [](auto& m) { return objectOf(m.ActionList().at(3)); }, "action", QStringLiteral("Action: Action 4 - Action ID:4 was updated."),
         nullptr, QString()},
        {"zone group", [](auto& m) { return objectOf(m.ZoneGroups().at(0)); }, "zonegroup",
         QStringLiteral("Zone Group: Group 1 - Zone Group ID:1 was updated."), "DeleteData", QStringLiteral("Zone Group: Group 1 - Zone Group ID:1 was deleted.")},
        {"event", [](auto& m) { return objectOf(m.EventList().at(0)); }, "event", QStringLiteral("Event: Event 1 - Event ID:1 was updated."), "DeleteData",
         QStringLiteral("Event: Event 1 - Event ID:1 was deleted.")},
        {"announcement class", [](auto& m) { return objectOf(m.AnnouncementClasses().at(0)); }, "announcement",
         QStringLiteral("Announcement: Fire - Announcement ID:1 was updated."), "DeleteData", QStringLiteral("Announcement: Fire - Announcement ID:1 was deleted.")},
        {"scheduled action", [](auto& m) { return objectOf(m.ScheduledActions().at(0)); }, "scheduled_action",
         QStringLiteral("Scheduled Action: Schedule 1 - Scheduled Action ID:1 was updated."), "DeleteData",
         QStringLiteral("Scheduled Action: Schedule 1 - Scheduled Action ID:1 was deleted.")},
        {"e-mail list", [](auto& m) { return objectOf(m.EmailLists().at(0)); }, "sms_list", QStringLiteral("Email List: %1 - Email List ID:1 was updated.").arg(lists),
         "DeleteData", QStringLiteral("Email List: %1 - Email List ID:1 was deleted.").arg(lists)},
        {"alert image", [](auto& m) { return objectOf(m.AlertImages().at(0)); }, "alertimage",
         QStringLiteral("Alert Image: Fire - Alert Image ID:1 was updated."), "DeleteData", QStringLiteral("Alert Image: Fire - Alert Image ID:1 was deleted.")},
        {"button/LCD template", [](auto& m) { return objectOf(m.MicTemplatesM33().at(0)); }, "mic_template",
         QStringLiteral("Mic M33 Template: Buttons 1 - Mic M33 Template ID:1 was updated."), "DeleteData",
         QStringLiteral("Mic M33 Template: Buttons 1 - Mic M33 Template ID:1 was deleted.")},
        {"chime", [](auto& m) { return objectOf(m.Chimes().at(0)); }, "take", QStringLiteral("Chime: Ding dong - Chime ID:1 was updated."), "DeleteData",
         QStringLiteral("Chime: Ding dong - Chime ID:1 was deleted.")},
        {"take", [](auto& m) { return objectOf(m.Takes().at(0)); }, "take", QStringLiteral("Take: Message 1 - Take ID:1 was updated."), "DeleteData",
         QStringLiteral("Take: Message 1 - Take ID:1 was deleted.")},
        // A day/night entry is always an update.
        {"day/night entry", [](auto& m) { return objectOf(m.DayNightSchedule().at(0)); }, "day_night_entry",
         QStringLiteral("Schedule %1 was updated.").arg(dayNight), "UpdateData", QStringLiteral("Schedule %1 was updated.").arg(dayNight)},
        {"telephone template", [](auto& m) { return objectOf(m.TelephoneTemplates().at(0)); }, "telephone_template",
         QStringLiteral("Telephone Template: Phone menu 1 - Telephone Template ID:1 was updated."), "DeleteData",
         QStringLiteral("Telephone Template: Phone menu 1 - Telephone Template ID:1 was deleted.")},
        {"touch-screen template", [](auto& m) { return objectOf(m.TouchMicTemplates().at(0)); }, "mic_template_M61",
         QStringLiteral("Touch Mic Template: %1 - Touch Mic Template ID:1 was updated.").arg(touch), "DeleteData",
         QStringLiteral("Touch Mic Template: %1 - Touch Mic Template ID:1 was deleted.").arg(touch)},
    };
    for (const Row& row : rows) {
        // The changed round comes first, and the deleted round then works on the same object.
        // Later rows still pick by index: action 4 is expected at index 3 after action 1 was
        // registered as deleted, so AddDeletedObject() must not take an object out of its list.
        for (const bool deleted : {false, true}) {
            SCOPED_TRACE(std::string(row.Kind) + (deleted ? ", deleted" : ", changed"));
            const GUI::ViewModelPtr object = row.Object(r);
            // An ASSERT, because the lines below dereference the object. A null here means the
            // cast in objectOf() failed or the site lacks that kind.
            ASSERT_TRUE(object);
            // A deletion is recorded in the root's list and a change in the object's own flag. The
            // deleted round does not mark the object dirty, so the deletion is all the save has to
            // report.
            if (deleted)
                r.AddDeletedObject(object);
            else
                object->MarkDirty();

            saveDone();

            // A null command occurs in the deleted round of the unused action only. In that case
            // the test looks for the absence of the command and of the log line; every other round
            // looks for both.
            const char* command = deleted ? row.DeletedCommand : "UpdateData";
            const QString line = deleted ? row.Deleted : row.Changed;
            if (!command) {
                EXPECT_FALSE(commandStarting(QStringLiteral("<DeleteData>\n  <%1").arg(QLatin1String(row.Element))));
                EXPECT_FALSE(std::any_of(logLines().cbegin(), logLines().cend(), [](const QString& l) { return l.startsWith(u"Action: Action 4"); }));
            } else {
                // No declaration, two blanks per level.
                const auto sent = commandStarting(QStringLiteral("<%1>\n  <%2").arg(QLatin1String(command), QLatin1String(row.Element)));
                EXPECT_TRUE(sent) << joined(commands());
                EXPECT_TRUE(logLines().contains(line)) << joined(logLines());
            }
            // A save that went through has to clear the dirty flags and the list of deletions.
            // EXPECT lets the loop go on after a failure, so the MarkClean() that follows keeps
            // one row's leftovers out of the next.
            EXPECT_FALSE(r.GetIsDirty());
            EXPECT_TRUE(r.DeletedObjects().isEmpty());
            r.MarkClean();
        }
    }
}

TEST_F(ChangeMessagesTest, AChangedDeviceGoesAsItsConfigurationMessage)
{
    // SetDescription() has to mark the device by itself, as MarkDirty() is not called here. One
    // change then travels two ways: as UpdateData for the configuration and as one SOAP call that
    // carries the device's own message.
    root->DeviceByID(1)->SetDescription(QStringLiteral("Renamed amplifier"));
    saveDone();
    EXPECT_TRUE(commandStarting(QStringLiteral("<UpdateData>\n  <device")));
    ASSERT_EQ(controller.soapCalls(QStringLiteral("SendToDeviceConfigService")).size(), 1);
    EXPECT_TRUE(logLines().contains(QStringLiteral("Device Name: Renamed amplifier - Device ID:1 was changed.")));
    // Deleted and changed at once: the deletion and the device's message.
    root->DeviceByID(1)->SetDescription(QStringLiteral("Gone"));
    // The device is now both dirty and in the list of deletions. The count of one below belongs to
    // this save alone, since saveDone() emptied the record of the first.
    root->AddDeletedObject(objectOf(root->DeviceByID(1)));
    saveDone();
    EXPECT_TRUE(commandStarting(QStringLiteral("<DeleteData>\n  <device")));
    EXPECT_EQ(controller.soapCalls(QStringLiteral("SendToDeviceConfigService")).size(), 1);
}

// EffectOf() maps a device to three flags without a save or a request, so the table tests the rule
// directly. The same type can give different results: PCI_1 with owner -1 calls for Sources, with
// owner 3 for nothing, and AudioIoDante adds Sources to Listeners when it is a background music
// source.
TEST_F(ChangeMessagesTest, ADevicesTypeDecidesTheNoticesItCallsFor)
{
    struct Row {
        DeviceTypes Type;
        // An empty Owner or Source means that the setter is not called and the device keeps the
        // value it was constructed with. That is a case of its own, apart from setting -1 or
        // false.
        std::optional<qint32> Owner;
        std::optional<bool> Source;
        // The rows name the flags they expect to be set; flags left out take their default, which
        // the rows rely on being false. Designated initialisers must follow the order of
        // declaration, so reordering the flags in DeviceEffect can stop the rows from compiling.
        ChangeMessages::DeviceEffect Effect;
    };
    using E = ChangeMessages::DeviceEffect;
    const Row rows[] = {
        {DeviceTypes::NomraTouchStation, std::nullopt, std::nullopt, E{.Template = true}},
        {DeviceTypes::TouchStationM61, std::nullopt, std::nullopt, E{.Template = true}},
        {DeviceTypes::StationM36Cobranet, std::nullopt, std::nullopt, E{.Template = true}},
        {DeviceTypes::StationM36Dante, std::nullopt, std::nullopt, E{.Template = true}},
        {DeviceTypes::NetSpeaker, std::nullopt, std::nullopt, E{.Listeners = true}},
        {DeviceTypes::QivIPSpeaker, std::nullopt, std::nullopt, E{.Listeners = true}},
        {DeviceTypes::PCI_1, -1, std::nullopt, E{.Sources = true}},
        {DeviceTypes::USB_1, -1, std::nullopt, E{.Sources = true}},
        {DeviceTypes::InternalAudioDevice, -1, std::nullopt, E{.Sources = true}},
        // Owned by a device: the Dante rule, which a CobraNet card is outside of.
        {DeviceTypes::PCI_1, 3, std::nullopt, E{}},
        {DeviceTypes::AudioIoDante, std::nullopt, true, E{.Listeners = true, .Sources = true}},
        {DeviceTypes::AudioIoDante, std::nullopt, false, E{.Listeners = true}},
        {DeviceTypes::NetAmpADante, std::nullopt, std::nullopt, E{.Listeners = true}},
        // Listens too, but is no Dante device.
        {DeviceTypes::NetAmpA, std::nullopt, std::nullopt, E{}},
    };
    for (const Row& row : rows) {
        // A row without an owner is traced as "owner 0", because value_or() fills in the zero. No
        // row sets 0 as an owner, so the text stays unambiguous.
        SCOPED_TRACE(Types::EnumNames::toName(row.Type).toStdString() + " owner " + std::to_string(row.Owner.value_or(0)));
        // The device gets the root as its parent but is not added to it, and it ends with each
        // turn of the loop.
        Device device(root.get(), row.Type);
        if (row.Owner)
            device.SetOwnerDeviceID(row.Owner);
        if (row.Source)
            device.SetIsBGMSource(row.Source);
        const ChangeMessages::DeviceEffect effect = ChangeMessages::EffectOf(device);
        EXPECT_EQ(effect.Template, row.Effect.Template);
        EXPECT_EQ(effect.Listeners, row.Effect.Listeners);
        EXPECT_EQ(effect.Sources, row.Effect.Sources);
    }
}

// Checks the command and the moment it is sent. A changed listener (NetSpeaker) must not restart
// the sources, a changed source (PCI_1 with owner -1) must, and in both cases the command goes out
// after the save itself has ended.
TEST_F(ChangeMessagesTest, ChangedBackgroundMusicDevicesReinitialiseItLater)
{
    struct Row {
        DeviceTypes Type;
        std::optional<qint32> Owner;
        const char* Command;
    };
    const Row rows[] = {
        {DeviceTypes::NetSpeaker, std::nullopt, "<ReinitializeBgm restartSources=\"False\" />"},
        {DeviceTypes::PCI_1, -1, "<ReinitializeBgm restartSources=\"True\" />"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Command);
        // Each row has its own site with a single device and its own context. That is why the test
        // calls SaveDoneAsync() itself: the helper saveDone() would save over the fixture's
        // context and root.
        auto site = TestSupport::BuildRealRoot({{row.Type, std::nullopt, row.Owner}});
        auto online = onlineOver(site.Root);
        // Long enough that a loaded machine still ends the save before the delay runs out.
        online->SetSaveTiming({.BackgroundMusic = std::chrono::milliseconds(750), .StationUpdate = std::chrono::milliseconds(10)});
        site.Devices[0]->SetDescription(QStringLiteral("Changed"));
        controller.clearRequests();
        awaitTask(online->SaveDoneAsync(succeeded()), 30s);
        // Not yet: the reinitialisation waits for the controller to take the changes in.
        EXPECT_FALSE(commands().contains(QLatin1String(row.Command)));
        // The limit of 5 s is far above the delay of 750 ms, so a slow machine does not fail the
        // test, and waiting stops as soon as the command is there. The check after it wants the
        // command in last place, behind everything else the save sent.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return commands().contains(QLatin1String(row.Command)); }, 5s)) << joined(commands());
        EXPECT_EQ(commands().last(), QLatin1String(row.Command));
    }
}

// Some kinds of change call for more than their own command: a schedule document, a file-update
// notice, or the device messages of the telephone interfaces. Each row makes one such change and
// checks that its documents are sent and that the notices for groups and logins stay away from
// rows that do not list them.
TEST_F(ChangeMessagesTest, SideDocumentsFollowTheirKindsOfChange)
{
    const QString groups = QStringLiteral(R"(<UPDATEFILE Filename="c:\qiv\services\morv\Group.xml" UpdateType="New"/>)");
    const QString logins = QStringLiteral(R"(<UPDATEFILE Filename="c:\qiv\services\morv\MicPassword.xml" UpdateType="New"/>)");
    const QString toneLine = QStringLiteral("Tone Schedule was updated.");
    const QString telephoneLine = QStringLiteral("Telephone Templates changed or Mic Passwords were updated (we notify tel for either)");
    // Telephone interfaces (the local controller's own, 8, and two more): the enabled ones are
    // resent on a login or telephone change.
    auto phones = std::make_shared<Device>(root.get(), DeviceTypes::TelephoneInterface);
    phones->SetID(40);
    root->AddDevice(phones);
    auto off = std::make_shared<Device>(root.get(), DeviceTypes::TelephoneInterface);
    off->SetID(41);
    off->SetDisabled(true);
    root->AddDevice(off);
    ASSERT_TRUE(off->Disabled());
    // Adding devices changes the tree. Without this the first row would send them along with its
    // own change, and the resend counts would be wrong.
    root->MarkClean();
    struct Row {
        const char* Name;
        std::function<void(ConfigurationObjects::Morv&)> Change;
        QStringList Commands; // each the start of a command sent
        QStringList Lines;
        bool TelephoneInterfaces;
    };
    // A login and a telephone template both resend the telephone interfaces and share a log line,
    // while only the login has a file notice. The template's command list is empty because this
    // test covers side documents; its UpdateData is checked with the other kinds.
    const Row rows[] = {
        {"a tone template", [](auto& m) { objectOf(m.ToneScheduleTemplates().at(0))->MarkDirty(); },
         {QStringLiteral("<UpdateToneSchedules>\n  <schedule_data")}, {toneLine}, false},
        {"a day schedule", [](auto& m) { objectOf(m.ToneScheduleDays().at(0))->MarkDirty(); },
         {QStringLiteral("<UpdateToneSchedules>\n  <schedule_data")}, {toneLine}, false},
        {"a user group", [](auto& m) { objectOf(m.GroupList().at(0))->MarkDirty(); }, {groups}, {QStringLiteral("User Groups were updated")}, false},
        {"a login", [](auto& m) { objectOf(m.MicPasswordList().at(0))->MarkDirty(); }, {logins},
         {QStringLiteral("Mic Passwords were updated"), telephoneLine}, true},
        {"a telephone template", [](auto& m) { objectOf(m.TelephoneTemplates().at(0))->MarkDirty(); }, {},
         {QStringLiteral("Telephone Templates were updated."), telephoneLine}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        row.Change(*root);
        saveDone();
        for (const QString& start : row.Commands)
            EXPECT_TRUE(commandStarting(start)) << start.toStdString() << " in " << joined(commands());
        for (const QString& line : row.Lines)
            EXPECT_TRUE(logLines().contains(line)) << line.toStdString() << " in " << joined(logLines());
        // Tests both directions with one comparison. In the login row the groups notice must be
        // missing and the logins notice present; in the tone rows both must be missing.
        EXPECT_EQ(commandStarting(groups).has_value(), row.Commands.contains(groups));
        EXPECT_EQ(commandStarting(logins).has_value(), row.Commands.contains(logins));
        const auto resent = controller.soapCalls(QStringLiteral("SendToDeviceConfigService"));
        QStringList resentIds;
        for (const auto& call : resent) {
            // The "node" parameter wraps the device element, so the device is the first child
            // below its root. A resend has no change of the device behind it, and each one must
            // carry ForcedUpdate="true".
            const pugi::xml_node device = call.Parameter(u"node")->Element.Root().first_child();
            resentIds.append(QString::fromUtf8(device.attribute("id").value()));
            EXPECT_STREQ(device.attribute("ForcedUpdate").value(), "true");
        }
        // The ids are compared in sending order, joined by " | ". Rows without a resend expect an
        // empty text, which also proves that no other device message went out.
        EXPECT_EQ(joined(resentIds), row.TelephoneInterfaces ? "8 | 40" : "");
        EXPECT_EQ(commands().last(), QStringLiteral("<SendAllConfig />"));
        root->MarkClean();
    }
}

// One button template is saved three times with a different answer each time: accepted, refused by
// the controller, and ended by a fault. The save has to reach "Done." in all three and tell the
// outcomes apart in its error and status texts.
TEST_F(ChangeMessagesTest, ButtonTemplateJobsEndWithDoneWhateverTheirOutcome)
{
    struct Row {
        const char* Name;
        std::function<void(FakeController&)> Arrange;
        const char* Error;
        const char* Status;
    };
    const Row rows[] = {
        {"saved", [](FakeController&) {}, nullptr, "Saved Mic Templates"},
        {"refused",
         [](FakeController& f) { f.queueSoapResults(QStringLiteral("SaveMicTemplateXml"), {FakeController::genericResponse(false, QStringLiteral("Full"))}); },
         "Problem Saving Mic Templates: Full", nullptr},
        {"failed", [](FakeController& f) { f.failCall(QStringLiteral("SaveMicTemplateXml"), FakeController::Failure::WithFault({}, QStringLiteral("Bad"))); },
         "Problem saving Mic Template", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const auto buttons = root->MicTemplatesM33().at(0);
        buttons->SetIsLoaded(true);
        objectOf(buttons)->MarkDirty();
        // The order matters: clearing after Arrange would wipe the failure the row has just set
        // up, and not clearing would carry one row's failure into the next.
        controller.clearFailures();
        row.Arrange(controller);

        saveDone();

        // One call in every row, so neither a refusal nor a fault leads to a second attempt. The
        // log line below is expected in all three rows too, as it records the change and not the
        // outcome.
        ASSERT_EQ(controller.soapCalls(QStringLiteral("SaveMicTemplateXml")).size(), 1);
        EXPECT_EQ(controller.soapCalls(QStringLiteral("SaveMicTemplateXml")).first().Parameter(u"templateID")->Text(), QStringLiteral("1"));
        EXPECT_TRUE(logLines().contains(QStringLiteral("M33 mic template Buttons 1 changed"))) << joined(logLines());
        // A refusal shows the controller's own reason behind the colon ("Full"). For a fault the
        // text is fixed, and the fault's message "Bad" is not part of it.
        if (row.Error) {
            EXPECT_TRUE(errors.contains(QLatin1String(row.Error))) << joined(errors);
        }
        if (row.Status) {
            EXPECT_TRUE(statuses.contains(QLatin1String(row.Status)));
        }
        // The last job to end says so, failed or not.
        EXPECT_FALSE(context->IsWaiting());
        EXPECT_EQ(statuses.last(), QStringLiteral("Done."));
        root->MarkClean();
    }
}

// An empty save is still a full one: the push command, the two status texts and a log entry are
// all expected.
TEST_F(ChangeMessagesTest, ASaveWithNothingChangedStillPushesAndLogs)
{
    saveDone();
    EXPECT_EQ(joined(commands()), "<SendAllConfig />");
    EXPECT_EQ(joined(statuses), "Saved Configuration | Done.");
    // The entry as it was built, as the controller reads it: an empty text, not nil; then one
    // line with its CR LF.
    const auto message = [this] {
        const auto calls = controller.soapCalls(QStringLiteral("SaveUserLogAction"));
        const auto* parameter = calls.size() == 1 ? calls.first().Parameter(u"message") : nullptr;
        // The lambda returns three distinguishable things: the text, an empty optional when the
        // parameter was sent as nil, and the marker "(not sent once)" when there was not exactly
        // one call. Comparing optionals keeps nil apart from an empty text.
        return parameter ? parameter->Text() : std::optional<QString>(QStringLiteral("(not sent once)"));
    };
    EXPECT_EQ(message(), std::optional<QString>(QStringLiteral("")));
    objectOf(root->ZoneGroups().at(0))->MarkDirty();
    saveDone();
    EXPECT_EQ(message(), std::optional<QString>(QStringLiteral("Zone Group: Group 1 - Zone Group ID:1 was updated.\r\n")));
}

// The address goes out when two conditions meet: the address was marked for reset and the context
// knows the controller's present network. The first row gives both, each of the others leaves one
// out and must end as a normal save.
TEST_F(ChangeMessagesTest, AnEditedControllerAddressIsSentLast)
{
    root->LocalSystem()->SetIP(QStringLiteral("10.0.0.1"));
    root->LocalSystem()->SetNetmask(QStringLiteral("255.255.255.0"));
    root->LocalSystem()->SetGateway(QStringLiteral("10.0.0.254"));
    // Setting the address marks the local controller as changed. Clearing that leaves the reset
    // flag as the thing that decides whether the call is made.
    root->MarkClean();
    struct Row {
        const char* Name;
        bool Reset;
        bool Network;
        bool Sent;
    };
    const Row rows[] = {{"edited", true, true, true}, {"no network known", true, false, false}, {"not edited", false, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new context per row, because the reset flag, the network and the waiting state live in
        // the context and would otherwise pass from row to row.
        auto online = onlineOver(root);
        online->SetResetLocalIp(row.Reset);
        if (row.Network) {
            DomainServices::NetworkDescription network;
            network.IpAddress = QStringLiteral("10.0.0.9");
            online->SetSystemNetwork(network);
        }
        controller.clearRequests();
        statuses.clear();
        awaitTask(online->SaveDoneAsync(succeeded()), 30s);
        drain();
        const auto calls = controller.soapCalls(QStringLiteral("SetNetworkProperties"));
        ASSERT_EQ(calls.size(), row.Sent ? 1 : 0);
        if (row.Sent) {
            QStringList sent;
            for (const auto& parameter : calls.first().SoapParameters)
                sent.append(parameter.Name + u'=' + parameter.Text().value_or(QString()));
            EXPECT_EQ(joined(sent), "newIpAddress=10.0.0.1 | netMask=255.255.255.0 | gateway=10.0.0.254 | oldIpAddress=10.0.0.9");
            EXPECT_EQ(requestLog().last(), QStringLiteral("SetNetworkProperties"));
            EXPECT_TRUE(statuses.contains(QStringLiteral("Setting local IP Address from 10.0.0.9 to 10.0.0.1")));
            // The controller restarts on its new address: this context says no more.
            EXPECT_TRUE(online->IsWaiting());
            EXPECT_FALSE(statuses.contains(QStringLiteral("Done.")));
        } else {
            EXPECT_EQ(statuses.last(), QStringLiteral("Done."));
        }
    }
}

// In a mode such as smTransit the save makes no request at all, not even the push or the log
// entry, yet it ends like any other and clears the flags. The zone group's change is then no
// longer pending for a later save.
TEST_F(ChangeMessagesTest, OtherModesSendNoMessagesButAreMarkedClean)
{
    context->SetCurrentMode(Repositories::MorvSystemMode::smTransit);
    objectOf(root->ZoneGroups().at(0))->MarkDirty();
    saveDone();
    EXPECT_TRUE(controller.requests().isEmpty());
    EXPECT_FALSE(root->GetIsDirty());
    EXPECT_EQ(joined(statuses), "Saved Configuration | Done.");
}

TEST_F(ChangeMessagesTest, AConfigurationTheControllerDidNotStoreSendsNothingAndStaysPending)
{
    // Sets up one of each thing a save could send: a changed object, a deleted object and an
    // address change with both its conditions met. An empty request list then shows that the
    // refused store stops all of them.
    objectOf(root->ZoneGroups().at(0))->MarkDirty();
    root->AddDeletedObject(objectOf(root->EventList().at(0)));
    context->SetResetLocalIp(true);
    context->SetSystemNetwork(DomainServices::NetworkDescription{});
    saveDone(ConnectedMorvContext::Fail(QStringLiteral("Disk full")));
    EXPECT_TRUE(controller.requests().isEmpty()) << joined(requestLog());
    // Both kinds of pending work must survive, the dirty flag and the one deletion, so that the
    // next save can still send them.
    EXPECT_TRUE(root->GetIsDirty());
    EXPECT_EQ(root->DeletedObjects().size(), 1);
    EXPECT_EQ(joined(errors), "Problem Saving Configuration: Disk full");
    EXPECT_EQ(joined(statuses), "No changes were sent to the controller; they stay pending until the next save.");
}

TEST_F(ChangeMessagesTest, AnObjectWithoutItsRecordEndsTheSaveWithNothingMarkedClean)
{
    // Reported after the zone group before it: that message stays sent, nothing is marked clean.
    objectOf(root->ZoneGroups().at(0))->MarkDirty();
    auto odd = std::make_shared<TestSupport::FakeZoneGroup>(99, QStringLiteral("Odd"));
    root->AddZoneGroup(odd);
    odd->MarkDirty();
    saveDone();
    EXPECT_TRUE(commandStarting(QStringLiteral("<UpdateData>\n  <zonegroup id=\"1\"")) || commandStarting(QStringLiteral("<UpdateData>\n  <zonegroup")))
        << joined(commands());
    // The save ends at the odd object: no push, no log entry and no "Done.". Group 1 stays dirty
    // although its message went out, so a later save will send it again.
    EXPECT_FALSE(commands().contains(QStringLiteral("<SendAllConfig />")));
    EXPECT_TRUE(userLogs().isEmpty());
    EXPECT_EQ(joined(errors), "Error in save process");
    EXPECT_TRUE(root->GetIsDirty());
    EXPECT_FALSE(statuses.contains(QStringLiteral("Done.")));
}
