#pragma once
// What the ambient editor hands its host with a calibration or test request: the take to play and
// the zone's number, fixed when the request is made.

#include <QMetaType>
#include <QtGlobal>

namespace Controls::Devices {

class CalibrateStartEventArgs {
public:
    CalibrateStartEventArgs(qint32 calibrationTake, qint32 zoneNumber)
        : m_calibrationTake(calibrationTake), m_zoneNumber(zoneNumber)
    {
    }
    qint32 CalibrationTake() const { return m_calibrationTake; }
    qint32 ZoneNumber() const { return m_zoneNumber; }

private:
    qint32 m_calibrationTake;
    qint32 m_zoneNumber;
};

} // namespace Controls::Devices

Q_DECLARE_METATYPE(Controls::Devices::CalibrateStartEventArgs)
