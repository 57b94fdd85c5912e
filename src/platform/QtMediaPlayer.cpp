#include "platform/QtMediaPlayer.h"

namespace Platform {

QtMediaPlayer::QtMediaPlayer() { m_player.setAudioOutput(&m_output); }

} // namespace Platform
