/*
 * Checks how a JSON settings file turns into a logger configuration and then into log files on
 * disk. The tests write their JSON into a temporary folder, load it through LoggerSettings and,
 * where output matters, build a logger, flush it and compare the text of the files. Faulty
 * settings are compared by error message instead.
 */
#include "logging/LocatedException.h"
#include "logging/LoggerSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <spdlog/logger.h>

using namespace Logging;

namespace {

class LoggerSettingsTest : public testing::Test
{
protected:
    // Reuses one file name and truncates it, so a test can call this repeatedly, as the table of
    // malformed settings does.
    QString writeSettings(const QByteArray& json)
    {
        const QString path = folder.filePath(QStringLiteral("appsettings.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        // The QFile destructor closes the file on return, which flushes the JSON before the caller
        // loads it.
        return path;
    }
    QString readLog(const QString& name)
    {
        QFile file(folder.filePath(name));
        // The marker keeps a file that was never created apart from one that is merely empty.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }
    std::string settingsError(const QByteArray& json)
    {
        const QString path = writeSettings(json);
        try {
            LoggerConfiguration configuration = LoggerSettings::FromAppSettings(path);
            LoggerSettings::AddLevelSubLoggers(configuration, path);
        } catch (const LocatedException& e) {
            return e.Message().replace(path, QStringLiteral("<file>")).toStdString();
        }
        return "no error";
    }

    // googletest builds a new fixture per test, so each test starts with an empty folder that is
    // deleted with the fixture.
    QTemporaryDir folder;
};

} // namespace

TEST_F(LoggerSettingsTest, AbsentFileOrSectionGivesNoOutputs)
{
    const LoggerConfiguration none = LoggerSettings::FromConfiguration(folder.filePath(QStringLiteral("missing.json")));
    EXPECT_TRUE(none.Sinks.empty());
    EXPECT_EQ(none.MinimumLevel, LogLevel::Information);

    const QString path = writeSettings(R"({"Other": {}})");
    EXPECT_TRUE(LoggerSettings::FromConfiguration(path).Sinks.empty());
    LoggerConfiguration app = LoggerSettings::FromAppSettings(path);
    LoggerSettings::AddLevelSubLoggers(app, path);
    EXPECT_TRUE(app.Sinks.empty());
}

TEST_F(LoggerSettingsTest, ConfigurationSectionWritesToAFileBesideTheSettings)
{
    // The relative path must resolve against the folder of the settings file, and "logs" does not
    // exist beforehand, so the test passes only if it gets created.
    const QString path = writeSettings(R"({"spdlog": {"MinimumLevel": "warning", "Pattern": "[%l] %v%*",
        "WriteTo": [{"Name": "File", "Path": "logs/console.log"}]}})");
    LoggerConfiguration configuration = LoggerSettings::FromConfiguration(path);
    configuration.Properties.append(LogProperty {QStringLiteral("ProductName"), QStringLiteral("Console")});
    auto logger = configuration.CreateLogger();
    logger->info("dropped");
    logger->warn("kept");
    // The logger still holds the file open while it is read below, so buffered text must be
    // flushed first.
    logger->flush();
    // The pattern has no space between %v and %*, so the space before the brace comes from the %*
    // flag itself.
    EXPECT_EQ(readLog(QStringLiteral("logs/console.log")), QStringLiteral("[warning] kept {ProductName: Console}\n"));
}

TEST_F(LoggerSettingsTest, SubLoggersReceiveEventsFromTheirLevelUp)
{
    // The key of a sub-logger sets its lowest level unless the entry has its own MinimumLevel:
    // "info" with "Error" gets only e and c. The trace event passes the outer Verbose level but
    // lies below all four sub-loggers, so no file contains it.
    const QString path = writeSettings(R"({"AppSettings": {"MinimumLevel": "Verbose", "Pattern": "%l %v",
        "debug": {"WriteTo": [{"Name": "File", "Path": "debug.log"}]},
        "error": {"WriteTo": [{"Name": "RotatingFile", "Path": "error.log", "MaxBytes": 4096, "MaxFiles": 2}]},
        "fatal": {"WriteTo": [{"Name": "File", "Path": "fatal.log"}]},
        "info": {"MinimumLevel": "Error", "WriteTo": [{"Name": "File", "Path": "info.log"}]}}})");
    LoggerConfiguration configuration = LoggerSettings::FromAppSettings(path);
    LoggerSettings::AddLevelSubLoggers(configuration, path);
    // One sink per sub-logger; the section itself has no "WriteTo" that would add another.
    ASSERT_EQ(configuration.Sinks.size(), 4u);
    auto logger = configuration.CreateLogger();
    logger->trace("t");
    logger->debug("d");
    logger->warn("w");
    logger->error("e");
    logger->critical("c");
    logger->flush();
    EXPECT_EQ(readLog(QStringLiteral("debug.log")), QStringLiteral("debug d\nwarning w\nerror e\ncritical c\n"));
    EXPECT_EQ(readLog(QStringLiteral("error.log")), QStringLiteral("error e\ncritical c\n"));
    EXPECT_EQ(readLog(QStringLiteral("fatal.log")), QStringLiteral("critical c\n"));
    EXPECT_EQ(readLog(QStringLiteral("info.log")), QStringLiteral("error e\ncritical c\n"));
}

TEST_F(LoggerSettingsTest, MalformedSettingsNameTheFaultyEntry)
{
    // The first expected text includes Qt's own JSON parse message, so it depends on Qt's wording.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"{not json", "Logger settings '<file>': unterminated object at offset 2"},
        {"[]", "Logger settings '<file>': the file does not hold a JSON object"},
        {R"({"AppSettings": 3})", "Logger settings '<file>' section 'AppSettings': 'AppSettings' is not an object"},
        {R"({"AppSettings": {"MinimumLevel": "Loud"}})",
         "Logger settings '<file>' section 'AppSettings': 'Loud' is not a level (Verbose, Debug, Information, "
         "Warning, Error, Fatal)"},
        {R"({"AppSettings": {"WriteTo": [{"Name": "Printer"}]}})",
         "Logger settings '<file>' section 'AppSettings': 'Printer' is not an output (Console, File, RotatingFile)"},
        {R"({"AppSettings": {"WriteTo": [{"Name": "File"}]}})",
         "Logger settings '<file>' section 'AppSettings': output 'File' has no \"Path\""},
        {R"({"AppSettings": {"error": {"WriteTo": {}}}})",
         "Logger settings '<file>' section 'AppSettings' sub-logger 'error': \"WriteTo\" is not a list"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsError(c.json), c.error) << c.json;
}
