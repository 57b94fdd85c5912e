#pragma once
// The console's diagnostic log: one process-wide spdlog logger behind a static facade.
//
//     Logger::Info("Loaded {Count} devices from {Host}", count, host);
//     Logger::Warning(error, "Hub {Hub} could not be created", hubName);
//     Logger::Info(LogDataType(device), "Saved");       // "LogDataType" rides along as a property
//
// Every message is written as the template "{FilePath}->{MemberName}({LineNumber}): " followed by
// the caller's template, with the short file name, member name and line of the call in front of
// the caller's values; placeholders bind by position (see MessageTemplate). A write never throws:
// a failure inside it is reported as "Error in logger: " and its message on standard output.
// Until an initialiser runs, the logger is silent and discards everything; at start-up the console
// installs the logger without outputs: Logger::InitializeWith(&Logger::CreateNoOutputLogger, nullptr).
// Exceptions of our own derive from LocatedException, so that Exception() can name where they were
// thrown.

#include "logging/CallerInfo.h"
#include "logging/LogContext.h"
#include "logging/LogDataType.h"
#include "logging/LogLevel.h"
#include "logging/LogTemplate.h"
#include "logging/LogValues.h"
#include "logging/LoggerConfiguration.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantList>

#include <spdlog/fwd.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>

namespace Logging {

class Logger
{
public:
    using LoggerPointer = std::shared_ptr<spdlog::logger>;
    using LoggerFactory = std::function<LoggerPointer()>;
    /// Called for a failure caught by LogMethod / LogMethodAsync: caller file path, member, exception.
    using ErrorHandlerFunction =
        std::function<void(const QString& callerFilePath, const QString& callerMemberName, std::exception_ptr exception)>;
    /// Receives the configuration read from settings and gives the one to build; none is an error.
    using ConfigureCallback = std::function<std::optional<LoggerConfiguration>(LoggerConfiguration)>;

    /// The line number written with LogMethod's "Enter" and "Exit" lines.
    static constexpr int MethodLineNumber = 0;

    Logger() = delete;

    // ---- level writes ---------------------------------------------------------------------------

    template <class... Args>
    static void Verbose(LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Verbose, {}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Debug(LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Debug, {}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Info(LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Information, {}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Warning(LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Warning, {}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Warning(const std::exception& exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Warning, {&exception, nullptr}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Warning(std::exception_ptr exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Warning, {nullptr, exception}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Error(LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Error, {}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Error(const std::exception& exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Error, {&exception, nullptr}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Error(std::exception_ptr exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Error, {nullptr, exception}, messageTemplate, std::forward<Args>(values)...);
    }
    /// The highest level (spdlog's critical).
    template <class... Args>
    static void Critical(LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Fatal, {}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Critical(const std::exception& exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Fatal, {&exception, nullptr}, messageTemplate, std::forward<Args>(values)...);
    }
    template <class... Args>
    static void Critical(std::exception_ptr exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        levelWrite(LogLevel::Fatal, {nullptr, exception}, messageTemplate, std::forward<Args>(values)...);
    }

    /// Error level, "Exception in {FilePath}->{MemberName}({LineNumber},{ColumnNumber})" with the
    /// position the exception was thrown from. Only a LocatedException knows that position; for any
    /// other exception the file is the empty text and member, line and column are absent.
    static void Exception(const std::exception& exception) noexcept;
    static void Exception(std::exception_ptr exception) noexcept;

    // ---- the same with a log data type ----------------------------------------------------------

    template <class... Args>
    static void Verbose(const LogDataType& type, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Verbose(std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class... Args>
    static void Debug(const LogDataType& type, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Debug(std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class... Args>
    static void Info(const LogDataType& type, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Info(std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class... Args>
    static void Warning(const LogDataType& type, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Warning(std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class E, class... Args>
        requires std::is_base_of_v<std::exception, E> || std::is_same_v<E, std::exception_ptr>
    static void Warning(const LogDataType& type, const E& exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Warning(exception, std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class... Args>
    static void Error(const LogDataType& type, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Error(std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class E, class... Args>
        requires std::is_base_of_v<std::exception, E> || std::is_same_v<E, std::exception_ptr>
    static void Error(const LogDataType& type, const E& exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Error(exception, std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class... Args>
    static void Critical(const LogDataType& type, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Critical(std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class E, class... Args>
        requires std::is_base_of_v<std::exception, E> || std::is_same_v<E, std::exception_ptr>
    static void Critical(const LogDataType& type, const E& exception, LogTemplate messageTemplate, Args&&... values) noexcept
    {
        withDataType(type, [&] { Critical(exception, std::move(messageTemplate), std::forward<Args>(values)...); });
    }
    template <class E>
        requires std::is_base_of_v<std::exception, E> || std::is_same_v<E, std::exception_ptr>
    static void Exception(const LogDataType& type, const E& exception) noexcept
    {
        withDataType(type, [&] { Exception(exception); });
    }

    // ---- method entry and exit ------------------------------------------------------------------

    /// Runs `function` between Debug "Enter" and "Exit" lines (the caller's file and member, line
    /// MethodLineNumber). A failure is logged with Exception, handed to ErrorHandler, then rethrown
    /// unchanged when `rethrow` holds, else swallowed: the result is then the result type's default.
    /// "Exit" is written on every way out, before a rethrown exception leaves.
    template <class F>
    static std::invoke_result_t<F&> LogMethod(F&& function, bool rethrow,
                                              std::source_location where = std::source_location::current())
    {
        const CallerInfo caller = CallerInfo::FromLocation(where);
        return LogMethod(std::forward<F>(function), rethrow, caller.FilePath, caller.MemberName);
    }
    template <class F>
    static std::invoke_result_t<F&> LogMethod(F&& function, bool rethrow, const QString& callerFilePath,
                                              const QString& callerMemberName)
    {
        using Result = std::invoke_result_t<F&>;
        static_assert(std::is_void_v<Result> || std::is_default_constructible_v<Result>,
                      "a swallowed failure returns the default value of the result type");
        writeMethodLine(MethodEnter, callerFilePath, callerMemberName);
        const MethodExitLine exitLine {callerFilePath, callerMemberName};
        try {
            return function();
        } catch (...) {
            handleMethodFailure(std::current_exception(), callerFilePath, callerMemberName);
            if (rethrow)
                throw;
        }
        if constexpr (!std::is_void_v<Result>)
            return Result {};
    }

    /// The same for a coroutine: "Enter" when it starts, "Exit" once when its task has completed.
    template <class F>
    static std::invoke_result_t<F&> LogMethodAsync(F function, bool rethrow,
                                                   std::source_location where = std::source_location::current())
    {
        const CallerInfo caller = CallerInfo::FromLocation(where);
        return LogMethodAsync(std::move(function), rethrow, caller.FilePath, caller.MemberName);
    }
    template <class F>
    static std::invoke_result_t<F&> LogMethodAsync(F function, bool rethrow, QString callerFilePath,
                                                   QString callerMemberName)
    {
        using Result = typename TaskResult<std::invoke_result_t<F&>>::type;
        static_assert(std::is_void_v<Result> || std::is_default_constructible_v<Result>,
                      "a swallowed failure returns the default value of the result type");
        writeMethodLine(MethodEnter, callerFilePath, callerMemberName);
        const MethodExitLine exitLine {callerFilePath, callerMemberName};
        std::exception_ptr failure;
        if constexpr (std::is_void_v<Result>) {
            try {
                co_await function();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                handleMethodFailure(failure, callerFilePath, callerMemberName);
                if (rethrow)
                    std::rethrow_exception(failure);
            }
        } else {
            std::optional<Result> result;
            try {
                result.emplace(co_await function());
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                handleMethodFailure(failure, callerFilePath, callerMemberName);
                if (rethrow)
                    std::rethrow_exception(failure);
                co_return Result {};
            }
            co_return std::move(*result);
        }
    }

    // ---- set-up ---------------------------------------------------------------------------------

    /// Stores the handler (also an empty one), then installs the factory's logger. An empty factory
    /// or a factory that gives no logger throws ArgumentNullException; the previous logger stays.
    static void InitializeWith(const LoggerFactory& factory, ErrorHandlerFunction errorHandler);

    /// Stores the handler and installs a logger built from the section "spdlog" of the optional
    /// file "appsettings.json" in the application's folder (format: LoggerSettings), enriched with
    /// the ambient properties and "ProductName".
    static void InitializeFromConfiguration(const QString& productName, ErrorHandlerFunction errorHandler,
                                            const ConfigureCallback& configure = {});

    /// Stores the handler and installs a logger built from the section "AppSettings" of that file,
    /// with the sub-loggers "verbose", "debug", "info", "warning", "error" and "fatal", each
    /// receiving the events from its level up.
    static void InitializeFromAppSettings(const QString& productName, ErrorHandlerFunction errorHandler,
                                          const ConfigureCallback& configure = {});

    /// The logger in force before any initialiser: it discards every event.
    static LoggerPointer SilentLogger();
    /// What the console installs at start-up: the default configuration with no output at all.
    static LoggerPointer CreateNoOutputLogger();
    /// The process-wide logger now in force.
    static LoggerPointer CurrentLogger();

    static ErrorHandlerFunction ErrorHandler();
    static void SetErrorHandler(ErrorHandlerFunction errorHandler);

    // ---- helpers --------------------------------------------------------------------------------

    /// The value list of its arguments (one QVariantList alone is returned unchanged).
    template <class... Args>
    static QVariantList LogParams(Args&&... values)
    {
        return LogValues::List(std::forward<Args>(values)...);
    }

    /// The last piece of a path split at '/' and '\'; cached per path for the life of the process.
    static QString GetFileName(const QString& path);

private:
    struct AttachedException {
        const std::exception* Reference = nullptr;
        std::exception_ptr Pointer;
    };

    template <class T>
    struct TaskResult;
    template <class T>
    struct TaskResult<QCoro::Task<T>> {
        using type = T;
    };

    static constexpr const char* MethodEnter = "Enter";
    static constexpr const char* MethodExit = "Exit";

    struct MethodExitLine {
        const QString& FilePath;
        const QString& MemberName;
        ~MethodExitLine() { writeMethodLine(MethodExit, FilePath, MemberName); }
    };

    template <class... Args>
    static void levelWrite(LogLevel level, const AttachedException& exception, const LogTemplate& messageTemplate,
                           Args&&... values) noexcept
    {
        write(level, exception, messageTemplate, [&] { return LogValues::List(std::forward<Args>(values)...); });
    }

    template <class MakeValues>
    static void write(LogLevel level, const AttachedException& exception, const LogTemplate& messageTemplate,
                      MakeValues&& makeValues) noexcept
    {
        try {
            writeCallerEvent(level, exception, messageTemplate, makeValues());
        } catch (...) {
            reportFailure(std::current_exception());
        }
    }

    template <class Write>
    static void withDataType(const LogDataType& type, Write&& writeEvent) noexcept
    {
        try {
            const LogContext::PropertyScope scope = LogContext::PushProperty(QStringLiteral("LogDataType"), type.Value());
            writeEvent();
        } catch (...) {
            reportFailure(std::current_exception());
        }
    }

    static void writeCallerEvent(LogLevel level, const AttachedException& exception, const LogTemplate& messageTemplate,
                                 QVariantList callerValues);
    static void writeException(const AttachedException& exception) noexcept;
    static void writeMethodLine(const char* text, const QString& callerFilePath, const QString& callerMemberName) noexcept;
    static void handleMethodFailure(std::exception_ptr failure, const QString& callerFilePath,
                                    const QString& callerMemberName);
    static void installLogger(LoggerPointer logger);
    static void reportFailure(std::exception_ptr failure) noexcept;
};

} // namespace Logging
