#pragma once
// The player of a real session: a QMediaPlayer on the default audio output. Lives on the UI thread.

#include "platform/IMediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace Platform {

class QtMediaPlayer : public IMediaPlayer {
public:
    QtMediaPlayer();

    void SetSource(const QUrl& source) override { m_player.setSource(source); }
    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace Platform
