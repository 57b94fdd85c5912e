#pragma once
// The launcher: opens a URI with the program that handles it, without waiting for it. The start
// page opens systems through it and the window its read-me and manual. The real one is Launcher;
// tests record what would have been opened.

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <stdexcept>

namespace Platform {

class ILauncher {
public:
    virtual ~ILauncher() = default;
    /// Starts opening `uri`; false when nothing could be started.
    virtual bool LaunchUri(const QString& uri) = 0;
    /// Opens a local file with the program the desktop associates with it.
    bool LaunchFile(const QString& path) { return LaunchUri(QUrl::fromLocalFile(path).toString()); }
    /// The same, completing once the opener has answered; throws std::runtime_error naming the
    /// cause when the file could not be opened.
    virtual QCoro::Task<> OpenFileAsync(QString path)
    {
        if (!LaunchFile(path))
            throw std::runtime_error("nothing could be started to open it");
        co_return;
    }
};

} // namespace Platform
