#pragma once
// One player of recorded messages. The system window keeps a single shared one (MorvMainWindow::
// Play); tests put a recording double in its place.

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace Platform {

class IMediaPlayer {
public:
    using FailureHandler = std::function<void(const QString& reason)>;

    virtual ~IMediaPlayer() = default;
    virtual void SetSource(const QUrl& source) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Why the player cannot play (no audio output, or the source it was given failed); none
    /// while it can. Asked before Play.
    virtual std::optional<QString> Problem() const { return std::nullopt; }
    /// Told the reason when playing fails after Play: a media back end finds most failures
    /// later, from its own event loop.
    virtual void SetFailureHandler(FailureHandler handler) { Q_UNUSED(handler); }
};

} // namespace Platform
