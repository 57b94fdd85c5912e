// One owner per instance key: the election by lock file, activations forwarded over the owner's
// socket, messages that are not ours dropped, and what a crash leaves behind taken over.

#include "platform/InstanceRegistry.h"

#include "support/TaskWait.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using Platform::InstanceRegistry;
using Outcome = Platform::InstanceRegistry::Outcome;

class InstanceRegistryTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString locks() const { return folder.filePath(QStringLiteral("instances")); }

    /// Runs a second process's side on a thread of its own (it blocks), while this thread serves.
    Outcome redirectFromAnotherProcess(const QString& key, const QStringList& arguments)
    {
        std::atomic<bool> done{false};
        Outcome outcome = Outcome::Failed;
        std::thread other([&] {
            InstanceRegistry second(key, locks());
            outcome = second.RegisterOrRedirect(arguments, std::chrono::seconds(5));
            done = true;
        });
        const bool finished = TestSupport::waitUntil([&] { return done.load(); }, std::chrono::seconds(10));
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

    EXPECT_EQ(redirectFromAnotherProcess(QStringLiteral("primary"), {QStringLiteral("wqr:10.0.0.5"), QStringLiteral("ü")}), Outcome::Redirected);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return forwarded.size() == 1; }));
    EXPECT_EQ(forwarded[0][0].toStringList(), (QStringList{QStringLiteral("wqr:10.0.0.5"), QStringLiteral("ü")}));

    // Another key has an owner of its own.
    InstanceRegistry other(QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), locks());
    EXPECT_EQ(other.RegisterOrRedirect({}), Outcome::Owner);
    EXPECT_NE(InstanceRegistry::ServerName(QStringLiteral("primary"), locks()),
              InstanceRegistry::ServerName(QStringLiteral("primary"), folder.filePath(QStringLiteral("elsewhere"))));
}

TEST_F(InstanceRegistryTest, DropsWhatIsNotAForwardedActivation)
{
    InstanceRegistry owner(QStringLiteral("primary"), locks());
    ASSERT_EQ(owner.RegisterOrRedirect({}), Outcome::Owner);
    QSignalSpy forwarded(&owner, &InstanceRegistry::ActivationForwarded);
    for (const QByteArray& message : {QByteArray("hello\n"), QByteArray("{\"morv-activation\":[1,2]}\n"),
                                      QByteArray("{\"other\":[]}\n"), QByteArray("[\"wqr:1\"]\n"), QByteArray(70 * 1024, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(InstanceRegistry::ServerName(QStringLiteral("primary"), locks()));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }));
        socket.write(message);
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
        InstanceRegistry earlier(QStringLiteral("primary"), locks());
        ASSERT_EQ(earlier.RegisterOrRedirect({}), Outcome::Owner);
        const QStringList held = QDir(locks()).entryList({QStringLiteral("*.lock")}, QDir::Files);
        ASSERT_EQ(held.size(), 1);
        lockPath = QDir(locks()).filePath(held.first());
    }
    ASSERT_FALSE(QFile::exists(lockPath)) << "an owner that ends frees its lock";

    // What a crash leaves: the lock naming a process that is gone, and the socket's file.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile stale(lockPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + "\nmorv_console\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    QFile leftSocket(QDir::tempPath() + u'/' + InstanceRegistry::ServerName(QStringLiteral("primary"), locks()));
    ASSERT_TRUE(leftSocket.open(QIODevice::WriteOnly));
    leftSocket.close();

    InstanceRegistry next(QStringLiteral("primary"), locks());
    EXPECT_EQ(next.RegisterOrRedirect({}, std::chrono::seconds(2)), Outcome::Owner) << next.ErrorString().toStdString();
    EXPECT_EQ(redirectFromAnotherProcess(QStringLiteral("primary"), {}), Outcome::Redirected);
}

} // namespace
