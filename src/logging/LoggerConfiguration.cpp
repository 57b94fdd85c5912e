/*
 * Builds a synchronous spdlog logger from the configuration's fields. Level, sinks and formatter
 * are all set before the logger is handed out.
 */
#include "logging/LoggerConfiguration.h"

#include "logging/PropertiesFlagFormatter.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>

namespace Logging {

const QString LoggerConfiguration::DefaultPattern = QStringLiteral("%Y-%m-%d %H:%M:%S.%e [%l] [thread %t] %v%*");

int LoggerConfiguration::ToSpdlogLevel(LogLevel level)
{
    switch (level) {
    case LogLevel::Verbose: return spdlog::level::trace;
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Information: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Fatal: return spdlog::level::critical;
    }
    // Reached only when `level` holds a number outside the enumerators, for instance after a cast.
    return spdlog::level::info;
}

std::shared_ptr<spdlog::logger> LoggerConfiguration::CreateLogger(const QString& name) const
{
    auto logger = std::make_shared<spdlog::logger>(name.toStdString(), Sinks.begin(), Sinks.end());
    logger->set_level(static_cast<spdlog::level::level_enum>(ToSpdlogLevel(MinimumLevel)));
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be registered before the pattern is set, because set_pattern compiles the
    // pattern and looks up '*' then.
    formatter->add_flag<PropertiesFlagFormatter>('*', Properties).set_pattern(Pattern.toStdString());
    // This replaces the formatter of each sink, including sinks shared with another logger.
    logger->set_formatter(std::move(formatter));
    return logger;
}

} // namespace Logging
