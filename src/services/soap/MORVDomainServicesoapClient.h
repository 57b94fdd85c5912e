#pragma once
// The console's client of the `MORVDomainServicesoap` contract: one ...Async per operation it calls,
// forwarded to the SOAP channel (see MorvDomainOperations.h for the rows and SoapClient.h for the
// failures).
// The bodies are in the source: GCC 12 compiles every coroutine a header instantiates in each
// source that includes it, and each operation's call is one.
//
//   MORVDomainServicesoapClient client(MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap, controller);
#include "services/soap/MorvDomainOperations.h"
#include "services/soap/SoapServiceClient.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace DomainServices::Morv {

struct MorvDomainService {
    static constexpr const char* ContractName = "MORVDomainServicesoap";
    static constexpr const char* EndpointPath = "/Orn/Services/Qiv-Calderix-Orn-Web-Services-MorvDomainService.svc/soap";
    enum class EndpointConfiguration {
        BasicHttpBinding_MORVDomainServicesoap = 0,
        BasicHttpBinding_MORVDomainServicesoap1 = 1,
    };
};

class MORVDomainServicesoapClient : public DomainServices::SoapServiceClient<MorvDomainService> {
public:
    using SoapServiceClient::SoapServiceClient;

    QCoro::Task<std::optional<XElement>> GetSkerritXmlAsync();
    QCoro::Task<GenericResponse> SaveSkerritXmlAsync(XElement skerritDoc);
    QCoro::Task<QList<QString>> GetBackupPathsAsync();
    QCoro::Task<std::optional<QString>> BackupConfigAsync(QString sysType);
    QCoro::Task<GenericResponse> RestoreConfigBackupXmlAsync(XElement configEl);
    QCoro::Task<GenericResponse> RestoreConfigAsync(QString filePath);
    QCoro::Task<GenericResponse> ResetUpdateFileAsync();
    QCoro::Task<GenericResponse> BuildUpdateFileAsync(QList<QByteArray> bytes);
    QCoro::Task<GenericResponse> SaveUpdateFileAsync();
    QCoro::Task<GenericResponse> DeleteFileRelativeAsync(QString relPath);
    QCoro::Task<QList<NetworkDescription>> GetNetworkPropertiesAsync();
    QCoro::Task<LocalSoundCard> GetLocalSoundcardsAsync();
    QCoro::Task<GenericResponse> IdentifyDisplayAsync(QString ip);
    QCoro::Task<GenericResponse> KillAnnouncementAsync(QString ip, qint32 announcementID);
    QCoro::Task<GenericResponse> ForceSkerritAsync(qint32 systemNumber);
    QCoro::Task<GenericResponse> SendQivNetResetAsync(QString ip);
    QCoro::Task<GenericResponse> EnableLIRServiceAsync(bool isEnabled);
    QCoro::Task<GenericResponse> StartEventAsync(qint32 eventID);
    QCoro::Task<GenericResponse> StopEventAsync(qint32 eventID);
    QCoro::Task<GenericResponse> StopAllServicesAsync();
    QCoro::Task<GenericResponse> StartAllServicesAsync();
    QCoro::Task<GenericResponse> PlayVoskelsAsync(QList<qint32> voskelIDs, QList<qint32> zoneGroupIDs, QList<qint32> zoneIDs,
                                                  qint32 announcementClassID);
    QCoro::Task<GenericResponse> SetSystemTypeAsync(QString systemType);
    QCoro::Task<GenericResponse> DeleteConfigFilesAsync();
    QCoro::Task<GenericResponse> EnableDanteAsync(bool enabled);
    QCoro::Task<QueryResultOfDeviceLevel> GetLevelsAsync(QString ip, Types::DeviceTypes deviceType, QList<QString> deviceLevels,
                                                         qint32 zoneNumber, QList<QString> zoneLevels);
    QCoro::Task<GenericResponse> SetLevelAsync(QString ip, qint32 deviceID, Types::DeviceTypes deviceType, QString name, qint32 zoneId,
                                               qint32 level, std::optional<qint32> nightTimeOffset);
    QCoro::Task<GenericResponse> SetUserPermissionsAsync(UserPermissions permissions);
    QCoro::Task<GenericResponse> AddUserAsync(User newUser);
    QCoro::Task<User> GetUserAsync(QString userName);
    QCoro::Task<GenericResponse> EditUserAsync(User user);
    QCoro::Task<GenericResponse> DeleteUserAsync(QString userName);
    QCoro::Task<std::optional<QString>> GetSystemTimeAsync();
    QCoro::Task<GenericResponse> SetSystemTimeAsync(QString invariantTime);
    QCoro::Task<GenericResponse> RunSpecialCommandAsync(QString command);
    QCoro::Task<GenericResponse> SaveComparedFilesAsync(XElement current, XElement loaded);
    QCoro::Task<GenericResponse> SaveUserLogActionAsync(QString user, QString message);
    QCoro::Task<GenericResponse> LogFaultSuppressionAsync(bool isSuppressed, std::optional<qint32> deviceId,
                                                          std::optional<qint32> faultType, std::optional<qint32> faultNumber,
                                                          QString description);
    QCoro::Task<QList<LogEntry>> GetLogAsync(QString logName);
    QCoro::Task<GenericResponse> SetNetworkPropertiesAsync(QString newIpAddress, QString netMask, QString gateway, QString oldIpAddress);
    QCoro::Task<GenericResponse> RebootSystemAsync();
    QCoro::Task<ApplicationSettings> GetApplicationSettingsAsync();
    QCoro::Task<std::optional<XElement>> GetGroupsAsync();
    QCoro::Task<std::optional<XElement>> GetMicPasswordsAsync();
    QCoro::Task<GenericResponse> BeginLargeFileUploadAsync();
    QCoro::Task<GenericResponse> UploadLargeFileBytesAsync(QByteArray bytes, qint32 count);
    QCoro::Task<GenericResponse> PackageTouchMicFilesAsync(QList<qint32> templateIds, ArrayOfXElement templateXml,
                                                           ArrayOfXElement verticalXml);
    QCoro::Task<GenericResponse> EndMicTemplateImageUploadAsync(qint32 micTemplateId);
    QCoro::Task<GenericResponse> EndMicTemplateVerticalImageUploadAsync(qint32 micTemplateId);
    QCoro::Task<QByteArray> GetMicTemplateImageAsync(qint32 micTemplateId);
    QCoro::Task<QByteArray> GetMicTemplateVerticalImageAsync(qint32 micTemplateId);
    QCoro::Task<QByteArray> GetHostedImageAsync(QString fileName);
    QCoro::Task<GenericResponse> EndTakeFileUploadAsync(qint32 systemNumber, QString fileName, Types::TakeTypes takeType);
    QCoro::Task<double> GetTakeFileDurationAsync(QString fileName);
    QCoro::Task<GenericResponse> BeginTakeFileDownloadAsync(QString fileName, Types::TakeTypes takeType);
    QCoro::Task<GenericResponse> BeginImageFileDownloadAsync(QString fileName);
    QCoro::Task<QByteArray> DownloadLargeFileAsync(qint32 offset);
    QCoro::Task<GenericResponse> RestartServiceAsync(QString serviceName);
    QCoro::Task<GenericResponse> AdjustTakeFileVolumeAsync(QString fileName, float scaleFactor);
    QCoro::Task<GenericResponse> PushAllTakesAsync(qint32 systemNumber);
    QCoro::Task<GenericResponse> EndAlertImageUploadAsync(QString fileName);
    QCoro::Task<GenericResponse> ClearOrphanedSecondaryXmlAsync(QList<qint32> monTestDevices, QList<qint32> eqDevices,
                                                                QList<qint32> ambientDevices);
    QCoro::Task<GenericResponse> SaveMonTestXmlAsync(qint32 devID, XElement xml);
    QCoro::Task<GenericResponse> SaveEqXmlAsync(qint32 devID, qint32 zoneID, XElement xml);
    QCoro::Task<GenericResponse> SaveSoundMaskXmlAsync(qint32 devID, qint32 zoneID, XElement xml);
    QCoro::Task<GenericResponse> SaveAmbientXmlAsync(qint32 devID, qint32 zoneID, XElement xml);
    QCoro::Task<GenericResponse> SaveMicTemplateXmlAsync(qint32 templateID, XElement el);
    QCoro::Task<QList<GenericResponse>> SendToDeviceConfigServiceMultipleAsync(ArrayOfXElement nodes, bool waitForResponse);
    QCoro::Task<QList<DiscoveredDevice>> GetOnlineDevicesAsync();
    QCoro::Task<GenericResponse> SendToDeviceConfigServiceAsync(XElement node, bool waitForResponse);
    QCoro::Task<GenericResponse> SaveEqIfEmptyAsync(qint32 deviceID, qint32 zoneID, QString defaultXml);
    QCoro::Task<GenericResponse> DeleteFreeswitchConfigurationAsync();
    QCoro::Task<GenericResponse> UpdateFreeswitchAsync(XElement systemXml, QString localIpv4);
    QCoro::Task<std::optional<XElement>> GetSystemSupervisionConfigXmlAsync();
    QCoro::Task<std::optional<XElement>> GetToneScheduleXmlAsync();
    QCoro::Task<GenericResponse> SaveSystemSupervisionConfigXmlAsync(XElement el);
    QCoro::Task<GenericResponse> SaveLookupTableXmlAsync(qint32 tableNumber, XElement el);
};

} // namespace DomainServices::Morv
