// One owner per instance key: the election by lock file, activations forwarded over the owner's
// socket, messages that are not ours dropped, and what a crash leaves behind taken over.

#include "platform/InstanceRegistry.h"

#include "support/FileModes.h"
#include "support/TaskWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using Platform::InstanceRegistry;
using Outcome = Platform::InstanceRegistry::Outcome;
using TestSupport::ModeOf;

/// Sets an environment variable (none: unsets it) for one scope.
class ScopedVariable {
public:
    // The old state is read in the initialisers, before the body changes it. m_had is kept besides
    // the value because qgetenv gives an empty array both for an unset variable and for an empty
    // one.
    ScopedVariable(const char* name, const std::optional<QByteArray>& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_was(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    bool m_had;
    QByteArray m_was;
};

class InstanceRegistryTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // Just a path: no test creates this folder, so the registry has to make it before it can lock
    // anything there.
    QString locks() const { return folder.filePath(QStringLiteral("instances")); }

    /// Runs a second process's side on a thread of its own (it blocks), while this thread serves.
    Outcome redirectFromAnotherProcess(const QString& key, const QStringList& arguments)
    {
        std::atomic<bool> done{false};
        Outcome outcome = Outcome::Failed;
        std::thread other([&] {
            // Built inside the thread, so that the object belongs to the thread that makes its
            // blocking call.
            InstanceRegistry second(key, locks());
            outcome = second.RegisterOrRedirect(arguments, std::chrono::seconds(5));
            done = true;
        });
        // Keeps this thread's events running, without which the owner could not answer. The 10 s
        // exceed the 5 s given to the other side, so a redirect that runs out of time still
        // reports its outcome.
        const bool finished = TestSupport::waitUntil([&] { return done.load(); }, std::chrono::seconds(10));
        // Joined even after a time-out: the thread uses locals of this function by reference, and
        // destroying a std::thread that is not joined ends the program. After the join, outcome
        // can be read without a lock.
        other.join();
        EXPECT_TRUE(finished);
        return outcome;
    }
};

TEST_F(InstanceRegistryTest, TheSecondProcessOfAKeyForwardsItsActivationToTheOwner)
{
    InstanceRegistry owner(QStringLiteral("primary"), locks());
    ASSERT_EQ(owner.RegisterOrRedirect({}), Outcome::Owner) << owner.ErrorString().toStdString();
    QSignalSpy forwarded(&owner, &InstanceRegistry::ActivationForwarded);

    // The "ü" checks that text outside ASCII survives the way through the socket.
    EXPECT_EQ(redirectFromAnotherProcess(QStringLiteral("primary"), {QStringLiteral("wqr:10.0.0.5"), QStringLiteral("ü")}), Outcome::Redirected);
    // The other side's success does not prove that the owner has already emitted its signal, so
    // that is awaited separately.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return forwarded.size() == 1; }));
    EXPECT_EQ(forwarded[0][0].toStringList(), (QStringList{QStringLiteral("wqr:10.0.0.5"), QStringLiteral("ü")}));

    // Another key has an owner of its own.
    InstanceRegistry other(QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), locks());
    EXPECT_EQ(other.RegisterOrRedirect({}), Outcome::Owner);
    // The name depends on the lock folder as well as on the key, so registries with different
    // folders do not meet on one socket.
    EXPECT_NE(InstanceRegistry::ServerName(QStringLiteral("primary"), locks()),
              InstanceRegistry::ServerName(QStringLiteral("primary"), folder.filePath(QStringLiteral("elsewhere"))));
}

// In the shared temporary folder another local user could bind the name first and keep the console
// from starting: the socket lies where only this user can make files.
TEST_F(InstanceRegistryTest, ServesItsSocketInAFolderOnlyTheUserCanEnter)
{
    QTemporaryDir runtime;
    // The first case rests on QTemporaryDir making its folder with mode 0700, so that is checked
    // up front.
    ASSERT_EQ(ModeOf(runtime.path()), 0700);
    QTemporaryDir shared;
    // Mode 0755: others cannot write here, but they can enter, and that alone must rule the folder
    // out.
    QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                             | QFile::ReadOther | QFile::ExeOther);
    QTemporaryDir cache;
    const QString ownFolder = cache.filePath(QStringLiteral("morv-console-instances"));
    // One setting of XDG_RUNTIME_DIR, with nullopt for unset, and the folder the socket must then
    // lie in.
    struct Case {
        const char* what;
        std::optional<QByteArray> runtime;
        QString expectedFolder;
    };
    // Only an existing, absolute folder closed to others is used as it is; the other four cases
    // fall back to the folder under the cache.
    const Case cases[] = {
        {"a private runtime folder", QFile::encodeName(runtime.path()), runtime.path()},
        {"no runtime folder", std::nullopt, ownFolder},
        {"a runtime folder others can enter", QFile::encodeName(shared.path()), ownFolder},
        {"a runtime folder that is missing", QFile::encodeName(runtime.filePath(QStringLiteral("gone"))), ownFolder},
        {"a relative runtime folder", QByteArray("run"), ownFolder},
    };
    // Moves the fallback folder into a temporary one, so the test leaves the user's real cache
    // alone. It stays in force for the check after the loop too.
    const ScopedVariable cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the owner, so it is restored only after the owner is gone. The
        // environment belongs to the whole process, so ServerName and the second registry's thread
        // work with the same value.
        const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", c.runtime);
        InstanceRegistry owner(QStringLiteral("primary"), locks());
        ASSERT_EQ(owner.RegisterOrRedirect({}), Outcome::Owner) << owner.ErrorString().toStdString();
        const QString socket = InstanceRegistry::ServerName(QStringLiteral("primary"), locks());
        EXPECT_EQ(QFileInfo(socket).absolutePath().toStdString(), c.expectedFolder.toStdString());
        EXPECT_EQ(ModeOf(c.expectedFolder), 0700);
        ASSERT_NE(ModeOf(socket), -1) << socket.toStdString() << " is served";
        // 077 picks out the bits of group and others: a mode of 0700 leaves 0, while 0755 would
        // leave 055.
        EXPECT_EQ(ModeOf(socket) & 077, 0) << "nobody else may connect";
        EXPECT_EQ(redirectFromAnotherProcess(QStringLiteral("primary"), {}), Outcome::Redirected);
    }
    // A folder of ours that was opened to others is closed again before it is used.
    QFile::setPermissions(ownFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    InstanceRegistry owner(QStringLiteral("primary"), locks());
    ASSERT_EQ(owner.RegisterOrRedirect({}), Outcome::Owner) << owner.ErrorString().toStdString();
    // The folder was set to 0705 above, so 0700 shows that registering tightened a folder that
    // already existed.
    EXPECT_EQ(ModeOf(ownFolder), 0700);
}

TEST_F(InstanceRegistryTest, DropsWhatIsNotAForwardedActivation)
{
    InstanceRegistry owner(QStringLiteral("primary"), locks());
    ASSERT_EQ(owner.RegisterOrRedirect({}), Outcome::Owner);
    QSignalSpy forwarded(&owner, &InstanceRegistry::ActivationForwarded);
    // In turn: no JSON, the right key with numbers instead of strings, a wrong key, a bare array,
    // and 71680 bytes without a line end, for which the owner must not wait forever.
    for (const QByteArray& message : {QByteArray("hello\n"), QByteArray("{\"morv-activation\":[1,2]}\n"),
                                      QByteArray("{\"other\":[]}\n"), QByteArray("[\"wqr:1\"]\n"), QByteArray(70 * 1024, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(InstanceRegistry::ServerName(QStringLiteral("primary"), locks()));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }));
        socket.write(message);
        // The hang-up also marks the message as dealt with, so the signal count after the loop
        // needs no further wait.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
            << message.left(40).toStdString() << ": the owner hangs up";
        EXPECT_EQ(socket.readAll(), QByteArray()) << message.left(40).toStdString() << ": and answers nothing";
    }
    EXPECT_EQ(forwarded.size(), 0);
    // And still serves a console afterwards.
    EXPECT_EQ(redirectFromAnotherProcess(QStringLiteral("primary"), {}), Outcome::Redirected);
}

TEST_F(InstanceRegistryTest, TakesOverTheLockAndSocketOfAProcessThatDied)
{
    QString lockPath;
    {
        // This owner lives only to show which file name the registry picks for its lock; the
        // leftovers below are put at that same path.
        InstanceRegistry earlier(QStringLiteral("primary"), locks());
        ASSERT_EQ(earlier.RegisterOrRedirect({}), Outcome::Owner);
        const QStringList held = QDir(locks()).entryList({QStringLiteral("*.lock")}, QDir::Files);
        ASSERT_EQ(held.size(), 1);
        lockPath = QDir(locks()).filePath(held.first());
    }
    ASSERT_FALSE(QFile::exists(lockPath)) << "an owner that ends frees its lock";

    // What a crash leaves: the lock naming a process that is gone, and the socket's file.
    QProcess ended;
    // A short-lived process yields an id that was really in use and is now free. It is read before
    // waitForFinished, as QProcess gives 0 once the process has ended.
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile stale(lockPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Follows QLockFile's layout: process id, application name and host name, one per line. The
    // host must be this one, because a process id can only be checked on its own machine.
    stale.write(QByteArray::number(deadPid) + "\nmorv_console\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    // A plain file is enough here: anything that already lies at the path keeps a local socket
    // from being bound there.
    QFile leftSocket(InstanceRegistry::ServerName(QStringLiteral("primary"), locks()));
    ASSERT_TRUE(leftSocket.open(QIODevice::WriteOnly));
    leftSocket.close();

    InstanceRegistry next(QStringLiteral("primary"), locks());
    EXPECT_EQ(next.RegisterOrRedirect({}, std::chrono::seconds(2)), Outcome::Owner) << next.ErrorString().toStdString();
    // Owning the lock is only half of it; a redirect that gets through shows that the socket was
    // replaced as well.
    EXPECT_EQ(redirectFromAnotherProcess(QStringLiteral("primary"), {}), Outcome::Redirected);
}

} // namespace
