#pragma once
// What a logger is built from: a minimum level, a line pattern, the outputs (spdlog sinks, each
// with its own level filter) and fixed properties written with every line. The file-based
// initialisers of Logger fill one from settings and hand it to their configure callback.

#include "logging/LogLevel.h"
#include "logging/LogProperty.h"

#include <QList>
#include <QString>

#include <spdlog/fwd.h>

#include <memory>
#include <vector>

namespace Logging {

class LoggerConfiguration
{
public:
    /// Time, level, thread, message; "%*" adds the fixed and ambient properties ("{LogDataType: x, ...}").
    static const QString DefaultPattern;

    LogLevel MinimumLevel = LogLevel::Information;
    QString Pattern = DefaultPattern;
    std::vector<std::shared_ptr<spdlog::sinks::sink>> Sinks;
    QList<LogProperty> Properties;

    /// A synchronous logger named `name` over the sinks; with no sinks it writes nothing.
    std::shared_ptr<spdlog::logger> CreateLogger(const QString& name = QStringLiteral("console")) const;

    static int ToSpdlogLevel(LogLevel level);
};

} // namespace Logging
