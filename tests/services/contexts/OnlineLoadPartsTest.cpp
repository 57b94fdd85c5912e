// The parts of the online load that stand on their own against the test controller: the first
// contact (another system, none at all, the versions), the display speakers' playlists, and the
// images, template backgrounds and sound cards of a load.
#include "services/contexts/OnlineLoadFixture.h"

#include "config/devices/Device.h"
#include "config/devices/endpoints/GlimsyPlaylist.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "services/contexts/SystemFolder.h"
#include "support/PngBytes.h"

#include <QDir>
#include <QImage>
#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::GlimsyPlaylist;
using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using TestSupport::FakeController;
using TestSupport::awaitTask;

namespace {

// Gives a controller an identity other than the fixture's SiteId, so that a load meets a system
// the console's folder does not belong to.
const QUuid OtherId = QUuid::fromString(QStringLiteral("{7d1c0000-0000-4000-8000-00000000beef}"));

// Builds one list entry of a GetPlaylists answer. Entries are joined with + to make a longer
// answer, and an empty QByteArray stands for a list of none. The description goes in unescaped, so
// it must hold no markup characters. HasDirection is fixed to false; only HasText can vary.
QByteArray playlist(qint32 id, const char* description, bool hasText = false)
{
    return QByteArray("<a:LurmetPlaylist><a:Description>") + description + "</a:Description><a:HasDirection>false</a:HasDirection><a:HasText>"
           + (hasText ? "true" : "false") + "</a:HasText><a:Id>" + QByteArray::number(id) + "</a:Id></a:LurmetPlaylist>";
}

// Gives a null QImage both when the object owns no image and when its image is not there, as a
// cast of a null pointer also ends in the fallback. A check for null therefore does not tell the
// two apart.
QImage imageOf(const std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImage>& image)
{
    const auto owner = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IImageOwner>(image);
    return owner ? owner->ImageSource() : QImage();
}

// Keeps the device's own order, so comparisons with this list check the position of the playlists
// as well as which ones are there.
QList<qint32> idsOf(Device& device)
{
    QList<qint32> ids;
    for (const GlimsyPlaylist& p : device.AvailablePlaylists())
        ids.append(p.ID);
    return ids;
}

class OnlineLoadPartsTest : public TestSupport::OnlineLoadFixture {
protected:
    /// A display speaker of `root` offering `ids`, at an address and command port unless told.
    static std::shared_ptr<Device> speaker(ConfigurationObjects::Morv& root, QList<qint32> ids, bool withPort = true, bool withAddress = true)
    {
        auto device = std::make_shared<Device>(&root, Types::DeviceTypes::Glimsy);
        if (withAddress)
            device->SetIP(QStringLiteral("10.0.7.2"));
        if (withPort)
            device->SetCommandPort(SpeakerPort);
        // The "Old N" texts with both flags false mark an entry as not yet refreshed: ID 2 starts
        // as "Old 2", and only a speaker's answer can turn it into "Two".
        for (qint32 id : ids)
            device->AddAvailablePlaylist(GlimsyPlaylist(id, QStringLiteral("Old %1").arg(id), false, false));
        return device;
    }
    // The tests hand image bytes to the fake in this form, as the text of a SOAP result; what a
    // context holds afterwards is compared with the raw bytes.
    static QByteArray base64(const QByteArray& bytes) { return bytes.toBase64(); }
    static QByteArray png(Qt::GlobalColor colour) { return TestSupport::PngBytes(colour); }
};

} // namespace

// ---- first contact ----

TEST_F(OnlineLoadPartsTest, AnotherSystemOnTheControllerKeepsTheLocalFolder)
{
    // The system this console knows, kept in its folder.
    auto stored = contextFor(SiteId);
    awaitTask(stored->LoadBaseDataAsync(), 30s);
    // The save has to succeed first: the check after the load is about morv.json still being
    // there, which means nothing unless it was there before.
    ASSERT_TRUE(awaitTask(stored->PerformSaveAsync(), 30s).Success);
    const QString folder = sitePath();
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/morv.json")));

    // Only the UId differs from the usual small site, so whatever the load does differently here
    // follows from the identity alone.
    Model::Morv other = smallSite();
    other.UId = OtherId;
    serve(other);
    // The new context starts from the known system's root, as a console would, and then meets a
    // controller that answers with OtherId.
    auto context = std::make_unique<ConnectedMorvContext>(stored->ConfigSystem());
    context->SetIpAddress(addressText(controller));
    awaitTask(context->LoadBaseDataAsync(), 30s);

    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/morv.json"))) << "the other system stays a known one";
    EXPECT_EQ(context->ConfigSystem()->UId(), OtherId);
    // No display string was set on this context, so the text has to come from the local controller
    // that was just read.
    EXPECT_EQ(context->DisplayString(), context->ConfigSystem()->LocalSystem()->DisplayString());
    // The base load alone does not count as a full load, yet it already settles that a
    // configuration was read and that posting is allowed.
    EXPECT_FALSE(context->Loaded());
    EXPECT_FALSE(context->ControllerHasNoConfiguration());
    EXPECT_TRUE(context->MayPostConfiguration());
}

TEST_F(OnlineLoadPartsTest, AnUnnamedControllerGoesByTheNewControllerName)
{
    // Its own text is its bare system number: the system is listed as an offline one would be.
    for (const std::optional<QString>& name : {std::optional<QString>(), std::optional<QString>(QString())}) {
        // Two cases count as unnamed: a description missing from the record, and one that is
        // present but empty.
        SCOPED_TRACE(name ? "empty name" : "no name");
        Model::Morv site = smallSite();
        (*site.Controllers)[0].Description = name;
        serve(site);
        // The context from online() is already called "Hall", so the expected text also shows that
        // the load replaces a display string set earlier.
        auto context = online();
        awaitTask(context->LoadBaseDataAsync(), 30s);
        ASSERT_TRUE(context->ConfigSystem()->LocalSystem());
        EXPECT_EQ(context->DisplayString(), QStringLiteral("New Morv Controller"));
    }
}

TEST_F(OnlineLoadPartsTest, AControllerWithoutConfigurationIsGivenNothing)
{
    // Three forms of holding nothing: a JSON null, an object without members, and an answer of no
    // bytes at all.
    for (const QByteArray& held : {QByteArray("null"), QByteArray("{}"), QByteArray()}) {
        SCOPED_TRACE(held.toStdString());
        // The controller and the list of statuses are shared by the passes. Without clearing both,
        // a status text from the first pass would satisfy the check in the next, and old requests
        // would be counted again.
        controller.clearRequests();
        controller.setConfiguration(held);
        statuses.clear();
        // The root is given a local controller here, so the console does have a system it could
        // send; the checks below show that it holds back.
        auto context = online(true);
        awaitTask(context->LoadBaseDataAsync(), 30s);
        EXPECT_TRUE(context->ControllerHasNoConfiguration());
        EXPECT_FALSE(posted()) << "nothing is posted";
        const QStringList sent = operations();
        EXPECT_FALSE(sent.contains(QStringLiteral("SetSystemType")));
        EXPECT_FALSE(sent.contains(QStringLiteral("RestartService")));
        // Compared byte for byte with what was set, so a write by any route would show, not just
        // one through the data service.
        EXPECT_EQ(controller.configuration(), held);
        EXPECT_TRUE(statuses.contains(QStringLiteral("The controller holds no configuration. Upload this system to use it online.")));
    }
}

TEST_F(OnlineLoadPartsTest, TheBaseLoadTakesTheAddressFileAndFailsToItsCaller)
{
    // Without an address of its own, the context takes the folder's.
    auto stored = contextFor(SiteId);
    awaitTask(stored->LoadBaseDataAsync(), 30s);
    // The trailing newline is deliberate: the address expected below has none, so the load must
    // trim what it reads from ip.txt.
    awaitTask(stored->SaveFileAsync(addressText(controller).toUtf8() + "\n", QStringList{QStringLiteral("ip.txt")}), 30s);
    serve(smallSite());
    // SetIpAddress is left out on purpose. An address set here would hide whether the folder's
    // file is used.
    auto context = std::make_unique<ConnectedMorvContext>(stored->ConfigSystem());
    awaitTask(context->LoadBaseDataAsync(), 30s);
    EXPECT_EQ(context->IpAddress(), addressText(controller));
    // The configuration itself is the first thing read from the data service, before any other
    // document below /data/.
    EXPECT_EQ(reads().first(), QStringLiteral("/data/"));

    // A read that fails reaches the caller, and nothing read may be posted.
    controller.failCall(QStringLiteral("/data/"), FakeController::Failure::WithStatus(500));
    EXPECT_THROW(awaitTask(context->LoadBaseDataAsync(), 30s), std::exception);
    // The load before this one succeeded on the same context, so a failed read must also withdraw
    // a permission that an earlier good read may have given.
    EXPECT_FALSE(context->MayPostConfiguration());
    // Here the connection is cut instead of answered with a status: the caller gets an exception
    // again, and the context must end up Offline.
    controller.failCall(QStringLiteral("GetApplicationSettings"), FakeController::Failure::Dropped(false));
    EXPECT_THROW(awaitTask(context->LoadBaseDataAsync(), 30s), std::exception);
    EXPECT_EQ(context->State(), ControllerState::Offline);
}

TEST_F(OnlineLoadPartsTest, TheVersionsNameTheTwoProducts)
{
    struct Row {
        const char* Name;
        QByteArray Versions;
        QString Wqr;
        QString Orn;
    };
    // The rows fix how entries are matched. The first entry of a product wins, so "14.2.7" is kept
    // and the later "9" ignored. Case matters, so "wqr" is no match for "WQR". Entries whose name
    // is missing or null are passed over without an error.
    const Row rows[] = {
        {"both", R"([{"ProductName":"Orn","Version":"3.1"},{"ProductName":"WQR","Version":"14.2.7"},{"ProductName":"WQR","Version":"9"}])",
         QStringLiteral("14.2.7"), QStringLiteral("3.1")},
        {"no WQR", R"([{"ProductName":"Orn","Version":"3.1"},{"ProductName":"wqr","Version":"15"}])", QString(), QStringLiteral("3.1")},
        {"none", "[]", QString(), QString()},
        {"entries without names", R"([{"Version":"15"},{"ProductName":null}])", QString(), QString()},
    };
    // One context serves all rows, so the order matters: after "both" has set 14.2.7, the row "no
    // WQR" also proves that a refresh empties a version no longer reported.
    auto context = online();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.setDocument(QStringLiteral("versions"), row.Versions);
        awaitTask(context->RefreshVersionsAsync());
        EXPECT_EQ(context->Version(), row.Wqr);
        EXPECT_EQ(context->OrnVersion(), row.Orn);
    }
    // The last row left the version text empty, and an empty text gives no typed version.
    EXPECT_EQ(context->TypedVersion(), std::nullopt);
    // A document of the wrong shape fails to the caller, but the controller did answer, so the
    // state stays Online.
    controller.setDocument(QStringLiteral("versions"), "{\"not\": \"a list\"}");
    EXPECT_THROW(awaitTask(context->GetVersionsAsync()), std::exception);
    EXPECT_EQ(context->State(), ControllerState::Online);
}

// ---- playlists ----

TEST_F(OnlineLoadPartsTest, PlaylistsFollowWhatTheSpeakerOffers)
{
    struct Row {
        const char* Name;
        QList<qint32> Held;
        QByteArray Answer;
        QList<qint32> After;
        QString FirstDescription;
    };
    // In the first row the device holds 2 and 3 and the speaker offers 1 and 2: entry 2 keeps its
    // place with new values, 3 goes, and 1 is added at the end, giving 2, 1. When an answer
    // repeats an ID, one entry remains and the later values win.
    const Row rows[] = {
        {"updated, added, removed", {2, 3}, playlist(1, "One") + playlist(2, "Two", true), {2, 1}, QStringLiteral("Two")},
        {"empty answer", {2, 3}, QByteArray(), {}, QString()},
        {"repeated IDs", {}, playlist(1, "First") + playlist(1, "Second"), {1}, QStringLiteral("Second")},
        {"nothing held", {}, playlist(5, "Five"), {5}, QStringLiteral("Five")},
    };
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    auto context = std::make_unique<ConnectedMorvContext>(root);
    context->SetIpAddress(addressText(controller));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Needed for the count of exactly one call below, as the fake gathers requests over all
        // rows.
        controller.clearRequests();
        controller.setSoapResult(QStringLiteral("GetPlaylists"), row.Answer);
        auto device = speaker(*root, row.Held);
        awaitTask(context->RefreshGlimsyPlaylists(device));
        EXPECT_EQ(idsOf(*device), row.After);
        // An empty list has no first element to look at, so the description is checked only where
        // a playlist is expected.
        if (!row.After.isEmpty()) {
            EXPECT_EQ(device->AvailablePlaylists().at(0).Description, row.FirstDescription);
        }
        const auto calls = controller.soapCalls(QStringLiteral("GetPlaylists"));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].Parameter(u"ipAddress")->Text(), QStringLiteral("10.0.7.2"));
        EXPECT_EQ(calls[0].Parameter(u"port")->Text(), QString::number(SpeakerPort));
    }
    // The updated entry is the same, at the same place, with the speaker's values.
    auto device = speaker(*root, {2, 3});
    // The same two IDs are offered again, so nothing is added or removed and only the values of
    // the entries can change.
    controller.setSoapResult(QStringLiteral("GetPlaylists"), playlist(2, "Two", true) + playlist(3, "Three"));
    awaitTask(context->RefreshGlimsyPlaylists(device));
    EXPECT_EQ(device->AvailablePlaylists().at(0), GlimsyPlaylist(2, QStringLiteral("Two"), true, false));
    EXPECT_TRUE(device->IsDirty()) << "a refresh the editor asks for is an edit";
}

// Separates two kinds of failure: a missing address is the caller's error and throws before
// anything is sent, while a failing service is absorbed and leaves the playlists as they were.
TEST_F(OnlineLoadPartsTest, ASpeakerWithoutItsAddressFailsAtOnceAndAFailedServiceChangesNothing)
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    auto context = std::make_unique<ConnectedMorvContext>(root);
    context->SetIpAddress(addressText(controller));
    // (A speaker without a command port reads its type's port: only the address can be missing.)
    for (const auto& device : {speaker(*root, {1}, true, false)}) {
        try {
            // The task is not awaited: the exception has to come out of the call itself. One
            // stored in the task would reach ADD_FAILURE instead.
            auto task = context->RefreshGlimsyPlaylists(device);
            ADD_FAILURE() << "no task for a speaker without its address";
        } catch (const std::invalid_argument& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Device does not have a proper IP/Port combination")));
        }
    }
    EXPECT_TRUE(controller.requests().isEmpty());

    auto device = speaker(*root, {2, 3});
    // Other tests here end Online after an answer and Offline after a dropped call. Starting from
    // a third state makes a change in either direction visible.
    context->SetState(ControllerState::NonCommunicative);
    // Covers a connection that is cut as well as a SOAP fault that arrives as a proper answer.
    // Neither may throw out of the awaited refresh.
    for (const auto& failure : {FakeController::Failure::Dropped(false), FakeController::Failure::WithFault({}, QStringLiteral("No"))}) {
        controller.failCall(QStringLiteral("GetPlaylists"), failure);
        awaitTask(context->RefreshGlimsyPlaylists(device));
        EXPECT_EQ(idsOf(*device), (QList<qint32>{2, 3}));
    }
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(context->State(), ControllerState::NonCommunicative) << "the speaker's player is not the controller";
}

TEST_F(OnlineLoadPartsTest, OneSpeakerWithoutItsAddressDoesNotEndTheLoad)
{
    Model::Morv site = smallSite();
    // Index 1 is the display speaker of smallSite, after the amplifier. The copy gets an ID not
    // used there and loses its network record, and with it its address.
    Model::Devices::Device broken = (*site.Devices)[1];
    broken.ID = 9;
    broken.Network.reset();
    site.Devices->append(broken);
    serve(site);
    controller.setSoapResult(QStringLiteral("GetPlaylists"), playlist(4, "Four"));
    auto context = online();
    loadAll(*context);
    // Polled rather than checked once, as these calls may still be on their way when loadAll
    // returns.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return controller.soapCalls(QStringLiteral("EnableDante")).size() == 2; }));
    ASSERT_TRUE(context->LiveDataFeed()) << "the live feed starts all the same";
    auto good = std::dynamic_pointer_cast<Device>(context->ConfigSystem()->DeviceByID(SpeakerID));
    ASSERT_TRUE(good);
    // The speaker that has an address must still get its list, although the broken one is part of
    // the same load.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return idsOf(*good) == QList<qint32>{4}; }));
    EXPECT_EQ(controller.soapCalls(QStringLiteral("GetPlaylists")).size(), 1) << "the one without an address is skipped";
    EXPECT_FALSE(context->HasUnsavedChanges()) << "what the speakers offer is not an edit of the load";
}

// ---- images, template backgrounds, sound cards ----

TEST_F(OnlineLoadPartsTest, ImagesAreAskedForWhereTheyAreNamed)
{
    Model::Morv site = smallSite();
    // An empty file name stands for an event without an image; event 2 below uses it and must
    // cause no request.
    auto event = [](qint32 id, const char* fileName) {
        Model::Event e;
        e.ID = id;
        e.FileName = QLatin1String(fileName);
        return e;
    };
    auto alert = [](qint32 id, const char* fileName) {
        Model::AlertImage a;
        a.ID = id;
        a.ImageUri = QLatin1String(fileName);
        return a;
    };
    site.Events = QList<Model::Event>{event(1, "fire.png"), event(2, ""), event(3, "empty.png")};
    site.AlertImages = QList<Model::AlertImage>{alert(1, "exit.png"), alert(2, "text.png")};
    serve(site);
    // One answer for all: the fake answers by operation; each image's request names its file.
    controller.setSoapResult(QStringLiteral("GetHostedImage"), base64(png(Qt::red)));
    auto context = online();
    loadAll(*context);
    QStringList asked;
    for (const auto& call : controller.soapCalls(QStringLiteral("GetHostedImage")))
        asked.append(call.Parameter(u"fileName")->Text().value_or(QString()));
    // The order of the requests is not part of what is tested, so the names are sorted before the
    // comparison. Four remain of the five images, as event 2 names no file.
    asked.sort();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("empty.png"), QStringLiteral("exit.png"), QStringLiteral("fire.png"), QStringLiteral("text.png")}));
    const auto root = context->ConfigSystem();
    EXPECT_FALSE(imageOf(root->AlertImages().at(0)).isNull());
    EXPECT_FALSE(context->HasUnsavedChanges());

    // Answers of no bytes and bytes that are no image change nothing and break nothing.
    for (const QByteArray& answer : {QByteArray(), base64("not an image")}) {
        controller.setSoapResult(QStringLiteral("GetHostedImage"), answer);
        // A new context for each answer, so that an image from the first load cannot be mistaken
        // for one from this load.
        auto again = online();
        loadAll(*again);
        EXPECT_TRUE(imageOf(again->ConfigSystem()->AlertImages().at(0)).isNull());
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(OnlineLoadPartsTest, TemplateBackgroundsAreAskedForTransparentTemplates)
{
    // One template and the controller's two answers for it. An empty Horizontal is an answer
    // without bytes, whereas none makes the request fail; the two lead to different errors.
    // Vertical must hold a value in every row, as it is read without a check.
    struct Row {
        const char* Name;
        const char* Colour;
        std::optional<QByteArray> Horizontal; // none: no answer at all
        std::optional<QByteArray> Vertical;
        int Requests;
        QStringList Errors;
    };
    const QString name = QStringLiteral("Lobby panel");
    // An opaque colour causes no request. A transparent one asks for the horizontal image first
    // and then the vertical one. An empty horizontal answer reports the template by name and still
    // goes on to the vertical image, making 2 requests; a fault ends the sequence after 1, with
    // the general error.
    const Row rows[] = {
        {"opaque white", "#FFFFFFFF", png(Qt::red), png(Qt::blue), 0, {}},
        {"transparent", "#00FFFFFF", png(Qt::red), png(Qt::blue), 2, {}},
        {"no horizontal image", "#00FFFFFF", QByteArray(), png(Qt::blue), 2,
         {QStringLiteral("Error retrieving Mic Template Background Image for template: ") + name}},
        {"the horizontal request fails", "#00FFFFFF", std::nullopt, png(Qt::blue), 1,
         {QStringLiteral("Error retrieving Mic Template Background Images")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row has its own fake, so a failure or image set for one row cannot reach the next.
        // It is declared before the context and is therefore destroyed after it.
        FakeController fake;
        fake.start();
        answerQuietly(fake);
        Model::Morv site = smallSite();
        Model::MicTemplates::TouchMicTemplate touch;
        touch.ID = 6;
        touch.Name = name;
        touch.BackgroundColor = QLatin1String(row.Colour);
        site.TouchMicTemplates = QList<Model::MicTemplates::TouchMicTemplate>{touch};
        fake.setConfiguration(Model::Json::Write(site));
        if (row.Horizontal)
            fake.setSoapResult(QStringLiteral("GetMicTemplateImage"), base64(*row.Horizontal));
        else
            fake.failCall(QStringLiteral("GetMicTemplateImage"), FakeController::Failure::WithFault({}, QStringLiteral("No")));
        fake.setSoapResult(QStringLiteral("GetMicTemplateVerticalImage"), base64(*row.Vertical));
        errors.clear();
        auto context = online();
        // online() points the context at the fixture's controller, so the address has to be
        // replaced before the load starts.
        context->SetIpAddress(addressText(fake));
        awaitTask(context->LoadAllDataAsync(), 30s);
        ASSERT_TRUE(awaitTask(context->SecondaryRequests().WaitAsync(30s), 31s));
        settle();
        // A request answered with a fault counts too, which is why the row with the failing
        // horizontal image expects 1 and not 0.
        const int requests = int(fake.soapCalls(QStringLiteral("GetMicTemplateImage")).size() + fake.soapCalls(QStringLiteral("GetMicTemplateVerticalImage")).size());
        EXPECT_EQ(requests, row.Requests);
        EXPECT_EQ(errors, row.Errors);
        auto held = std::dynamic_pointer_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>(context->ConfigSystem()->TouchMicTemplates().at(0));
        ASSERT_TRUE(held);

        if (row.Requests == 2) {
            // Also holds for the row with the empty horizontal answer: one missing image does not
            // cost the other. An image that came with the load must not be marked as altered.
            EXPECT_EQ(held->VerticalBackgroundImageBytes(), png(Qt::blue));
            EXPECT_FALSE(held->VerticalImageAltered());
        }
        // The count is tested first because the row with the failing request has no Horizontal
        // value to look into; its count of 1 stops the condition there.
        if (row.Requests == 2 && !row.Horizontal->isEmpty()) {
            EXPECT_EQ(held->HorizontalBackgroundImageBytes(), png(Qt::red));
            EXPECT_FALSE(held->HorizontalImageAltered());
        }
        EXPECT_FALSE(context->HasUnsavedChanges());
    }
}

TEST_F(OnlineLoadPartsTest, SoundCardInputsBecomeDevicesOfTheLocalController)
{
    const QByteArray inputs = R"(<a:PlaybackDevices i:nil="true"/><a:RecordingDevices>)"
                              R"(<a:LocalAudioDevice><a:DeviceName>Line in</a:DeviceName><a:NumChannels>2</a:NumChannels><a:Total>4</a:Total></a:LocalAudioDevice>)"
                              R"(<a:LocalAudioDevice><a:DeviceName>Mic</a:DeviceName><a:NumChannels>1</a:NumChannels><a:Total>1</a:Total></a:LocalAudioDevice>)"
                              R"(</a:RecordingDevices>)";
    controller.setSoapResult(QStringLiteral("GetLocalSoundcards"), inputs);
    // The controller's configuration already holds one of the two inputs.
    Model::Morv site = smallSite();
    // Matches the first input by its device name but has 1 channel where the sound card reports 2,
    // so an update can be told from an entry left alone.
    Model::Devices::Device held;
    held.ID = 40;
    held.Type = Types::DeviceTypes::InternalAudioDevice;
    held.OwnerDeviceID = -1;
    held.DeviceName = QStringLiteral("Line in");
    held.NumChannels = 1;
    site.Devices->append(held);
    serve(site);
    auto context = online();
    // Taken before the first load and used by the lambda after each one, so the test relies on the
    // loads filling this same root instead of putting another in its place.
    const auto root = context->ConfigSystem();
    // The list is built anew on each call, as a load may change the devices; the amplifier and the
    // display speaker are filtered out by type.
    auto inputDevices = [&] {
        QList<std::shared_ptr<Device>> found;
        for (const auto& device : root->LocalSystem()->DeviceList())
            if (device->Type() == Types::DeviceTypes::InternalAudioDevice)
                found.append(std::dynamic_pointer_cast<Device>(device));
        return found;
    };
    loadAll(*context);
    auto devices = inputDevices();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0]->ID(), 40) << "the input the configuration holds is updated";
    EXPECT_EQ(devices[0]->NumChannels(), 2);
    // The configuration does not know "Mic", so it is added after the known input, with the owner
    // number that the held one has.
    EXPECT_EQ(devices[1]->DeviceName(), QStringLiteral("Mic"));
    EXPECT_EQ(devices[1]->OwnerDeviceID(), -1);
    EXPECT_EQ(devices[1]->NumChannels(), 1);
    for (const auto& feed : devices[1]->AudioFeeds()) {
        // Feeds may come without an input level; those that have one must start at 50.
        if (feed->InputLevel()) {
            EXPECT_EQ(feed->InputLevel()->CurrentValue(), 50);
        }
    }

    // A second load makes no second device of either.
    loadAll(*context);
    // Each load reads the configuration with its one input again and merges the two reported ones,
    // so 2 is right both times; inputs added twice would raise the count.
    EXPECT_EQ(inputDevices().size(), 2);

    // Lists that are nil add nothing and report nothing.
    controller.setSoapResult(QStringLiteral("GetLocalSoundcards"), R"(<a:PlaybackDevices i:nil="true"/><a:RecordingDevices i:nil="true"/>)");
    loadAll(*context);
    // Only the input from the served configuration is left, back at its 1 channel: the added "Mic"
    // and the update to 2 channels came from the sound card's answer and were not stored on the
    // controller.
    ASSERT_EQ(inputDevices().size(), 1);
    EXPECT_EQ(inputDevices()[0]->NumChannels(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
