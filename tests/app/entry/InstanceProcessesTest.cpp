// Console processes of one key, as the desktop starts them: the second forwards its activation to
// the first and exits, the same system in another notation reaches the same instance, and a
// console killed without a chance to clean up never blocks the next start.

#include "app/entry/App.h"
#include "services/contexts/InMemoryMorvContext.h"

#include "app/ShellDoubles.h"
#include "support/TestPaths.h"
#include "support/FakeController.h"
#include "support/TaskWait.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using TestSupport::waitUntil;

// Starts real console processes that share one data directory per test and follows them through
// their standard output and exit codes.
class InstanceProcesses : public ::testing::Test {
protected:
    QTemporaryDir data;
    // Held by pointer, so each process keeps its address when the vector grows; the output handler
    // captures that address.
    std::vector<std::unique_ptr<QProcess>> consoles;
    // Runs parallel to `consoles`. The handler goes through the index because growth may move the
    // elements.
    std::vector<QByteArray> output;

    // Ends whatever a test left running, including after a fatal assertion, and waits so that the
    // processes are gone before the output buffers and the directory are destroyed.
    void TearDown() override
    {
        for (auto& console : consoles) {
            if (console->state() != QProcess::NotRunning) {
                console->kill();
                console->waitForFinished(5000);
            }
        }
    }

    /// Starts a console with `arguments`; its standard output collects in output[index].
    size_t start(const QStringList& arguments)
    {
        auto console = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the console run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("MORV_LOCAL_DATA"), data.path());
        environment.insert(QLatin1String(Shell::App::TraceVariable), QStringLiteral("1"));
        console->setProcessEnvironment(environment);
        // Keeps error output out of the line comparisons; `finished` prints it when a console does
        // not end.
        console->setProcessChannelMode(QProcess::SeparateChannels);
        // Taken before either vector grows, so it is the position both new entries will have.
        const size_t index = consoles.size();
        output.emplace_back();
        QProcess* raw = console.get();
        QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, [this, raw, index] { output[index] += raw->readAllStandardOutput(); });
        console->start(TestPaths::ConsoleProgram(), arguments);
        // Not fatal, so the process is still stored and the returned index stays valid.
        EXPECT_TRUE(console->waitForStarted(10000));
        consoles.push_back(std::move(console));
        return index;
    }
    // Compares whole lines: `activation uri a` does not match `activation uri ab`. A line that
    // arrived earlier counts too, so the call may return at once.
    bool printed(size_t index, const QByteArray& line)
    {
        return waitUntil([&] { return output[index].split('\n').contains(line); }, std::chrono::seconds(30));
    }
    /// Waits for the console to end by itself; its exit code.
    int finished(size_t index)
    {
        QProcess& console = *consoles[index];
        EXPECT_TRUE(waitUntil([&] { return console.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
            << console.readAllStandardError().toStdString();
        // A process ended by a signal gives -1, so an expected 0 after SIGTERM shows that the
        // console handled the signal and left normally.
        return console.exitStatus() == QProcess::NormalExit ? console.exitCode() : -1;
    }
};

TEST_F(InstanceProcesses, TheSecondOfOneKeyForwardsAndExitsAndTheFirstReceivesIt)
{
    const size_t first = start({});
    // The second console must not start before this line appears, or the two would race for the
    // role of first.
    ASSERT_TRUE(printed(first, "activation launch")) << output[first].toStdString();

    // The text is neither an address nor a GUID, so its key is `primary`, the same as that of the
    // plain launch above.
    const size_t second = start({QStringLiteral("wqr:not-a-system")});
    EXPECT_EQ(finished(second), 0);
    EXPECT_EQ(output[second], QByteArray()) << "the second process handled nothing itself";
    EXPECT_TRUE(printed(first, "activation uri not-a-system"));

    // A request to end from the desktop goes through the console's one way out.
    ::kill(pid_t(consoles[first]->processId()), SIGTERM);
    EXPECT_EQ(finished(first), 0);
}

TEST_F(InstanceProcesses, TheSameSystemInAnotherNotationReachesTheSameInstance)
{
    // Set in the test's own process for the save alone, so the system is stored in the directory
    // that `start` hands to the consoles.
    qputenv("MORV_LOCAL_DATA", QFile::encodeName(data.path()));
    auto stored = ShellTest::offlineSystem(QStringLiteral("Depot"));
    TestSupport::awaitTask(stored->PerformSaveAsync());
    qunsetenv("MORV_LOCAL_DATA");
    const QString id = stored->Uid().toString(QUuid::WithoutBraces);

    const size_t system = start({QStringLiteral("wqr:") + id});
    ASSERT_TRUE(printed(system, "activation uri " + id.toUtf8())) << output[system].toStdString();
    // Differs from `id` in both braces and letter case, yet names the same GUID.
    const QString upper = stored->Uid().toString(QUuid::WithBraces).toUpper();
    const size_t again = start({QStringLiteral("wqr:") + upper});
    EXPECT_EQ(finished(again), 0);
    // The first console reports the text as it was typed, not the canonical form used for the key.
    EXPECT_TRUE(printed(system, "activation uri " + upper.toUtf8()));

    // Another key has an instance of its own.
    const size_t primary = start({});
    EXPECT_TRUE(printed(primary, "activation launch"));
    // Still running after handling its own launch, so it did not forward to the console of the
    // stored system.
    EXPECT_EQ(consoles[primary]->state(), QProcess::Running);
}

TEST_F(InstanceProcesses, AnAddressThatDoesNotAnswerLeavesTheStartPageAndNoSystemBehind)
{
    // Borrows a free port and gives it up again, so that nobody listens there.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobody = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    TestSupport::FakeController controller;
    controller.start();
    // Accepts the connection but holds back the answer to the probe, so both a refusal and a
    // silence are covered.
    controller.failCall(QStringLiteral("/data/versions"), TestSupport::FakeController::Failure::Held(false));
    const QString held = QStringLiteral("127.0.0.1:%1").arg(controller.port());

    for (const QString& address : {nobody, held}) {
        SCOPED_TRACE(address.toStdString());
        const size_t console = start({QStringLiteral("wqr:") + address});
        // The look-up gave up, the start-page instance tried once more and said so.
        ASSERT_TRUE(printed(console, "activation uri " + address.toUtf8())) << output[console].toStdString();
        ASSERT_TRUE(printed(console, "activation failed " + address.toUtf8())) << output[console].toStdString();
        ::kill(pid_t(consoles[console]->processId()), SIGTERM);
        EXPECT_EQ(finished(console), 0);
        // A directory that does not exist lists as empty, so this also holds when `systems` was
        // never created. Both rounds share the data directory, so the second check covers the
        // first address again.
        const QStringList systems = QDir(data.filePath(QStringLiteral("systems"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_TRUE(systems.isEmpty()) << "a system was kept: " << systems.join(u' ').toStdString();
    }
}

TEST_F(InstanceProcesses, AConsoleKilledOutrightNeverBlocksTheNextStart)
{
    const size_t crashed = start({});
    ASSERT_TRUE(printed(crashed, "activation launch"));
    consoles[crashed]->kill(); // SIGKILL: its lock and its socket stay behind
    // Waits until the process is really gone, so the next start cannot meet a living owner.
    ASSERT_TRUE(consoles[crashed]->waitForFinished(10000));

    // This text has the key `primary` too, so the new console competes for the very instance that
    // was killed.
    const size_t next = start({QStringLiteral("wqr:after-the-crash")});
    // Looks in the new console's own output, which stays empty when an activation is forwarded.
    EXPECT_TRUE(printed(next, "activation uri after-the-crash")) << "it became the owner itself";
    EXPECT_EQ(consoles[next]->state(), QProcess::Running);
}

} // namespace
