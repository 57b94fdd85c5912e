#pragma once
// Plays a recording held in memory through the window's one shared player: the bytes travel as a
// "data:" address of content type "audio/wav", so no file is written for them.

#include <QByteArray>

namespace ViewModels::Configuration {

void PlayWav(const QByteArray& bytes);

} // namespace ViewModels::Configuration
