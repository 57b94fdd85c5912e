/*
 * Checks what a context reads from its site's folder on a load and what it leaves there on a save.
 * Most tests put files in place, by a save or as raw text, load a context from them, and compare
 * state, records or failure messages. Where two contexts are compared, the second has been built
 * from the files the first one saved. Failures arrive as StorageError, thrown out of the awaited
 * task. The last test loads a large site and also watches the event loop and the thread its
 * objects end on.
 */
#include "config/root/SoundcardAdmission.h"
#include "support/ContextFixture.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/actions/MorvAction.h"
#include "model/json/Json.h"
#include "services/contexts/StorageError.h"
#include "support/BuildWatch.h"
#include "support/PaintWatch.h"
#include "support/ConfigurationFixture.h"
#include "support/RecordCompare.h"

#include <QDir>


using Repositories::ControllerState;
using Repositories::MorvSystemMode;
using Repositories::StorageError;


namespace {

// Turns a context's configuration and a load's outcome into plain values that a test can compare
// in one line.
class ContextLoadSaveTest : public TestSupport::ContextFixture {
protected:
    // The record starts out new and the root writes itself into it, so two contexts can be
    // compared without touching their live objects.
    static Model::Morv recordOf(Repositories::InMemoryMorvContext& context)
    {
        Model::Morv record;
        context.ConfigSystem()->ApplyToModel(record);
        return record;
    }
    /// The message of the load's failure; empty when it loaded.
    static std::string loadFailure(Repositories::InMemoryMorvContext& context)
    {
        // StorageError alone becomes text; any other exception passes through and fails the test.
        try {
            TestSupport::awaitTask(context.LoadBaseDataAsync(), std::chrono::seconds(30));
        } catch (const StorageError& error) {
            return error.message().toStdString();
        }
        return {};
    }
};

TEST_F(ContextLoadSaveTest, AnEmptyFolderLoadsTheDefaultSystemAndCreatesNothing)
{
    auto context = contextFor();
    EXPECT_EQ(context->State(), ControllerState::Offline);
    EXPECT_FALSE(context->Loaded());
    // A missing folder is no failure: the load ends normally and the defaults stand in for the
    // files.
    EXPECT_EQ(loadFailure(*context), "");
    EXPECT_TRUE(context->Loaded());
    EXPECT_EQ(context->State(), ControllerState::Offline);
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smMORV);
    EXPECT_EQ(context->DisplayString(), QStringLiteral("New Morv Controller"));
    auto& root = *context->ConfigSystem();
    ASSERT_EQ(root.ControllerList().size(), 1);
    const auto local = root.LocalSystem();
    // Fatal, since the next lines read through the pointer.
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Type(), Types::AnnouncementControllerType::Morv);
    EXPECT_EQ(local->Description(), QStringLiteral("New Morv Controller"));
    EXPECT_TRUE(local->IsMe());
    // The built-in defaults came with it.
    EXPECT_FALSE(context->ConfigSystem()->AnnouncementClasses().isEmpty());
    EXPECT_EQ(context->SystemNumber(), local->SystemNumber());
    // A load that made the folder would leave an empty site behind for a system nobody saved.
    EXPECT_FALSE(QFileInfo::exists(localData() + QStringLiteral("/systems")));
}

TEST_F(ContextLoadSaveTest, ASavedSystemLoadsBackUnchanged)
{
    auto first = loaded();
    // The card is stored as its number: this one appears as 4 in settings.json below, so
    // renumbering the enum would change the meaning of stored files.
    first->ConfigSystem()->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard16Channel);
    // The sound card the new card implies, as the window makes it; a load makes it too.
    first->ConfigSystem()->FillOutDevices();
    first->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Hall"));
    auto partner = std::make_shared<ConfigurationObjects::RemoteMorvSystem>();
    partner->SetIP(QStringLiteral("10.0.0.7"));
    partner->SetSystemNumber(3);
    first->SetSkerritedSystem(partner);
    first->SetState(ControllerState::NonCommunicative);
    EXPECT_TRUE(TestSupport::awaitTask(first->PerformSaveAsync(), std::chrono::seconds(30)).Success);

    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("settings.json"))), "{\"SoundcardType\":4}");
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("savedState.txt"))), "NonCommunicative");
    // Folders are open to their owner alone, and the files inside can be read and written by the
    // owner but not run. The leading zero makes these numbers octal.
    EXPECT_EQ(modeOf(localData() + QStringLiteral("/systems")), 0700);
    EXPECT_EQ(modeOf(sitePath()), 0700);
    for (const QString& file : QDir(sitePath()).entryList(QDir::Files))
        EXPECT_EQ(modeOf(sitePath(file)), 0600) << file.toStdString();
    // Compact JSON, the record's own form.
    const QByteArray json = contentsOf(sitePath(QStringLiteral("morv.json")));
    EXPECT_FALSE(json.contains('\n'));
    // Parsed before comparing, so the check is on the values and not on the order of members in
    // the text.
    EXPECT_TRUE(TestSupport::RecordsEqual(recordOf(*first), Model::Json::Read<Model::Morv>(json)));

    auto second = loaded();
    EXPECT_TRUE(TestSupport::RecordsEqual(recordOf(*first), recordOf(*second)));
    EXPECT_EQ(second->ConfigSystem()->SoundcardType(), Types::SoundcardTypes::DanteSoundcard16Channel);
    EXPECT_EQ(second->State(), ControllerState::NonCommunicative);
    EXPECT_EQ(second->DisplayString(), QStringLiteral("Hall"));
    ASSERT_TRUE(second->SkerritedSystem());
    EXPECT_EQ(second->SkerritedSystem()->IP(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(second->SkerritedSystem()->SystemNumber(), 3);
    // Nothing in this test sets the mode: it follows from the partner being there.
    EXPECT_EQ(second->CurrentMode(), MorvSystemMode::smSkerritActive);
}

TEST_F(ContextLoadSaveTest, ThePartnerFileGoesWithThePartner)
{
    auto first = loaded();
    // A partner with none of its values set is enough to give a file.
    first->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    TestSupport::awaitTask(first->PerformSaveAsync());
    // Without this check, the absence tested further down would also hold if the partner were
    // never written at all.
    ASSERT_TRUE(QFileInfo::exists(sitePath(QStringLiteral("skerritedSystem.json"))));
    // The save after this has to delete the file; one left over would bring the partner back on
    // the next load.
    first->SetSkerritedSystem(nullptr);
    TestSupport::awaitTask(first->PerformSaveAsync());
    EXPECT_FALSE(QFileInfo::exists(sitePath(QStringLiteral("skerritedSystem.json"))));

    // So the next load is in no stand-by mode, where an edit would never count as unsaved.
    auto second = loaded();
    EXPECT_EQ(second->CurrentMode(), MorvSystemMode::smMORV);
    EXPECT_FALSE(second->SkerritedSystem());
    // Marking clean first leaves the edit as the one thing that can raise the flag.
    second->ConfigSystem()->MarkClean();
    second->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Edited"));
    EXPECT_TRUE(second->HasUnsavedChanges());
}

TEST_F(ContextLoadSaveTest, FilesThatReadAsNothingKeepTheDefaults)
{
    // The raw files need the site's folder to be there first; passing true makes it.
    Repositories::SystemFolder(SiteId).Open(true);
    // JSON null and a file of no bytes both count as holding nothing. Broken text is a different
    // case and faults the load, as the next test shows.
    writeRaw(sitePath(QStringLiteral("morv.json")), "null");
    writeRaw(sitePath(QStringLiteral("settings.json")), "");
    writeRaw(sitePath(QStringLiteral("skerritedSystem.json")), "null");
    auto context = loaded();
    EXPECT_EQ(context->ConfigSystem()->LocalSystem()->Description(), QStringLiteral("New Morv Controller"));
    EXPECT_EQ(context->ConfigSystem()->SoundcardType(), Types::SoundcardTypes::None);
    // A partner file that holds no record still makes a stand-by system.
    ASSERT_TRUE(context->SkerritedSystem());
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smSkerritActive);
    EXPECT_FALSE(context->HasUnsavedChanges());
}

TEST_F(ContextLoadSaveTest, AFileThatDoesNotReadFaultsTheLoadNamingIt)
{
    const struct {
        const char* file;
        // Bytes rather than text, because two rows hold 0xFF, which cannot occur in UTF-8.
        QByteArray text;
        // The expected start of the message. In the third row the bad byte is at offset 8: the
        // brace is 0, the quoted name takes 1 to 5, the colon is 6 and the opening quote 7.
        const char* failure;
    } rows[] = {
        {"morv.json", "{\"Devices\":[", "morv.json: the JSON text is not well formed"},
        {"morv.json", "{\"Controllers\":[{\"Type\":\"Toaster\"}]}", "morv.json: member `Controllers[0].Type`: 'Toaster'"},
        {"morv.json", "{\"UId\":\"\xff\"}", "morv.json: the JSON text is not well formed at offset 8"},
        {"settings.json", "{\"SoundcardType\":true}", "settings.json: member `SoundcardType`"},
        {"skerritedSystem.json", "[1]", "skerritedSystem.json: "},
        {"savedState.txt", "offline", "savedState.txt: \"offline\" is not a controller state"},
        {"savedState.txt", "1", "savedState.txt: \"1\" is not a controller state"},
        {"savedState.txt", "Off\xffline", "savedState.txt: the text is not UTF-8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.text.toStdString());
        // Each row starts from an empty folder, or the broken file of the row before could fault
        // this load too.
        QDir(sitePath()).removeRecursively();
        Repositories::SystemFolder(SiteId).Open(true);
        writeRaw(sitePath(QLatin1String(row.file)), row.text);
        auto context = contextFor();
        const std::string failure = loadFailure(*context);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test; whatever detail follows is left open.
        EXPECT_EQ(failure.rfind(row.failure, 0), 0u) << failure;
        EXPECT_FALSE(context->Loaded());
    }
}

TEST_F(ContextLoadSaveTest, TheFilesBeforeAFailureStayApplied)
{
    Repositories::SystemFolder(SiteId).Open(true);
    // A valid card beside a partner whose number is text: the card is read before the partner
    // fails, and is not rolled back.
    writeRaw(sitePath(QStringLiteral("settings.json")), "{\"SoundcardType\":1}");
    writeRaw(sitePath(QStringLiteral("skerritedSystem.json")), "{\"SystemNumber\":\"x\"}");
    auto context = contextFor();
    EXPECT_FALSE(loadFailure(*context).empty());
    EXPECT_EQ(context->ConfigSystem()->SoundcardType(), Types::SoundcardTypes::CobranetSoundcard8Channel);
    EXPECT_FALSE(context->SkerritedSystem());
}

TEST_F(ContextLoadSaveTest, LinksAndFoldersWhereFilesBelongFaultTheLoad)
{
    QTemporaryDir outside;
    // The link's target is well-formed JSON, so the fault comes from the link itself and not from
    // what it points to.
    writeRaw(outside.path() + QStringLiteral("/config"), "{}");
    Repositories::SystemFolder(SiteId).Open(true);
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/config"), sitePath(QStringLiteral("morv.json"))));
    auto linked = contextFor();
    EXPECT_EQ(loadFailure(*linked), "morv.json is a link, not a file");
    // Frees the name for the folder; this removes the link and leaves its target alone.
    QFile::remove(sitePath(QStringLiteral("morv.json")));
    QDir(sitePath()).mkdir(QStringLiteral("morv.json"));
    auto folder = contextFor();
    EXPECT_EQ(loadFailure(*folder), "morv.json is not a plain file");
}

/// What opening the system would tell of devices its sound card cannot serve.
QStringList SoundcardAdmissionReport(Repositories::InMemoryMorvContext& context)
{
    // The test below looks at the size alone: above zero with the Dante card, zero with none.
    return ConfigurationObjects::SoundcardAdmission::ReportOf(*context.ConfigSystem(), QStringLiteral("Site"));
}

TEST_F(ContextLoadSaveTest, TheSoundCardIsKnownWhileTheRecordIsRead)
{
    // A CobraNet-only device on a Dante system is reported while the record is read: the card was
    // already set. Read without it, the Dante lists and transports would be emptied and saved so.
    Model::Morv site = ConfigurationFixture::build({.controllers = 2, .devices = 12, .zonesPerDevice = 2});
    site.UId = SiteId;
    Repositories::SystemFolder folder(SiteId);
    folder.Write({QStringLiteral("morv.json")}, Model::Json::Write(site));
    folder.Write({QStringLiteral("settings.json")}, "{\"SoundcardType\":4}");
    auto first = loaded();
    settle();
    EXPECT_EQ(first->ConfigSystem()->SoundcardType(), Types::SoundcardTypes::DanteSoundcard16Channel);
    // The fixture's site holds types a Dante card does not serve: they are flagged while the record
    // is read, which only happens when the card is already known.
    EXPECT_GT(SoundcardAdmissionReport(*first).size(), 0);
    TestSupport::awaitTask(first->PerformSaveAsync(), std::chrono::seconds(30));
    // Kept in memory because the second save writes the same file. One more load and save must
    // change nothing, or each round would lose a little of the site.
    const QByteArray saved = contentsOf(sitePath(QStringLiteral("morv.json")));
    auto second = loaded();
    TestSupport::awaitTask(second->PerformSaveAsync(), std::chrono::seconds(30));
    EXPECT_TRUE(TestSupport::RecordsEqual(Model::Json::Read<Model::Morv>(saved),
                                          Model::Json::Read<Model::Morv>(contentsOf(sitePath(QStringLiteral("morv.json"))))));
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("settings.json"))), "{\"SoundcardType\":4}");

    // With the settings gone the stored devices are read under no card and the report is empty, so
    // the entries above came from the card and not from the site alone.
    folder.Remove({QStringLiteral("settings.json")});
    errors.clear();
    auto withoutCard = loaded();
    settle();
    EXPECT_EQ(SoundcardAdmissionReport(*withoutCard).size(), 0);
}

TEST_F(ContextLoadSaveTest, AFailingSaveLeavesTheEarlierFilesWhole)
{
    auto context = loaded();
    TestSupport::awaitTask(context->PerformSaveAsync());
    const QByteArray before = contentsOf(sitePath(QStringLiteral("morv.json")));
    // 20000 characters make the text of morv.json far longer than the 4096 bytes a file may reach
    // below.
    context->ConfigSystem()->LocalSystem()->SetDescription(QString(20000, u'x'));
    bool threw = false;
    try {
        // The limit lives inside the try block, so it is destroyed before the handler runs and
        // does not touch the checks that follow.
        const TestSupport::FileSizeLimit fullDisk(4096);
        TestSupport::awaitTask(context->PerformSaveAsync());
    } catch (const StorageError& error) {
        threw = true;
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("morv.json could not be written"))) << error.what();
    }
    // Catches a save that ends quietly, where the handler's check would never run.
    EXPECT_TRUE(threw);
    // A file written over in place would be cut off by now; the same bytes mean the new text never
    // took its place.
    EXPECT_EQ(contentsOf(sitePath(QStringLiteral("morv.json"))), before);
}

TEST_F(ContextLoadSaveTest, WithoutAFolderToWriteTheSaveSaysSo)
{
    // A file where "systems" belongs.
    writeRaw(localData() + QStringLiteral("/systems"), "not a folder");
    auto context = contextFor();
    // The load has already failed, yet the context can still be asked to save, and that must fail
    // with a message of its own.
    EXPECT_EQ(loadFailure(*context), "systems is not a folder");
    try {
        TestSupport::awaitTask(context->PerformSaveAsync());
        FAIL() << "saved";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.message().toStdString(), "Could not create system folder");
    }
}

} // namespace

// A stored site whose root nothing is shown yet is built away from the window: the UI thread's
// event loop turns while the objects are made, and once the load has returned every object lives
// on the UI thread, where the root's indexes hear them.
TEST_F(ContextLoadSaveTest, AStoredSiteIsBuiltWhileTheEventLoopTurnsAndEndsOnTheUiThread)
{
    // A tiny site could be finished before the event loop turns once, and the counts below need
    // turns and paints to happen during the load.
    Model::Morv site = ConfigurationFixture::build({.controllers = 2, .devices = 300, .zonesPerDevice = 4, .actions = 200});
    site.UId = SiteId;
    Repositories::SystemFolder(SiteId).Write({QStringLiteral("morv.json")}, Model::Json::Write(site));

    auto context = contextFor();
    // Has to come before the load. The load may then put a new root in place, so the root is
    // fetched only after it has returned.
    context->LetFirstLoadReplaceRoot();
    {
        // Both watches must exist before the load starts; the block ends them before the objects
        // are inspected.
        TestSupport::BuildWatch watch;
        const TestSupport::PaintWatch window;
        EXPECT_EQ(loadFailure(*context), "");
        EXPECT_GT(watch.TurnsWhileBuilding(), 0);
        EXPECT_GT(watch.TurnsWhileCompleting(), 0);
        EXPECT_GT(window.PaintsWhileBuilding(), 0) << "a window is drawn while the site is built";
    }

    const auto root = context->ConfigSystem();
    // The site's devices, with those the site implies.
    ASSERT_GE(root->DeviceList().size(), site.Devices->size());
    // Counts what the helper visited. A walk that met nothing would also report no strays, so the
    // count has to exceed the devices.
    qsizetype objects = 0;
    EXPECT_EQ(TestSupport::ObjectsOffTheUiThread(root, &objects), QStringList());
    EXPECT_GT(objects, site.Devices->size());
    // The root's indexes hear their objects: an action given to another device is found there.
    std::shared_ptr<ConfigurationObjects::MorvAction> moved;
    for (const auto& action : root->ActionList().items())
        if (action && action->DeviceID())
            moved = action;
    ASSERT_TRUE(moved);
    constexpr qint32 elsewhere = 99999;
    moved->SetDeviceID(elsewhere);
    // The lookup goes by device and input type. The action was changed through its own setter
    // alone, so it is found under 99999 only if the index heard the change.
    EXPECT_TRUE(root->DeviceActions(elsewhere, moved->InputType()).contains(moved));
}
