// The test controller as a program (README.md): serves the fake controller of the tests on
// 127.0.0.1 with a fixture site, prints "port <P>", records every request to a JSON Lines file
// and takes commands on its standard input until "stop" or the input's end.
//
//   morv_test_controller --site small|large|empty|<file.json> [--devices N] [--port P] --log <file>
#include "Commands.h"
#include "RequestLog.h"
#include "RoadAnswers.h"
#include "Sites.h"

#include "support/FakeController.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <unistd.h>
#include <utility>

namespace {

// Flushed each time because stdout is block-buffered when it is a pipe, and a process waiting for
// the port or an answer would otherwise wait on.
void say(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Goes to stderr so that stdout carries only the port line and the commands' answers. The returned
// 2 is meant as main's exit code.
int refuse(const QString& why)
{
    std::fputs(("morv_test_controller: " + why + u'\n').toUtf8().constData(), stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Keeps formatting that follows the default locale the same whatever the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The test controller: the console's controller on 127.0.0.1, for trials and road tests."));
    parser.addHelpOption();
    const QCommandLineOption siteOption(QStringLiteral("site"), QStringLiteral("small, large, empty or a site's JSON file."), QStringLiteral("site"));
    const QCommandLineOption devicesOption(QStringLiteral("devices"), QStringLiteral("Devices of the large site (5000)."), QStringLiteral("N"),
                                           QStringLiteral("5000"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."), QStringLiteral("P"),
                                        QStringLiteral("0"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("File the requests are written to, one JSON object a line."),
                                       QStringLiteral("file"));
    parser.addOptions({siteOption, devicesOption, portOption, logOption});
    parser.process(app);
    if (!parser.isSet(siteOption) || !parser.isSet(logOption))
        return refuse(QStringLiteral("--site and --log are needed (see --help)"));
    bool read = false;
    const int devices = parser.value(devicesOption).toInt(&read);
    if (!read || devices < 1 || devices > 100000)
        return refuse(QStringLiteral("--devices wants a count from 1 to 100000"));
    // A minus sign or other text fails to parse, and the upper bound keeps the later cast to
    // quint16 exact: 70000 would otherwise become 4464.
    const uint port = parser.value(portOption).toUInt(&read);
    if (!read || port > 65535)
        return refuse(QStringLiteral("--port wants a port from 0 to 65535"));

    // A site or log file that cannot be opened throws, and the catch below turns that into a
    // message and exit code 2. The log is declared before the controller so that it is destroyed
    // after it, as the controller's signal writes to it by reference.
    try {
        const TestController::Site site = TestController::MakeSite(parser.value(siteOption), devices);
        TestController::RequestLog log(parser.value(logOption));
        TestSupport::FakeController controller;
        TestController::RoadAnswers answers(controller, site);
        // Connected after the answers: a request is written once its answer is settled.
        QObject::connect(&controller, &TestSupport::FakeController::requestArrived, &app,
                         [&log](const TestSupport::FakeController::Request& request) { log.Write(request); });
        // Started only once the answers and the log are connected, so no request can slip past
        // either.
        controller.start(quint16(port));
        TestController::Commands commands(controller);

        // Bytes read but not yet run: a read can end in the middle of a command or bring several.
        QByteArray pending;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        // Disabling the input also ends the line loop below, so commands that follow a stop in the
        // same read are not run. The exit call only asks the event loop to end.
        const auto run = [&](const QByteArray& line) {
            const TestController::Commands::Outcome outcome = commands.Run(QString::fromUtf8(line));
            say(outcome.Answer);
            if (outcome.Stop) {
                input.setEnabled(false);
                QCoreApplication::exit(0);
            }
        };
        // One read for each activation is enough, since the notifier fires again while more is
        // waiting.
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
            char buffer[4096];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // Nothing was lost, so wait for the next activation. Other read errors are handled
            // like the input's end.
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                return;
            if (got > 0) {
                pending.append(buffer, got);
                // Two whole lines and a part of a third run two commands and leave the part in
                // pending for the next read.
                for (qsizetype end; input.isEnabled() && (end = pending.indexOf('\n')) >= 0;) {
                    const QByteArray line = pending.left(end);
                    pending.remove(0, end + 1);
                    run(line);
                }
                return;
            }
            // The input's end is a stop; a last line without its line end is still a command.
            input.setEnabled(false);
            if (!pending.trimmed().isEmpty())
                run(std::exchange(pending, {}));
            QCoreApplication::exit(0);
        });
        // The port is asked of the controller rather than taken from the option, since with 0 it
        // is known only after the start.
        say(QStringLiteral("port %1").arg(controller.port()));
        return app.exec();
    } catch (const std::exception& error) {
        return refuse(QString::fromUtf8(error.what()));
    }
}
