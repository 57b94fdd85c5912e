#include "ui/control/takes/WavPlayback.h"

#include "ui/mainwindow/MorvMainWindow.h"

#include <QUrl>

namespace ViewModels::Configuration {

void PlayWav(const QByteArray& bytes)
{
    Views::MorvMainWindow::Play(QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(bytes.toBase64())));
}

} // namespace ViewModels::Configuration
