#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One RTP transmitter of a controller.
struct RtpTransmitter {
    qint32 ID = 0;
    std::optional<qint32> AudioPort;
    std::optional<QString> AudioIP;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("AudioPort", AudioPort);
        v("AudioIP", AudioIP);
    }
};

} // namespace Model
