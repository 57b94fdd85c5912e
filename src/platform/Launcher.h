#pragma once
// The console's own URIs ("wqr:...") start this executable again, detached, with the URI as its
// one argument (the instance keys then route it); every other URI goes to the desktop. A file
// opened with OpenFileAsync goes to the desktop's opener (xdg-open), whose answer is awaited: an
// opener that cannot start or ends with an error status is a failure naming it; one still running
// after OpenerBound has handed the file to a program and is left to run.

#include "platform/ILauncher.h"

#include <chrono>

namespace Platform {

class Launcher : public ILauncher {
public:
    /// The scheme that this executable handles itself.
    static constexpr const char* OwnScheme = "wqr";

    /// How long the opener's answer is awaited.
    static constexpr std::chrono::milliseconds OpenerBound{10000};

    /// `opener` is the program given the file's path as its one argument.
    explicit Launcher(QString opener = QStringLiteral("xdg-open")) : m_opener(std::move(opener)) {}

    bool LaunchUri(const QString& uri) override;
    QCoro::Task<> OpenFileAsync(QString path) override;

private:
    QString m_opener;
};

} // namespace Platform
