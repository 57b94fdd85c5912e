/*
 * Plays through a QMediaPlayer that exists only if a default audio output was found at
 * construction. Without one, m_player stays null, the playback calls do nothing and Problem gives
 * the reason; errors that come later reach the handler kept in m_failed.
 */
#include "platform/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace Platform {

QtMediaPlayer::QtMediaPlayer()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // The player only refers to the output and does not own it. The output is declared first, so
    // it outlives the player on destruction.
    m_output = std::make_unique<QAudioOutput>(device);
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(), [this](QMediaPlayer::Error, const QString& text) {
        // m_failed is read when the error occurs, so a handler set or replaced after construction
        // is the one called.
        if (m_failed)
            m_failed(text.isEmpty() ? QStringLiteral("the media back end failed") : text);
    });
}

void QtMediaPlayer::SetSource(const QUrl& source)
{
    if (m_player)
        m_player->setSource(source);
}

void QtMediaPlayer::Play()
{
    if (m_player && m_player->error() == QMediaPlayer::NoError)
        m_player->play();
}

void QtMediaPlayer::Pause()
{
    if (m_player)
        m_player->pause();
}

std::optional<QString> QtMediaPlayer::Problem() const
{
    if (!m_player)
        return QStringLiteral("no audio output");
    if (m_player->error() != QMediaPlayer::NoError)
        return m_player->errorString().isEmpty() ? QStringLiteral("the media back end failed") : m_player->errorString();
    return std::nullopt;
}

void QtMediaPlayer::SetFailureHandler(FailureHandler handler) { m_failed = std::move(handler); }

} // namespace Platform
