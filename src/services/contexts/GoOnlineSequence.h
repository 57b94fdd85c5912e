#pragma once
// What an offline context's go-online command runs: it asks for the controller's address and the
// direction, then either sends this system to the controller (upload: the local media, the
// configuration, a restart of the controller's services, the versions) or takes the controller's
// configuration instead (download), and finally lets the new online context take this context's
// place in the repository.
//
// Two rules keep the controller and the local copy safe:
// - An upload replaces the controller's configuration and restarts its services, so it needs a
//   signed-in installer of that controller (the sign-in dialog when there is none) and the
//   operator's yes to a question naming the controller.
// - Once the online context holds the same system (always after an upload), the old entry only
//   leaves the repository's list: the folder stays, since the online context has just written
//   it. Only a download of another system removes this one's folder, as the operator asked.
//
// A cancelled question changes nothing. Failures are reported as the system reports them ("Could
// not go online" while asking, "Error loading local data" afterwards); a missing repository or
// shell fails the command itself. Runs on the UI thread.

#include <QCoro/QCoroTask>
#include <QString>

namespace Repositories {

class InMemoryMorvContext;

class GoOnlineSequence {
public:
    GoOnlineSequence() = delete;

    /// Whether `text` may be confirmed as the controller's address: an IPv4 address in four
    /// dotted decimal parts or an IPv6 address, optionally with a port as the online context takes
    /// it ("10.0.0.5:8080", "[fd00::5]:8080").
    static bool IsControllerAddress(const QString& text);

    /// Runs the command for `context`. The context may be gone once the repository has let it go:
    /// nothing here touches it afterwards.
    static QCoro::Task<> RunAsync(InMemoryMorvContext& context);
};

} // namespace Repositories
