/*
 * Builds the path segments of device and zone documents, leaving joining and encoding to the
 * caller; the three zone documents share one helper and differ in the last segment only.
 */
#include "services/contexts/DeviceDocumentPaths.h"

namespace Repositories {

namespace {

QStringList zone(qint32 deviceId, qint32 zoneId, const QString& document)
{
    return {QStringLiteral("devices"), QString::number(deviceId), QStringLiteral("zones"), QString::number(zoneId), document};
}

} // namespace

// For device 4 and zone 2, a null or empty tag ends in "zones", "2", "eq"; the tag "low" ends in
// "zones", "2", "low".
QStringList DeviceDocumentPaths::Eq(qint32 deviceId, qint32 zoneId, const std::optional<QString>& tag)
{
    // An empty tag would address the zone itself, not one of its EQs.
    return zone(deviceId, zoneId, tag && !tag->isEmpty() ? *tag : QLatin1String(DefaultEqTag));
}

QStringList DeviceDocumentPaths::SoundMask(qint32 deviceId, qint32 zoneId) { return zone(deviceId, zoneId, QStringLiteral("soundmaskeq")); }

QStringList DeviceDocumentPaths::Ambient(qint32 deviceId, qint32 zoneId) { return zone(deviceId, zoneId, QStringLiteral("ambient")); }

QStringList DeviceDocumentPaths::MonitorTest(qint32 deviceId)
{
    return {QStringLiteral("devices"), QString::number(deviceId), QStringLiteral("monitortest")};
}

} // namespace Repositories
