#pragma once
// The player of a real session: a QMediaPlayer on the default audio output. Lives on the UI thread.
//
// The media back end is built only when the computer has an audio output: without a sound server
// the back end's audio sink has taken the whole process down on play. A player without an output
// reports its Problem and plays nothing.

#include "platform/IMediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include <memory>

namespace Platform {

class QtMediaPlayer : public IMediaPlayer {
public:
    QtMediaPlayer();

    void SetSource(const QUrl& source) override;
    void Play() override;
    void Pause() override;
    std::optional<QString> Problem() const override;
    void SetFailureHandler(FailureHandler handler) override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    FailureHandler m_failed;
};

} // namespace Platform
