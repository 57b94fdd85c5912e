#include "services/repository/RepositoryFixture.h"

using Repositories::ControllerState;
using Repositories::IMorvContext;

namespace {

class RepositoryListsTest : public TestSupport::RepositoryFixture {
protected:
    static std::shared_ptr<IMorvContext> offline(const QUuid& id) { return std::shared_ptr<IMorvContext>(contextFor(id)); }
    static std::shared_ptr<IMorvContext> online(const QUuid& id)
    {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(id);
        return std::make_shared<TestSupport::ScriptedOnlineContext>(root);
    }
    void add(const std::shared_ptr<IMorvContext>& context) { TestSupport::awaitTask(repository->AddMorvAsync(context)); }
    std::shared_ptr<IMorvContext> get(const QUuid& id) { return TestSupport::awaitTask(repository->GetMorvAsync(id)); }
    void remove(const std::shared_ptr<IMorvContext>& context)
    {
        TestSupport::awaitTask(repository->RemoveSystemAsync(context), std::chrono::seconds(10));
    }
    QList<IMorvContext*> offlineList() const
    {
        QList<IMorvContext*> list;
        for (const auto& context : repository->OfflineSystemList())
            list.append(context.get());
        return list;
    }
    QList<IMorvContext*> onlineList() const
    {
        QList<IMorvContext*> list;
        for (const auto& connected : repository->OnlineSystemList())
            list.append(dynamic_cast<IMorvContext*>(connected.get()));
        return list;
    }
};

} // namespace

// One entry per system: a context of a listed system replaces the listed one, in either list, and
// goes to the list of its kind.
TEST_F(RepositoryListsTest, AddingReplacesTheEntryOfTheSameSystemInEitherList)
{
    const auto first = offline(A);
    add(first);
    EXPECT_EQ(offlineList(), QList<IMorvContext*>{first.get()});

    const auto reached = online(A);
    add(reached);
    EXPECT_TRUE(offlineList().isEmpty());
    EXPECT_EQ(onlineList(), QList<IMorvContext*>{reached.get()});
    EXPECT_EQ(get(A), reached);

    const auto again = offline(A);
    const auto other = offline(B);
    add(again);
    add(other);
    add(again);
    EXPECT_TRUE(onlineList().isEmpty());
    EXPECT_EQ(offlineList(), (QList<IMorvContext*>{other.get(), again.get()}));
    EXPECT_EQ(get(A), again);
    EXPECT_EQ(get(B), other);
    EXPECT_EQ(get(QUuid::createUuid()), nullptr);
    EXPECT_THROW(add(nullptr), std::invalid_argument);
}

// Removing takes a listed context out and deletes its folder; a context that is not listed (even
// one of a listed system) deletes nothing.
TEST_F(RepositoryListsTest, RemovingDeletesOnlyTheFolderOfAListedContext)
{
    storeSystem(A);
    storeSystem(B);
    loadAll();
    ASSERT_EQ(offlineIds(), (QList<QUuid>{A, B}));

    remove(offline(A));
    remove(nullptr);
    EXPECT_TRUE(QFileInfo::exists(folderOf(A)));
    EXPECT_EQ(offlineIds(), (QList<QUuid>{A, B}));

    // The caller may hold no reference of its own (going online passes one that owns nothing).
    IMorvContext* listed = get(A).get();
    remove(std::shared_ptr<IMorvContext>(std::shared_ptr<IMorvContext>(), listed));
    EXPECT_EQ(offlineIds(), QList<QUuid>{B});
    EXPECT_FALSE(QFileInfo::exists(folderOf(A)));
    EXPECT_TRUE(QFileInfo::exists(folderOf(B)));

    const auto reached = online(B);
    add(reached);
    remove(reached);
    EXPECT_TRUE(repository->OnlineSystemList().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folderOf(B)));
}

// The list operations wait for each other: a look-up asked while a removal deletes its folder
// answers after it.
TEST_F(RepositoryListsTest, ALookUpWaitsForARemovalUnderWay)
{
    storeSystem(A);
    loadAll();
    const auto listed = get(A);
    auto removal = repository->RemoveSystemAsync(listed);
    auto lookUp = repository->GetMorvAsync(A);
    EXPECT_FALSE(removal.isReady());
    EXPECT_FALSE(lookUp.isReady()) << "the look-up went past the lock";
    TestSupport::awaitTask(std::move(removal));
    EXPECT_EQ(TestSupport::awaitTask(std::move(lookUp)), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folderOf(A)));
}

// The state of every known system is written, online ones first; one that fails does not stop
// the others.
TEST_F(RepositoryListsTest, SavingTheStateWritesEverySystem)
{
    storeSystem(A, QStringLiteral("Online"));
    storeSystem(B, QStringLiteral("NonCommunicative"));
    loadAll();
    TestSupport::awaitTask(repository->SaveStateAsync());
    EXPECT_EQ(contentsOf(folderOf(A) + QStringLiteral("/savedState.txt")), "Online");
    EXPECT_EQ(contentsOf(folderOf(B) + QStringLiteral("/savedState.txt")), "Offline");

    // A state file that cannot be replaced (a folder in its place) fails the call after the others.
    QFile::remove(folderOf(A) + QStringLiteral("/savedState.txt"));
    QDir().mkpath(folderOf(A) + QStringLiteral("/savedState.txt"));
    dynamic_cast<Repositories::InMemoryMorvContext&>(*get(B)).SetState(ControllerState::NonCommunicative);
    EXPECT_THROW(TestSupport::awaitTask(repository->SaveStateAsync()), Repositories::StorageError);
    EXPECT_EQ(contentsOf(folderOf(B) + QStringLiteral("/savedState.txt")), "NonCommunicative");
}

// Opening a stored system offline: a full load of its folder, not listed; none without a folder;
// a folder whose configuration is another system's is refused (its saves would land there).
TEST_F(RepositoryListsTest, OpeningAStoredSystem)
{
    storeSystem(A, QStringLiteral("Offline"), QStringLiteral("Stage"));
    const auto opened = TestSupport::awaitTask(repository->LoadSystemAsync(A), std::chrono::seconds(30));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->Loaded());
    EXPECT_EQ(opened->DisplayString(), QStringLiteral("Stage"));
    EXPECT_EQ(dynamic_cast<Repositories::InMemoryMorvContext&>(*opened).Shell(), shell);
    EXPECT_TRUE(repository->OfflineSystemList().isEmpty());

    EXPECT_EQ(TestSupport::awaitTask(repository->LoadSystemAsync(B)), nullptr);
    settle();
    EXPECT_TRUE(errors.isEmpty());

    storeSystem(Repositories::SystemFolder::FolderName(B), A);
    EXPECT_EQ(TestSupport::awaitTask(repository->LoadSystemAsync(B), std::chrono::seconds(30)), nullptr);
    settle();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error loading system")});
}
