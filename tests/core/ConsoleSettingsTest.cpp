/*
 * Exercises ConsoleSettings over QSettings ini files in a temporary folder, so the checks meet
 * real files and their permission bits. Values are written through one ConsoleSettings and read
 * through another opened later on the same path, which shows that they reached the store and not
 * just the object. The last test lets OpenApplicationStore choose the file below a given root and
 * follows three starts: nothing on disk, only an earlier file, then both. Each start builds on the
 * files the one before left.
 */
#include "core/ConsoleSettings.h"

#include "support/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Helpers::ConsoleSettings;

namespace {

class ConsoleSettingsTest : public ::testing::Test {
protected:
    // Opens a new QSettings on the same path at each call. QSettings objects of one process share
    // their view of a file, so a second one sees a value while the first is still alive.
    std::unique_ptr<QSettings> store() const
    {
        return std::make_unique<QSettings>(folder.filePath(QStringLiteral("console.ini")), QSettings::IniFormat);
    }
    // Googletest builds a new fixture for each test, so no stored value leaks from one test into
    // the next.
    QTemporaryDir folder;
};

TEST_F(ConsoleSettingsTest, TheSnmpCommunityStartsAtTheShippedValueAndCanBeChanged)
{
    ConsoleSettings settings(store());
    EXPECT_EQ(settings.DefaultSnmpCommunity(), QStringLiteral("sulbra"));
    settings.SetDefaultSnmpCommunity(QStringLiteral("campus"));
    EXPECT_EQ(ConsoleSettings(store()).DefaultSnmpCommunity(), QStringLiteral("campus")) << "kept in the store";
}

TEST_F(ConsoleSettingsTest, AnUnsetLoginPasswordIsDrawnOnceAndKept)
{
    ConsoleSettings settings(store());
    const QString drawn = settings.DefaultLoginPassword();
    EXPECT_TRUE(ConsoleSettings::IsFourDigitPassword(drawn)) << drawn.toStdString();
    EXPECT_EQ(settings.DefaultLoginPassword(), drawn);
    EXPECT_EQ(ConsoleSettings(store()).DefaultLoginPassword(), drawn);
}

TEST_F(ConsoleSettingsTest, OnlyFourDigitLoginPasswordsAreTaken)
{
    ConsoleSettings settings(store());
    settings.SetDefaultLoginPassword(QStringLiteral("0427"));
    EXPECT_EQ(settings.DefaultLoginPassword(), QStringLiteral("0427"));
    // One entry for each way to fail: too short, too long, a letter, a space, empty.
    for (const char* bad : {"123", "12345", "12a4", "12 4", ""})
        EXPECT_THROW(settings.SetDefaultLoginPassword(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    // A refused value leaves the earlier one in place, leading zero included.
    EXPECT_EQ(settings.DefaultLoginPassword(), QStringLiteral("0427"));

    // A broken value in the store is replaced, never handed out.
    store()->setValue(QStringLiteral("Defaults/LoginPassword"), QStringLiteral("abcd"));
    EXPECT_TRUE(ConsoleSettings::IsFourDigitPassword(ConsoleSettings(store()).DefaultLoginPassword()));
}

// The store holds the default passwords and the SNMP community: it lives under the console's own
// organisation, readable by this user alone, and an older console's file moves there whole.
TEST_F(ConsoleSettingsTest, TheApplicationsStoreIsUserOnlyAndTakesOverTheUnnamedOrganisationsFile)
{
    const QString ownFolder = folder.filePath(QStringLiteral("Morv"));
    const QString own = ownFolder + QStringLiteral("/morv-console.conf");
    const QString earlierFolder = folder.filePath(QStringLiteral("Unknown Organization"));
    const QString earlier = earlierFolder + QStringLiteral("/morv-console.conf");
    // Sets mode 0644 explicitly, so the outcome does not hang on the umask. A failed ASSERT leaves
    // only this lambda, not the test.
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    };

    // A first start: nothing anywhere.
    {
        // The inner scope matters: destroying the QSettings writes its pending values, and only
        // then are the file and its mode checked.
        ConsoleSettings settings(ConsoleSettings::OpenApplicationStore(folder.path()));
        settings.SetDefaultLcdPassword(QStringLiteral("4711"));
    }
    EXPECT_EQ(TestSupport::ModeOf(own), 0600);
    EXPECT_EQ(TestSupport::ModeOf(ownFolder), 0700);
    EXPECT_EQ(ConsoleSettings(std::make_unique<QSettings>(own, QSettings::IniFormat)).DefaultLcdPassword(), QStringLiteral("4711"));

    // An older console's file, world-readable, and none of ours: its settings move, the old file goes.
    ASSERT_TRUE(QFile::remove(own));
    writeFile(earlier, "[Defaults]\nLoginPassword=0815\nSnmpCommunity=campus\n");
    {
        ConsoleSettings settings(ConsoleSettings::OpenApplicationStore(folder.path()));
        EXPECT_EQ(settings.DefaultLoginPassword(), QStringLiteral("0815"));
        EXPECT_EQ(settings.DefaultSnmpCommunity(), QStringLiteral("campus"));
        settings.SetDefaultLcdPassword(QStringLiteral("1234"));
    }
    EXPECT_EQ(TestSupport::ModeOf(own), 0600) << "and stays so once the store has written it";
    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_FALSE(QFile::exists(earlierFolder));

    // Ours was opened to others by hand, and an old file reappeared: ours wins, both are closed.
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QFile::setPermissions(ownFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    writeFile(earlier, "[Defaults]\nLoginPassword=9999\n");
    // 0815 comes from the own file; 9999 would mean the earlier file had been taken over again.
    EXPECT_EQ(ConsoleSettings(ConsoleSettings::OpenApplicationStore(folder.path())).DefaultLoginPassword(), QStringLiteral("0815"));
    EXPECT_EQ(TestSupport::ModeOf(own), 0600);
    EXPECT_EQ(TestSupport::ModeOf(ownFolder), 0700);
    // Unlike after the move above, the earlier file stays on disk, now limited to its owner.
    EXPECT_EQ(TestSupport::ModeOf(earlier), 0600);
}

} // namespace
