/*
 * Drives an in-memory context through role checks, change notification, navigation, the close
 * check, loading, saving and replacing, and judges it by return values, recorded window visits,
 * collected error messages and the files left on disk. Some tests take a context from contextFor()
 * or loaded(); those that need particular devices or a special role answer build a root first and
 * construct the context over it. Asynchronous calls are run to their end with awaitTask before
 * their effects are checked. The file checks look under sitePath(), so a test that loops over rows
 * first deletes what the previous row may have left there.
 */
#include "support/ContextFixture.h"

#include "config/actions/AlertImage.h"
#include "config/actions/Event.h"
#include "config/controllers/LocalMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/devices/Device.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/contexts/IMorvWindowFactory.h"
#include "services/contexts/StorageError.h"
#include "support/PngBytes.h"
#include "support/RealRoot.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
using Repositories::ControllerState;
using Repositories::InMemoryMorvContext;
using Repositories::MorvSystemMode;
using TestSupport::awaitTask;
using Types::DeviceTypes;

namespace {

// The image test compares encoded bytes and reads back pixel colours, so each image there gets a
// colour of its own and a mix-up between two files shows.
QByteArray png(Qt::GlobalColor colour) { return TestSupport::PngBytes(colour); }

/// An online context's answer to the role question, without the online context.
class RoleContext : public InMemoryMorvContext {
public:
    using InMemoryMorvContext::InMemoryMorvContext;
    // False refuses each role. True still accepts just the one name in UserHasRole, so code that
    // asked for a different role would be refused in both settings.
    bool grants = true;
    bool UserHasRole(const QString& role) override { return grants && role == QStringLiteral("WQR Installers"); }
};

class ContextBehaviourTest : public TestSupport::ContextFixture {};

// The last role name in the list is made up, which shows that the answer does not depend on a list
// of known roles.
TEST_F(ContextBehaviourTest, AnOfflineContextIsNoOnlineOneAndGrantsEveryRole)
{
    auto context = contextFor();
    EXPECT_EQ(context->Connected(), nullptr);
    for (const char* role : {"WQR Installers", "WQR Advanced Users", "WQR Users", "anything"})
        EXPECT_TRUE(context->UserHasRole(QLatin1String(role)));
    EXPECT_FALSE(context->SkerritedSystem());
    EXPECT_EQ(context->Uid(), SiteId);
    // The command follows the state: it can run in the starting state, is blocked once the state
    // is Online, and can run again when communication is lost.
    EXPECT_TRUE(context->GoOnlineCommand().CanExecute());
    context->SetState(ControllerState::Online);
    EXPECT_FALSE(context->GoOnlineCommand().CanExecute());
    context->SetState(ControllerState::NonCommunicative);
    EXPECT_TRUE(context->GoOnlineCommand().CanExecute());
}

// Records the property names in the order they are signalled. A setter called twice with the same
// value must leave one entry, so the exact list catches both a missing and a surplus notification.
TEST_F(ContextBehaviourTest, ObservablePropertiesTellOnlyRealChanges)
{
    auto context = contextFor();
    QStringList changed;
    QObject::connect(context.get(), &Repositories::IMorvContext::PropertyChanged, [&](const QString& name) { changed.append(name); });
    TestSupport::RecordingWindow window;
    auto partner = std::make_shared<ConfigurationObjects::RemoteMorvSystem>();
    context->SetDisplayString(QStringLiteral("Hall"));
    context->SetDisplayString(QStringLiteral("Hall"));
    // The list holds a single State entry for these two calls: a new context is already Offline,
    // so only the step to Online counts as a change.
    context->SetState(ControllerState::Offline);
    context->SetState(ControllerState::Online);
    context->SetSkerritedSystem(partner);
    context->SetSkerritedSystem(partner);
    context->SetMainWindow(&window);
    // The first call is a change even though the description is default-constructed, because no
    // network was set before. The second brings an equal value and stays silent.
    context->SetSystemNetwork(DomainServices::NetworkDescription{});
    context->SetSystemNetwork(DomainServices::NetworkDescription{});
    // This setter adds nothing to the list, so observers of PropertyChanged do not hear of this
    // call.
    context->SetIsGuiRestricted(true);
    EXPECT_EQ(changed, (QStringList{QStringLiteral("DisplayString"), QStringLiteral("State"), QStringLiteral("SkerritedSystem"),
                                    QStringLiteral("MainWindow"), QStringLiteral("SystemNetwork")}));
}

TEST_F(ContextBehaviourTest, NavigationNeedsTheWindow)
{
    auto context = contextFor();
    // Before a window exists nothing happens.
    context->Navigate(QObject::staticMetaObject, {1});
    TestSupport::RecordingWindow window;
    context->SetMainWindow(&window);
    context->Navigate(QObject::staticMetaObject, {QStringLiteral("a"), 2});
    // Exactly one visit also proves that the earlier call was dropped and not kept for replay once
    // the window arrived.
    ASSERT_EQ(window.Visits.size(), 1);
    // The page name is the class name held by the meta-object passed to Navigate, here that of
    // QObject itself.
    EXPECT_EQ(window.Visits[0].Page, QStringLiteral("QObject"));
    EXPECT_EQ(window.Visits[0].System, SiteId);
    EXPECT_EQ(window.Visits[0].Parameters, (QVariantList{QStringLiteral("a"), 2}));

    // Having a main window is not enough: creating one needs a factory, and without it the call
    // throws instead of returning null.
    EXPECT_THROW(context->CreateWindow(), std::logic_error);
    // Keeps the address of the context it was called with, so the test can prove that the context
    // passes itself to the factory.
    struct Factory : Repositories::IMorvWindowFactory {
        Repositories::IMorvContext* over = nullptr;
        std::unique_ptr<Repositories::IMorvMainWindow> CreateWindow(Repositories::IMorvContext& context) override
        {
            over = &context;
            return std::make_unique<TestSupport::RecordingWindow>();
        }
    };
    auto factory = std::make_shared<Factory>();
    context->SetWindowFactory(factory);
    EXPECT_TRUE(context->CreateWindow());
    EXPECT_EQ(factory->over, context.get());
}

// Each row sets role, mode, state, edits and window, then runs the close check once. The rows show
// that a question or a save needs the installer role, unsaved edits and a mode with unsaved
// changes; after that the state decides between asking (Online) and saving locally (Offline or
// NonCommunicative).
TEST_F(ContextBehaviourTest, TheCloseCheck)
{
    // Nothing means neither dialog nor file, Asked means one dialog and no file, and Saved means
    // morv.json is written without a dialog.
    enum Outcome { Nothing, Asked, Saved };
    const struct {
        const char* what;
        bool installer;
        MorvSystemMode mode;
        ControllerState state;
        bool dirty;
        bool window;
        // Matters only in the rows that expect a dialog. The others pass a default value, and the
        // count of shown dialogs proves that it was not asked for.
        Platform::ContentDialogResult answer;
        Outcome outcome;
        // The expected result of CheckForUnsavedChanges: true means that the window must not
        // close. In this table only the answer Secondary leads to it.
        bool staysOpen;
    } rows[] = {
        {"online, answered No", true, MorvSystemMode::smMORV, ControllerState::Online, true, true, Platform::ContentDialogResult::Secondary, Asked, true},
        {"online, answered Yes", true, MorvSystemMode::smMORV, ControllerState::Online, true, true, Platform::ContentDialogResult::Primary, Asked, false},
        {"online without a window", true, MorvSystemMode::smMORV, ControllerState::Online, true, false, {}, Nothing, false},
        {"offline", true, MorvSystemMode::smMORV, ControllerState::Offline, true, true, {}, Saved, false},
        {"not communicating", true, MorvSystemMode::smMORV, ControllerState::NonCommunicative, true, true, {}, Saved, false},
        {"transit mode", true, MorvSystemMode::smTransit, ControllerState::Offline, true, true, {}, Saved, false},
        {"stand-by active", true, MorvSystemMode::smSkerritActive, ControllerState::Offline, true, true, {}, Nothing, false},
        {"stand-by monitoring", true, MorvSystemMode::smSkerritMonitoring, ControllerState::Online, true, true, {}, Nothing, false},
        {"telephone mode", true, MorvSystemMode::smM236Tel, ControllerState::Offline, true, true, {}, Nothing, false},
        {"no installer, offline", false, MorvSystemMode::smMORV, ControllerState::Offline, true, true, {}, Nothing, false},
        {"no installer, online", false, MorvSystemMode::smMORV, ControllerState::Online, true, true, {}, Nothing, false},
        {"clean, offline", true, MorvSystemMode::smMORV, ControllerState::Offline, false, true, {}, Nothing, false},
        {"clean, online", true, MorvSystemMode::smMORV, ControllerState::Online, false, true, {}, Nothing, false},
    };
    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // The host is shared beyond this test, which is why it is taken out again after the loop.
    GUI::Messages::SetDialogHost(host);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this, a morv.json saved by an earlier row would make a later row that expects no
        // save fail.
        QDir(sitePath()).removeRecursively();
        host->Shown.clear();
        host->Answers = {row.answer};
        // A new root for each row keeps the "Edited" description of one row from leaking into the
        // next.
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(SiteId);
        RoleContext context(root);
        context.grants = row.installer;
        awaitTask(context.LoadBaseDataAsync());
        // Comes after the load and before the edit, so that the edit below is the one thing that
        // makes the root dirty.
        root->MarkClean();
        if (row.dirty)
            root->LocalSystem()->SetDescription(QStringLiteral("Edited"));
        context.SetState(row.state);
        context.SetCurrentMode(row.mode);
        TestSupport::RecordingWindow window;
        if (row.window)
            context.SetMainWindow(&window);
        // A marker that differs from any description used here, so the last check of the row can
        // tell whether closing has reset the display string.
        context.SetDisplayString(QStringLiteral("while open"));

        // Traced for "online, answered No": the root is dirty and Online with a window, so one
        // dialog appears, Secondary yields true, no file is written, and the window and "while
        // open" remain.
        EXPECT_EQ(awaitTask(context.CheckForUnsavedChanges()), row.staysOpen);
        EXPECT_EQ(host->Shown.size(), row.outcome == Asked ? 1 : 0);
        if (row.outcome == Asked) {
            EXPECT_EQ(host->Shown[0].Content.toStdString(),
                      "Changes have been detected.  If the app is closed without saving, these changes will not be applied to the "
                      "controller. Are you sure you want to close?");
        }
        EXPECT_EQ(QFileInfo::exists(sitePath(QStringLiteral("morv.json"))), row.outcome == Saved);
        // A check that lets the window close also makes the context forget it. In the row without
        // a window the pointer was null from the start.
        EXPECT_EQ(context.MainWindow(), row.staysOpen ? &window : nullptr);
        // After a close the string is the local controller's description again: "Edited" in a
        // dirty row, the default name in a clean one.
        EXPECT_EQ(context.DisplayString().toStdString(), row.staysOpen ? "while open" : (row.dirty ? "Edited" : "New Morv Controller"));
    }
    GUI::Messages::SetDialogHost(nullptr);
}

// The context is offline with an edit and grants the installer role, so the close check takes the
// path that saves without asking. The failed save must then count as a reason to stay open, or the
// edit would be lost.
TEST_F(ContextBehaviourTest, ALocalSaveThatFailsKeepsTheWindowOpen)
{
    auto context = loaded();
    context->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Edited"));
    TestSupport::RecordingWindow window;
    context->SetMainWindow(&window);
    // A plain file under the name of the systems folder makes it impossible to create that
    // directory, which forces the save to fail.
    writeRaw(localData() + QStringLiteral("/systems"), "not a folder");
    EXPECT_TRUE(awaitTask(context->CheckForUnsavedChanges()));
    settle();
    EXPECT_EQ(context->MainWindow(), &window);
    // The whole list is compared, so the failure must be reported once; a second message would
    // fail the test too.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Problem Saving Configuration: Could not create system folder")});
}

// Separates three results of a text read: a missing file gives an empty value, valid UTF-8 gives
// text, and bytes that are not UTF-8 raise StorageError.
TEST_F(ContextBehaviourTest, TextFilesReadAsTextOrFault)
{
    auto context = contextFor();
    EXPECT_FALSE(awaitTask(context->LoadFileTextAsync({QStringLiteral("ip.txt")})));
    EXPECT_FALSE(awaitTask(context->GetSystemFolderAsync(false)));
    // Asking for a file or for the folder must leave the disk untouched; the folder first appears
    // with the save below.
    EXPECT_TRUE(QDir(localData()).isEmpty());
    // The bytes C3 A9 are the UTF-8 form of U+00E9, so the text read back is one character shorter
    // than the bytes saved.
    awaitTask(context->SaveFileAsync("10.0.0.1 \xc3\xa9", {QStringLiteral("ip.txt")}));
    EXPECT_EQ(*awaitTask(context->LoadFileTextAsync({QStringLiteral("ip.txt")})), QStringLiteral("10.0.0.1 \u00e9"));
    EXPECT_EQ(*awaitTask(context->GetSystemFolderAsync(false)), sitePath());
    // The byte FF cannot occur in UTF-8, so decoding has to fail here instead of returning damaged
    // text.
    writeRaw(sitePath(QStringLiteral("ip.txt")), "10.0.0.\xff");
    EXPECT_THROW(awaitTask(context->LoadFileTextAsync({QStringLiteral("ip.txt")})), Repositories::StorageError);
    EXPECT_FALSE(awaitTask(context->LoadFileTextAsync({QStringLiteral("images"), QStringLiteral("a.png")})));
    // The system folder exists by now, yet a read below a missing subfolder must not create that
    // subfolder either.
    EXPECT_FALSE(QFileInfo::exists(sitePath(QStringLiteral("images"))));
}

TEST_F(ContextBehaviourTest, TheStandByModesHaveNoUnsavedChanges)
{
    auto context = loaded();
    EXPECT_FALSE(context->HasUnsavedChanges()) << "a load ends clean";
    context->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Edited"));
    EXPECT_TRUE(context->HasUnsavedChanges());
    // The mode hides the edit but does not discard it: after the switch to smTransit further down,
    // the same edit is reported again.
    context->SetCurrentMode(MorvSystemMode::smSkerritActive);
    EXPECT_FALSE(context->HasUnsavedChanges());
    context->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
    EXPECT_FALSE(context->HasUnsavedChanges());
    context->SetCurrentMode(MorvSystemMode::smTransit);
    EXPECT_TRUE(context->HasUnsavedChanges());
}

// Saves a configuration that refers to images, puts the image files in place, then loads it with a
// new context for each row to see which bytes reach the template and how often a missing image is
// reported.
TEST_F(ContextBehaviourTest, TheFullLoadInstallsTheImages)
{
    {
        auto first = loaded();
        auto& root = *first->ConfigSystem();
        auto touch = std::make_shared<TouchMicTemplate>(&root);
        // The ID ties the template to its files: 7.png holds the horizontal image and
        // 7_vertical.png the vertical one.
        touch->SetID(7);
        touch->SetName(QStringLiteral("Lobby"));
        touch->SetBackgroundColor(QColor(255, 255, 255, 0));
        root.AddTouchMicTemplate(touch);
        auto alert = std::make_shared<ConfigurationObjects::AlertImage>(&root);
        alert->SetFileName(QStringLiteral("alert.png"));
        root.AddAlertImage(alert);
        auto event = std::make_shared<ConfigurationObjects::Event>(&root);
        event->SetFileName(QStringLiteral("event.png"));
        root.AddEvent(event);
        awaitTask(first->PerformSaveAsync(), std::chrono::seconds(30));
    }
    Repositories::SystemFolder folder(SiteId);
    folder.Write({QStringLiteral("images"), QStringLiteral("alert.png")}, png(Qt::red));
    folder.Write({QStringLiteral("images"), QStringLiteral("event.png")}, png(Qt::blue));
    const QByteArray horizontal = png(Qt::green);
    const QByteArray vertical = png(Qt::yellow);
    const struct {
        const char* what;
        bool horizontalFile, verticalFile;
        QByteArray expectedHorizontal, expectedVertical;
        // Counts messages per load, not per missing file: with both files gone there is still one,
        // and with only the vertical one gone there is one as well.
        qsizetype messages;
    } rows[] = {
        {"no images", false, false, {}, {}, 1},
        // The horizontal image also fills the vertical one until that has its own.
        {"horizontal only", true, false, horizontal, horizontal, 1},
        {"both", true, true, horizontal, vertical, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Removes the template images of the previous row only; the alert and event images stay,
        // as each row expects them.
        QDir(sitePath(QStringLiteral("images/templates"))).removeRecursively();
        if (row.horizontalFile)
            folder.Write({QStringLiteral("images"), QStringLiteral("templates"), QStringLiteral("7.png")}, horizontal);
        if (row.verticalFile)
            folder.Write({QStringLiteral("images"), QStringLiteral("templates"), QStringLiteral("7_vertical.png")}, vertical);
        errors.clear();
        // A fresh context has to take its data from disk, so nothing set on the objects of an
        // earlier row can satisfy the checks.
        auto context = contextFor();
        awaitTask(context->LoadAllDataAsync(), std::chrono::seconds(30));
        settle();
        EXPECT_TRUE(context->Loaded());
        auto& root = *context->ConfigSystem();
        std::shared_ptr<TouchMicTemplate> touch;
        // Looks the template up by ID and not by position. A template of another type under ID 7
        // would make the cast yield null, which the assertion below also catches.
        for (const auto& item : root.TouchMicTemplates())
            if (item->ID() == 7)
                touch = std::dynamic_pointer_cast<TouchMicTemplate>(item);
        ASSERT_TRUE(touch);
        EXPECT_EQ(touch->HorizontalBackgroundImageBytes(), row.expectedHorizontal);
        EXPECT_EQ(touch->VerticalBackgroundImageBytes(), row.expectedVertical);
        // Loading an image from its file must not mark it as altered. In a row without that file
        // the condition holds whatever the flag says.
        EXPECT_FALSE(touch->HorizontalImageAltered() && row.horizontalFile);
        EXPECT_EQ(errors.count(QStringLiteral("Error retrieving Mic Template Background Images")), row.messages) << errors.join(u'|').toStdString();
        ASSERT_EQ(root.AlertImages().size(), 1);
        // One pixel is enough to tell the files apart: red belongs to the alert and blue to the
        // event, so swapped images would fail here or below.
        EXPECT_EQ(std::dynamic_pointer_cast<ConfigurationObjects::AlertImage>(root.AlertImages().at(0))->ImageSource().pixelColor(0, 0),
                  QColor(Qt::red));
        ASSERT_EQ(root.EventList().size(), 1);
        EXPECT_EQ(std::dynamic_pointer_cast<ConfigurationObjects::Event>(root.EventList().at(0))->ImageSource().pixelColor(0, 0),
                  QColor(Qt::blue));
    }
}

TEST_F(ContextBehaviourTest, TheM347SwitchAddsAndRemovesTheLirDevice)
{
    // Counts by adding the comparison result, 1 for a matching device and 0 for another, so that
    // duplicates show as well as absence.
    auto lirs = [](ConfigurationObjects::Morv& root) {
        int count = 0;
        for (const auto& device : root.DeviceList())
            count += device->Type() == DeviceTypes::LIR;
        return count;
    };
    {
        // The local controller owns one already: nothing is added.
        auto site = TestSupport::BuildRealRoot({{DeviceTypes::LIR, std::nullopt, -1}});
        InMemoryMorvContext context(site.Root);
        context.SetIsM347(true);
        EXPECT_TRUE(context.IsM347());
        EXPECT_EQ(lirs(*site.Root), 1);
        // Switching off removes the device even though it was there before the switch was turned
        // on.
        context.SetIsM347(false);
        EXPECT_EQ(lirs(*site.Root), 0);
    }
    {
        auto site = TestSupport::BuildRealRoot();
        InMemoryMorvContext context(site.Root);
        context.SetIsM347(true);
        ASSERT_EQ(lirs(*site.Root), 1);
        // The added device gets the owner ID -1, which marks it as belonging to the local
        // controller.
        EXPECT_EQ(site.Root->DeviceList().at(0)->OwnerDeviceID(), -1);
        // Setting the switch again while it is on must not add a second device.
        context.SetIsM347(true);
        EXPECT_EQ(lirs(*site.Root), 1);
    }
    {
        // Without a local controller the device is added all the same, and never removed.
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        InMemoryMorvContext context(root);
        // With no local controller to ask, the number falls back to 1; the end of this test reads
        // 4 from a controller that has one set.
        EXPECT_EQ(context.SystemNumber(), 1);
        context.SetIsM347(true);
        EXPECT_EQ(lirs(*root), 1);
        context.SetIsM347(false);
        EXPECT_EQ(lirs(*root), 1);
    }
    auto site = TestSupport::BuildRealRoot();
    site.Local->SetSystemNumber(4);
    EXPECT_EQ(InMemoryMorvContext(site.Root).SystemNumber(), 4);
}

TEST_F(ContextBehaviourTest, ZoneDocumentsComeFromTheConfiguration)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                              {DeviceTypes::StationM33, 5, std::nullopt}});
    InMemoryMorvContext context(site.Root);
    const auto zones = site.Devices[0]->Zones();
    ASSERT_FALSE(zones.isEmpty());
    // The zone ID is read from the built device, so the test does not depend on how zones are
    // numbered.
    const qint32 zone = zones.first()->ID();
    const auto eq = awaitTask(context.LoadEqAsync(1, QStringLiteral("eq"), zone));
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->ZoneID, zone);
    EXPECT_TRUE(awaitTask(context.LoadSoundMaskAsync(1, zone)));
    EXPECT_TRUE(awaitTask(context.LoadAmbientAsync(1, zone)));
    // A missing device, a missing zone, a device whose zones have no such document.
    EXPECT_FALSE(awaitTask(context.LoadEqAsync(99, QString(), zone)));
    // Device 1 exists but has no zone 250, so the result is empty although the device is found.
    EXPECT_FALSE(awaitTask(context.LoadEqAsync(1, QString(), 250)));
    EXPECT_FALSE(awaitTask(context.LoadSoundMaskAsync(99, zone)));
    EXPECT_FALSE(awaitTask(context.LoadAmbientAsync(1, 250)));
    EXPECT_FALSE(awaitTask(context.LoadEqAsync(2, QString(), 1)));
}

TEST_F(ContextBehaviourTest, TheNetworkIsTheLocalControllers)
{
    auto site = TestSupport::BuildRealRoot();
    site.Local->SetIP(QStringLiteral("10.0.0.2"));
    site.Local->SetGateway(QStringLiteral("10.0.0.1"));
    site.Local->SetNetmask(QStringLiteral("255.255.255.0"));
    // The temporary context lives until the end of the full expression, so it outlasts the awaited
    // call. The result is held by value and can be used afterwards.
    const auto networks = awaitTask(InMemoryMorvContext(site.Root).GetNetworkPropertiesAsync());
    ASSERT_TRUE(networks);
    ASSERT_EQ(networks->size(), 1);
    EXPECT_EQ(networks->at(0).IpAddress, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(networks->at(0).Gateway, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(networks->at(0).Netmask, QStringLiteral("255.255.255.0"));
    // Without a local controller the list still has one entry, but its address is unset; callers
    // must check the address and not just the size.
    const auto none = awaitTask(InMemoryMorvContext(std::make_shared<ConfigurationObjects::Morv>()).GetNetworkPropertiesAsync());
    ASSERT_EQ(none->size(), 1);
    EXPECT_FALSE(none->at(0).IpAddress);
}

// The imported system has an ID other than SiteId. After the replacement the context must save
// under that ID and leave nothing in the folder of its former system.
TEST_F(ContextBehaviourTest, AReplacedSystemIsSavedInItsOwnFolder)
{
    const QUuid otherId = QUuid::fromString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    auto other = loaded(otherId);
    other->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Imported"));
    // Partner and mode are set so that the test can see them carried over along with the
    // configuration; the partner also accounts for the second file checked below.
    other->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    other->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
    auto context = contextFor();
    awaitTask(context->ReplaceSystemAsync(*other), std::chrono::seconds(30));
    // Compares pointers: the context takes over the very same configuration object and makes no
    // copy of it.
    EXPECT_EQ(context->ConfigSystem(), other->ConfigSystem());
    EXPECT_EQ(context->SkerritedSystem(), other->SkerritedSystem());
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smSkerritMonitoring);
    EXPECT_EQ(context->DisplayString(), QStringLiteral("Imported"));
    EXPECT_TRUE(QFileInfo::exists(Repositories::SystemFolder(otherId).Path() + QStringLiteral("/morv.json")));
    EXPECT_TRUE(QFileInfo::exists(Repositories::SystemFolder(otherId).Path() + QStringLiteral("/skerritedSystem.json")));
    EXPECT_FALSE(QFileInfo::exists(sitePath()));
}

TEST_F(ContextBehaviourTest, TheComparedFilesAndTheState)
{
    auto context = contextFor();
    const auto current = DomainServices::XElement::Parse("<Morv><Device ID=\"1\"/></Morv>");
    const auto loadedAt = DomainServices::XElement::Parse("<Morv/>");
    EXPECT_TRUE(awaitTask(context->SaveComparedFilesAsync(current, loadedAt)).Success);
    // The saved form is laid out anew: a declaration line, two spaces per level, a space before
    // the closing slash and a final line break, whatever the spacing of the parsed text.
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("currentTotal.xml"))),
              "<?xml version=\"1.0\"?>\n<Morv>\n  <Device ID=\"1\" />\n</Morv>\n");
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("loadedTotal.xml"))), "<?xml version=\"1.0\"?>\n<Morv />\n");
    context->SetState(ControllerState::Online);
    awaitTask(context->SaveStateAsync());
    // The state is stored as the name of the enum value, with no line break after it.
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("savedState.txt"))), "Online");
    awaitTask(context->DeleteLocalFilesAsync());
    // Deleting the local files removes the system folder itself, not just its contents.
    EXPECT_FALSE(QFileInfo::exists(sitePath()));
}

} // namespace
