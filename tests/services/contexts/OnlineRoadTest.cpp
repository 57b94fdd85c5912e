// The online road as an operator drives it against the test controller: a site that loads saves
// without a page being opened first; a load that fails part-way never shows (or saves) an empty
// system; a save that fails part-way says what already reached the controller and leaves every
// change pending.
#include "services/contexts/SaveFixture.h"

#include "config/devices/Device.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/SaveValidations.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "model/json/Json.h"
#include "model/records/TelephoneTemplate.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"

#include <QDir>
#include <QFile>

#include <limits>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using DomainServices::GenericResponse;
using TestSupport::FakeController;
using TestSupport::awaitTask;

namespace {

class OnlineRoadTest : public TestSupport::SaveFixture {
protected:
    /// The small site with telephone menus as a controller keeps them: the built-in default menu
    /// and a menu of the site's own, neither naming its prompts (the controller plays the
    /// defaults), and the site's menu that names two prompts of the library by file name.
    static Model::Morv siteWithMenus()
    {
        Model::Morv site = smallSite();
        Model::TelephoneTemplate builtIn;
        builtIn.ID = 990;
        builtIn.Description = QStringLiteral("Qiv Default Template");
        Model::TelephoneTemplate own;
        own.ID = 1;
        own.Description = QStringLiteral("Front desk");
        Model::TelephoneTemplate named = own;
        named.ID = 2;
        named.Description = QStringLiteral("Night line");
        named.TalkPrompt = QStringLiteral("TAKE9102.wav");
        named.GoodbyePrompt = QStringLiteral("TAKE9101.wav");
        site.TelephoneTemplates = QList<Model::TelephoneTemplate>{builtIn, own, named};
        return site;
    }
    /// What the checks before a save found that stops it or asks, as lines.
    static QStringList stoppingFindings(ConfigurationObjects::Morv& root)
    {
        using Finding = ConfigurationObjects::SaveValidations::Finding;
        QStringList found;
        for (const auto& rows : {ConfigurationObjects::SaveValidations::BeforeRoleCheck(), ConfigurationObjects::SaveValidations::AfterRoleCheck()})
            for (const auto& row : rows)
                for (const Finding& finding : row.Run(root))
                    if (finding.Kind != Finding::Effect::Report)
                        found.append(QString::fromLatin1(row.Name) + QStringLiteral(": ") + finding.Text);
        return found;
    }
    /// The body of the last configuration post.
    QByteArray lastPost() const
    {
        QByteArray body;
        for (const auto& request : controller.requests())
            if (request.Method == "POST" && request.Path == QLatin1String("/data/"))
                body = request.Body;
        return body;
    }
};

// No page was opened: the menus hold their default prompts from the moment they exist, the checks
// see them and change nothing, and the configuration is posted. Loading what was posted and
// saving again writes the same records.
TEST_F(OnlineRoadTest, ALoadedSiteSavesWithoutAPageBeingOpened)
{
    QByteArray first;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Model::Morv site = round == 0 ? siteWithMenus() : Model::Json::Read<Model::Morv>(first);
        auto context = loadedOnline(site);
        const auto root = context->ConfigSystem();
        ASSERT_GE(root->TelephoneTemplates().size(), 3);

        EXPECT_TRUE(stoppingFindings(*root).isEmpty()) << joined(stoppingFindings(*root));
        // The checks read every prompt: none of it is a change.
        for (const auto& menu : root->TelephoneTemplates()) {
            EXPECT_FALSE(dynamic_cast<GUI::QivViewModelBase&>(*menu).GetIsDirty()) << menu->Description().value_or(QString()).toStdString();
        }

        const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);
        drain();
        EXPECT_TRUE(result.Success) << result.Message.value_or(QString()).toStdString() << joined(errors);
        ASSERT_TRUE(posted());
        const QStringList menusSent = commands().filter(QStringLiteral("telephone_template"));
        EXPECT_TRUE(menusSent.isEmpty()) << joined(menusSent);
        if (round == 0) {
            first = lastPost();
            const auto sent = Model::Json::Read<Model::Morv>(first);
            ASSERT_TRUE(sent.TelephoneTemplates.has_value());
            for (const auto& menu : *sent.TelephoneTemplates) {
                // The defaults travel as the controller plays them.
                EXPECT_EQ(menu.TalkPrompt, QStringLiteral("TAKE9102.wav")) << menu.Description.value_or(QString()).toStdString();
                EXPECT_EQ(menu.ErrorOccurredPrompt, QStringLiteral("TAKE9404.wav"));
            }
        } else {
            EXPECT_EQ(QString::fromUtf8(lastPost()).toStdString(), QString::fromUtf8(first).toStdString());
        }
    }
}

// The configuration read fails part-way after the settings came. A system opened by its address
// (an empty root, as the activation makes it) shows its last local copy, offline and named; the
// save keeps that copy and sends the controller nothing.
TEST_F(OnlineRoadTest, AFailedLoadShowsTheLastLocalCopyOffline)
{
    struct Row {
        const char* Name;
        FakeController::Failure Failure;
    };
    const Row rows[] = {
        {"held, then no answer in time", FakeController::Failure::Held(false)},
        {"dropped", FakeController::Failure::Dropped(false)},
        {"refused with 500", FakeController::Failure::WithStatus(500, false)},
    };
    {
        // The copy a save of the site left on this console.
        auto earlier = loadedOnline(smallSite());
        awaitTask(earlier->SaveLocallyAsync(), 30s);
    }
    const QString stored = Repositories::SystemFolder(SiteId).Path() + QStringLiteral("/morv.json");
    ASSERT_TRUE(QFile::exists(stored));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearFailures();
        controller.failCall(QStringLiteral("/data/"), row.Failure);
        QFile before(stored);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray storedBefore = before.readAll();
        before.close();
        errors.clear();
        auto context = onlineOver(std::make_shared<ConfigurationObjects::Morv>());
        context->SetDisplayString(QString());
        awaitTask(context->LoadAllDataAsync(), 30s);
        settle();
        const auto root = context->ConfigSystem();
        EXPECT_EQ(root->UId(), SiteId);
        ASSERT_TRUE(root->LocalSystem());
        const auto amplifier = root->DeviceByID(AmplifierID);
        ASSERT_TRUE(amplifier) << "the site's devices, not an empty system";
        EXPECT_EQ(amplifier->Description(), QStringLiteral("Amplifier"));
        EXPECT_EQ(context->DisplayString(), root->LocalSystem()->Description().value_or(QString()));
        EXPECT_FALSE(context->DisplayString().isEmpty());
        EXPECT_FALSE(context->LoadFailed());
        EXPECT_FALSE(context->MayPostConfiguration());
        EXPECT_FALSE(context->HasUnsavedChanges()) << "the copy as stored";
        const QString offline = QStringLiteral("Controller: ") + context->DisplayString() + QStringLiteral(" is offline.");
        EXPECT_TRUE(std::any_of(errors.cbegin(), errors.cend(), [&](const QString& e) { return e.startsWith(offline); })) << joined(errors);
        EXPECT_TRUE(errors.contains(QStringLiteral("The configuration of ") + context->DisplayString()
                                    + QStringLiteral(" could not be read from the controller; its last local copy is shown.")))
            << joined(errors);
        EXPECT_FALSE(std::any_of(errors.cbegin(), errors.cend(), [](const QString& e) { return e.startsWith(QLatin1String("Controller:  ")); }));

        // A save keeps the copy on this console and sends the controller nothing.
        controller.clearRequests();
        const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);
        drain();
        EXPECT_FALSE(result.Success);
        EXPECT_FALSE(posted());
        EXPECT_TRUE(commands().isEmpty()) << joined(commands());
        const auto kept = Model::Json::Read<Model::Morv>(storedBefore);
        QFile after(stored);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        const auto written = Model::Json::Read<Model::Morv>(after.readAll());
        ASSERT_TRUE(written.Devices && kept.Devices);
        EXPECT_EQ(written.Devices->size(), kept.Devices->size());
        EXPECT_EQ(written.UId, kept.UId);
    }
}

// Without a local copy the load fails as a whole and says so; nothing is saved anywhere.
TEST_F(OnlineRoadTest, AFailedLoadWithoutALocalCopyOpensNothingAndSavesNothing)
{
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::Dropped(false));
    auto context = onlineOver(std::make_shared<ConfigurationObjects::Morv>());
    const auto root = context->ConfigSystem();
    const std::optional<QUuid> uid = root->UId();
    EXPECT_THROW(awaitTask(context->LoadAllDataAsync(), 30s), std::runtime_error);
    settle();
    EXPECT_TRUE(context->LoadFailed());
    EXPECT_FALSE(context->Loaded());
    const QString failed = QStringLiteral("The system at ") + addressText(controller) + QStringLiteral(" could not be loaded");
    EXPECT_TRUE(std::any_of(errors.cbegin(), errors.cend(), [&](const QString& e) { return e.startsWith(failed); })) << joined(errors);

    controller.clearRequests();
    errors.clear();
    const GenericResponse result = awaitTask(context->PerformSaveAsync(), 30s);
    drain();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(joined(errors), "Problem Saving Configuration: the system could not be loaded; nothing was saved on this console or on the controller");
    EXPECT_TRUE(requestLog().isEmpty()) << joined(requestLog());
    EXPECT_THROW(awaitTask(context->SaveLocallyAsync(), 30s), Repositories::StorageError);
    if (uid) {
        EXPECT_FALSE(QFile::exists(Repositories::SystemFolder(*uid).Path() + QStringLiteral("/morv.json")));
    }
    EXPECT_FALSE(QDir(localData() + QStringLiteral("/systems")).exists() && !QDir(localData() + QStringLiteral("/systems")).isEmpty(QDir::Dirs | QDir::NoDotAndDotDot));
}

// The service switches go before the configuration they belong to: when the post then fails,
// the error names what the controller already holds, nothing is marked clean, and the next save
// sends all of it again.
TEST_F(OnlineRoadTest, AFailedSaveNamesWhatTheControllerAlreadyHolds)
{
    struct Row {
        const char* Name;
        const char* FailingKey;
        QStringList Named;
        QStringList NotNamed;
    };
    const Row rows[] = {
        {"the post fails", "/data/", {"EnableLIRService", "UpdateFreeswitch", "SaveLookupTableXml"}, {}},
        {"the telephone settings fail", "UpdateFreeswitch", {"EnableLIRService"}, {"UpdateFreeswitch)", "SaveLookupTableXml"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearFailures();
        auto context = loadedOnline(everyKindSite());
        const auto root = context->ConfigSystem();
        root->SipConfiguration()->SetSipConfigurationMode(Types::SipConfigurationModes::InternalOnly);
        // An access code has the lookup table sent.
        std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(root->DeviceByID(7))->SetAccessCode(7006);
        auto changedGroup = root->ZoneGroups().at(0);
        changedGroup->SetDescription(QStringLiteral("Renamed"));
        controller.failCall(QString::fromLatin1(row.FailingKey), FakeController::Failure::WithStatus(500));
        controller.clearRequests();
        errors.clear();

        const GenericResponse failed = awaitTask(context->PerformSaveAsync(), 30s);
        drain();
        EXPECT_FALSE(failed.Success);
        const QString message = failed.Message.value_or(QString());
        for (const QString& named : row.Named)
            EXPECT_TRUE(message.contains(named)) << named.toStdString() << " in " << message.toStdString();
        for (const QString& other : row.NotNamed)
            EXPECT_FALSE(message.contains(other)) << other.toStdString() << " in " << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String("sent again at the next save"))) << message.toStdString();
        EXPECT_TRUE(std::any_of(errors.cbegin(), errors.cend(), [&](const QString& e) { return e == QStringLiteral("Problem Saving Configuration: ") + message; }))
            << joined(errors);
        EXPECT_TRUE(changedGroup->GetIsDirty());
        EXPECT_TRUE(commands().isEmpty()) << joined(commands());

        // The controller answers again: everything goes out once more, and the change with it.
        controller.clearRequests();
        const GenericResponse again = awaitTask(context->PerformSaveAsync(), 30s);
        drain();
        EXPECT_TRUE(again.Success) << again.Message.value_or(QString()).toStdString();
        for (const char* operation : {"EnableLIRService", "UpdateFreeswitch", "SaveLookupTableXml"})
            EXPECT_EQ(controller.soapCalls(QString::fromLatin1(operation)).size(), 1) << operation;
        EXPECT_TRUE(posted());
        EXPECT_FALSE(commands().filter(QStringLiteral("Renamed")).isEmpty()) << joined(commands());
        EXPECT_FALSE(changedGroup->GetIsDirty());
    }
}

// The controller writes an extension without a number as -1 in 64 unsigned bits: the texts that
// name the extension show the -1, and the number goes back as it came.
TEST_F(OnlineRoadTest, AnExtensionOfMinusOneIsNamedSo)
{
    Model::Morv site = smallSite();
    Model::Devices::Device phone;
    phone.ID = 3;
    phone.Type = Types::DeviceTypes::TelephoneInterface;
    phone.Description = QStringLiteral("Phones");
    Model::SipExtension unnumbered;
    unnumbered.ID = 1;
    unnumbered.Extension = std::numeric_limits<quint64>::max();
    Model::SipExtension numbered;
    numbered.ID = 2;
    numbered.Extension = 2001;
    phone.SipExtensions = QList<Model::SipExtension>{unnumbered, numbered};
    site.Devices->append(phone);
    auto context = loadedOnline(site);
    auto* owner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner*>(context->ConfigSystem()->DeviceByID(3).get());
    ASSERT_TRUE(owner);
    QStringList names;
    for (const auto& extension : owner->SIPExtensions())
        names.append(dynamic_cast<GUI::IQivViewModelBase&>(*extension).DisplayString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Sip Extension -1"), QStringLiteral("Sip Extension 2001")}));

    awaitTask(context->PerformSaveAsync(), 30s);
    drain();
    const auto sent = Model::Json::Read<Model::Morv>(lastPost());
    ASSERT_TRUE(sent.Devices);
    for (const auto& device : *sent.Devices)
        if (device.ID == 3) {
            ASSERT_TRUE(device.SipExtensions && !device.SipExtensions->isEmpty());
            EXPECT_EQ(device.SipExtensions->first().Extension, std::numeric_limits<quint64>::max());
        }
}

} // namespace
