#pragma once
// One Dante device found on the network, as the import offers it: its first address (empty when
// the controller gave none) and its modules.

#include "services/soap/contracts/DanteModule.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace Controls::Devices {

struct DanteDeviceSelectionViewModel {
    Q_GADGET
    Q_PROPERTY(QString IpAddress MEMBER IpAddress)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    QString IpAddress;
    QList<DomainServices::DanteModule> DanteModules;

    QString DisplayString() const { return QStringLiteral("Device at ") + IpAddress; }
    friend bool operator==(const DanteDeviceSelectionViewModel&, const DanteDeviceSelectionViewModel&) = default;
};

} // namespace Controls::Devices
