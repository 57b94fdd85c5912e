#pragma once
// SIGTERM (and SIGINT, SIGHUP) as a Qt signal on the UI thread: the handler only writes a byte to
// a socket pair, and a socket notifier on the other end raises Requested from the event loop,
// where the application can save and quit in order.
//
// One per process (the handler needs its socket in a static); a second one throws.

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace Platform {

class TerminationSignal : public QObject {
    Q_OBJECT

public:
    /// Installs the handlers; throws std::runtime_error when the socket pair cannot be made or
    /// another TerminationSignal lives.
    TerminationSignal();
    /// Puts the default handlers back.
    ~TerminationSignal() override;

signals:
    /// The process was asked to end; `signal` is the signal's number.
    void Requested(int signal);

private:
    void readSignal();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace Platform
