#include "services/soap/MORVDomainServicesoapClient.h"

namespace DomainServices::Morv {

QCoro::Task<std::optional<XElement>> MORVDomainServicesoapClient::GetSkerritXmlAsync()
{
    return m_channel.CallAsync(Operations::GetSkerritXml);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveSkerritXmlAsync(XElement skerritDoc)
{
    return m_channel.CallAsync(Operations::SaveSkerritXml, std::move(skerritDoc));
}

QCoro::Task<QList<QString>> MORVDomainServicesoapClient::GetBackupPathsAsync()
{
    return m_channel.CallAsync(Operations::GetBackupPaths);
}

QCoro::Task<std::optional<QString>> MORVDomainServicesoapClient::BackupConfigAsync(QString sysType)
{
    return m_channel.CallAsync(Operations::BackupConfig, std::move(sysType));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::RestoreConfigBackupXmlAsync(XElement configEl)
{
    return m_channel.CallAsync(Operations::RestoreConfigBackupXml, std::move(configEl));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::RestoreConfigAsync(QString filePath)
{
    return m_channel.CallAsync(Operations::RestoreConfig, std::move(filePath));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::ResetUpdateFileAsync()
{
    return m_channel.CallAsync(Operations::ResetUpdateFile);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::BuildUpdateFileAsync(QList<QByteArray> bytes)
{
    return m_channel.CallAsync(Operations::BuildUpdateFile, std::move(bytes));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveUpdateFileAsync()
{
    return m_channel.CallAsync(Operations::SaveUpdateFile);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::DeleteFileRelativeAsync(QString relPath)
{
    return m_channel.CallAsync(Operations::DeleteFileRelative, std::move(relPath));
}

QCoro::Task<QList<NetworkDescription>> MORVDomainServicesoapClient::GetNetworkPropertiesAsync()
{
    return m_channel.CallAsync(Operations::GetNetworkProperties);
}

QCoro::Task<LocalSoundCard> MORVDomainServicesoapClient::GetLocalSoundcardsAsync()
{
    return m_channel.CallAsync(Operations::GetLocalSoundcards);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::IdentifyDisplayAsync(QString ip)
{
    return m_channel.CallAsync(Operations::IdentifyDisplay, std::move(ip));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::KillAnnouncementAsync(QString ip, qint32 announcementID)
{
    return m_channel.CallAsync(Operations::KillAnnouncement, std::move(ip), announcementID);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::ForceSkerritAsync(qint32 systemNumber)
{
    return m_channel.CallAsync(Operations::ForceSkerrit, systemNumber);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SendQivNetResetAsync(QString ip)
{
    return m_channel.CallAsync(Operations::SendQivNetReset, std::move(ip));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::EnableLIRServiceAsync(bool isEnabled)
{
    return m_channel.CallAsync(Operations::EnableLIRService, isEnabled);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::StartEventAsync(qint32 eventID)
{
    return m_channel.CallAsync(Operations::StartEvent, eventID);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::StopEventAsync(qint32 eventID)
{
    return m_channel.CallAsync(Operations::StopEvent, eventID);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::StopAllServicesAsync()
{
    return m_channel.CallAsync(Operations::StopAllServices);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::StartAllServicesAsync()
{
    return m_channel.CallAsync(Operations::StartAllServices);
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::PlayVoskelsAsync(QList<qint32> voskelIDs, QList<qint32> zoneGroupIDs, QList<qint32> zoneIDs,
                                              qint32 announcementClassID)
{
    return m_channel.CallAsync(Operations::PlayVoskels, std::move(voskelIDs), std::move(zoneGroupIDs), std::move(zoneIDs),
                               announcementClassID);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SetSystemTypeAsync(QString systemType)
{
    return m_channel.CallAsync(Operations::SetSystemType, std::move(systemType));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::DeleteConfigFilesAsync()
{
    return m_channel.CallAsync(Operations::DeleteConfigFiles);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::EnableDanteAsync(bool enabled)
{
    return m_channel.CallAsync(Operations::EnableDante, enabled);
}

QCoro::Task<QueryResultOfDeviceLevel>
MORVDomainServicesoapClient::GetLevelsAsync(QString ip, Types::DeviceTypes deviceType, QList<QString> deviceLevels,
                                            qint32 zoneNumber, QList<QString> zoneLevels)
{
    return m_channel.CallAsync(Operations::GetLevels, std::move(ip), deviceType, std::move(deviceLevels), zoneNumber,
                               std::move(zoneLevels));
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::SetLevelAsync(QString ip, qint32 deviceID, Types::DeviceTypes deviceType, QString name,
                                           qint32 zoneId, qint32 level, std::optional<qint32> nightTimeOffset)
{
    return m_channel.CallAsync(Operations::SetLevel, std::move(ip), deviceID, deviceType, std::move(name), zoneId, level,
                               std::move(nightTimeOffset));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SetUserPermissionsAsync(UserPermissions permissions)
{
    return m_channel.CallAsync(Operations::SetUserPermissions, std::move(permissions));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::AddUserAsync(User newUser)
{
    return m_channel.CallAsync(Operations::AddUser, std::move(newUser));
}

QCoro::Task<User> MORVDomainServicesoapClient::GetUserAsync(QString userName)
{
    return m_channel.CallAsync(Operations::GetUser, std::move(userName));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::EditUserAsync(User user)
{
    return m_channel.CallAsync(Operations::EditUser, std::move(user));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::DeleteUserAsync(QString userName)
{
    return m_channel.CallAsync(Operations::DeleteUser, std::move(userName));
}

QCoro::Task<std::optional<QString>> MORVDomainServicesoapClient::GetSystemTimeAsync()
{
    return m_channel.CallAsync(Operations::GetSystemTime);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SetSystemTimeAsync(QString invariantTime)
{
    return m_channel.CallAsync(Operations::SetSystemTime, std::move(invariantTime));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::RunSpecialCommandAsync(QString command)
{
    return m_channel.CallAsync(Operations::RunSpecialCommand, std::move(command));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveComparedFilesAsync(XElement current, XElement loaded)
{
    return m_channel.CallAsync(Operations::SaveComparedFiles, std::move(current), std::move(loaded));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveUserLogActionAsync(QString user, QString message)
{
    return m_channel.CallAsync(Operations::SaveUserLogAction, std::move(user), std::move(message));
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::LogFaultSuppressionAsync(bool isSuppressed, std::optional<qint32> deviceId,
                                                      std::optional<qint32> faultType, std::optional<qint32> faultNumber,
                                                      QString description)
{
    return m_channel.CallAsync(Operations::LogFaultSuppression, isSuppressed, std::move(deviceId), std::move(faultType),
                               std::move(faultNumber), std::move(description));
}

QCoro::Task<QList<LogEntry>> MORVDomainServicesoapClient::GetLogAsync(QString logName)
{
    return m_channel.CallAsync(Operations::GetLog, std::move(logName));
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::SetNetworkPropertiesAsync(QString newIpAddress, QString netMask, QString gateway,
                                                       QString oldIpAddress)
{
    return m_channel.CallAsync(Operations::SetNetworkProperties, std::move(newIpAddress), std::move(netMask), std::move(gateway),
                               std::move(oldIpAddress));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::RebootSystemAsync()
{
    return m_channel.CallAsync(Operations::RebootSystem);
}

QCoro::Task<ApplicationSettings> MORVDomainServicesoapClient::GetApplicationSettingsAsync()
{
    return m_channel.CallAsync(Operations::GetApplicationSettings);
}

QCoro::Task<std::optional<XElement>> MORVDomainServicesoapClient::GetGroupsAsync()
{
    return m_channel.CallAsync(Operations::GetGroups);
}

QCoro::Task<std::optional<XElement>> MORVDomainServicesoapClient::GetMicPasswordsAsync()
{
    return m_channel.CallAsync(Operations::GetMicPasswords);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::BeginLargeFileUploadAsync()
{
    return m_channel.CallAsync(Operations::BeginLargeFileUpload);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::UploadLargeFileBytesAsync(QByteArray bytes, qint32 count)
{
    return m_channel.CallAsync(Operations::UploadLargeFileBytes, std::move(bytes), count);
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::PackageTouchMicFilesAsync(QList<qint32> templateIds, ArrayOfXElement templateXml,
                                                       ArrayOfXElement verticalXml)
{
    return m_channel.CallAsync(Operations::PackageTouchMicFiles, std::move(templateIds), std::move(templateXml),
                               std::move(verticalXml));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::EndMicTemplateImageUploadAsync(qint32 micTemplateId)
{
    return m_channel.CallAsync(Operations::EndMicTemplateImageUpload, micTemplateId);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::EndMicTemplateVerticalImageUploadAsync(qint32 micTemplateId)
{
    return m_channel.CallAsync(Operations::EndMicTemplateVerticalImageUpload, micTemplateId);
}

QCoro::Task<QByteArray> MORVDomainServicesoapClient::GetMicTemplateImageAsync(qint32 micTemplateId)
{
    return m_channel.CallAsync(Operations::GetMicTemplateImage, micTemplateId);
}

QCoro::Task<QByteArray> MORVDomainServicesoapClient::GetMicTemplateVerticalImageAsync(qint32 micTemplateId)
{
    return m_channel.CallAsync(Operations::GetMicTemplateVerticalImage, micTemplateId);
}

QCoro::Task<QByteArray> MORVDomainServicesoapClient::GetHostedImageAsync(QString fileName)
{
    return m_channel.CallAsync(Operations::GetHostedImage, std::move(fileName));
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::EndTakeFileUploadAsync(qint32 systemNumber, QString fileName, Types::TakeTypes takeType)
{
    return m_channel.CallAsync(Operations::EndTakeFileUpload, systemNumber, std::move(fileName), takeType);
}

QCoro::Task<double> MORVDomainServicesoapClient::GetTakeFileDurationAsync(QString fileName)
{
    return m_channel.CallAsync(Operations::GetTakeFileDuration, std::move(fileName));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::BeginTakeFileDownloadAsync(QString fileName, Types::TakeTypes takeType)
{
    return m_channel.CallAsync(Operations::BeginTakeFileDownload, std::move(fileName), takeType);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::BeginImageFileDownloadAsync(QString fileName)
{
    return m_channel.CallAsync(Operations::BeginImageFileDownload, std::move(fileName));
}

QCoro::Task<QByteArray> MORVDomainServicesoapClient::DownloadLargeFileAsync(qint32 offset)
{
    return m_channel.CallAsync(Operations::DownloadLargeFile, offset);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::RestartServiceAsync(QString serviceName)
{
    return m_channel.CallAsync(Operations::RestartService, std::move(serviceName));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::AdjustTakeFileVolumeAsync(QString fileName, float scaleFactor)
{
    return m_channel.CallAsync(Operations::AdjustTakeFileVolume, std::move(fileName), scaleFactor);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::PushAllTakesAsync(qint32 systemNumber)
{
    return m_channel.CallAsync(Operations::PushAllTakes, systemNumber);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::EndAlertImageUploadAsync(QString fileName)
{
    return m_channel.CallAsync(Operations::EndAlertImageUpload, std::move(fileName));
}

QCoro::Task<GenericResponse>
MORVDomainServicesoapClient::ClearOrphanedSecondaryXmlAsync(QList<qint32> monTestDevices, QList<qint32> eqDevices,
                                                            QList<qint32> ambientDevices)
{
    return m_channel.CallAsync(Operations::ClearOrphanedSecondaryXml, std::move(monTestDevices), std::move(eqDevices),
                               std::move(ambientDevices));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveMonTestXmlAsync(qint32 devID, XElement xml)
{
    return m_channel.CallAsync(Operations::SaveMonTestXml, devID, std::move(xml));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveEqXmlAsync(qint32 devID, qint32 zoneID, XElement xml)
{
    return m_channel.CallAsync(Operations::SaveEqXml, devID, zoneID, std::move(xml));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveSoundMaskXmlAsync(qint32 devID, qint32 zoneID, XElement xml)
{
    return m_channel.CallAsync(Operations::SaveSoundMaskXml, devID, zoneID, std::move(xml));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveAmbientXmlAsync(qint32 devID, qint32 zoneID, XElement xml)
{
    return m_channel.CallAsync(Operations::SaveAmbientXml, devID, zoneID, std::move(xml));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveMicTemplateXmlAsync(qint32 templateID, XElement el)
{
    return m_channel.CallAsync(Operations::SaveMicTemplateXml, templateID, std::move(el));
}

QCoro::Task<QList<GenericResponse>>
MORVDomainServicesoapClient::SendToDeviceConfigServiceMultipleAsync(ArrayOfXElement nodes, bool waitForResponse)
{
    return m_channel.CallAsync(Operations::SendToDeviceConfigServiceMultiple, std::move(nodes), waitForResponse);
}

QCoro::Task<QList<DiscoveredDevice>> MORVDomainServicesoapClient::GetOnlineDevicesAsync()
{
    return m_channel.CallAsync(Operations::GetOnlineDevices);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SendToDeviceConfigServiceAsync(XElement node, bool waitForResponse)
{
    return m_channel.CallAsync(Operations::SendToDeviceConfigService, std::move(node), waitForResponse);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveEqIfEmptyAsync(qint32 deviceID, qint32 zoneID, QString defaultXml)
{
    return m_channel.CallAsync(Operations::SaveEqIfEmpty, deviceID, zoneID, std::move(defaultXml));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::DeleteFreeswitchConfigurationAsync()
{
    return m_channel.CallAsync(Operations::DeleteFreeswitchConfiguration);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::UpdateFreeswitchAsync(XElement systemXml, QString localIpv4)
{
    return m_channel.CallAsync(Operations::UpdateFreeswitch, std::move(systemXml), std::move(localIpv4));
}

QCoro::Task<std::optional<XElement>> MORVDomainServicesoapClient::GetSystemSupervisionConfigXmlAsync()
{
    return m_channel.CallAsync(Operations::GetSystemSupervisionConfigXml);
}

QCoro::Task<std::optional<XElement>> MORVDomainServicesoapClient::GetToneScheduleXmlAsync()
{
    return m_channel.CallAsync(Operations::GetToneScheduleXml);
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveSystemSupervisionConfigXmlAsync(XElement el)
{
    return m_channel.CallAsync(Operations::SaveSystemSupervisionConfigXml, std::move(el));
}

QCoro::Task<GenericResponse> MORVDomainServicesoapClient::SaveLookupTableXmlAsync(qint32 tableNumber, XElement el)
{
    return m_channel.CallAsync(Operations::SaveLookupTableXml, tableNumber, std::move(el));
}

} // namespace DomainServices::Morv
