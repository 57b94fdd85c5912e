#pragma once
// Where the data service keeps the four documents of one device or zone, as path segments below
// "/data/" (Helpers::ControllerAddress::DataServiceDocument encodes each as one segment):
//
//   devices/<id>/zones/<zone>/<tag>           a zone's EQ; the tag "eq" when it has none
//   devices/<id>/zones/<zone>/soundmaskeq     a zone's sound-masking EQ
//   devices/<id>/zones/<zone>/ambient         a zone's ambient-noise control
//   devices/<id>/monitortest                  a device's monitor test
#include <QString>
#include <QStringList>

#include <optional>

namespace Repositories {

class DeviceDocumentPaths {
public:
    DeviceDocumentPaths() = delete;

    /// The EQ tag of an EQ that names none (null or empty).
    static constexpr const char* DefaultEqTag = "eq";

    static QStringList Eq(qint32 deviceId, qint32 zoneId, const std::optional<QString>& tag);
    static QStringList SoundMask(qint32 deviceId, qint32 zoneId);
    static QStringList Ambient(qint32 deviceId, qint32 zoneId);
    static QStringList MonitorTest(qint32 deviceId);
};

} // namespace Repositories
