/*
 * Drives the static Logger through its public calls and checks the lines and events that reach a
 * capture sink. The logger and the error handler are state shared by the whole process, so the
 * fixture installs a fresh sink before each test and a silent logger afterwards. The tests cover
 * caller prefixes, attached exceptions, failures inside logging, initialization that is refused,
 * and writes from several threads. The LogMethod tests also record what the error handler
 * receives, to fix the order of handler, Exit line and rethrow.
 */
#include "LogCapture.h"

#include "logging/ArgumentNullException.h"
#include "logging/LocatedException.h"
#include "logging/LogContext.h"
#include "logging/Logger.h"

#include "support/TaskWait.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Logging;
using LoggingTest::CaptureSink;
using testing::ElementsAre;

namespace {

// Flattens the properties to their names, so that one comparison checks both the names and their
// order.
QStringList propertyNames(const QList<LogProperty>& properties)
{
    QStringList names;
    for (const LogProperty& property : properties)
        names << property.Name;
    return names;
}

QVariantList propertyValues(const QList<LogProperty>& properties)
{
    QVariantList values;
    for (const LogProperty& property : properties)
        values << property.Value;
    return values;
}

class LoggerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        sink = std::make_shared<CaptureSink>();
        // The null second argument also clears the error handler, so none is left over from an
        // earlier test.
        Logger::InitializeWith([this] { return LoggingTest::captureLogger(sink); }, nullptr);
    }
    // Without this, the shared logger would go on writing into the sink of a finished test.
    void TearDown() override { Logger::InitializeWith(&Logger::SilentLogger, nullptr); }

    std::shared_ptr<CaptureSink> sink;
};

// Throws while the logger turns the value into text, which provokes a failure in the middle of a
// logging call.
struct Unprintable {
    QString ToString() const { throw std::runtime_error("no text today"); }
};

} // namespace

TEST(LoggerFileName, ShortNameOfAPath)
{
    // Both kinds of slash separate folders, and the last one of either kind counts: "a/b\c" and
    // "a\b/c" both give "c". A path that ends in a slash gives an empty name.
    EXPECT_EQ(Logger::GetFileName(QStringLiteral("a/b\\c")), QStringLiteral("c"));
    EXPECT_EQ(Logger::GetFileName(QStringLiteral("a\\b/c")), QStringLiteral("c"));
    EXPECT_EQ(Logger::GetFileName(QStringLiteral("plain.cpp")), QStringLiteral("plain.cpp"));
    EXPECT_EQ(Logger::GetFileName(QStringLiteral("folder/")), QString());
    EXPECT_EQ(Logger::GetFileName(QString()), QString());
    EXPECT_EQ(Logger::GetFileName(QStringLiteral("a/b\\c")), QStringLiteral("c")) << "from the cache";
}

TEST_F(LoggerTest, PrefixesTheCallerAndBindsValuesByPosition)
{
    // The Info call must stay on the very next line, because its line number is part of the
    // expected text and properties.
    const int line = __LINE__ + 1;
    Logger::Info("Loaded {Count} of {Total} devices", 3, 5);
    Logger::Debug("No values");

    ASSERT_EQ(sink->Lines.size(), 2u);
    const auto& first = sink->Lines[0];
    EXPECT_EQ(first.Text, QStringLiteral("LoggerTest.cpp->TestBody(%1): Loaded 3 of 5 devices").arg(line));
    EXPECT_EQ(first.Level, spdlog::level::info);
    // The caller prefix belongs to the template, so its three values are bound first and the
    // arguments 3 and 5 become the fourth and fifth properties.
    EXPECT_EQ(first.Event.MessageTemplate,
              QStringLiteral("{FilePath}->{MemberName}({LineNumber}): Loaded {Count} of {Total} devices"));
    EXPECT_EQ(propertyNames(first.Event.Properties),
              QStringList({"FilePath", "MemberName", "LineNumber", "Count", "Total"}));
    EXPECT_EQ(propertyValues(first.Event.Properties),
              QVariantList({QStringLiteral("LoggerTest.cpp"), QStringLiteral("TestBody"), line, 3, 5}));

    EXPECT_EQ(propertyNames(sink->Lines[1].Event.Properties), QStringList({"FilePath", "MemberName", "LineNumber"}));
    EXPECT_EQ(sink->Lines[1].Level, spdlog::level::debug);
}

TEST_F(LoggerTest, LevelsAndAttachedExceptions)
{
    const std::runtime_error failure("disk full");
    Logger::Verbose("v");
    Logger::Warning("w");
    Logger::Warning(failure, "w {N}", 1);
    // An exception can be attached as an object or as an exception_ptr; both end up as type name
    // and message in the event.
    Logger::Error(std::make_exception_ptr(std::logic_error("bad state")), "e");
    Logger::Critical(failure, "c");

    ASSERT_EQ(sink->Lines.size(), 5u);
    EXPECT_EQ(sink->Lines[0].Level, spdlog::level::trace);
    EXPECT_EQ(sink->Lines[1].Level, spdlog::level::warn);
    EXPECT_EQ(sink->Lines[2].Level, spdlog::level::warn);
    EXPECT_EQ(sink->Lines[3].Level, spdlog::level::err);
    EXPECT_EQ(sink->Lines[4].Level, spdlog::level::critical);
    EXPECT_TRUE(sink->Lines[1].Event.Exception.isEmpty());
    // The exception follows the rendered message on a line of its own. Only the end is compared,
    // which leaves the line number of the call out of the test.
    EXPECT_TRUE(sink->Lines[2].Text.endsWith(QStringLiteral(": w 1\nstd::runtime_error: disk full"))) << sink->Lines[2].Text.toStdString();
    EXPECT_EQ(sink->Lines[3].Event.Exception, QStringLiteral("std::logic_error: bad state"));
}

TEST_F(LoggerTest, ExplicitCallerWithoutMemberNameWritesEmptyText)
{
    // The explicit caller replaces the real one. Its path is shortened to "Page.cpp" and the null
    // member name leaves a gap between the arrow and the bracket.
    Logger::Info(LogTemplate(QStringLiteral("x {A}"), CallerInfo {QStringLiteral("/src/Page.cpp"), QString(), 7, 0}),
                 QStringLiteral("y"));
    ASSERT_EQ(sink->Lines.size(), 1u);
    EXPECT_EQ(sink->Lines[0].Text, QStringLiteral("Page.cpp->(7): x y"));
    // Index 1 is MemberName; it must stay a string, not become an invalid QVariant.
    EXPECT_EQ(sink->Lines[0].Event.Properties.at(1).Value, QVariant(QString()));
}

TEST_F(LoggerTest, ExceptionNamesTheThrowSiteWhenItIsKnown)
{
    int line = 0;
    try {
        // The throw must stay on the next line, since that is the line the log entry has to name.
        line = __LINE__ + 1;
        throw LocatedException(QStringLiteral("value out of range"));
    } catch (const std::exception& e) {
        Logger::Exception(e);
    }
    Logger::Exception(std::runtime_error("never thrown"));
    Logger::Exception(std::make_exception_ptr(42));

    ASSERT_EQ(sink->Lines.size(), 3u);
    EXPECT_EQ(sink->Lines[0].Level, spdlog::level::err);
    // Only the start is compared, because another value follows the line number after the comma.
    EXPECT_TRUE(sink->Lines[0].Text.startsWith(QStringLiteral("Exception in LoggerTest.cpp->TestBody(%1,").arg(line)))
        << sink->Lines[0].Text.toStdString();
    EXPECT_TRUE(sink->Lines[0].Event.Exception.startsWith(QStringLiteral("Logging::LocatedException: value out of range")));

    // A plain std::exception carries no throw site, so all four places render as nothing. The file
    // name is then an empty string, while the other three values are invalid QVariants.
    EXPECT_EQ(sink->Lines[1].Event.RenderedMessage, QStringLiteral("Exception in ->(,)"));
    EXPECT_EQ(propertyValues(sink->Lines[1].Event.Properties), QVariantList({QString(), QVariant(), QVariant(), QVariant()}));
    // The thrown int is not a std::exception and so has no message to show.
    EXPECT_EQ(sink->Lines[2].Event.Exception, QStringLiteral("unknown exception"));
}

TEST_F(LoggerTest, FailuresInsideTheLoggerGoToStandardOutputAndNeverToTheCaller)
{
    testing::internal::CaptureStdout();
    Logger::Info("value {V}", Unprintable {});
    Logger::Warning(LogDataType(1), "value {V}", Unprintable {});
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "Error in logger: no text today\nError in logger: no text today\n");
    EXPECT_TRUE(sink->Lines.empty());
    // The second call set a LogDataType and then failed; the property must be taken off the
    // context on that path too, or later lines would carry it.
    EXPECT_TRUE(LogContext::Properties().isEmpty());

    // A failure inside spdlog itself is reported the same way.
    class FailingSink : public spdlog::sinks::base_sink<std::mutex>
    {
    protected:
        void sink_it_(const spdlog::details::log_msg&) override { throw std::runtime_error("sink broke"); }
        void flush_() override {}
    };
    Logger::InitializeWith([] { return std::make_shared<spdlog::logger>("failing", std::make_shared<FailingSink>()); },
                           nullptr);
    testing::internal::CaptureStdout();
    Logger::Error("anything");
    // spdlog catches what a sink throws and passes the text to the logger's error handler, which
    // by default prints to standard error. Finding the text on standard output shows that another
    // handler is in place.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error in logger: sink broke\n");
}

TEST_F(LoggerTest, StartUpLoggerWritesNothing)
{
    Logger::InitializeWith(&Logger::CreateNoOutputLogger, nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Logger::Info("a {B}", 1);
    Logger::Critical(std::runtime_error("x"), "c");
    Logger::Exception(std::runtime_error("y"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The fixture's sink belongs to the logger that was just replaced, so it receives nothing.
    EXPECT_TRUE(sink->Lines.empty());
}

TEST_F(LoggerTest, LogDataTypeRidesAlongForOneCallOnly)
{
    // The fixture's pattern is the bare message; %* is added here to make the context properties
    // visible in the text.
    Logger::InitializeWith([this] { return LoggingTest::captureLogger(sink, "%v%*"); }, nullptr);
    Logger::Info(LogDataType(QStringLiteral("Device")), "saved {Id}", 4);
    Logger::Error(LogDataType(7), std::runtime_error("x"), "failed");
    Logger::Info("plain");
    Logger::Exception(LogDataType(QStringLiteral("Zone")), std::make_exception_ptr(std::runtime_error("p")));

    ASSERT_EQ(sink->Lines.size(), 4u);
    EXPECT_EQ(sink->Lines[3].Event.ContextProperties, QList<LogProperty>({{QStringLiteral("LogDataType"), QStringLiteral("Zone")}}));
    // The %* flag lists the LogDataType but neither Id nor the caller's values, which the message
    // already shows.
    EXPECT_TRUE(sink->Lines[0].Text.endsWith(QStringLiteral(": saved 4 {LogDataType: Device}"))) << sink->Lines[0].Text.toStdString();
    // The number keeps its type as a property value and is not turned into text.
    EXPECT_EQ(sink->Lines[1].Event.ContextProperties, QList<LogProperty>({{QStringLiteral("LogDataType"), 7}}));
    EXPECT_FALSE(sink->Lines[1].Event.Exception.isEmpty());
    // The call without a LogDataType must not inherit the one from the call before it.
    EXPECT_TRUE(sink->Lines[2].Event.ContextProperties.isEmpty());
    EXPECT_TRUE(LogContext::Properties().isEmpty());
}

TEST_F(LoggerTest, InitializeWithWithoutALoggerKeepsTheOldLoggerAndTheNewHandler)
{
    const auto before = Logger::CurrentLogger();
    int calls = 0;
    // The handler is stored before the factory's result is checked. A refused call therefore
    // throws and leaves the old logger working together with the new handler, which callers that
    // catch the exception have to reckon with.
    EXPECT_THROW(Logger::InitializeWith([] { return Logger::LoggerPointer(); }, [&](auto&&...) { ++calls; }),
                 ArgumentNullException);
    EXPECT_EQ(Logger::CurrentLogger(), before);
    ASSERT_TRUE(Logger::ErrorHandler());
    // Calling the stored handler raises the counter from 0 to 1, which proves that it is the new
    // one.
    Logger::ErrorHandler()(QString(), QString(), nullptr);
    EXPECT_EQ(calls, 1);

    // A null factory is refused in the same way, and the null handler has already replaced the
    // counting one by then.
    EXPECT_THROW(Logger::InitializeWith(nullptr, nullptr), ArgumentNullException);
    EXPECT_FALSE(Logger::ErrorHandler());
    EXPECT_EQ(Logger::CurrentLogger(), before);
}

TEST_F(LoggerTest, InitializeFromConfigurationAddsProductNameAndHonoursTheCallback)
{
    // No settings file next to the test program: the configuration starts without outputs.
    std::optional<LoggerConfiguration> seen;
    // The callback gets the configuration by value and has to return the one to use. The copy in
    // seen is taken before the changes, so it shows the starting state: no sinks and level
    // Information.
    Logger::InitializeFromConfiguration(QStringLiteral("Console"), nullptr, [&](LoggerConfiguration configuration) {
        seen = configuration;
        configuration.MinimumLevel = LogLevel::Verbose;
        configuration.Pattern = QStringLiteral("[%l] %v%*");
        configuration.Sinks.push_back(sink);
        return std::optional(configuration);
    });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->Sinks.empty());
    EXPECT_EQ(seen->MinimumLevel, LogLevel::Information);

    Logger::Verbose("hello");
    ASSERT_EQ(sink->Lines.size(), 1u);
    EXPECT_TRUE(sink->Lines[0].Text.startsWith(QStringLiteral("[trace] LoggerTest.cpp->")));
    EXPECT_TRUE(sink->Lines[0].Text.endsWith(QStringLiteral(": hello {ProductName: Console}")));

    const auto before = Logger::CurrentLogger();
    // An empty optional counts as having no logger: the call throws and the current logger stays.
    EXPECT_THROW(Logger::InitializeFromAppSettings(QStringLiteral("Console"), nullptr,
                                                   [](LoggerConfiguration) { return std::optional<LoggerConfiguration>(); }),
                 ArgumentNullException);
    EXPECT_EQ(Logger::CurrentLogger(), before);
}

// ---- LogMethod ------------------------------------------------------------------------------------

namespace {

struct HandlerCalls {
    int Count = 0;
    QString FilePath;
    QString MemberName;
    // Holding the exception_ptr keeps the exception object alive after the handler has returned.
    std::exception_ptr Exception;
};

// The handler holds calls and linesAtCall by address, so both must outlive every LogMethod call
// made while it is installed. With linesAtCall set, it also copies the lines written up to that
// moment, which lets a test check what came before the handler and what after.
Logger::ErrorHandlerFunction recordingHandler(HandlerCalls& calls, const std::shared_ptr<CaptureSink>& sink,
                                              QStringList* linesAtCall = nullptr)
{
    return [&calls, sink, linesAtCall](const QString& file, const QString& member, std::exception_ptr e) {
        ++calls.Count;
        calls.FilePath = file;
        calls.MemberName = member;
        calls.Exception = e;
        if (linesAtCall)
            *linesAtCall = sink->Texts();
    };
}

// Suspends on a real timer, so the awaiting coroutine resumes later from the event loop and not
// within the same call. It needs a running event loop.
QCoro::Task<void> shortPause()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(2));
    co_await timer;
}

} // namespace

TEST_F(LoggerTest, LogMethodSwallowsAndReturnsTheDefaultValue)
{
    HandlerCalls calls;
    Logger::SetErrorHandler(recordingHandler(calls, sink));
    const auto fail = [] () -> int { throw std::runtime_error("no"); };

    // With false as the last argument the exception is swallowed and the result is a default value
    // of the return type: 0, false or an empty optional.
    EXPECT_EQ(Logger::LogMethod(fail, false), 0);
    EXPECT_EQ(Logger::LogMethod([]() -> bool { throw std::runtime_error("no"); }, false), false);
    EXPECT_EQ(Logger::LogMethod([]() -> std::optional<QString> { throw std::runtime_error("no"); }, false), std::nullopt);
    EXPECT_EQ(Logger::LogMethod([] { return 5; }, false), 5);
    EXPECT_EQ(calls.Count, 3);
    // Only the end is compared, because the folder part depends on how the test is built.
    EXPECT_TRUE(calls.FilePath.endsWith(QStringLiteral("LoggerTest.cpp")));
    EXPECT_EQ(calls.MemberName, QStringLiteral("TestBody"));

    const QStringList texts = sink->Texts();
    // Each of the three failing calls writes Enter, the exception and Exit, and the successful one
    // writes Enter and Exit: 3 * 3 + 2 = 11 lines. Index 10 is thus the Exit of the call that
    // returned 5.
    ASSERT_EQ(texts.size(), 11);
    EXPECT_EQ(texts[0], QStringLiteral("LoggerTest.cpp->TestBody(0): Enter"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Exception in ->(,)")));
    EXPECT_EQ(texts[2], QStringLiteral("LoggerTest.cpp->TestBody(0): Exit"));
    EXPECT_EQ(texts[10], QStringLiteral("LoggerTest.cpp->TestBody(0): Exit"));
}

TEST_F(LoggerTest, LogMethodRethrowsTheSameExceptionAfterHandlerAndExit)
{
    HandlerCalls calls;
    QStringList linesAtHandler;
    Logger::SetErrorHandler(recordingHandler(calls, sink, &linesAtHandler));
    const LocatedException* thrown = nullptr;
    const std::exception* caught = nullptr;
    QStringList linesAtCatch;
    try {
        Logger::LogMethod(
            [&] {
                static const LocatedException failure(QStringLiteral("broken"));
                thrown = &failure;
                // throw copies failure into a new exception object, so the identity check below
                // compares the handler's exception with the caught one and not with thrown.
                throw failure;
            },
            true);
    } catch (const LocatedException& e) {
        caught = &e;
        linesAtCatch = sink->Texts();
        EXPECT_EQ(calls.Count, 1);
        try {
            std::rethrow_exception(calls.Exception);
        } catch (const LocatedException& handed) {
            EXPECT_EQ(&handed, &e) << "the handler sees the very object the caller catches";
        }
    }
    ASSERT_NE(caught, nullptr);
    EXPECT_NE(thrown, nullptr);
    // These two checks fix the order: the handler runs before Exit is written, and Exit is written
    // before the exception reaches the caller.
    EXPECT_FALSE(linesAtHandler.last().endsWith(QStringLiteral("Exit")));
    EXPECT_TRUE(linesAtCatch.last().endsWith(QStringLiteral("Exit")));
    // Enter, the exception and Exit.
    EXPECT_EQ(linesAtCatch.size(), 3);
}

TEST_F(LoggerTest, LogMethodAsyncWritesExitOnceWhenTheTaskCompletes)
{
    HandlerCalls calls;
    Logger::SetErrorHandler(recordingHandler(calls, sink));

    const int result = TestSupport::waitFor(Logger::LogMethodAsync(
        []() -> QCoro::Task<int> {
            co_await shortPause();
            // Written between two suspensions: if Exit were logged when the coroutine first
            // suspends, it would come before this line and the order checked below would break.
            Logger::Info("inside");
            co_await shortPause();
            co_return 11;
        },
        false));
    EXPECT_EQ(result, 11);
    const QStringList texts = sink->Texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("TestBody(0): Enter")));
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral("inside")));
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("TestBody(0): Exit")));

    const QString swallowed = TestSupport::waitFor(Logger::LogMethodAsync(
        []() -> QCoro::Task<QString> {
            co_await shortPause();
            throw std::runtime_error("late failure");
        },
        false));
    // A swallowed failure completes the task with a default value, here a null QString, even
    // though it is thrown after a suspension.
    EXPECT_EQ(swallowed, QString());
    EXPECT_EQ(calls.Count, 1);

    EXPECT_THROW(TestSupport::waitFor(Logger::LogMethodAsync(
                     []() -> QCoro::Task<void> {
                         co_await shortPause();
                         throw std::invalid_argument("rethrown");
                     },
                     true)),
                 std::invalid_argument);
    // The successful call never reaches the handler; the swallowed and the rethrown failure each
    // reach it once.
    EXPECT_EQ(calls.Count, 2);
    EXPECT_TRUE(sink->Texts().last().endsWith(QStringLiteral("Exit")));
    // One Exit for each of the three calls, whether it succeeded, was swallowed or was rethrown.
    EXPECT_EQ(sink->Texts().filter(QStringLiteral("Exit")).size(), 3);
}

TEST_F(LoggerTest, WritesFromManyThreadsAtOnce)
{
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run. The paths
        // repeat through i % 7, so the threads shorten the same seven file names at the same time.
        writers.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                Logger::Info(LogTemplate(QStringLiteral("{T} {I}"), CallerInfo {QStringLiteral("dir/File%1.cpp").arg(i % 7), QStringLiteral("Run"), i, 0}), t, i);
        });
    }
    // All threads must be joined before Lines is read, since the test reads it without the sink's
    // lock.
    for (std::thread& writer : writers)
        writer.join();
    ASSERT_EQ(sink->Lines.size(), 400u);
    // The folder must be gone from each line: t = 1 and i = 10 give "File3.cpp->Run(10): 1 10", as
    // 10 % 7 is 3.
    for (const auto& line : sink->Lines)
        EXPECT_TRUE(line.Text.startsWith(QStringLiteral("File"))) << line.Text.toStdString();
}

TEST(LogParams, ReturnsTheValueListUnchanged)
{
    const QVariantList list {1, QStringLiteral("a")};
    // A list passed alone comes back as it is and is not wrapped in a second list.
    EXPECT_EQ(Logger::LogParams(list), list);
    // Separate arguments become one entry each, and an empty optional becomes an invalid QVariant,
    // so later values keep their positions.
    EXPECT_EQ(Logger::LogParams(1, "a", std::optional<int>()), QVariantList({1, QStringLiteral("a"), QVariant()}));
}
