#include "platform/TerminationSignal.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <stdexcept>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {

namespace {

// The pair the handler writes to; -1 while no TerminationSignal lives. A signal handler can
// reach nothing but a static.
std::array<int, 2> g_pair{-1, -1};
std::atomic_bool g_installed{false};
constexpr std::array<int, 3> HandledSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void onTerminationSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &number, 1);
}

} // namespace

TerminationSignal::TerminationSignal()
{
    if (g_installed.exchange(true))
        throw std::runtime_error("Only one TerminationSignal may live in a process");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair.data()) != 0) {
        g_installed = false;
        throw std::runtime_error("The socket pair of the termination signals cannot be made");
    }
    ::fcntl(g_pair[0], F_SETFL, O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(g_pair[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignal::readSignal);
    for (const int signal : HandledSignals) {
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignal::~TerminationSignal()
{
    for (const int signal : HandledSignals)
        ::signal(signal, SIG_DFL);
    m_notifier.reset();
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair = {-1, -1};
    g_installed = false;
}

void TerminationSignal::readSignal()
{
    unsigned char number = 0;
    if (::read(g_pair[1], &number, 1) == 1)
        emit Requested(int(number));
}

} // namespace Platform

#include "moc_TerminationSignal.cpp"
