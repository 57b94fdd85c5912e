// The controller commands that are one domain operation each, through CallServiceAsync.
#include "services/contexts/ConnectedMorvContext.h"

namespace Repositories {

// Sends single operations to the controller, covering announcements, restores, events, users,
// levels and device queries, and hands back the pending task. Each method names a MorvClient
// member and passes it with its arguments to callMorv, the path the load and the document
// fallbacks use too. The methods are plain functions, not coroutines, so their parameters are gone
// once the task is returned; strings, lists and XML are therefore moved on, not referred to. None
// of them touches the configuration root itself. A failed call can surface as an exception where
// the task is awaited, as the load's own catch blocks expect.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SendQivNetResetAsync(QString ip)
{
    return callMorv(&MorvClient::SendQivNetResetAsync, std::move(ip));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::KillAnnouncementAsync(QString ipAddress, qint32 anncId)
{
    return callMorv(&MorvClient::KillAnnouncementAsync, std::move(ipAddress), anncId);
}

QCoro::Task<QStringList> ConnectedMorvContext::GetBackupPathsAsync()
{
    return callMorv(&MorvClient::GetBackupPathsAsync);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::RestoreConfigBackupXmlAsync(DomainServices::XElement configEl)
{
    // Does not reload the root: the objects on screen keep their values until a load such as
    // LoadAllDataAsync reads the controller again.
    return callMorv(&MorvClient::RestoreConfigBackupXmlAsync, std::move(configEl));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::RestoreConfigAsync(QString path)
{
    return callMorv(&MorvClient::RestoreConfigAsync, std::move(path));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SetSystemTimeAsync(QString time)
{
    // The time goes on as the caller wrote it; no parsing or formatting happens here.
    return callMorv(&MorvClient::SetSystemTimeAsync, std::move(time));
}

QCoro::Task<DomainServices::GenericResponse>
ConnectedMorvContext::SendToDeviceConfigServiceAsync(DomainServices::XElement msgEl, bool waitForResponse)
{
    // waitForResponse is only an argument of the operation. Either way the caller must await the
    // task to learn the outcome.
    return callMorv(&MorvClient::SendToDeviceConfigServiceAsync, std::move(msgEl), waitForResponse);
}

QCoro::Task<QList<DomainServices::GenericResponse>>
ConnectedMorvContext::SendToDeviceConfigServiceMultipleAsync(DomainServices::ArrayOfXElement arr, bool waitOnResponse)
{
    return callMorv(&MorvClient::SendToDeviceConfigServiceMultipleAsync, std::move(arr), waitOnResponse);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::StartEventAsync(qint32 eventId)
{
    // The ID is not looked up in the root's event list first, so one the root does not hold is
    // sent as well.
    return callMorv(&MorvClient::StartEventAsync, eventId);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::StopEventAsync(qint32 eventId)
{
    return callMorv(&MorvClient::StopEventAsync, eventId);
}

QCoro::Task<DomainServices::GenericResponse>
ConnectedMorvContext::LogFaultSuppressionAsync(bool suppressed, std::optional<qint32> deviceId, std::optional<qint32> faultType,
                                               std::optional<qint32> faultNumber, QString description)
{
    // The optionals go on as they are, so an empty one stays distinct from 0.
    return callMorv(&MorvClient::LogFaultSuppressionAsync, suppressed, deviceId, faultType, faultNumber, std::move(description));
}

QCoro::Task<DomainServices::GenericResponse>
ConnectedMorvContext::PlayVoskelsAsync(QList<qint32> takeIds, QList<qint32> zoneGroupIds, QList<qint32> zoneIds, quint8 anncClass)
{
    // The three lists share one type, so swapping them would still compile; keep the order takes,
    // zone groups, zones. Widening the quint8 keeps its value: 200 stays 200 and does not turn
    // negative.
    return callMorv(&MorvClient::PlayVoskelsAsync, std::move(takeIds), std::move(zoneGroupIds), std::move(zoneIds), qint32(anncClass));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::DeleteFreeswitchConfigurationAsync()
{
    return callMorv(&MorvClient::DeleteFreeswitchConfigurationAsync);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SetUserPermissionsAsync(DomainServices::UserPermissions perm)
{
    return callMorv(&MorvClient::SetUserPermissionsAsync, std::move(perm));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::DeleteUserAsync(QString roleName)
{
    return callMorv(&MorvClient::DeleteUserAsync, std::move(roleName));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::EditUserAsync(DomainServices::User user)
{
    // The context's current user is not refreshed here; loadCurrentUserAsync sets that from the
    // authentication client.
    return callMorv(&MorvClient::EditUserAsync, std::move(user));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::AddUserAsync(DomainServices::User user)
{
    return callMorv(&MorvClient::AddUserAsync, std::move(user));
}

QCoro::Task<DomainServices::GenericResponse>
ConnectedMorvContext::SetLevelAsync(QString ip, qint32 id, Types::DeviceTypes deviceType, QString levelName, qint32 zoneId,
                                    qint32 value, std::optional<qint32> nightTimeOffset)
{
    // zoneId and value are neighbours of the same type, so a swap would go unnoticed by the
    // compiler. An empty nightTimeOffset is passed on as empty, not as 0.
    return callMorv(&MorvClient::SetLevelAsync, std::move(ip), id, deviceType, std::move(levelName), zoneId, value, nightTimeOffset);
}

QCoro::Task<DomainServices::QueryResultOfDeviceLevel>
ConnectedMorvContext::GetLevelsAsync(QString ip, Types::DeviceTypes deviceType, QStringList deviceLevels,
                                     qint32 zoneNumber, QStringList zoneLevels)
{
    return callMorv(&MorvClient::GetLevelsAsync, std::move(ip), deviceType, std::move(deviceLevels), zoneNumber, std::move(zoneLevels));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::IdentifyDisplayAsync(QString ip)
{
    return callMorv(&MorvClient::IdentifyDisplayAsync, std::move(ip));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::RunSpecialCommandAsync(QString command)
{
    return callMorv(&MorvClient::RunSpecialCommandAsync, std::move(command));
}

QCoro::Task<QList<DomainServices::DiscoveredDevice>> ConnectedMorvContext::GetOnlineDevicesAsync()
{
    // Returns the answer as a list of its own; no device is added to the root's DeviceList here.
    return callMorv(&MorvClient::GetOnlineDevicesAsync);
}

} // namespace Repositories
