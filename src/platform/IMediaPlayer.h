#pragma once
// One player of recorded messages. The system window keeps a single shared one (MorvMainWindow::
// Play); tests put a recording double in its place.

#include <QUrl>

namespace Platform {

class IMediaPlayer {
public:
    virtual ~IMediaPlayer() = default;
    virtual void SetSource(const QUrl& source) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
};

} // namespace Platform
