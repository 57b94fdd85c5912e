/*
 * Checks that a hold of DesktopScreenSaverInhibitor calls the org.freedesktop.ScreenSaver service
 * and releases it again. TestBus starts a dbus-daemon and keeps its address; FakeScreenSaver is
 * registered on that bus and logs its calls in order. The inhibitor gets the same address, so both
 * ends meet there and not on the desktop's session bus. Without a daemon, the parts that need a
 * bus are left out.
 */
#include "platform/DesktopScreenSaverInhibitor.h"

#include "support/TaskWait.h"

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

/// The desktop's screen-saver service as a test bus offers it: it records what it is asked.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList Calls;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        Calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        // The call is logged first, so the cookie is 40 plus its place in the log: the first call
        // gives 41, and an Inhibit logged third gives 43. A release with the wrong cookie would
        // show.
        return uint(40 + Calls.size());
    }
    void UnInhibit(uint cookie) { Calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

/// A bus of the test's own, with its daemon.
class TestBus {
public:
    // Each early return leaves Address empty, which is how the tests learn that there is no bus.
    TestBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        // --nofork keeps the daemon as this QProcess's child, so kill() reaches it;
        // --print-address writes the address line read below.
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return;
        Address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~TestBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-screen-saver"));
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    QString Address;

private:
    QProcess m_daemon;
};

} // namespace

// A hold asks the desktop's service and releases it with the cookie it was given, also when the
// hold ends before the answer came.
TEST(DesktopScreenSaverInhibitorTest, AHoldInhibitsUntilItEnds)
{
    if (!Platform::DesktopScreenSaverInhibitor::HasDBus())
        GTEST_SKIP() << "this build has no Qt D-Bus: a hold does nothing";
    TestBus bus;
    if (bus.Address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon to start a test bus with";
    FakeScreenSaver fake;
    QDBusConnection service = QDBusConnection::connectToBus(bus.Address, QStringLiteral("fake-screen-saver"));
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fake, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    Platform::DesktopScreenSaverInhibitor inhibitor(QStringLiteral("Morv console"), bus.Address);
    auto hold = inhibitor.Inhibit(QStringLiteral("Sending a software package to Hall"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return fake.Calls.size() == 1; }));
    // The condition never holds, so this just runs events for 50 ms. The fake has logged the call,
    // but its answer with the cookie still has to travel back before the hold ends.
    TestSupport::waitUntil([] { return false; }, std::chrono::milliseconds(50));
    hold.reset();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return fake.Calls.size() == 2; }));

    // This hold ends at once, with its cookie still on the way; the release must follow when the
    // answer comes, hence UnInhibit 43.
    hold = inhibitor.Inhibit(QStringLiteral("again"));
    hold.reset();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return fake.Calls.size() == 4; }));
    EXPECT_EQ(fake.Calls, (QStringList{QStringLiteral("Inhibit Morv console: Sending a software package to Hall"), QStringLiteral("UnInhibit 41"),
                                       QStringLiteral("Inhibit Morv console: again"), QStringLiteral("UnInhibit 43")}));
}

// Where no bus or no service can be reached, a hold does nothing and ends quietly.
TEST(DesktopScreenSaverInhibitorTest, WithoutTheServiceAHoldDoesNothing)
{
    Platform::DesktopScreenSaverInhibitor nowhere(QStringLiteral("Morv console"), QStringLiteral("unix:path=/nonexistent/bus"));
    auto hold = nowhere.Inhibit(QStringLiteral("x"));
    EXPECT_TRUE(hold);
    hold.reset();

    TestBus bus;
    // A plain return keeps the result of the checks above; a skip would mark the whole test as
    // skipped.
    if (bus.Address.isEmpty())
        return;
    // This bus runs, but nobody has registered the service name on it.
    Platform::DesktopScreenSaverInhibitor empty(QStringLiteral("Morv console"), bus.Address);
    EXPECT_TRUE(empty.Inhibit(QStringLiteral("x")));
}

#include "DesktopScreenSaverInhibitorTest.moc"
