// The desktop's way in: the desktop file passes the desktop's own check, and once registered in a
// data folder the ".jol" type is ours and the "wqr" scheme names the console.
//
// In a process of its own: the MIME database is read once per process.

#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Runs `program` with `arguments`; its exit code and what it wrote.
std::pair<int, QByteArray> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {-1, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

TEST(DesktopFilesInOwnProcess, AreValidAndRegisterTheSchemeAndTheBackupType)
{
    for (const char* tool : {"desktop-file-validate", "update-desktop-database", "update-mime-database"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup installs desktop-file-utils and shared-mime-info)";
    }
    const auto [valid, complaints] = run(QStringLiteral("desktop-file-validate"), {TestPaths::InBuild(u"desktop/morv-console.desktop")});
    EXPECT_EQ(valid, 0) << complaints.toStdString();
    EXPECT_EQ(complaints.trimmed(), QByteArray()) << "not even a hint";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir data(home.path());
    ASSERT_TRUE(data.mkpath(QStringLiteral("applications")) && data.mkpath(QStringLiteral("mime/packages")));
    ASSERT_TRUE(QFile::copy(TestPaths::InBuild(u"desktop/morv-console.desktop"), data.filePath(QStringLiteral("applications/morv-console.desktop"))));
    ASSERT_TRUE(QFile::copy(TestPaths::InSources(u"src/app/desktop/morv-console.xml"), data.filePath(QStringLiteral("mime/packages/morv-console.xml"))));
    const auto [mime, mimeOutput] = run(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))});
    ASSERT_EQ(mime, 0) << mimeOutput.toStdString();
    const auto [desktop, desktopOutput] = run(QStringLiteral("update-desktop-database"), {data.filePath(QStringLiteral("applications"))});
    ASSERT_EQ(desktop, 0) << desktopOutput.toStdString();

    QFile cache(data.filePath(QStringLiteral("applications/mimeinfo.cache")));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = cache.readAll().split('\n');
    EXPECT_TRUE(lines.contains("x-scheme-handler/wqr=morv-console.desktop;"));
    EXPECT_TRUE(lines.contains("application/x-morv-configuration-backup=morv-console.desktop;"));

    // The database is read at its first use in this process: from here on it sees the folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("/nowhere/site backup.JOL"), QMimeDatabase::MatchExtension);
    EXPECT_EQ(type.name(), QStringLiteral("application/x-morv-configuration-backup"));
    EXPECT_EQ(type.comment(), QStringLiteral("Morv configuration backup"));
    qunsetenv("XDG_DATA_HOME");
}

} // namespace
