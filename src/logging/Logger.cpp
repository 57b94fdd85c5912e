/*
 * Carries each log call from the facade to spdlog and holds the process-wide logger, error handler
 * and file name cache. A write puts the caller's position in front of the values, describes the
 * attached exception, renders the template and logs the text while the LogEvent is current on the
 * thread. The initialisers store the error handler first, then build a logger and swap it in under
 * the lock. Failures of a write end on standard output, while failures of an initialiser reach its
 * caller.
 */
#include "logging/Logger.h"

#include "logging/ArgumentNullException.h"
#include "logging/LocatedException.h"
#include "logging/LogEvent.h"
#include "logging/LoggerSettings.h"
#include "logging/MessageTemplate.h"

#include <QHash>

#include <spdlog/logger.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

namespace Logging {

namespace {

// The three placeholders bind by position to the three values that writeCallerEvent puts first, so
// both must change together.
const QString callerPrefix = QStringLiteral("{FilePath}->{MemberName}({LineNumber}): ");
const QString exceptionTemplate = QStringLiteral("Exception in {FilePath}->{MemberName}({LineNumber},{ColumnNumber})");

// The process-wide state of the facade, made on first use.
struct FacadeState {
    // Guards logger and errorHandler; it is held just long enough to copy or replace them.
    std::mutex mutex;
    Logger::LoggerPointer logger = Logger::SilentLogger();
    Logger::ErrorHandlerFunction errorHandler;

    // File names have their own lock, so path lookups do not wait for users of the logger or the
    // handler.
    std::mutex fileNamesMutex;
    QHash<QString, QString> fileNames;
};

FacadeState& state()
{
    static FacadeState facade;
    return facade;
}

QString typeName(const std::type_info& type)
{
    int status = 0;
    // The demangled name is allocated with malloc and must be released with free, which also
    // accepts the null of a failed call. On failure the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = status == 0 && demangled ? QString::fromUtf8(demangled) : QString::fromUtf8(type.name());
    std::free(demangled);
    return name;
}

QString describe(const std::exception& exception)
{
    // typeid on a reference to a polymorphic class gives the type actually thrown, not
    // std::exception.
    QString text = typeName(typeid(exception)) + QStringLiteral(": ") + QString::fromUtf8(exception.what());
    if (const auto* located = dynamic_cast<const LocatedException*>(&exception)) {
        const CallerInfo where = CallerInfo::FromLocation(located->Where());
        text += QStringLiteral("\n   at %1 in %2:line %3").arg(where.MemberName, where.FilePath).arg(where.LineNumber);
    }
    return text;
}

// What the exception is, and the position it was thrown from when it knows one.
struct ExceptionFacts {
    QString Description;
    std::optional<CallerInfo> ThrownAt;
};

ExceptionFacts factsOf(const std::exception& exception)
{
    ExceptionFacts facts {describe(exception), std::nullopt};
    if (const auto* located = dynamic_cast<const LocatedException*>(&exception))
        facts.ThrownAt = CallerInfo::FromLocation(located->Where());
    return facts;
}

// The reference wins over the pointer; with neither set there is no exception to describe.
std::optional<ExceptionFacts> factsOf(const std::exception* reference, const std::exception_ptr& pointer)
{
    if (reference)
        return factsOf(*reference);
    if (!pointer)
        return std::nullopt;
    // An exception_ptr can be inspected only by rethrowing it. The facts are copied out as values,
    // so they do not depend on the exception object afterwards.
    try {
        std::rethrow_exception(pointer);
    } catch (const std::exception& exception) {
        return factsOf(exception);
    } catch (...) {
        return ExceptionFacts {QStringLiteral("unknown exception"), std::nullopt};
    }
}

void writeEvent(LogLevel level, const std::optional<ExceptionFacts>& exception, const QString& messageTemplate,
                const QVariantList& values)
{
    const Logger::LoggerPointer logger = Logger::CurrentLogger();
    const auto spdlogLevel = static_cast<spdlog::level::level_enum>(LoggerConfiguration::ToSpdlogLevel(level));
    // Checked before rendering, so an event below the logger's level costs no template work.
    if (!logger || !logger->should_log(spdlogLevel))
        return;

    MessageTemplate::Rendered rendered = MessageTemplate::Render(messageTemplate, values);
    LogEvent event;
    event.Level = level;
    event.MessageTemplate = messageTemplate;
    event.RenderedMessage = std::move(rendered.Text);
    event.Properties = std::move(rendered.Properties);
    // The ambient properties are thread-local, so they have to be collected here, on the thread
    // that made the call.
    event.ContextProperties = LogContext::Properties();
    if (exception)
        event.Exception = exception->Description;

    const QByteArray text =
        (event.Exception.isEmpty() ? event.RenderedMessage : event.RenderedMessage + QLatin1Char('\n') + event.Exception)
            .toUtf8();
    // Must be alive during the log call below, since that is when sinks and formatters ask for
    // LogEvent::Current().
    const LogEvent::Scope current(event);
    // Passed as a finished string view and not as a format string, so braces in the text are not
    // read as placeholders.
    logger->log(spdlogLevel, spdlog::string_view_t(text.constData(), static_cast<size_t>(text.size())));
}

// The settings' configuration with the product name, passed through the caller's callback.
LoggerConfiguration configured(LoggerConfiguration configuration, const QString& productName,
                               const Logger::ConfigureCallback& configure)
{
    // Added before the callback runs, so the callback sees the product name and can change or
    // remove it.
    configuration.Properties.append(LogProperty {QStringLiteral("ProductName"), productName});
    if (!configure)
        return configuration;
    std::optional<LoggerConfiguration> result = configure(std::move(configuration));
    if (!result)
        throw ArgumentNullException(QStringLiteral("configuration"));
    return std::move(*result);
}

void printLoggerFailure(const QString& message) noexcept
{
    // Written straight to standard output and not through the logger, so a failing logger cannot
    // call itself again.
    const QByteArray line = (QStringLiteral("Error in logger: ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void Logger::writeCallerEvent(LogLevel level, const AttachedException& exception, const LogTemplate& messageTemplate,
                              QVariantList callerValues)
{
    const CallerInfo& caller = messageTemplate.Caller();
    QVariantList values {GetFileName(caller.FilePath), caller.MemberName,
                         caller.LineNumber};
    values += callerValues;
    writeEvent(level, factsOf(exception.Reference, exception.Pointer), callerPrefix + messageTemplate.Text(), values);
}

void Logger::Exception(const std::exception& exception) noexcept
{
    writeException({&exception, nullptr});
}

void Logger::Exception(std::exception_ptr exception) noexcept
{
    writeException({nullptr, exception});
}

void Logger::writeException(const AttachedException& exception) noexcept
{
    try {
        const std::optional<ExceptionFacts> facts = factsOf(exception.Reference, exception.Pointer);
        // Stays empty unless the exception is a LocatedException.
        std::optional<CallerInfo> frame = facts ? facts->ThrownAt : std::nullopt;
        // A position inside the facade itself names no caller.
        if (frame) {
            // An ArgumentNullException thrown by an initialiser below, for example, has its
            // position in this source and is logged without one.
            const QString file = GetFileName(frame->FilePath).toLower();
            if (file == QLatin1String("logger.cpp") || file == QLatin1String("logger.h"))
                frame.reset();
        }
        // Both lists have four entries, one for each placeholder of exceptionTemplate.
        const QVariantList values = frame
            ? QVariantList {GetFileName(frame->FilePath), frame->MemberName, frame->LineNumber, frame->ColumnNumber}
            : QVariantList {QString(), QVariant(), QVariant(), QVariant()};
        writeEvent(LogLevel::Error, facts, exceptionTemplate, values);
    } catch (...) {
        reportFailure(std::current_exception());
    }
}

void Logger::writeMethodLine(const char* text, const QString& callerFilePath, const QString& callerMemberName) noexcept
{
    write(LogLevel::Debug, {},
          LogTemplate(QString::fromLatin1(text), CallerInfo {callerFilePath, callerMemberName, MethodLineNumber, 0}),
          [] { return QVariantList(); });
}

void Logger::handleMethodFailure(std::exception_ptr failure, const QString& callerFilePath,
                                 const QString& callerMemberName)
{
    // Logged before the handler runs, so the failure is on record even when the handler throws.
    // ErrorHandler() returns a copy, so the handler runs without the facade's lock and may itself
    // call SetErrorHandler.
    Exception(failure);
    // A failing handler is the caller's own failure and reaches the caller.
    if (const ErrorHandlerFunction handler = ErrorHandler())
        handler(callerFilePath, callerMemberName, failure);
}

void Logger::reportFailure(std::exception_ptr failure) noexcept
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        printLoggerFailure(QString::fromUtf8(exception.what()));
    } catch (...) {
        printLoggerFailure(QStringLiteral("unknown exception"));
    }
}

// The error handler is set before the logger is published, so no write through the facade meets a
// logger without it. Writes already under way hold their own pointer and finish on the previous
// logger.
void Logger::installLogger(LoggerPointer logger)
{
    // Failures inside spdlog itself are reported like every other failure of a write.
    logger->set_error_handler([](const std::string& message) { printLoggerFailure(QString::fromStdString(message)); });
    FacadeState& facade = state();
    const std::lock_guard lock(facade.mutex);
    facade.logger = std::move(logger);
}

void Logger::InitializeWith(const LoggerFactory& factory, ErrorHandlerFunction errorHandler)
{
    // Stored before the checks, so the new handler stays in force even when this call throws.
    SetErrorHandler(std::move(errorHandler));
    if (!factory)
        throw ArgumentNullException(QStringLiteral("factory"));
    LoggerPointer logger = factory();
    if (!logger)
        throw ArgumentNullException(QStringLiteral("logger"));
    installLogger(std::move(logger));
}

void Logger::InitializeFromConfiguration(const QString& productName, ErrorHandlerFunction errorHandler,
                                         const ConfigureCallback& configure)
{
    SetErrorHandler(std::move(errorHandler));
    const LoggerConfiguration configuration = configured(
        LoggerSettings::FromConfiguration(LoggerSettings::ApplicationSettingsPath()), productName, configure);
    // Reached only when the configuration was read and accepted; an exception before this leaves
    // the previous logger in place.
    installLogger(configuration.CreateLogger());
}

void Logger::InitializeFromAppSettings(const QString& productName, ErrorHandlerFunction errorHandler,
                                       const ConfigureCallback& configure)
{
    SetErrorHandler(std::move(errorHandler));
    const QString path = LoggerSettings::ApplicationSettingsPath();
    LoggerConfiguration configuration = configured(LoggerSettings::FromAppSettings(path), productName, configure);
    // Added after the callback, so they go into the configuration it returned and the callback
    // does not see them.
    LoggerSettings::AddLevelSubLoggers(configuration, path);
    installLogger(configuration.CreateLogger());
}

Logger::LoggerPointer Logger::SilentLogger()
{
    auto logger = std::make_shared<spdlog::logger>("silent");
    // With the level off, should_log refuses every event and writeEvent returns before rendering.
    logger->set_level(spdlog::level::off);
    return logger;
}

Logger::LoggerPointer Logger::CreateNoOutputLogger()
{
    return LoggerConfiguration().CreateLogger();
}

Logger::LoggerPointer Logger::CurrentLogger()
{
    FacadeState& facade = state();
    const std::lock_guard lock(facade.mutex);
    // Returns a shared pointer, so the logger outlives its replacement for as long as the caller
    // uses it.
    return facade.logger;
}

Logger::ErrorHandlerFunction Logger::ErrorHandler()
{
    FacadeState& facade = state();
    const std::lock_guard lock(facade.mutex);
    return facade.errorHandler;
}

void Logger::SetErrorHandler(ErrorHandlerFunction errorHandler)
{
    FacadeState& facade = state();
    const std::lock_guard lock(facade.mutex);
    facade.errorHandler = std::move(errorHandler);
}

QString Logger::GetFileName(const QString& path)
{
    FacadeState& facade = state();
    {
        const std::lock_guard lock(facade.fileNamesMutex);
        if (const auto cached = facade.fileNames.constFind(path); cached != facade.fileNames.constEnd())
            return *cached;
    }
    // The later of the two separators counts: "/src/logging/Hub.cpp" has its last one at index 12,
    // so the name starts at 13. Without a separator both searches give -1 and the whole path is
    // the name.
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = separator < 0 ? path : path.mid(separator + 1);
    // The lock was free while the name was worked out, so two threads may both insert the same
    // path; they store the same name.
    const std::lock_guard lock(facade.fileNamesMutex);
    facade.fileNames.insert(path, name);
    return name;
}

} // namespace Logging
