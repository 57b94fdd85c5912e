/*
 * Turns sections of a JSON settings file into LoggerConfiguration objects. The file is parsed into
 * a root object, one section is picked from it, and Apply copies level, pattern and outputs into a
 * configuration, creating the sinks on the way. Sub-loggers are a separate second step:
 * AddLevelSubLoggers reads the file again and appends filtered sinks to a configuration the caller
 * already has. A missing file or section counts as empty settings, while malformed entries end in
 * an exception whose text carries the context passed down through the calls.
 */
#include "logging/LoggerSettings.h"

#include "logging/LocatedException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Logging {

namespace {

const QString configurationSection = QStringLiteral("spdlog");
const QString appSettingsSection = QStringLiteral("AppSettings");

struct SubLogger {
    const char* Key;
    LogLevel Level;
};
// These are JSON keys and are matched exactly, so "Error" is not found here although levelOf
// accepts it as a level name in any case. Note also "info" here against "Information" there.
constexpr std::array<SubLogger, 6> subLoggers {{
    {"verbose", LogLevel::Verbose},
    {"debug", LogLevel::Debug},
    {"info", LogLevel::Information},
    {"warning", LogLevel::Warning},
    {"error", LogLevel::Error},
    {"fatal", LogLevel::Fatal},
}};

// Being [[noreturn]], it lets levelOf and sinkOf end in a call to it without a return value. Both
// arguments go into one arg call, so a "%1" inside a path is not taken for a place marker.
[[noreturn]] void fail(const QString& context, const QString& problem)
{
    throw LocatedException(QStringLiteral("Logger settings %1: %2").arg(context, problem));
}

// No value means the file does not exist, which callers accept. A file that exists but cannot be
// opened or parsed throws instead.
std::optional<QJsonObject> readSettings(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("'%1'").arg(path), file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("'%1'").arg(path), QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    // A top-level array is valid JSON and passes the parse check, so it has to be turned down
    // here.
    if (!document.isObject())
        fail(QStringLiteral("'%1'").arg(path), QStringLiteral("the file does not hold a JSON object"));
    return document.object();
}

// An absent or null entry gives an empty object, so callers need no separate case for it; another
// type, such as a string or list, throws.
QJsonObject section(const QJsonObject& root, const QString& name, const QString& context)
{
    const QJsonValue value = root.value(name);
    if (value.isUndefined() || value.isNull())
        return QJsonObject();
    if (!value.isObject())
        fail(context, QStringLiteral("'%1' is not an object").arg(name));
    return value.toObject();
}

LogLevel levelOf(const QJsonValue& value, const QString& context)
{
    static const std::array<std::pair<const char*, LogLevel>, 6> names {{
        {"Verbose", LogLevel::Verbose},
        {"Debug", LogLevel::Debug},
        {"Information", LogLevel::Information},
        {"Warning", LogLevel::Warning},
        {"Error", LogLevel::Error},
        {"Fatal", LogLevel::Fatal},
    }};
    // A value that is not a string becomes an empty text here, matches no name and so reaches the
    // failure below.
    const QString text = value.toString();
    for (const auto& [name, level] : names) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return level;
    }
    // QJsonDocument holds only an object or an array at the top, hence the wrapping array: a level
    // given as 3 is reported as '[3]'.
    fail(context, QStringLiteral("'%1' is not a level (Verbose, Debug, Information, Warning, Error, Fatal)")
                      .arg(value.isString() ? text : QString::fromUtf8(QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact))));
}

std::shared_ptr<spdlog::sinks::sink> sinkOf(const QJsonObject& output, const QString& baseFolder, const QString& context)
{
    const QString name = output.value(QStringLiteral("Name")).toString();
    // Evaluated only by the file outputs, so "Console" needs no "Path". An absolute path is kept
    // as it is; a relative one is joined to `baseFolder`.
    const auto pathOf = [&] {
        const QString path = output.value(QStringLiteral("Path")).toString();
        if (path.isEmpty())
            fail(context, QStringLiteral("output '%1' has no \"Path\"").arg(name));
        return QDir(baseFolder).absoluteFilePath(path).toStdString();
    };
    if (name.compare(QLatin1String("Console"), Qt::CaseInsensitive) == 0)
        return std::make_shared<spdlog::sinks::stdout_sink_mt>();
    // The file sinks open their file on construction, so reading the settings already touches the
    // disk, and a failure there surfaces as spdlog's own exception.
    if (name.compare(QLatin1String("File"), Qt::CaseInsensitive) == 0)
        return std::make_shared<spdlog::sinks::basic_file_sink_mt>(pathOf(), output.value(QStringLiteral("Truncate")).toBool(false));
    if (name.compare(QLatin1String("RotatingFile"), Qt::CaseInsensitive) == 0) {
        // The defaults, 10 MiB and 5 files, also apply when the value is present but not a whole
        // number, such as "5" in quotes.
        const qint64 maxBytes = output.value(QStringLiteral("MaxBytes")).toInteger(10 * 1024 * 1024);
        const qint64 maxFiles = output.value(QStringLiteral("MaxFiles")).toInteger(5);
        // Checked while still signed: a negative number cast to size_t would turn into a huge
        // limit.
        if (maxBytes <= 0 || maxFiles < 0 || maxFiles > 200000)
            fail(context, QStringLiteral("output '%1' has a bad \"MaxBytes\" or \"MaxFiles\"").arg(name));
        return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(pathOf(), static_cast<size_t>(maxBytes),
                                                                      static_cast<size_t>(maxFiles));
    }
    fail(context, QStringLiteral("'%1' is not an output (Console, File, RotatingFile)").arg(name));
}

} // namespace

LoggerConfiguration LoggerSettings::fromSection(const QString& settingsPath, const QString& sectionName)
{
    LoggerConfiguration configuration;
    if (const auto root = readSettings(settingsPath)) {
        const QString context = QStringLiteral("'%1' section '%2'").arg(settingsPath, sectionName);
        Apply(section(*root, sectionName, context), QFileInfo(settingsPath).absolutePath(), context, configuration);
    }
    return configuration;
}

QString LoggerSettings::ApplicationSettingsPath()
{
    // applicationDirPath needs a living application object. Before one exists the current
    // directory is used, so the result can differ between an early and a later call.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).absoluteFilePath(QStringLiteral("appsettings.json"));
}

// Overwrites level and pattern only when their keys are present, and appends to the sinks rather
// than replacing them. Callers can therefore preset values, as AddLevelSubLoggers does with the
// level. If an entry throws, the changes made before it stay in `configuration`.
void LoggerSettings::Apply(const QJsonObject& settings, const QString& baseFolder, const QString& context,
                           LoggerConfiguration& configuration)
{
    if (settings.contains(QStringLiteral("MinimumLevel")))
        configuration.MinimumLevel = levelOf(settings.value(QStringLiteral("MinimumLevel")), context);
    if (settings.contains(QStringLiteral("Pattern")))
        configuration.Pattern = settings.value(QStringLiteral("Pattern")).toString();
    const QJsonValue writeTo = settings.value(QStringLiteral("WriteTo"));
    if (writeTo.isUndefined() || writeTo.isNull())
        return;
    if (!writeTo.isArray())
        fail(context, QStringLiteral("\"WriteTo\" is not a list"));
    for (const QJsonValue& output : writeTo.toArray()) {
        if (!output.isObject())
            fail(context, QStringLiteral("an entry of \"WriteTo\" is not an object"));
        configuration.Sinks.push_back(sinkOf(output.toObject(), baseFolder, context));
    }
}

LoggerConfiguration LoggerSettings::FromConfiguration(const QString& settingsPath)
{
    return fromSection(settingsPath, configurationSection);
}

LoggerConfiguration LoggerSettings::FromAppSettings(const QString& settingsPath)
{
    return fromSection(settingsPath, appSettingsSection);
}

void LoggerSettings::AddLevelSubLoggers(LoggerConfiguration& configuration, const QString& settingsPath)
{
    const auto root = readSettings(settingsPath);
    if (!root)
        return;
    const QString sectionContext = QStringLiteral("'%1' section '%2'").arg(settingsPath, appSettingsSection);
    const QJsonObject settings = section(*root, appSettingsSection, sectionContext);
    for (const SubLogger& subLogger : subLoggers) {
        const QString key = QString::fromLatin1(subLogger.Key);
        const QString context = sectionContext + QStringLiteral(" sub-logger '%1'").arg(key);
        const QJsonObject subSettings = section(settings, key, context);
        // Skips keys that are absent, null or an empty object.
        if (subSettings.isEmpty())
            continue;
        LoggerConfiguration sub;
        // Preset, so that it holds when the sub-logger names no "MinimumLevel" of its own.
        sub.MinimumLevel = subLogger.Level;
        Apply(subSettings, QFileInfo(settingsPath).absolutePath(), context, sub);
        // A sub-logger can be narrowed but not widened: "error" with "MinimumLevel" Debug stays at
        // Error, with Fatal it rises to Fatal. This relies on LogLevel values growing with
        // severity.
        const LogLevel threshold = std::max(subLogger.Level, sub.MinimumLevel);
        for (auto& sink : sub.Sinks) {
            // The threshold sits on the sink because the sinks end up in one shared logger. That
            // logger tests its own level first, so at Information it passes nothing lower to a
            // "debug" sink.
            sink->set_level(static_cast<spdlog::level::level_enum>(LoggerConfiguration::ToSpdlogLevel(threshold)));
            // Only the sinks leave `sub`; its pattern is dropped with it.
            configuration.Sinks.push_back(std::move(sink));
        }
    }
}

} // namespace Logging
