#pragma once
// Reads the logger settings of the JSON file "appsettings.json" in the application's folder. The
// file is optional; it is read once and not watched. Format:
//
//   {
//     "spdlog": {                        <- Logger::InitializeFromConfiguration
//       "MinimumLevel": "Information",   <- Verbose, Debug, Information, Warning, Error or Fatal
//       "Pattern": "%Y-%m-%d %H:%M:%S.%e [%l] [thread %t] %v%*",   <- spdlog pattern; %* = properties
//       "WriteTo": [
//         { "Name": "Console" },
//         { "Name": "File", "Path": "logs/console.log", "Truncate": false },
//         { "Name": "RotatingFile", "Path": "logs/console.log", "MaxBytes": 1048576, "MaxFiles": 5 }
//       ]
//     },
//     "AppSettings": {                   <- Logger::InitializeFromAppSettings: the same keys, and
//       "WriteTo": [ ... ],
//       "error": { "MinimumLevel": "Error", "WriteTo": [ ... ] }   <- one sub-logger per key
//     }                                     "verbose", "debug", "info", "warning", "error", "fatal";
//   }                                       it receives the events from its own level up (or from
//                                           its "MinimumLevel" when higher) and writes them with
//                                           the logger's pattern
//
// Every key is optional. A relative "Path" is taken from the folder of the settings file. Malformed
// settings fail with a message that names the file and the faulty entry.

#include "logging/LoggerConfiguration.h"

#include <QJsonObject>
#include <QString>

namespace Logging {

class LoggerSettings
{
public:
    LoggerSettings() = delete;

    /// "appsettings.json" in the application's folder.
    static QString ApplicationSettingsPath();

    /// The configuration of the section "spdlog" of the file; the default configuration (no
    /// outputs) when the file or the section is absent.
    static LoggerConfiguration FromConfiguration(const QString& settingsPath);
    /// The configuration of the section "AppSettings", without its sub-loggers.
    static LoggerConfiguration FromAppSettings(const QString& settingsPath);
    /// Adds the outputs of the sub-loggers of the section "AppSettings", each filtered from its level.
    static void AddLevelSubLoggers(LoggerConfiguration& configuration, const QString& settingsPath);

    /// The settings of one logger (the keys MinimumLevel, Pattern, WriteTo) applied to `configuration`.
    static void Apply(const QJsonObject& settings, const QString& baseFolder, const QString& context,
                      LoggerConfiguration& configuration);

private:
    static LoggerConfiguration fromSection(const QString& settingsPath, const QString& sectionName);
};

} // namespace Logging
