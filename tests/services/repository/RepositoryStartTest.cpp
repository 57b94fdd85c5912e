#include "services/repository/RepositoryFixture.h"

#include "core/helpers/AsyncGate.h"
#include "services/contexts/OnlineLoadFixture.h"
#include "support/BuildWatch.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"

#include <QPointer>

#include <functional>

using Repositories::ControllerState;

namespace {

/// The online load's answers of a quiet controller (settings of a normal system, nothing else).
struct QuietController : TestSupport::OnlineLoadFixture {
    using OnlineLoadFixture::answerQuietly;
};

/// An offline context whose load waits until the test opens the gate.
class HeldContext : public Repositories::InMemoryMorvContext {
public:
    HeldContext(RootPtr root, Helpers::AsyncGate& gate) : InMemoryMorvContext(std::move(root)), m_gate(gate) {}
    QCoro::Task<> LoadBaseDataAsync() override
    {
        co_await m_gate.WaitAsync(Helpers::AsyncGate::NoTimeout);
        m_gate.Release();
        co_await InMemoryMorvContext::LoadBaseDataAsync();
    }

private:
    Helpers::AsyncGate& m_gate;
};

class RepositoryStartTest : public TestSupport::RepositoryFixture {
protected:
    using ContextPtr = Repositories::IMorvRepository::ContextPtr;
    static inline const QUuid C = QUuid::fromString(QStringLiteral("cccccccc-dddd-4eee-8fff-000000000000"));
    QObject listener;

    struct Offline {
        QUuid Id;
        ControllerState State;
        friend bool operator==(const Offline&, const Offline&) = default;
    };
    /// Starts `controller` holding the system `served`, and stores A, saved online at its address;
    /// the start-up then builds real online contexts.
    void servingOnline(TestSupport::FakeController& controller, const QUuid& served)
    {
        controller.start();
        QuietController::answerQuietly(controller);
        Model::Morv record = Repositories::StoredSystem::DefaultRecord();
        record.UId = served;
        controller.setConfiguration(Model::Json::Write(record));
        shell->MakeOnlineContext = nullptr;
        storeSystem(A, QStringLiteral("Online"), QStringLiteral("Stage"));
        writeFile(Repositories::SystemFolder::FolderName(A) + QStringLiteral("/ip.txt"),
                  QStringLiteral("127.0.0.1:%1").arg(controller.port()).toUtf8());
    }
    QList<Offline> offlineEntries() const
    {
        QList<Offline> entries;
        for (const auto& context : repository->OfflineSystemList())
            entries.append({context->Uid(), context->State()});
        return entries;
    }
};

struct Layout {
    const char* Name;
    std::function<void()> Store;
    bool Reachable;
    QList<QUuid> Offline;
    QList<ControllerState> OfflineStates;
    QList<QUuid> Online;
    /// The entries of "systems" afterwards.
    QStringList OnDisk;
};

} // namespace

// Start-up as one table of folder layouts: the two lists, the states, and what is left on disk.
// Nothing is ever deleted; a folder that cannot be listed is kept as it is.
TEST_F(RepositoryStartTest, FolderLayouts)
{
    const QString a = Repositories::SystemFolder::FolderName(A);
    const QString b = Repositories::SystemFolder::FolderName(B);
    const QString upperB = b.toUpper();
    const Layout layouts[] = {
        {"no systems folder", [] {}, true, {}, {}, {}, {}},
        {"empty systems folder", [this] { QDir().mkpath(systemsPath()); }, true, {}, {}, {}, {}},
        {"names that are no GUID",
         [this] {
             storeSystem(QStringLiteral("temp"), A);
             writeFile(QStringLiteral("notes/readme.txt"), "x");
             writeFile(QStringLiteral("import-Ab12Cd/morv.json"), "{}");
         },
         true, {}, {}, {}, {QStringLiteral("import-Ab12Cd"), QStringLiteral("notes"), QStringLiteral("temp")}},
        {"a system folder with only subfolders (kept)",
         [this, a] {
             writeFile(a + QStringLiteral("/images/logo.png"), "png");
             writeFile(a + QStringLiteral("/takes/chime.wav"), "wav");
         },
         true, {}, {}, {}, {a}},
        {"a file where a system folder belongs", [this, a] { writeFile(a, "not a folder"); }, true, {}, {}, {}, {a}},
        {"a configuration of another system (kept)", [this, a] { storeSystem(a, B); }, true, {}, {}, {}, {a}},
        {"offline", [this] { storeSystem(A); }, true, {A}, {ControllerState::Offline}, {}, {a}},
        {"a record without an identifier", [this, a] { storeSystem(a, std::nullopt); }, true, {A},
         {ControllerState::Offline}, {}, {a}},
        {"NonCommunicative", [this] { storeSystem(A, QStringLiteral("NonCommunicative")); }, true, {A},
         {ControllerState::Offline}, {}, {a}},
        {"online, the controller answers", [this] { storeSystem(A, QStringLiteral("Online")); }, true, {}, {}, {A},
         {a}},
        {"online, the controller is down", [this] { storeSystem(A, QStringLiteral("Online")); }, false, {A},
         {ControllerState::NonCommunicative}, {}, {a}},
        {"an upper-case folder moves to its lower-case name", [this, upperB] { storeSystem(upperB, B); }, true, {B},
         {ControllerState::Offline}, {}, {b}},
        {"both forms: listed once, both kept",
         [this, upperB] {
             storeSystem(upperB, B, QStringLiteral("Offline"), QStringLiteral("Old"));
             storeSystem(B);
         },
         true, {B}, {ControllerState::Offline}, {}, {upperB, b}},
        {"two systems, one online",
         [this] {
             storeSystem(A);
             storeSystem(B, QStringLiteral("Online"));
         },
         true, {A}, {ControllerState::Offline}, {B}, {a, b}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.Name);
        QDir(systemsPath()).removeRecursively();
        madeOnline.clear();
        ControllerReachable = layout.Reachable;
        layout.Store();
        const auto before = treeOf(systemsPath());
        loadAll();

        EXPECT_EQ(offlineIds(), layout.Offline);
        QList<ControllerState> states;
        for (const auto& entry : offlineEntries())
            states.append(entry.State);
        EXPECT_EQ(states, layout.OfflineStates);
        EXPECT_EQ(onlineIds(), layout.Online);
        QStringList onDisk = QDir(systemsPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        EXPECT_EQ(onDisk, layout.OnDisk);
        // Every file is still there, byte for byte (a moved folder under its new name).
        auto after = treeOf(systemsPath());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QString key = it.key();
            if (!after.contains(key))
                key.replace(upperB, b);
            EXPECT_EQ(after.value(key, "<gone>"), it.value()) << it.key().toStdString();
        }
        // An online context is asked only for a system saved online.
        EXPECT_EQ(madeOnline.size(), layout.Online.size() + (layout.Reachable ? 0 : 1));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// The online context takes the offline entry's place and shares its root; the state it was saved
// with is not contacted again for an offline system.
TEST_F(RepositoryStartTest, AnOnlineSystemReplacesItsOfflineEntryOverTheSameRoot)
{
    storeSystem(A, QStringLiteral("Online"), QStringLiteral("Stage"));
    loadAll();
    ASSERT_EQ(madeOnline.size(), 1);
    const auto& online = madeOnline.first();
    EXPECT_EQ(online->BaseLoads, 1);
    EXPECT_EQ(online->State(), ControllerState::Online);
    EXPECT_EQ(online->Shell(), shell);
    EXPECT_EQ(online->DisplayString(), QStringLiteral("Stage"));
    const auto found = TestSupport::awaitTask(repository->GetMorvAsync(A));
    EXPECT_EQ(found.get(), static_cast<Repositories::IMorvContext*>(online.get()));

    // Loading again starts from empty lists.
    loadAll();
    EXPECT_EQ(repository->OnlineSystemList().size(), 1);
    EXPECT_EQ(repository->OfflineSystemList().size(), 0);
}

// A system that does not load is reported once; the others load. One whose record reads, so that
// it is listed at once, and whose state file does not, leaves the list again: no system stays
// listed that did not load.
TEST_F(RepositoryStartTest, ADamagedSystemIsReportedAndTheOthersLoad)
{
    storeSystem(A);
    writeFile(Repositories::SystemFolder::FolderName(B) + QStringLiteral("/morv.json"), "{\"Devices\": 3");
    writeFile(Repositories::SystemFolder::FolderName(B) + QStringLiteral("/savedState.txt"), "offline");
    storeSystem(C, QStringLiteral("offline"), QStringLiteral("Annex"));
    QList<QUuid> everListed;
    repository->OfflineSystemList().Subscribe(&listener, [&](const GUI::ListChange<ContextPtr>& change) {
        if (change.Action == GUI::ListChangeAction::Insert && change.Phase == GUI::ListChangePhase::After)
            everListed.append(change.Items.first()->Uid());
    });
    loadAll();
    settle();
    EXPECT_EQ(offlineIds(), QList<QUuid>{A});
    EXPECT_EQ(everListed, (QList<QUuid>{A, C})) << "the record of B does not read: it is not listed before its build";
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error loading system"), QStringLiteral("Error loading system")}));
    EXPECT_TRUE(QFileInfo::exists(folderOf(B) + QStringLiteral("/morv.json")));
}

// Every stored system is listed, in the order of its folder, from what its folder says, while the
// build of one is held back; that entry says it is loading, is not found and keeps its state file
// until the build ends, and is then completed in place, its root built away from the window.
TEST_F(RepositoryStartTest, EveryStoredSystemIsListedBeforeAHeldBuildEnds)
{
    storeSystem(A, QStringLiteral("Offline"), QStringLiteral("Hall"));
    storeSystem(B, QStringLiteral("Offline"), QStringLiteral("Annex"));
    storeSystem(C, QStringLiteral("NonCommunicative"), QStringLiteral("Stage"));
    Helpers::AsyncGate hold;
    TestSupport::awaitTask(hold.WaitAsync(Helpers::AsyncGate::NoTimeout));
    QPointer<ConfigurationObjects::Morv> firstRootOfC;
    shell->MakeOfflineContext = [&](std::shared_ptr<ConfigurationObjects::Morv> root) -> std::shared_ptr<Repositories::InMemoryMorvContext> {
        if (root->UId() != C)
            return std::make_shared<Repositories::InMemoryMorvContext>(std::move(root));
        firstRootOfC = root.get();
        return std::make_shared<HeldContext>(std::move(root), hold);
    };
    QCoro::Task<> start = repository->LoadAllSystemsAsync();
    // A check that fails before the release still lets the start-up end.
    struct Release {
        Helpers::AsyncGate& Gate;
        QCoro::Task<>& Start;
        ~Release()
        {
            if (Gate.IsTaken())
                Gate.Release();
            TestSupport::waitUntil([this] { return Start.isReady(); }, std::chrono::seconds(30));
        }
    } release{hold, start};

    EXPECT_TRUE(TestSupport::waitUntil([&] { return repository->OfflineSystemList().size() == 3; }))
        << "listed: " << repository->OfflineSystemList().size();
    ASSERT_EQ(repository->OfflineSystemList().size(), 3);
    const auto entryOfC = std::dynamic_pointer_cast<Repositories::InMemoryMorvContext>(repository->OfflineSystemList().at(2));
    ASSERT_TRUE(entryOfC);
    QStringList names;
    for (const auto& entry : repository->OfflineSystemList())
        names.append(entry->DisplayString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Hall"), QStringLiteral("Annex"), QStringLiteral("Stage")}));
    EXPECT_EQ(entryOfC->Uid(), C);
    EXPECT_TRUE(entryOfC->IsLoading());
    EXPECT_FALSE(entryOfC->Loaded());
    EXPECT_EQ(TestSupport::awaitTask(repository->GetMorvAsync(C)), nullptr);
    TestSupport::awaitTask(repository->SaveStateAsync());
    EXPECT_EQ(contentsOf(folderOf(C) + QStringLiteral("/savedState.txt")), "NonCommunicative");

    hold.Release();
    TestSupport::awaitTask(std::move(start), std::chrono::seconds(30));
    ASSERT_EQ(repository->OfflineSystemList().size(), 3);
    EXPECT_EQ(repository->OfflineSystemList().at(2).get(), entryOfC.get()) << "completed in place";
    EXPECT_FALSE(entryOfC->IsLoading());
    EXPECT_TRUE(entryOfC->Loaded());
    EXPECT_EQ(entryOfC->DisplayString(), QStringLiteral("Stage"));
    EXPECT_EQ(entryOfC->State(), ControllerState::Offline);
    EXPECT_EQ(TestSupport::awaitTask(repository->GetMorvAsync(C)).get(), entryOfC.get());
    EXPECT_TRUE(firstRootOfC.isNull()) << "the site was built into a root of its own, away from the window";
    EXPECT_EQ(TestSupport::ObjectsOffTheUiThread(entryOfC->ConfigSystem()), QStringList());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// "systems" that is a file, or a link, fails the start-up as a whole (the start page reports it).
TEST_F(RepositoryStartTest, ASystemsFolderThatIsNoFolderFailsTheStart)
{
    writeRaw(systemsPath(), "file");
    EXPECT_THROW(loadAll(), Repositories::StorageError);
    QFile::remove(systemsPath());
    QDir().mkpath(localData() + QStringLiteral("/elsewhere"));
    QFile::link(localData() + QStringLiteral("/elsewhere"), systemsPath());
    EXPECT_THROW(loadAll(), Repositories::StorageError);
}

// Saved online, against the test controller: the system whose controller answers is reopened
// online (its folder as it was), the one whose controller is gone stays offline as
// NonCommunicative; neither folder changes.
TEST_F(RepositoryStartTest, SystemsSavedOnlineAgainstTheTestController)
{
    TestSupport::FakeSettings settings{400};
    TestSupport::FakeController controller;
    servingOnline(controller, A);
    storeSystem(B, QStringLiteral("Online"), QStringLiteral("Annex"));
    writeFile(Repositories::SystemFolder::FolderName(B) + QStringLiteral("/ip.txt"), "127.0.0.1:1");
    const auto before = treeOf(systemsPath());
    loadAll();

    EXPECT_EQ(onlineIds(), QList<QUuid>{A});
    ASSERT_EQ(offlineEntries(), (QList<Offline>{{B, ControllerState::NonCommunicative}}));
    EXPECT_EQ(treeOf(systemsPath()), before);
    EXPECT_FALSE(controller.requests().isEmpty());
}

// An online load that read another system's configuration into the shared root and then failed
// leaves the system listed as its folder holds it, never as the other system.
TEST_F(RepositoryStartTest, AFailedOnlineLoadLeavesTheSystemAsItsFolderHoldsIt)
{
    TestSupport::FakeSettings settings{400};
    TestSupport::FakeController controller;
    servingOnline(controller, B);
    controller.failCall(QStringLiteral("/data/versions"), TestSupport::FakeController::Failure::WithStatus(500, false));
    loadAll();

    EXPECT_TRUE(repository->OnlineSystemList().isEmpty());
    ASSERT_EQ(offlineEntries(), (QList<Offline>{{A, ControllerState::NonCommunicative}}));
    EXPECT_EQ(repository->OfflineSystemList().at(0)->DisplayString(), QStringLiteral("Stage"));
    EXPECT_FALSE(QFileInfo::exists(folderOf(B)));
}
