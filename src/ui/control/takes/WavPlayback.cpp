/*
 * Wraps the recording in a base64 URL, a third longer than its bytes: 3,000 bytes become 4,000
 * characters.
 */
#include "ui/control/takes/WavPlayback.h"

#include "ui/mainwindow/MorvMainWindow.h"

#include <QUrl>

namespace ViewModels::Configuration {

bool PlayWav(const QByteArray& bytes, const QString& name)
{
    return Views::MorvMainWindow::Play(QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(bytes.toBase64())), name);
}

} // namespace ViewModels::Configuration
