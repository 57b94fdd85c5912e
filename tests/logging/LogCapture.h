/*
 * Formats each message that reaches the sink and stores its text and level next to a copy of the
 * current log event; captureLogger() builds the logger that feeds it. Storing runs under the mutex
 * of base_sink, but Lines and Texts() are read without it, so read them only while no other thread
 * is writing.
 */
#pragma once
// A logger for tests that keeps every written line and the structured event behind it.

#include "logging/LogEvent.h"
#include "logging/Logger.h"
#include "logging/PropertiesFlagFormatter.h"

#include <QStringList>

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <vector>

namespace LoggingTest {

struct CapturedLine {
    spdlog::level::level_enum Level;
    QString Text;
    Logging::LogEvent Event;
};

class CaptureSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    std::vector<CapturedLine> Lines;

    QStringList Texts() const
    {
        QStringList texts;
        for (const CapturedLine& line : Lines)
            texts << line.Text;
        return texts;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        spdlog::memory_buf_t formatted;
        formatter_->format(message, formatted);
        QString text = QString::fromUtf8(formatted.data(), static_cast<qsizetype>(formatted.size()));
        // pattern_formatter ends the line with a newline; dropping it lets tests compare the bare
        // text.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const Logging::LogEvent* event = Logging::LogEvent::Current();
        // Current() can be null, which stores an empty event; the copy stays readable after the
        // logging call ends.
        Lines.push_back(CapturedLine {message.level, text, event ? *event : Logging::LogEvent {}});
    }
    void flush_() override {}
};

/// A logger at the lowest level over one capture sink, writing the bare message; "%*" adds the properties.
inline std::shared_ptr<spdlog::logger> captureLogger(const std::shared_ptr<CaptureSink>& sink,
                                                     const char* pattern = "%v")
{
    auto logger = std::make_shared<spdlog::logger>("capture", sink);
    logger->set_level(spdlog::level::trace);
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be added before set_pattern, which compiles the pattern with the flags known
    // by then.
    formatter->add_flag<Logging::PropertiesFlagFormatter>('*', QList<Logging::LogProperty>()).set_pattern(pattern);
    logger->set_formatter(std::move(formatter));
    return logger;
}

} // namespace LoggingTest
