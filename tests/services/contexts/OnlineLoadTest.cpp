// The online load against the test controller: its road in each mode, where the side and
// per-device documents come from, the settings, its failures (a failed read never becomes an
// empty system), the documents that come after it returns, and a Dante site kept as sent.
#include "services/contexts/OnlineLoadFixture.h"

#include "config/actions/AlertImage.h"
#include "config/controllers/IRemoteMorvSystem.h"
#include "config/devices/Device.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/telephone/ISipConfiguration.h"
#include "services/contexts/ApplicationSettingsTable.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/BuildWatch.h"
#include "support/PaintWatch.h"
#include "support/ConfigurationFixture.h"
#include "support/FirstReadAdditions.h"
#include "support/RecordCompare.h"
#include "support/ScriptedDialogHost.h"
#include "support/TransferForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;
using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using Repositories::MorvSystemMode;
using TestSupport::FakeController;
using TestSupport::awaitTask;

namespace {

// The order counts: the rows of SideDocumentsComeFromTheRecordOrTheirOwnRequests name these
// operations by index, 0 to 3, and its loop runs to 4. An operation moved or inserted here changes
// what those rows expect.
const QString SideOperations[] = {QStringLiteral("GetToneScheduleXml"), QStringLiteral("GetMicPasswords"), QStringLiteral("GetGroups"),
                                  QStringLiteral("GetSystemSupervisionConfigXml")};

// Adds a tally of the single-document reads to the shared fixture. The controller, the settings
// and the collected errors and statuses are the fixture's, so a test that runs several rows must
// clear what an earlier row left in them.
class OnlineLoadTest : public TestSupport::OnlineLoadFixture {
protected:
    /// The documents asked for on their own, by kind: "eq", "soundmaskeq", "ambient", "monitortest".
    QMap<QString, int> documentReads() const
    {
        // A kind nobody asked for has no entry, not an entry of 0, so an empty map means that no
        // such document was read and whole maps can be compared in one step.
        QMap<QString, int> counts;
        // The last part of the path is the kind: /data/devices/1/zones/2/eq counts as "eq" and
        // /data/devices/1/monitortest as "monitortest". The read of the whole configuration,
        // /data/ alone, fails the prefix test and is not counted.
        for (const QString& path : reads())
            if (path.startsWith(QLatin1String("/data/devices/")))
                ++counts[path.section(u'/', -1)];
        return counts;
    }
};

} // namespace

// Every row gets a controller and a context of its own, so the requests counted at the end are
// those of one load in one mode.
TEST_F(OnlineLoadTest, EachModeTakesItsRoad)
{
    // The last three flags tell the roads apart: whether the whole configuration is read, whether
    // the stand-by document is read, and whether the system ends up with announcement classes it
    // was never sent.
    struct Row {
        const char* Name;
        QByteArray SystemType;
        std::optional<MorvSystemMode> Before; // the mode set before the load
        MorvSystemMode Mode;
        bool ReadsConfiguration;
        bool ReadsStandBy;
        bool Defaults;
    };
    // The system type "unknown" names no mode, so that row sets the active stand-by mode
    // beforehand and expects to find it unchanged. The other rows start without a mode of their
    // own and must get it from the settings alone.
    const Row rows[] = {
        {"normal", "morv", std::nullopt, MorvSystemMode::smMORV, true, false, true},
        {"stand-by, monitoring", "MorvSkerrit", std::nullopt, MorvSystemMode::smSkerritMonitoring, false, true, false},
        {"stand-by, active", "unknown", MorvSystemMode::smSkerritActive, MorvSystemMode::smSkerritActive, false, true, false},
        {"transit", "transit", std::nullopt, MorvSystemMode::smTransit, false, false, true},
        {"telephone, in capitals", "TEL", std::nullopt, MorvSystemMode::smM236Tel, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        FakeController fake;
        fake.start();
        answerQuietly(fake, settingsOfMode(row.SystemType));
        // Both the configuration and the stand-by document are on offer in every row. What is read
        // then depends on the mode and not on what the controller happens to have.
        fake.setConfiguration(Model::Json::Write(smallSite()));
        fake.setSoapResult(QStringLiteral("GetSkerritXml"), QByteArray(R"(<Skerrit><systems><system ipaddress="10.0.0.9" number="4"/></systems></Skerrit>)"));
        auto context = online();
        context->SetIpAddress(addressText(fake));
        if (row.Before)
            context->SetCurrentMode(*row.Before);
        // The list belongs to the fixture and still holds the statuses of the row before; the
        // "Loaded" status of the first row would otherwise be found in all that follow.
        statuses.clear();
        awaitTask(context->LoadAllDataAsync(), 30s);
        // The load returns while side requests may still be on their way, so the requests are
        // counted only after these have ended. The outer limit is a second longer than the inner
        // one, which lets WaitAsync give its own answer before awaitTask gives up.
        ASSERT_TRUE(awaitTask(context->SecondaryRequests().WaitAsync(30s), 31s));

        QStringList soap;
        bool readConfiguration = false;
        // SOAP calls are told by their operation, plain reads by their path. Only a GET of exactly
        // /data/ is the whole configuration; the documents of single devices lie below that path.
        for (const auto& request : fake.requests()) {
            if (!request.SoapOperation.isEmpty())
                soap.append(request.SoapOperation);
            if (request.Method == "GET" && request.Path == QLatin1String("/data/"))
                readConfiguration = true;
        }
        EXPECT_EQ(context->CurrentMode(), row.Mode);
        EXPECT_TRUE(context->Loaded());
        EXPECT_EQ(readConfiguration, row.ReadsConfiguration);
        EXPECT_EQ(soap.contains(QStringLiteral("GetSkerritXml")), row.ReadsStandBy);
        EXPECT_EQ(soap.contains(QStringLiteral("GetLocalSoundcards")), row.ReadsConfiguration);
        EXPECT_EQ(soap.contains(QStringLiteral("GetToneScheduleXml")), row.ReadsConfiguration);
        EXPECT_EQ(!context->ConfigSystem()->AnnouncementClasses().isEmpty(), row.Defaults);
        // The settings must be asked for before anything else, because the system type they carry
        // decides which of the other requests are made at all.
        EXPECT_EQ(soap.first(), QStringLiteral("GetApplicationSettings"));
        // Neither is waited for: the second may still be on its way.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return fake.soapCalls(QStringLiteral("EnableDante")).size() == 2; }));
        EXPECT_TRUE(soap.contains(QStringLiteral("GetUser")));
        EXPECT_EQ(statuses.contains(QStringLiteral("Morv Configuration Loaded")), row.ReadsConfiguration);
        ASSERT_TRUE(context->LiveDataFeed());
        // The feed must follow the address given to this context, which differs from row to row as
        // each controller has its own.
        EXPECT_EQ(context->LiveDataFeed()->Address(), fake.address());
        if (row.ReadsStandBy) {
            ASSERT_TRUE(context->SkerritedSystem());
            EXPECT_EQ(context->SkerritedSystem()->IP(), QStringLiteral("10.0.0.9"));
            EXPECT_EQ(context->SkerritedSystem()->SystemNumber(), 4);
        }
        if (row.ReadsConfiguration) {
            EXPECT_EQ(context->DisplayString(), context->ConfigSystem()->LocalSystem()->DisplayString());
        }
        // Whatever the road, a finished load leaves a system that may be sent and that does not
        // count as edited, although the load itself has just filled it.
        EXPECT_TRUE(context->MayPostConfiguration());
        EXPECT_FALSE(context->HasUnsavedChanges());
    }
}

// In stand-by the document describes the partner system. When it names none, the partner the
// context already has must stay the same object with the same values, and this counts neither as
// an error nor as a failed load.
TEST_F(OnlineLoadTest, AStandByDocumentWithoutASystemKeepsThePartner)
{
    // Three ways to hold no system: no systems element, an empty one, and one with text but no
    // element inside.
    const QByteArray answers[] = {R"(<Skerrit/>)", R"(<Skerrit><systems/></Skerrit>)", R"(<Skerrit><systems>text only</systems></Skerrit>)"};
    for (const QByteArray& answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        answerQuietly(controller, settingsOfMode("morvskerrit"));
        controller.setSoapResult(QStringLiteral("GetSkerritXml"), answer);
        auto context = online();
        // The mode is set before the load so that there is a partner to keep; the assertion below
        // makes sure of it. The settings then name the same monitoring mode.
        context->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
        const auto partner = context->SkerritedSystem();
        ASSERT_TRUE(partner);
        // An address that no answer contains: if it is still there afterwards, the partner was
        // neither replaced nor reset.
        partner->SetIP(QStringLiteral("10.0.0.5"));
        loadAll(*context);
        EXPECT_EQ(context->SkerritedSystem(), partner);
        EXPECT_EQ(partner->IP(), QStringLiteral("10.0.0.5"));
        EXPECT_TRUE(context->Loaded());
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// A side document that came inside the configuration is not asked for again, and one that did not
// is fetched by its own operation. One carried side document is enough to mark the controller as a
// new data service.
TEST_F(OnlineLoadTest, SideDocumentsComeFromTheRecordOrTheirOwnRequests)
{
    struct Row {
        const char* Name;
        std::function<void(Model::Morv&)> Carry;
        QList<int> Requested; // of SideOperations
        bool NewDataService;
    };
    // One default-made entry is enough to count as carried, while an empty list counts as missing.
    // With one tone template, operation 0 is left out, 1, 2 and 3 are sent and the flag is set;
    // with an empty template list all four are sent and the flag stays off. Templates and days
    // share one document, so either of them saves the request.
    const Row rows[] = {
        {"none", [](Model::Morv&) {}, {0, 1, 2, 3}, false},
        {"tone templates only", [](Model::Morv& m) { m.ToneTemplates = QList<Model::ToneSchedules::ToneTemplate>{{}}; }, {1, 2, 3}, true},
        {"tone days only", [](Model::Morv& m) { m.ToneScheduleDays = QList<Model::ToneSchedules::DaySchedule>{{}}; }, {1, 2, 3}, true},
        {"an empty tone list", [](Model::Morv& m) { m.ToneTemplates = QList<Model::ToneSchedules::ToneTemplate>{}; }, {0, 1, 2, 3}, false},
        {"logins", [](Model::Morv& m) { m.MicPasswords = QList<Model::MicPassword>{{}}; }, {0, 2, 3}, true},
        {"user groups", [](Model::Morv& m) { m.UserGroups = QList<Model::UserGroup>{{}}; }, {0, 1, 3}, true},
        {"fault descriptions", [](Model::Morv& m) { m.FaultDescriptionManager.emplace(); }, {0, 1, 2}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The controller serves all rows, and requests left from an earlier one would be taken for
        // this row's.
        controller.clearRequests();
        Model::Morv site = smallSite(Carried{false, false});
        row.Carry(site);
        serve(site);
        // Without the per-device documents in the record, only a side document can set the flag.
        auto context = online();
        loadAll(*context);
        const QStringList sent = operations();
        // Checked both ways: a needed operation must be sent, and one whose document was carried
        // must not be.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sent.contains(SideOperations[i]), row.Requested.contains(i)) << SideOperations[i].toStdString();
        EXPECT_EQ(context->IsNewDataService(), row.NewDataService);
    }
}

// What is missing is decided zone by zone and kind by kind. The amplifier has four zones, so a
// kind that no zone carries costs four reads, while its monitor test costs one.
TEST_F(OnlineLoadTest, PerDeviceDocumentsComeFromTheRecordOrTheirOwnRequests)
{
    struct Row {
        const char* Name;
        std::function<void(Model::Morv&)> Shape;
        QMap<QString, int> Requested;
        bool NewDataService;
    };
    // The return type is spelled out because a plain auto would return a copy of the device, and
    // the rows would then change the copy and leave the site as it was.
    auto amplifier = [](Model::Morv& m) -> Model::Devices::Device& { return (*m.Devices)[0]; };
    // The zones asked for are those of the device, not those of its record: with no zones in the
    // record all four are still read, and with the last one removed exactly one is. In both cases
    // the monitor test is still carried, so no read is made for it and the new data service flag
    // stays set.
    const Row rows[] = {
        {"all carried", [](Model::Morv&) {}, {}, true},
        {"none carried", [&](Model::Morv& m) {
             amplifier(m).MonitorTest.reset();
             for (auto& zone : *amplifier(m).Zones) {
                 zone.Eq.reset();
                 zone.SoundMaskEq.reset();
                 zone.Ambient.reset();
             }
         },
         {{QStringLiteral("eq"), 4}, {QStringLiteral("soundmaskeq"), 4}, {QStringLiteral("ambient"), 4}, {QStringLiteral("monitortest"), 1}}, false},
        {"EQ carried, ambient not", [&](Model::Morv& m) {
             for (auto& zone : *amplifier(m).Zones)
                 zone.Ambient.reset();
         },
         {{QStringLiteral("ambient"), 4}}, true},
        {"a device record without zones", [&](Model::Morv& m) { amplifier(m).Zones.reset(); },
         {{QStringLiteral("eq"), 4}, {QStringLiteral("soundmaskeq"), 4}, {QStringLiteral("ambient"), 4}}, true},
        {"one zone missing", [&](Model::Morv& m) { amplifier(m).Zones->removeLast(); },
         {{QStringLiteral("eq"), 1}, {QStringLiteral("soundmaskeq"), 1}, {QStringLiteral("ambient"), 1}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        Model::Morv site = smallSite();
        row.Shape(site);
        serve(site);
        auto context = online();
        loadAll(*context);
        // Comparing whole maps also catches a kind that was read without need, since it would
        // appear as an extra entry.
        EXPECT_EQ(documentReads(), row.Requested);
        EXPECT_EQ(context->IsNewDataService(), row.NewDataService);
        EXPECT_FALSE(context->HasUnsavedChanges());
    }
}

// Two documents are fetched on their own here. The readable one must win over the value from the
// configuration; the unreadable one must change nothing and stay silent.
TEST_F(OnlineLoadTest, ADocumentOfItsOwnReplacesWhatTheRecordGave)
{
    Model::Morv site = smallSite(Carried{false, false});
    serve(site);
    Model::EQ eq = ZoneFamilyFixtures::eq();
    // A gain to recognise: finding -7.5 in the written record shows that the document reached its
    // zone.
    eq.Gain = -7.5;
    controller.setDocument(QStringLiteral("devices/1/zones/2/eq"), Model::Json::Write(eq));
    // Valid JSON, but with text where the threshold is expected, so the document fails on
    // conversion and not on parsing.
    controller.setDocument(QStringLiteral("devices/1/zones/3/ambient"), "{\"SensorThreshold\": \"loud\"}");
    auto context = online();
    loadAll(*context);
    // Before anything is written: writing completes the zones' band lists.
    EXPECT_FALSE(context->HasUnsavedChanges());
    const auto device = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(context->ConfigSystem()->DeviceByID(AmplifierID));
    ASSERT_TRUE(device);
    Model::Devices::Device written;
    // The result is read by writing the device into an empty record, which shows what a save would
    // hold. Zone 2 is at index 1, because zones are numbered from 1.
    device->ApplyToModel(written);
    ASSERT_TRUE(written.Zones && written.Zones->size() == 4);
    ASSERT_TRUE((*written.Zones)[1].Eq);
    EXPECT_EQ((*written.Zones)[1].Eq->Gain, -7.5);
    // A document that does not read is none: no message, and the zone keeps what it had.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // A single document that cannot be read does not take the context offline.
    EXPECT_EQ(context->State(), ControllerState::Online);
}

// One settings answer with a different value for each target, checked where each value ends up:
// the context, the system root, the sign-in state and the static path of the alert images.
TEST_F(OnlineLoadTest, TheSettingsGoWhereTheTableSays)
{
    const QByteArray settings = settingsResult({
        {QStringLiteral("EntryCodeRanges"), "100-199, 300"},
        {QStringLiteral("IsGuiRestricted"), "true"},
        {QStringLiteral("IsM347"), "false"},
        {QStringLiteral("MaxExtensionCount"), "12"},
        {QStringLiteral("Permissions"), "<a:ADIntegration>true</a:ADIntegration>"},
        {QStringLiteral("Readme"), ""},
        {QStringLiteral("RequireSystemNumberUniqueness"), "false"},
        {QStringLiteral("SoundcardMode"), "DanteSoundcard32Channel"},
        {QStringLiteral("SystemType"), "Transit"},
        {QStringLiteral("TechSupport"), "call 555"},
        {QStringLiteral("Use16GroupBundles"), "true"},
        {QStringLiteral("WebAppRelativeRoot"), "orn"},
    });
    answerQuietly(controller, settings);
    auto context = online(true);
    // The root is taken before the load and looked at afterwards, so the settings must have
    // reached this very object and not a successor.
    const auto root = context->ConfigSystem();
    // Set beforehand so that the null found later shows that the empty setting cleared the text;
    // without it the text might simply never have been set.
    context->SetReadmeText(QStringLiteral("old"));
    loadAll(*context);

    EXPECT_EQ(ConfigurationObjects::AlertImage::WebAppRelativeRoot(), QStringLiteral("orn"));
    EXPECT_TRUE(context->IsGuiRestricted());
    ASSERT_TRUE(root->SipConfiguration());
    EXPECT_EQ(root->SipConfiguration()->ExtensionLimit(), 12);
    EXPECT_EQ(context->TechSupport(), QStringLiteral("call 555"));
    EXPECT_EQ(root->SoundcardType(), Types::SoundcardTypes::DanteSoundcard32Channel);
    EXPECT_FALSE(root->RequireSystemNumberUniqueness());
    const auto ranges = root->EntryCodeRanges();
    // "100-199, 300" is split at the comma into two entries, the range 100-199 and the single code
    // 300.
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(root->NumberingScheme(), Types::CalderixNumberingScheme::sm16Group);
    ASSERT_TRUE(context->Auth().Permissions);
    EXPECT_TRUE(context->Auth().Permissions->ADIntegration);
    EXPECT_TRUE(context->ReadmeText().isNull()) << "an empty text is none";
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smTransit);
    EXPECT_FALSE(context->IsM347());
    // With the settings read, a signed-in user without a role is signed out again.
    controller.setSoapResult(QStringLiteral("Login"), "<d:RootResults><a:ApplicationUser><a:Name>op</a:Name><a:Roles/></a:ApplicationUser></d:RootResults>");
    awaitTask(context->LoginAsync(QStringLiteral("op"), QStringLiteral("pw"), false, QString()));
    // The sign-out may follow after the login task has ended, so the user is waited for and not
    // looked at once.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !context->CurrentUser(); }));
    // This value is static and outlives the context, so it is set back for the tests that run
    // later in the same process.
    ConfigurationObjects::AlertImage::SetWebAppRelativeRoot(QString());
}

TEST_F(OnlineLoadTest, ASystemTypeNamesItsModeInAnyCase)
{
    using Table = Repositories::ApplicationSettingsTable;
    // The whole text must match, with only its case ignored: "TEL" and "tel" give the same mode,
    // but " morv" with its leading space gives none, and neither does "skerrit" alone. A missing
    // type and a null text also name no mode.
    const std::pair<std::optional<QString>, std::optional<MorvSystemMode>> rows[] = {
        {QStringLiteral("tel"), MorvSystemMode::smM236Tel},           {QStringLiteral("TEL"), MorvSystemMode::smM236Tel},
        {QStringLiteral("Transit"), MorvSystemMode::smTransit},       {QStringLiteral("MORV"), MorvSystemMode::smMORV},
        {QStringLiteral("MorvSkerrit"), MorvSystemMode::smSkerritMonitoring}, {QStringLiteral("skerrit"), std::nullopt},
        {QStringLiteral(" morv"), std::nullopt},                      {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [text, mode] : rows)
        EXPECT_EQ(Table::SystemModeOf(text), mode) << text.value_or(QStringLiteral("(none)")).toStdString();
    // Settings without any member keep what the context has.
    answerQuietly(controller, QByteArray());
    auto context = online();
    // Both values are set to something recognisable, since the settings that follow say nothing
    // about either.
    context->SetCurrentMode(MorvSystemMode::smTransit);
    context->SetTechSupport(QStringLiteral("old"));
    loadAll(*context);
    // The two are treated differently. The mode stays, because no system type names another, while
    // the missing support text replaces "old" with null.
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smTransit);
    EXPECT_TRUE(context->TechSupport().isNull());
    EXPECT_TRUE(context->Loaded());
}

// The rule behind the rows: a configuration that could not be read must leave the context neither
// loaded nor allowed to post, or a later save could overwrite the controller's system with an
// empty one. Only an answer that says there is no configuration leads to the defaults.
TEST_F(OnlineLoadTest, AFailedReadNeverBecomesAnEmptySystem)
{
    // The error is compared by its beginning only, since what follows depends on the cause. A row
    // without an error text demands that no error at all was shown.
    struct Row {
        const char* Name;
        std::function<void(FakeController&)> Arrange;
        const char* Error;  // the start of the error; null: none
        const char* Status; // a status the load sends; null: neither loaded nor default
        bool Loaded;
        bool MayPost;
    };
    // Three outcomes. Settings or configuration that fail to arrive or to convert end the load.
    // The bodies "null" and "" are successful answers that hold nothing, so the defaults are used
    // and may be posted. A failed side document, sound card list or user request, like an answer
    // without settings, is reported, but the load goes on.
    const Row rows[] = {
        {"settings unreachable", [](FakeController& f) { f.failCall(QStringLiteral("GetApplicationSettings"), FakeController::Failure::Dropped(false)); },
         "Error getting system settings", nullptr, false, false},
        {"settings refused", [](FakeController& f) { f.failCall(QStringLiteral("GetApplicationSettings"), FakeController::Failure::WithFault({}, QStringLiteral("No"))); },
         "Error getting system settings", nullptr, false, false},
        {"no settings", [](FakeController& f) { f.setSoapResult(QStringLiteral("GetApplicationSettings"), std::nullopt); },
         "Could not get system settings", "Morv Configuration Loaded", true, true},
        {"configuration timed out", [](FakeController& f) { f.failCall(QStringLiteral("/data/"), FakeController::Failure::Held()); },
         "Error getting configuration: ", nullptr, false, false},
        {"configuration refused", [](FakeController& f) { f.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(500)); },
         "Error getting configuration: ", nullptr, false, false},
        {"configuration not found", [](FakeController& f) { f.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(404)); },
         "Error getting configuration: ", nullptr, false, false},
        {"configuration does not convert", [](FakeController& f) { f.setConfiguration(R"({"Devices": [{"ID": "one"}]})"); },
         "Error getting configuration: ", nullptr, false, false},
        {"configuration is no JSON", [](FakeController& f) { f.setConfiguration("<html/>"); }, "Error getting configuration: ", nullptr, false, false},
        {"controller holds none", [](FakeController& f) { f.setConfiguration("null"); }, nullptr, "Using Default Morv Configuration", true, true},
        {"controller answers nothing", [](FakeController& f) { f.setConfiguration(""); }, nullptr, "Using Default Morv Configuration", true, true},
        {"side document refused", [](FakeController& f) { f.failCall(QStringLiteral("GetGroups"), FakeController::Failure::WithFault({}, QStringLiteral("No"))); },
         "Error getting groups", "Morv Configuration Loaded", true, true},
        {"side document unreadable", [](FakeController& f) { f.setSoapResult(QStringLiteral("GetToneScheduleXml"), QByteArray("<other/>")); },
         "Error getting tone schedule configuration", "Morv Configuration Loaded", true, true},
        {"sound cards refused", [](FakeController& f) { f.failCall(QStringLiteral("GetLocalSoundcards"), FakeController::Failure::WithStatus(500)); },
         "Error loading Soundcards: ", "Morv Configuration Loaded", true, true},
        {"current user refused", [](FakeController& f) { f.failCall(QStringLiteral("GetUser"), FakeController::Failure::WithFault({}, QStringLiteral("No"))); },
         "Error retrieving current user", "Morv Configuration Loaded", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new controller for every row, so that a failure arranged for one cannot reach the
        // next.
        FakeController fake;
        fake.start();
        answerQuietly(fake);
        fake.setConfiguration(Model::Json::Write(smallSite()));
        // Comes after the quiet answers and the small site, so that it replaces just the one
        // answer the row is about.
        row.Arrange(fake);
        errors.clear();
        statuses.clear();
        auto context = online();
        context->SetIpAddress(addressText(fake));
        // Without a local copy to show instead, a load that did not take a configuration fails.
        bool threw = false;
        // A failed load is reported to the caller as an exception. Its type and part of its text
        // are checked here, and an exception of another type is not caught.
        try {
            awaitTask(context->LoadAllDataAsync(), 30s);
        } catch (const std::runtime_error& error) {
            threw = true;
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("could not be loaded"))) << error.what();
        }
        // Errors of side requests may come after the load has returned, so the lists are read only
        // when these requests have ended.
        awaitTask(context->SecondaryRequests().WaitAsync(30s), 31s);
        settle();
        // The exception, LoadFailed and Loaded must agree; a context that reports both success and
        // failure, or neither, fails the row.
        EXPECT_EQ(threw, !row.Loaded);
        EXPECT_EQ(context->LoadFailed(), !row.Loaded);
        EXPECT_EQ(context->Loaded(), row.Loaded);
        EXPECT_EQ(context->MayPostConfiguration(), row.MayPost);
        if (row.Error) {
            const bool found = std::any_of(errors.cbegin(), errors.cend(), [&](const QString& e) { return e.startsWith(QLatin1String(row.Error)); });
            EXPECT_TRUE(found) << errors.join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        }
        // Checked in both directions, so a failed read that quietly falls back to the defaults is
        // caught even in rows that name no status.
        EXPECT_EQ(statuses.contains(QStringLiteral("Using Default Morv Configuration")), row.Status && QLatin1String(row.Status) == QLatin1String("Using Default Morv Configuration"));
        if (row.Status) {
            EXPECT_TRUE(statuses.contains(QLatin1String(row.Status)));
        }
        // A system that loaded, in part too, goes on to its user, its Dante switch and its live
        // feed; one that failed as a whole is asked and sent nothing more.
        EXPECT_EQ(context->LiveDataFeed() != nullptr, row.Loaded);
        bool askedUser = false;
        bool sentDante = false;
        for (const auto& request : fake.requests()) {
            askedUser = askedUser || request.SoapOperation == QLatin1String("GetUser");
            sentDante = sentDante || request.SoapOperation == QLatin1String("EnableDante");
        }
        EXPECT_EQ(askedUser, row.Loaded);
        // (The switch is sent without waiting for its answer: only its absence is certain here.)
        if (!row.Loaded) {
            EXPECT_FALSE(sentDante);
        }
        // Holds for failed loads too: none of them may leave a side request running.
        EXPECT_FALSE(context->SecondaryRequests().IsRunning());
    }
}

// The load returns before all documents have arrived, and the user can already edit. A late
// document must neither wipe out the mark of such an edit nor leave marks of its own.
TEST_F(OnlineLoadTest, ADocumentComingLateLeavesAnEditPending)
{
    serve(smallSite(Carried{false, true}));
    controller.setSoapResult(QStringLiteral("GetGroups"), QByteArray(R"(<groups><company name="Night shift" id="4"/></groups>)"));
    // Late enough to still be on their way when the load returns on a busy machine, and well
    // within the client's time-out.
    settings->SetControllerTransferTimeoutMs(5000);
    controller.failCall(QStringLiteral("GetGroups"), FakeController::Failure::Delayed(1000));
    controller.failCall(QStringLiteral("/data/devices/1/zones/2/eq"), FakeController::Failure::Delayed(1000));
    Model::EQ eq = ZoneFamilyFixtures::eq();
    // The late document belongs to a zone of the same amplifier that is edited below, so edit and
    // document meet in one device.
    eq.Gain = -3;
    controller.setDocument(QStringLiteral("devices/1/zones/2/eq"), Model::Json::Write(eq));
    auto context = online();
    awaitTask(context->LoadAllDataAsync(), 30s);
    ASSERT_TRUE(context->Loaded());
    EXPECT_FALSE(context->HasUnsavedChanges()) << "clean when the load returns";
    // Shows that the load did not wait for the two delayed documents; without this the edit below
    // would not fall in the time that matters.
    EXPECT_TRUE(context->SecondaryRequests().IsRunning());

    // The operator edits while the documents are still on their way.
    const auto root = context->ConfigSystem();
    const auto amplifier = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(root->DeviceByID(AmplifierID));
    ASSERT_TRUE(amplifier);
    // Marks the amplifier as changed before its zone's equaliser document is applied.
    amplifier->SetDescription(QStringLiteral("Renamed meanwhile"));
    ASSERT_TRUE(awaitTask(context->SecondaryRequests().WaitAsync(10s), 11s));
    settle();

    // The group must have arrived, or the checks on changes and deletions below would pass without
    // a late document having been applied.
    ASSERT_EQ(root->GroupList().size(), 1);
    const auto dirty = root->GetDirtyObjects();
    // The list holds pointers to the common base, so the amplifier is cast to that type for the
    // comparison.
    EXPECT_TRUE(dirty.contains(std::static_pointer_cast<GUI::QivViewModelBase>(amplifier))) << "the edit is still to be sent";
    // The root and the amplifier may be listed. Anything else may appear only if it reports itself
    // changed, so an object is not listed merely because a document filled it.
    for (const auto& object : dirty)
        EXPECT_TRUE(object == root || object == amplifier || object->GetIsDirty()) << object->metaObject()->className();
    EXPECT_TRUE(root->DeletedObjects().isEmpty()) << "the groups a document replaced are not deletions";
    EXPECT_FALSE(root->IsDirty());
    Model::Devices::Device written;
    amplifier->ApplyToModel(written);
    // The document has arrived as well: zone 2, at index 1, has the gain of -3 beside the new
    // description.
    EXPECT_EQ((*written.Zones)[1].Eq->Gain, -3);
}

// Answers to requests that were ended must not be applied any more, whether the requests were
// ended directly or by destroying the context.
TEST_F(OnlineLoadTest, ALaterLoadEndsTheDocumentsOfTheOneBefore)
{
    serve(smallSite(Carried{false, true}));
    controller.setSoapResult(QStringLiteral("GetGroups"), QByteArray(R"(<groups><company name="Late" id="4"/></groups>)"));
    controller.failCall(QStringLiteral("GetGroups"), FakeController::Failure::Delayed(300));
    auto context = online();
    awaitTask(context->LoadAllDataAsync(), 30s);
    ASSERT_TRUE(context->SecondaryRequests().IsRunning());
    // Takes effect at once: the requests no longer count as running even though the controller has
    // yet to answer.
    context->SecondaryRequests().End();
    EXPECT_FALSE(context->SecondaryRequests().IsRunning());
    // Twice the delay of 300 ms, so the answer has had time to come and would show in the group
    // list if it were still applied.
    TestSupport::OnlineFixture::pump(600);
    EXPECT_TRUE(context->ConfigSystem()->GroupList().isEmpty()) << "an ended load applies nothing";
    // A closing context ends them too, and what still comes finds nobody to apply to.
    controller.failCall(QStringLiteral("GetGroups"), FakeController::Failure::Delayed(300));
    awaitTask(context->LoadAllDataAsync(), 30s);
    // The context goes while the groups are still on their way. The event loop then runs past
    // their arrival, so a handler that still used the context would do so within this test.
    context.reset();
    TestSupport::OnlineFixture::pump(600);
}

// A waiting request must not own what it is going to fill. Otherwise closing the window would
// leave the whole configuration in memory for as long as the controller stays silent.
TEST_F(OnlineLoadTest, AContextClosedWithADocumentOnItsWayFreesWhatTheDocumentWouldFill)
{
    serve(smallSite(Carried{true, false}));
    const QString path = QStringLiteral("/data/devices/%1/monitortest").arg(AmplifierID);
    // Held and not merely delayed, so that the request is still open when the context is closed.
    controller.failCall(path, FakeController::Failure::Held());
    auto context = online();
    awaitTask(context->LoadAllDataAsync(), 30s);
    ASSERT_TRUE(context->Loaded());
    // A running request might be some other one; only the path among the reads shows that the
    // monitor test itself is waiting.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return reads().contains(path); }, 10s)) << "the monitor test was never asked for";
    ASSERT_TRUE(context->SecondaryRequests().IsRunning());
    // Weak pointers, because a shared one held by the test would itself keep the object alive. The
    // owner is declared inside the if for the same reason: it is released before the context is
    // closed.
    std::weak_ptr<ConfigurationObjects::Devices::Interfaces::IMonitorTest> test;
    if (const auto owner = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner>(
            context->ConfigSystem()->DeviceByID(AmplifierID)))
        test = owner->MonTest();
    ASSERT_FALSE(test.expired());
    const std::weak_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();

    // The window closes while the controller still holds the request.
    context.reset();
    // Looked at straight after the reset, without running the event loop, so both objects must be
    // freed by the closing itself and not by a later event.
    EXPECT_TRUE(root.expired()) << "the configuration outlives its context";
    EXPECT_TRUE(test.expired()) << "the request left waiting keeps the monitor test";
}

// The modules of a Dante device must survive the whole way: controller, objects, local copy, and
// objects again in an offline context.
TEST_F(OnlineLoadTest, ADanteSiteIsKeptAsSentBothWays)
{
    Model::Morv site = smallSite();
    Model::Devices::Device dante;
    dante.ID = 3;
    dante.Type = Types::DeviceTypes::AudioIoDante;
    dante.Description = QStringLiteral("Dante I/O");
    dante.SubUnits = QList<Model::Devices::SubUnit>{ZoneFamilyFixtures::danteModule()};
    site.Devices->append(dante);
    // Gives -1 when device 3 is gone and 0 when it is there without modules, so a failure shows
    // which of the two was lost. The cast gives both returns the same type, as the lambda's
    // deduced return type requires.
    auto modulesOf = [](const Model::Morv& record) {
        for (const auto& device : *record.Devices)
            if (device.ID == 3)
                return device.SubUnits ? device.SubUnits->size() : 0;
        return qsizetype(-1);
    };
    ASSERT_EQ(modulesOf(site), 1);

    // Online: the settings name the card before the record is read.
    answerQuietly(controller, settingsOfMode("morv", "DanteSoundcard16Channel"));
    serve(site);
    auto context = online();
    loadAll(*context);
    EXPECT_EQ(context->ConfigSystem()->SoundcardType(), Types::SoundcardTypes::DanteSoundcard16Channel);
    // The local copy is written unchanged (the online save's post comes with the save itself).
    ASSERT_TRUE(awaitTask(context->InMemoryMorvContext::PerformSaveAsync(), 30s).Success);
    Model::Morv written;
    context->ConfigSystem()->ApplyToModel(written);
    EXPECT_EQ(modulesOf(written), 1);

    // Offline: the stored system, read back from that copy, keeps them too.
    auto offline = loaded(context->Uid());
    // No controller is asked here, so the card type has to come from the stored copy.
    EXPECT_EQ(offline->ConfigSystem()->SoundcardType(), Types::SoundcardTypes::DanteSoundcard16Channel);
    Model::Morv again;
    offline->ConfigSystem()->ApplyToModel(again);
    EXPECT_EQ(modulesOf(again), 1);
    // Compares the complete records, so nothing else may change on the way through the local copy
    // either.
    EXPECT_TRUE(TestSupport::RecordsEqual(written, again));
}

// A suite of its own: CTest runs it beside the others.
class OnlineLargeSiteTest : public OnlineLoadTest {};

TEST_F(OnlineLargeSiteTest, TheLargeSiteComesBackAsTheControllerHoldsIt)
{
    // The benchmarks' site, with the bands every zone's EQ keeps as sent (some keep nine of ten).
    const ConfigurationFixture::Size large{.controllers = 4, .devices = 5000, .zonesPerDevice = 8, .eqBands = 3, .actions = 2000,
                                           .events = 500, .zoneGroups = 200, .takes = 1000};
    // The window is held up for seconds under the sanitizers while the site is built.
    settings->SetControllerTransferTimeoutMs(120'000);
    // The site goes through JSON once before it is served. The final comparison is then made with
    // what the format can carry, and a record that cannot be written or read back stops the test
    // here with the reason.
    const auto carried = TransferForms::throughJson(TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build(large)));
    ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    // Refers into the result above, which therefore has to live until the last comparison.
    const Model::Morv& held = *carried.record;
    serve(held);
    // The controller's settings say what its configuration says of the variant.
    answerQuietly(controller, settingsResult({{QStringLiteral("IsM347"), "true"}, {QStringLiteral("SystemType"), "morv"}}));
    // The dialog host is shared by the whole process. The scripted one stands in for it during the
    // load and is removed before the results are checked.
    GUI::Messages::SetDialogHost(std::make_shared<TestSupport::ScriptedDialogHost>());
    auto context = online();
    awaitTask(context->LoadAllDataAsync(), 300s);
    ASSERT_TRUE(awaitTask(context->SecondaryRequests().WaitAsync(300s), 301s));
    GUI::Messages::SetDialogHost(nullptr);
    ASSERT_TRUE(context->Loaded());
    EXPECT_TRUE(context->IsNewDataService()) << "the record carries the zones' documents";
    // The controller's settings name no sound card, which has no Dante modules: the site's modules
    // are kept as the controller holds them, and the user is told once.
    ASSERT_EQ(errors.size(), 1) << errors.mid(0, 5).join(u'\n').toStdString();
    EXPECT_TRUE(errors.first().contains(QLatin1String("the sound card \"None\" has no Dante modules, but 1000 devices hold some")))
        << errors.first().toStdString();
    Model::Morv back;
    context->ConfigSystem()->ApplyToModel(back);
    // The first read adds some values that the controller's record lacks. They are taken out of
    // the written record, with the held one as the measure, before the two are compared.
    TestSupport::StripFirstReadAdditions(back, held);
    EXPECT_TRUE(TestSupport::RecordsEqual(held, back));
}

// A root that nothing is shown yet is built away from the window into a root of its own, which
// takes what the settings gave the one it replaces: the site, its settings and its clean state are
// those of the same load read in place, the event loop turned while the objects were made, and
// every object lives on the UI thread.
TEST_F(OnlineLoadTest, ASiteBuiltAwayFromTheWindowIsTheSiteReadInPlace)
{
    answerQuietly(controller, settingsResult({
                                  {QStringLiteral("EntryCodeRanges"), "100-199, 300"},
                                  {QStringLiteral("MaxExtensionCount"), "12"},
                                  {QStringLiteral("RequireSystemNumberUniqueness"), "false"},
                                  {QStringLiteral("SoundcardMode"), "DanteSoundcard32Channel"},
                                  {QStringLiteral("SystemType"), "morv"},
                                  {QStringLiteral("Use16GroupBundles"), "true"},
                              }));
    // Sound card inputs the site does not hold yet: devices the load adds.
    controller.setSoapResult(QStringLiteral("GetLocalSoundcards"),
                             R"(<a:PlaybackDevices i:nil="true"/><a:RecordingDevices>)"
                             R"(<a:LocalAudioDevice><a:DeviceName>Line in</a:DeviceName><a:NumChannels>2</a:NumChannels><a:Total>4</a:Total></a:LocalAudioDevice>)"
                             R"(</a:RecordingDevices>)");
    Model::Morv site = ConfigurationFixture::build({.controllers = 2, .devices = 120, .zonesPerDevice = 4, .actions = 80});
    site.UId = SiteId;
    serve(TestSupport::AsTheControllerSendsIt(site));

    auto inPlace = online();
    loadAll(*inPlace);
    auto away = online();
    // Has to be called before the load; the other context leaves it out and so fills the root it
    // already has.
    away->LetFirstLoadReplaceRoot();
    // Held by the context alone: a pointer, not a holder.
    const ConfigurationObjects::Morv* const before = away->ConfigSystem().get();
    {
        // Both watches live only in this block, so they observe this one load and are gone before
        // the results are compared.
        TestSupport::BuildWatch watch;
        const TestSupport::PaintWatch window;
        loadAll(*away);
        EXPECT_GT(watch.TurnsWhileBuilding(), 0);
        EXPECT_GT(window.PaintsWhileBuilding(), 0) << "a window is drawn while the site is built";
        // The defaults and the load's completion too: the window is not held up by them either.
        EXPECT_GT(watch.TurnsWhileCompleting(), 0);
    }
    const auto root = away->ConfigSystem();
    // Without a new root the comparison below would set two loads in place against each other and
    // prove nothing.
    EXPECT_NE(root.get(), before);

    EXPECT_FALSE(inPlace->HasUnsavedChanges());
    EXPECT_FALSE(away->HasUnsavedChanges());
    // These values arrived with the settings, before the site was read, and so went to the root
    // that was replaced. Finding them here shows that they were handed over to the new one.
    ASSERT_TRUE(root->SipConfiguration());
    EXPECT_EQ(root->SipConfiguration()->ExtensionLimit(), 12);
    EXPECT_EQ(root->SoundcardType(), Types::SoundcardTypes::DanteSoundcard32Channel);
    EXPECT_FALSE(root->RequireSystemNumberUniqueness());
    EXPECT_EQ(root->EntryCodeRanges().size(), inPlace->ConfigSystem()->EntryCodeRanges().size());
    EXPECT_EQ(root->NumberingScheme(), Types::CalderixNumberingScheme::sm16Group);
    Model::Morv readInPlace;
    inPlace->ConfigSystem()->ApplyToModel(readInPlace);
    Model::Morv builtAway;
    root->ApplyToModel(builtAway);
    EXPECT_TRUE(TestSupport::RecordsEqual(readInPlace, builtAway));
    // Exactly one: the recorded input must not be lost with the old root, nor be added a second
    // time to the new one.
    const auto lineIn = std::ranges::count_if(root->DeviceList(), [](const auto& device) { return device->DeviceName() == QStringLiteral("Line in"); });
    EXPECT_EQ(lineIn, 1);

    // Compared with an empty list, and not merely counted, so that a failure prints the objects
    // concerned.
    EXPECT_EQ(TestSupport::ObjectsOffTheUiThread(root), QStringList());
}
