#pragma once
// Plays a recording held in memory through the window's one shared player: the bytes travel as a
// "data:" address of content type "audio/wav", so no file is written for them. When it cannot play
// (no audio output, a recording the back end refuses) an error line names `name`: false.

#include <QByteArray>
#include <QString>

namespace ViewModels::Configuration {

bool PlayWav(const QByteArray& bytes, const QString& name);

} // namespace ViewModels::Configuration
