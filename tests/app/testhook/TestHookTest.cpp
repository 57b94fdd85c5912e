// The road test's hook: listens only where the environment says, for its user alone, and acts on
// a window as the user's mouse and keyboard would.
#include "app/testhook/TestHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs the hook and a local-socket client in the same process, so the event loop must keep turning
// while a reply is awaited. start() names a temporary folder in the environment, starts the hook
// and connects; ask() then sends one command line and reads one line of JSON back. The window test
// takes widget ids from the tree reply and puts them into its later commands.
class TestHookTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a value left set would reach the tests that
    // follow.
    void TearDown() override { qunsetenv(Shell::TestHook::EnvironmentVariable); }

    // Built here independently of the hook: for process 4711 the socket must be called
    // console-4711.
    QString socketPath() const { return folder.filePath(QStringLiteral("console-%1").arg(QCoreApplication::applicationPid())); }

    /// Starts the hook in `folder` and connects to it.
    void start()
    {
        // Must come before the start, which reads the variable.
        qputenv(Shell::TestHook::EnvironmentVariable, QFile::encodeName(folder.path()));
        ASSERT_TRUE(hook.StartFromEnvironment());
        client.connectToServer(socketPath());
        ASSERT_TRUE(client.waitForConnected(5000)) << client.errorString().toStdString();
    }

    QJsonObject ask(const QString& line)
    {
        client.write(line.toUtf8() + '\n');
        client.flush();
        // Waits by processing events, which lets the hook in this process read the command and
        // answer. After a timeout the line read is empty and parses to an empty object, so the
        // caller's checks fail on missing fields.
        EXPECT_TRUE(QTest::qWaitFor([this] { return client.canReadLine(); }, 5000)) << line.toStdString();
        return QJsonDocument::fromJson(client.readLine()).object();
    }

    // Searches depth first and returns the first match; an empty object means that no node has the
    // name.
    static QJsonObject named(const QJsonArray& nodes, const QString& name)
    {
        for (const auto& value : nodes) {
            const QJsonObject node = value.toObject();
            if (node.value(QStringLiteral("name")).toString() == name)
                return node;
            const QJsonObject deeper = named(node.value(QStringLiteral("children")).toArray(), name);
            if (!deeper.isEmpty())
                return deeper;
        }
        return {};
    }

    // Declared first and so destroyed last: the client and the hook are gone before the folder is
    // removed.
    QTemporaryDir folder;
    Shell::TestHook hook;
    QLocalSocket client;
};

TEST_F(TestHookTest, ListensNowhereWithoutTheVariable)
{
    qunsetenv(Shell::TestHook::EnvironmentVariable);
    // Having no variable counts as success, not as a failed start.
    ASSERT_TRUE(hook.StartFromEnvironment());
    EXPECT_FALSE(QFile::exists(socketPath()));
}

TEST_F(TestHookTest, ItsSocketIsTheUsersAlone)
{
    start();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPath()).constData(), &status), 0);
    // Keeps only the group and other bits: mode 0700 gives 0 and passes, 0750 leaves 050 and
    // fails.
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u) << std::oct << status.st_mode;
}

TEST_F(TestHookTest, ShowsTheWindowAndActsOnItAsAUserWould)
{
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    auto* edit = new QLineEdit(QStringLiteral("old"), &window);
    edit->setObjectName(QStringLiteral("Edit"));
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setObjectName(QStringLiteral("Go"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QString edited;
    // QLineEdit emits textEdited for a user's edit but not for setText(), which is how the test
    // tells typing from setting.
    QObject::connect(edit, &QLineEdit::textEdited, [&edited](const QString& text) { edited = text; });
    window.show();
    start();

    const QJsonArray windows = ask(QStringLiteral("tree")).value(QStringLiteral("windows")).toArray();
    const QJsonObject shownEdit = named(windows, QStringLiteral("Edit"));
    const QJsonObject shownButton = named(windows, QStringLiteral("Go"));
    EXPECT_EQ(shownEdit.value(QStringLiteral("text")).toString(), QStringLiteral("old"));
    EXPECT_EQ(shownButton.value(QStringLiteral("text")).toString(), QStringLiteral("Go"));

    // The text to type is the rest of the line after the id, including its space.
    EXPECT_TRUE(ask(QStringLiteral("type %1 new text").arg(shownEdit.value(QStringLiteral("id")).toString())).value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(ask(QStringLiteral("click %1").arg(shownButton.value(QStringLiteral("id")).toString())).value(QStringLiteral("ok")).toBool());
    // The answer may come before the click is delivered, so the count is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }, 5000));
    // Typed, not set: the edit's own handlers saw a user's edit, and the old text was replaced.
    EXPECT_EQ(edit->text(), QStringLiteral("new text"));
    EXPECT_EQ(edited, QStringLiteral("new text"));
}

TEST_F(TestHookTest, RefusesWhatItCannotDo)
{
    start();
    // No window has been listed here, so w0 is unknown. The second case names it too, yet must get
    // the error about the command: the command is judged before the widget.
    const struct Case {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"click w0", "no widget w0"},
        {"frobnicate w0", "unknown command 'frobnicate'"},
        {"choose w0 x", "no widget w0"},
    };
    for (const Case& c : cases) {
        const QJsonObject answer = ask(QString::fromLatin1(c.Line));
        EXPECT_FALSE(answer.value(QStringLiteral("ok")).toBool()) << c.Line;
        EXPECT_EQ(answer.value(QStringLiteral("error")).toString(), QString::fromLatin1(c.Error)) << c.Line;
    }
}

} // namespace
