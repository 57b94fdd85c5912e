// The online save against the test controller: what a configuration calls for, in order; the
// stand-by modes; the failure table (above all: a save that did not reach the controller leaves
// every change pending); the small save operations; a save the fake then holds.
#include "services/contexts/SaveFixture.h"

#include "config/controllers/IRemoteMorvSystem.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/telephone/ISipConfiguration.h"
#include "core/QivViewModelBase.h"
#include "model/json/Json.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using DomainServices::GenericResponse;
using Repositories::ConnectedMorvContext;
using Repositories::MorvSystemMode;
using TestSupport::FakeController;
using TestSupport::RealSite;
using TestSupport::awaitTask;
using Types::DeviceTypes;

namespace {

// steps() filters the recorded SOAP calls through this list. An operation that is not named here,
// such as RunSpecialCommand or SaveUserLogAction, does not appear in the compared steps, so a new
// step of the save has to be added here before the order test can see it.
const QStringList StepOperations = {
    QStringLiteral("SaveSkerritXml"),   QStringLiteral("SaveEqIfEmpty"),      QStringLiteral("SaveEqXml"),
    QStringLiteral("SaveAmbientXml"),   QStringLiteral("SaveSoundMaskXml"),   QStringLiteral("SaveMonTestXml"),
    QStringLiteral("EnableLIRService"), QStringLiteral("UpdateFreeswitch"),   QStringLiteral("SaveLookupTableXml"),
    QStringLiteral("RestartService"),   QStringLiteral("ClearOrphanedSecondaryXml"),
};
// Arguments are printed in the order of this array, not in the order of the request, so the
// expected lines below must follow it: "monTestDevices= eqDevices= ambientDevices=". An argument
// not listed here, such as skerritDoc, is left out of the line.
const char* const StepParameters[] = {"isEnabled", "localIpv4", "tableNumber", "serviceName", "deviceID", "zoneID",
                                      "monTestDevices", "eqDevices", "ambientDevices"};

/// A parameter's text; a list as its items joined by ",".
QString valueText(const FakeController::SoapParameter& parameter)
{
    const pugi::xml_node root = parameter.Element.Root();
    // Only a parameter whose first child is an element counts as a list. A plain value, a nil and
    // a list without items all take this branch; the expected "monTestDevices=" in the tests is
    // such an empty list, while a parameter without text would read "(nil)".
    if (!root.first_child() || root.first_child().type() != pugi::node_element)
        return parameter.Text().value_or(QStringLiteral("(nil)"));
    QStringList items;
    // Each item is reduced to its own text, so the list of 1 and 2 becomes "1,2". An item without
    // text gives an empty entry and still takes up its place between the commas.
    for (pugi::xml_node item = root.first_child(); item; item = item.next_sibling())
        items.append(QString::fromUtf8(item.text().get()));
    return items.join(u',');
}

// The cast is to a reference, so an object that is not a QivViewModelBase throws std::bad_cast and
// the test fails rather than going on with nothing marked. The pointer is dereferenced first and
// must not be null.
void markDirty(const auto& object) { dynamic_cast<GUI::QivViewModelBase&>(*object).MarkDirty(); }

// Turns what the fake controller recorded into lines that can be compared as text, and prepares
// the changes that make the save send something. It sits in the unnamed namespace; the tests after
// it can still name it because they are in the same source file.
class OnlineSaveTest : public TestSupport::SaveFixture {
protected:
    /// The save's own steps towards the controller (not the change messages), with their
    /// arguments; the posts as "POST <path>".
    QStringList steps() const
    {
        QStringList lines;
        for (const auto& request : controller.requests()) {
            // A request without a SOAP operation is a plain post. The prefix takes in the whole
            // configuration at "/data/" as well as single device documents such as
            // "/data/devices/<id>/monitortest", and the full path is kept so that the two can be
            // told apart.
            if (request.Method == "POST" && request.SoapOperation.isEmpty() && request.Path.startsWith(QLatin1String("/data/"))) {
                lines.append(QStringLiteral("POST ") + request.Path);
                continue;
            }
            if (request.SoapOperation.isEmpty() || !StepOperations.contains(request.SoapOperation))
                continue;
            QString line = request.SoapOperation;
            // Arguments the request does not carry are skipped, so a call without any of the
            // listed ones is just its operation name.
            for (const char* name : StepParameters)
                if (const auto* parameter = request.Parameter(QString::fromLatin1(name)))
                    line += u' ' + QLatin1String(name) + u'=' + valueText(*parameter);
            lines.append(line);
        }
        return lines;
    }
    /// The first device of `site` with a monitor test, made dirty; its ID.
    static qint32 dirtyMonitorTest(ConfigurationObjects::Morv& root)
    {
        // Being an owner is not enough: MonTest() may be null, and such a device is passed over
        // for the next one. The ID is returned so that the caller can build the path of the
        // device's own document and look for it in the clean-up call.
        for (const auto& device : root.DeviceList())
            if (const auto owner = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner>(device);
                owner && owner->MonTest()) {
                markDirty(owner->MonTest());
                return device->ID();
            }
        // ADD_FAILURE records the failure without leaving the function; the ASSERT macros cannot
        // be used here because they need a function that returns void. The 0 only satisfies the
        // return type.
        ADD_FAILURE() << "no device of the site has a monitor test";
        return 0;
    }
    static void setSipMode(ConfigurationObjects::Morv& root, Types::SipConfigurationModes mode)
    {
        root.SipConfiguration()->SetSipConfigurationMode(mode);
    }
};

} // namespace

// Each row builds a small site, writes it out as a record, has it loaded through the controller
// and saves it. The rows differ in one thing at a time, so the step that is added, dropped or
// changed against "a station" is the effect of that one thing.
TEST_F(OnlineSaveTest, TheSaveSendsWhatTheConfigurationCallsForInOrder)
{
    using Arrange = std::function<void(RealSite&)>;
    struct Row {
        const char* Name;
        // The list only points at its elements. They live as long as `rows` because each Row is an
        // aggregate filled directly from braces; giving Row a constructor, or keeping a copy of a
        // Row beyond `rows`, would leave the list pointing at nothing.
        std::initializer_list<TestSupport::RealDevice> Devices;
        Arrange Setup;
        QStringList Steps;
    };
    // The LIR switch is sent in every row, also when there is no LIR device: the save then turns
    // the service off explicitly. Only the row with an LIR device expects isEnabled=true.
    const QString lirOff = QStringLiteral("EnableLIRService isEnabled=false");
    const QString freeswitch = QStringLiteral("UpdateFreeswitch localIpv4=10.0.0.1");
    const QString post = QStringLiteral("POST /data/");
    const auto internal = [](RealSite& s) { setSipMode(*s.Root, Types::SipConfigurationModes::InternalOnly); };
    const Row rows[] = {
        {"a station", {{DeviceTypes::StationM33, 5, std::nullopt}}, internal,
         {lirOff, freeswitch, post, QStringLiteral("ClearOrphanedSecondaryXml monTestDevices= eqDevices= ambientDevices=")}},
        {"telephony through extensions: no telephony server", {{DeviceTypes::StationM33, 5, std::nullopt}},
         [](RealSite& s) { setSipMode(*s.Root, Types::SipConfigurationModes::ExternalViaExtensions); },
         {lirOff, post, QStringLiteral("ClearOrphanedSecondaryXml monTestDevices= eqDevices= ambientDevices=")}},
        {"telephony through a trunk", {{DeviceTypes::StationM33, 5, std::nullopt}},
         [](RealSite& s) { setSipMode(*s.Root, Types::SipConfigurationModes::ExternalViaTrunking); },
         {lirOff, freeswitch, post, QStringLiteral("ClearOrphanedSecondaryXml monTestDevices= eqDevices= ambientDevices=")}},
        {"an LIR device", {{DeviceTypes::LIR, std::nullopt, -1}}, internal,
         {QStringLiteral("EnableLIRService isEnabled=true"), freeswitch, post,
          QStringLiteral("ClearOrphanedSecondaryXml monTestDevices= eqDevices= ambientDevices=")}},
        {"an access code", {{DeviceTypes::QivIPSpeaker, std::nullopt, std::nullopt}},
         [internal](RealSite& s) {
             internal(s);
             // The access code is what brings in SaveLookupTableXml, between the telephony server
             // and the post; the other rows set none and expect no such step.
             s.Devices[0]->SetAccessCode(7001);
         },
         {lirOff, freeswitch, QStringLiteral("SaveLookupTableXml tableNumber=1"), post,
          QStringLiteral("ClearOrphanedSecondaryXml monTestDevices= eqDevices= ambientDevices=")}},
        {"an intercom group", {{DeviceTypes::CobraNetGroup, std::nullopt, std::nullopt}}, internal,
         {lirOff, freeswitch, QStringLiteral("RestartService serviceName=Intercom Service"), post,
          QStringLiteral("ClearOrphanedSecondaryXml monTestDevices= eqDevices= ambientDevices=")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        RealSite site = TestSupport::BuildRealRoot(row.Devices);
        site.Local->SetIP(QStringLiteral("10.0.0.1"));
        row.Setup(site);
        // A controller of the M347 variant keeps its local LIR device.
        const bool lir = std::any_of(site.Devices.cbegin(), site.Devices.cend(), [](const auto& d) { return d->Type() == DeviceTypes::LIR; });
        // The settings have to be in place before loadedOnline, which loads from this controller.
        answerQuietly(controller, settingsResult({{QStringLiteral("IsM347"), lir ? "true" : "false"},
                                                  {QStringLiteral("SoundcardMode"), "None"},
                                                  {QStringLiteral("SystemType"), "morv"}}));
        auto context = loadedOnline(TestSupport::WrittenSite(*site.Root));

        const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);

        EXPECT_TRUE(result.Success) << result.Message.value_or(QString()).toStdString();
        // Comparing the joined text checks order, number and arguments in one go: a missing,
        // additional or swapped step fails, and the message shows both complete lists.
        EXPECT_EQ(joined(steps()), joined(row.Steps));
    }
}

// The same change is saved twice, once for each kind of data service. Only the separate post of
// the monitor test may differ; the clean-up call names the device in both rounds.
TEST_F(OnlineSaveTest, ChangedDeviceDocumentsGoOnTheirOwnOnlyToAnOlderDataService)
{
    for (const bool newDataService : {false, true}) {
        SCOPED_TRACE(newDataService ? "documents inside the configuration" : "documents on their own");
        auto context = loadedOnline(everyKindSite());
        const auto root = context->ConfigSystem();
        const qint32 tested = dirtyMonitorTest(*root);
        // Set after the load, so that the value of this round holds at the save whatever the load
        // left there.
        context->SetIsNewDataService(newDataService);

        ASSERT_TRUE(awaitTask(context->PerformSaveAsync(), 30s).Success);

        const QStringList sent = steps();
        const QString own = QStringLiteral("POST /data/devices/%1/monitortest").arg(tested);
        EXPECT_EQ(sent.contains(own), !newDataService) << joined(sent);
        // The documents before the configuration, the configuration before the clean-up.
        const auto at = [&sent](const QString& step) { return sent.indexOf(step); };
        // indexOf gives -1 for a step that was not sent. A missing configuration post therefore
        // fails this comparison, and a missing device document is already caught by the check
        // above.
        if (!newDataService) {
            EXPECT_LT(at(own), at(QStringLiteral("POST /data/")));
        }
        EXPECT_EQ(sent.last().section(u' ', 0, 0), QStringLiteral("ClearOrphanedSecondaryXml"));
        // The text is matched only up to the tested device's ID, so the list may go on with
        // further devices, but the tested one has to stand first in it.
        EXPECT_TRUE(sent.last().contains(QStringLiteral("monTestDevices=%1").arg(tested))) << sent.last().toStdString();
        EXPECT_FALSE(root->GetIsDirty());
    }
}

// In a stand-by mode the save is a single SaveSkerritXml call. The rows vary whether the document
// names a partner and whether the controller accepts it; a refusal must come back as a failed
// result with the root still dirty.
TEST_F(OnlineSaveTest, TheStandbyModesSendTheStandbyDocumentAndNothingElse)
{
    struct Row {
        const char* Name;
        MorvSystemMode Mode;
        bool WithPartner;
        bool Refused;
    };
    const Row rows[] = {
        {"active, with its partner", MorvSystemMode::smSkerritActive, true, false},
        {"monitoring, without a partner", MorvSystemMode::smSkerritMonitoring, false, false},
        {"active, refused", MorvSystemMode::smSkerritActive, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        answerQuietly(controller, settingsOfMode("morvskerrit"));
        auto context = loadedOnline(TestSupport::WrittenSite(*TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 5, std::nullopt}}).Root));
        const auto root = context->ConfigSystem();
        context->SetCurrentMode(row.Mode);
        if (row.WithPartner) {
            // A partner the load has already made is kept and only numbered; one is created just
            // where there is none. The row without a partner removes it explicitly for the same
            // reason.
            if (!context->SkerritedSystem())
                context->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
            context->SkerritedSystem()->SetSystemNumber(2);
        } else {
            context->SetSkerritedSystem(nullptr);
        }
        // The stand-by load reads no configuration: the root itself carries the change.
        root->MarkClean();
        // Cleaning first and marking afterwards leaves a known state, so GetIsDirty after the save
        // tells what the save itself did: clean after an accepted document, still dirty after a
        // refused one.
        root->MarkDirty();
        // The load's own requests are dropped here, since the check below compares the entire
        // request log with one operation.
        controller.clearRequests();
        errors.clear();
        if (row.Refused)
            controller.queueSoapResults(QStringLiteral("SaveSkerritXml"), {FakeController::genericResponse(false, QStringLiteral("Busy"))});

        const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);
        settle();

        EXPECT_EQ(result.Success, !row.Refused);
        EXPECT_EQ(joined(requestLog()), "SaveSkerritXml");
        const auto call = controller.soapCalls(QStringLiteral("SaveSkerritXml")).first();
        const pugi::xml_node document = call.Parameter(u"skerritDoc")->Element.Root().first_child();
        EXPECT_STREQ(document.name(), "Skerrit");
        // pugixml returns an empty node for a child that does not exist, and asking that node for
        // its first child gives an empty node again. The cast is thus false both for an empty
        // "systems" element and for none at all.
        EXPECT_EQ(bool(document.child("systems").first_child()), row.WithPartner);
        // A refused document keeps every change for the next save.
        EXPECT_EQ(root->GetIsDirty(), row.Refused);
        EXPECT_EQ(errors.contains(QStringLiteral("Problem Saving Configuration: Busy")), row.Refused);
        // The copy on this console is expected in every row, the refused one included: it does not
        // depend on the controller's answer.
        EXPECT_TRUE(QFile::exists(Repositories::SystemFolder(root->UId()).Path() + QStringLiteral("/morv.json")));
    }
}

// The rows fall into three groups. A failure up to and including the post gives a failed result, a
// lost clean-up after it ends the save with an exception, and trouble with change messages or
// device documents still gives success. In all three the objects must stay dirty.
TEST_F(OnlineSaveTest, ASaveThatDidNotReachTheControllerLeavesEveryChangePending)
{
    const QString pending = QStringLiteral("No changes were sent to the controller; they stay pending until the next save.");
    struct Row {
        const char* Name;
        /// Given the ID of the device whose monitor test changed.
        std::function<void(FakeController&, qint32)> Arrange;
        /// Success of the result; none: the save fails with an exception.
        std::optional<bool> Result;
        // Whether change commands are expected at the controller. They are in the rows that report
        // success, even where the connection drops part way; a save that fails or throws must not
        // have sent any.
        bool ChangeMessages;
        // Compared as the beginning of an error line, because what follows depends on the failure
        // or names the device.
        const char* Error;
    };
    const Row rows[] = {
        {"the configuration post fails", [](FakeController& f, qint32) { f.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(500)); },
         false, false, "Problem Saving Configuration: "},
        {"the controller is lost at the post", [](FakeController& f, qint32) { f.failCall(QStringLiteral("/data/"), FakeController::Failure::Held(false)); },
         false, false, "Problem Saving Configuration: "},
        {"a service switch is refused with a fault",
         [](FakeController& f, qint32) { f.failCall(QStringLiteral("EnableLIRService"), FakeController::Failure::WithFault({}, QStringLiteral("No LIR"))); },
         false, false, "Problem Saving Configuration: "},
        {"the lookup table fails", [](FakeController& f, qint32) { f.failCall(QStringLiteral("SaveLookupTableXml"), FakeController::Failure::WithStatus(500)); },
         false, false, "Problem Saving Configuration: "},
        {"the orphan clean-up is lost",
         [](FakeController& f, qint32) { f.failCall(QStringLiteral("ClearOrphanedSecondaryXml"), FakeController::Failure::Held(false)); }, std::nullopt,
         false, "Controller: "},
        {"the controller drops part way through the change messages",
         [](FakeController& f, qint32) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Dropped(false).After(1)); }, true, true,
         "Error in save process"},
        {"a device's documents do not get through",
         [](FakeController& f, qint32 id) { f.failCall(QStringLiteral("/data/devices/%1/monitortest").arg(id), FakeController::Failure::WithStatus(500, false)); },
         true, true, "Error saving secondary settings for "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A failure left over from the previous row would otherwise hit this row's load, which
        // reads from "/data/" too.
        controller.clearFailures();
        auto context = loadedOnline(everyKindSite());
        // Per-device documents on their own, as an older data service takes them.
        context->SetIsNewDataService(false);
        const auto root = context->ConfigSystem();
        const qint32 tested = dirtyMonitorTest(*root);
        // The IP speaker's access code has the lookup table sent.
        std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(root->DeviceByID(7))->SetAccessCode(7006);
        auto changedGroup = root->ZoneGroups().at(0);
        changedGroup->SetDescription(QStringLiteral("Renamed"));
        // Arranged only after the load for the same reason, and after the monitor test was chosen,
        // because the last row needs that device's ID for its path.
        row.Arrange(controller, tested);
        errors.clear();
        statuses.clear();

        // Stays empty when the save throws, which is how the row without a Result is recognised.
        // An exception not derived from std::exception is not caught here and fails the test.
        std::optional<GenericResponse> result;
        try {
            result = awaitTask(context->PerformSaveAsync(), 30s);
        } catch (const std::exception&) {
        }
        drain();

        EXPECT_EQ(result.has_value(), row.Result.has_value());
        if (result && row.Result) {
            EXPECT_EQ(result->Success, *row.Result) << result->Message.value_or(QString()).toStdString();
        }
        // Nothing is marked clean: the renamed group and the changed test are sent again next time.
        EXPECT_TRUE(root->GetIsDirty());
        EXPECT_TRUE(changedGroup->GetIsDirty());
        EXPECT_EQ(!commands().isEmpty(), row.ChangeMessages) << joined(commands());
        EXPECT_TRUE(std::any_of(errors.cbegin(), errors.cend(), [&row](const QString& e) { return e.startsWith(QLatin1String(row.Error)); }))
            << joined(errors);
        // An empty optional is not equal to false. The clean-up row, with no Result, therefore
        // expects this status to be absent, as the successful rows do; only the rows with a result
        // of false expect it.
        EXPECT_EQ(statuses.contains(pending), row.Result == false);
        // Here the empty optional does count, since it is not equal to true: "Done." is ruled out
        // for the failed rows and for the one that throws. For the rows with success the line
        // passes with or without it.
        EXPECT_FALSE(statuses.contains(QStringLiteral("Done.")) && row.Result != true) << joined(statuses);
        if (row.Result == false) {
            // A configuration the controller did not store is followed by nothing.
            EXPECT_TRUE(controller.soapCalls(QStringLiteral("ClearOrphanedSecondaryXml")).isEmpty());
            EXPECT_TRUE(controller.soapCalls(QStringLiteral("SaveUserLogAction")).isEmpty());
        }
    }
}

// With no place for the local copy the save ends in a StorageError before the first request, and
// the edit remains pending.
TEST_F(OnlineSaveTest, TheLocalCopyComesFirst)
{
    auto context = loadedOnline(everyKindSite());
    const auto root = context->ConfigSystem();
    root->ZoneGroups().at(0)->SetDescription(QStringLiteral("Renamed"));
    // A folder that cannot be made: nothing is sent.
    const QString systems = localData() + QStringLiteral("/systems");
    QDir(systems).removeRecursively();
    // A plain file now has the name of the folder, so the folder cannot be created below it,
    // whatever rights the user running the test has.
    QFile blocker(systems);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(awaitTask(context->PerformSaveAsync(), 30s), Repositories::StorageError);
    EXPECT_TRUE(requestLog().isEmpty()) << joined(requestLog());
    EXPECT_TRUE(root->GetIsDirty());
}

// The root comes from a record and the context is only put over it, without a load. The save must
// then fail with its own message and send nothing, so that a configuration nobody has seen is not
// overwritten, while the edit is kept locally.
TEST_F(OnlineSaveTest, AConfigurationNeverReadIsNeverReplaced)
{
    // No load has read this controller's configuration: the save keeps the local copy only.
    auto root = TestSupport::LoadSite(everyKindSite());
    auto context = onlineOver(root);
    root->ZoneGroups().at(0)->SetDescription(QStringLiteral("Renamed"));
    // Requests made while the context was opened do not count; the log must be empty for the save
    // alone.
    controller.clearRequests();
    errors.clear();
    const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);
    settle();
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(requestLog().isEmpty()) << joined(requestLog());
    EXPECT_TRUE(root->GetIsDirty());
    EXPECT_EQ(joined(errors), "Problem Saving Configuration: the controller's configuration has not been read; nothing was sent to it");
    EXPECT_TRUE(QFile::exists(Repositories::SystemFolder(root->UId()).Path() + QStringLiteral("/morv.json")));
}

// Follows two edits all the way round: into the root, through the save to the controller, and back
// through a fresh load into a second root.
TEST_F(OnlineSaveTest, LoadEditSaveAndTheControllerGivesTheEditBack)
{
    auto context = loadedOnline(everyKindSite());
    const auto root = context->ConfigSystem();
    root->ZoneGroups().at(0)->SetDescription(QStringLiteral("Renamed"));
    root->DeviceByID(1)->SetDescription(QStringLiteral("Amplifier, renamed"));

    const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);
    drain();

    ASSERT_TRUE(result.Success) << result.Message.value_or(QString()).toStdString();
    const Model::Morv saved = TestSupport::WrittenSite(*root);
    // The comparison is on the written JSON, so the controller must hold the complete site as the
    // root now stands, and not merely the two new descriptions.
    EXPECT_EQ(controller.configuration(), Model::Json::Write(saved));
    EXPECT_FALSE(root->GetIsDirty());
    EXPECT_FALSE(context->HasUnsavedChanges());
    // Only the first and last status lines are fixed; what is reported between them is left open.
    EXPECT_EQ(statuses.first(), QStringLiteral("Saved Configuration"));
    EXPECT_EQ(statuses.last(), QStringLiteral("Done."));
    QFile ip(Repositories::SystemFolder(root->UId()).Path() + QStringLiteral("/ip.txt"));
    ASSERT_TRUE(ip.open(QIODevice::ReadOnly));
    // The file must hold the bare address: a line end or any other addition would fail the
    // comparison.
    EXPECT_EQ(ip.readAll(), addressText(controller).toUtf8());
    // The post carries the data service's credentials.
    for (const auto& request : controller.requests())
        if (request.Path == QLatin1String("/data/") && request.Method == "POST") {
            EXPECT_TRUE(request.Header("Authorization").has_value());
        }

    // A second console loads what the controller now holds: the edits come back.
    auto reloaded = onlineOver(std::make_shared<ConfigurationObjects::Morv>());
    // The second root starts empty, so whatever it shows afterwards came through this load and
    // cannot be left over from the first context.
    loadAll(*reloaded);
    ASSERT_TRUE(reloaded->Loaded());
    const auto back = reloaded->ConfigSystem();
    EXPECT_EQ(back->ZoneGroups().at(0)->Description(), QStringLiteral("Renamed"));
    EXPECT_EQ(back->DeviceByID(1)->Description(), QStringLiteral("Amplifier, renamed"));
    // Compares the whole site once more, which also catches a field outside the two edits that
    // changes on its way through save and load.
    EXPECT_EQ(Model::Json::Write(TestSupport::WrittenSite(*back)), Model::Json::Write(saved));
}

TEST_F(OnlineSaveTest, WithoutAnAddressNoAddressFileIsWritten)
{
    auto root = TestSupport::LoadSite(everyKindSite());
    // Built from the root alone, without onlineOver, so the context has no controller address. The
    // local save must still write the configuration, leave out ip.txt and send nothing.
    ConnectedMorvContext context(root);
    awaitTask(context.SaveLocallyAsync(), 30s);
    const QString folder = Repositories::SystemFolder(root->UId()).Path();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/morv.json")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/ip.txt")));
    EXPECT_TRUE(controller.requests().isEmpty());
}

// Each operation is answered with a refusal and the text "Told". Finding exactly that in the
// result shows that the controller's answer is handed on and not replaced by a default success.
TEST_F(OnlineSaveTest, TheSmallSaveOperationsSendTheirArgumentsAndGiveTheAnswer)
{
    auto root = TestSupport::LoadSite(everyKindSite());
    auto context = onlineOver(root);
    using Run = std::function<QCoro::Task<GenericResponse>(ConnectedMorvContext&)>;
    struct Row {
        const char* Operation;
        Run Call;
        QStringList Parameters; // name=text; a bare name: present, not compared
    };
    const Row rows[] = {
        {"SaveUserLogAction", [](ConnectedMorvContext& c) { return c.SaveUserLogActionAsync(QStringLiteral("ann"), QStringLiteral("Line")); },
         {QStringLiteral("user=ann"), QStringLiteral("message=Line")}},
        {"DeleteConfigFiles", [](ConnectedMorvContext& c) { return c.DeleteConfigFilesAsync(); }, {}},
        {"ClearOrphanedSecondaryXml",
         [](ConnectedMorvContext& c) { return c.ClearOrphanedSecondaryXmlAsync({1, 2}, {3}, {}); },
         {QStringLiteral("monTestDevices=1,2"), QStringLiteral("eqDevices=3"), QStringLiteral("ambientDevices=")}},
        {"SaveSystemSupervisionConfigXml",
         [](ConnectedMorvContext& c) { return c.SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager{}); },
         {QStringLiteral("el")}},
        {"SaveComparedFiles",
         [](ConnectedMorvContext& c) {
             return c.SaveComparedFilesAsync(DomainServices::XElement::Parse("<current/>"), DomainServices::XElement::Parse("<total/>"));
         },
         {QStringLiteral("current"), QStringLiteral("loaded")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Operation);
        controller.clearRequests();
        controller.queueSoapResults(QLatin1String(row.Operation), {FakeController::genericResponse(false, QStringLiteral("Told"))});
        const GenericResponse answer = awaitTask(row.Call(*context), 10s);
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.Message, QStringLiteral("Told"));
        const auto calls = controller.soapCalls(QLatin1String(row.Operation));
        ASSERT_EQ(calls.size(), 1);
        QStringList sent;
        for (const auto& parameter : calls.first().SoapParameters) {
            // The "=" decides: "user" matches "user=ann" and is compared with its text, whereas
            // "el" stands alone in its row and is compared by name only. Including the "=" also
            // keeps a name from matching a longer one that starts with it.
            const bool compared = std::any_of(row.Parameters.cbegin(), row.Parameters.cend(),
                                              [&parameter](const QString& p) { return p.startsWith(parameter.Name + u'='); });
            // A parameter the row does not mention is still added by name, so an unexpected
            // argument fails the comparison below. DeleteConfigFiles, with its empty list, must
            // therefore send none.
            sent.append(compared ? parameter.Name + u'=' + valueText(parameter) : parameter.Name);
        }
        EXPECT_EQ(joined(sent), joined(row.Parameters));
        if (QLatin1String(row.Operation) == QLatin1String("SaveSystemSupervisionConfigXml")) {
            EXPECT_STREQ(calls.first().Parameter(u"el")->Element.Root().first_child().name(), "data");
        }
    }
    // Both files have to exist although every call above was answered with a refusal: writing them
    // does not depend on the controller accepting the documents.
    const QString folder = Repositories::SystemFolder(root->UId()).Path();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/currentTotal.xml")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/loadedTotal.xml")));
}
