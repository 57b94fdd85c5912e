#pragma once
#include "model/records/DanteReceiver.h"
#include "model/records/DanteTransmitter.h"
#include "model/records/NetworkInformation.h"
#include "model/records/Record.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One network sub-unit of a device: a CobraNet interface or a Dante module.
struct SubUnit {
    std::optional<QString> SubUnitType = QStringLiteral("cobranet");
    Nested<NetworkInformation> Network;
    std::optional<QList<DanteTransmitter>> Transmitters;
    std::optional<QList<DanteReceiver>> Receivers;

    template <class V> void Fields(V& v)
    {
        v("SubUnitType", SubUnitType);
        v("Network", Network);
        v("Transmitters", Transmitters);
        v("Receivers", Receivers);
    }
};

} // namespace Model::Devices
