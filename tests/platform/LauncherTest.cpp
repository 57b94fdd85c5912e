// The launcher's file opener: its answer is awaited, and an opener that cannot start or fails is
// a failure that names it.

#include "platform/Launcher.h"

#include "support/TaskWait.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::string failureOf(Platform::Launcher& launcher, const QString& path)
{
    try {
        TestSupport::awaitTask(launcher.OpenFileAsync(path), std::chrono::seconds(15));
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return {};
}

TEST(Launcher, AnOpenerThatFailsOrIsMissingIsReportedByName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.html"));
    const QString trueProgram = QStandardPaths::findExecutable(QStringLiteral("true"));
    const QString falseProgram = QStandardPaths::findExecutable(QStringLiteral("false"));
    ASSERT_FALSE(trueProgram.isEmpty());
    ASSERT_FALSE(falseProgram.isEmpty());

    Platform::Launcher opens(trueProgram);
    EXPECT_EQ(failureOf(opens, path), std::string());
    Platform::Launcher fails(falseProgram);
    EXPECT_EQ(failureOf(fails, path), (falseProgram + QStringLiteral(" ended with exit code 1")).toStdString());
    const QString missing = folder.filePath(QStringLiteral("no-such-opener"));
    Platform::Launcher absent(missing);
    EXPECT_EQ(failureOf(absent, path), (missing + QStringLiteral(" could not be started")).toStdString());
}

} // namespace
