#pragma once
// The operations of the domain service that the console calls, in contract order: configuration
// side documents, commands, users and permissions, logs, files and chunked transfers, services,
// software update, time, network and levels. The contract declares more, which the console never calls.
// One row per operation: its name and its parameters' names in order; the signature gives the
// wire types (see SoapOperation).
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "services/soap/SoapOperation.h"
#include "services/soap/XElement.h"
#include "services/soap/contracts/ApplicationSettings.h"
#include "services/soap/contracts/ArrayOfXElement.h"
#include "services/soap/contracts/DiscoveredDevice.h"
#include "services/soap/contracts/GenericResponse.h"
#include "services/soap/contracts/LocalSoundCard.h"
#include "services/soap/contracts/LogEntry.h"
#include "services/soap/contracts/NetworkDescription.h"
#include "services/soap/contracts/QueryResultOfDeviceLevel.h"
#include "services/soap/contracts/User.h"
#include "services/soap/contracts/UserPermissions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace DomainServices::Morv::Operations {

inline constexpr SoapOperation<std::optional<XElement>()> GetSkerritXml{"GetSkerritXml", {}};
inline constexpr SoapOperation<GenericResponse(XElement)> SaveSkerritXml{"SaveSkerritXml", {"skerritDoc"}};
inline constexpr SoapOperation<QList<QString>()> GetBackupPaths{"GetBackupPaths", {}};
inline constexpr SoapOperation<std::optional<QString>(QString)> BackupConfig{"BackupConfig", {"sysType"}};
inline constexpr SoapOperation<GenericResponse(XElement)> RestoreConfigBackupXml{"RestoreConfigBackupXml", {"configEl"}};
inline constexpr SoapOperation<GenericResponse(QString)> RestoreConfig{"RestoreConfig", {"filePath"}};
inline constexpr SoapOperation<GenericResponse()> ResetUpdateFile{"ResetUpdateFile", {}};
inline constexpr SoapOperation<GenericResponse(QList<QByteArray>)> BuildUpdateFile{"BuildUpdateFile", {"bytes"}};
inline constexpr SoapOperation<GenericResponse()> SaveUpdateFile{"SaveUpdateFile", {}};
inline constexpr SoapOperation<GenericResponse(QString)> DeleteFileRelative{"DeleteFileRelative", {"relPath"}};
inline constexpr SoapOperation<QList<NetworkDescription>()> GetNetworkProperties{"GetNetworkProperties", {}};
inline constexpr SoapOperation<LocalSoundCard()> GetLocalSoundcards{"GetLocalSoundcards", {}};
inline constexpr SoapOperation<GenericResponse(QString)> IdentifyDisplay{"IdentifyDisplay", {"ip"}};
inline constexpr SoapOperation<GenericResponse(QString, qint32)> KillAnnouncement{"KillAnnouncement", {"ip", "announcementID"}};
inline constexpr SoapOperation<GenericResponse(qint32)> ForceSkerrit{"ForceSkerrit", {"systemNumber"}};
inline constexpr SoapOperation<GenericResponse(QString)> SendQivNetReset{"SendQivNetReset", {"ip"}};
inline constexpr SoapOperation<GenericResponse(bool)> EnableLIRService{"EnableLIRService", {"isEnabled"}};
inline constexpr SoapOperation<GenericResponse(qint32)> StartEvent{"StartEvent", {"eventID"}};
inline constexpr SoapOperation<GenericResponse(qint32)> StopEvent{"StopEvent", {"eventID"}};
inline constexpr SoapOperation<GenericResponse()> StopAllServices{"StopAllServices", {}};
inline constexpr SoapOperation<GenericResponse()> StartAllServices{"StartAllServices", {}};
inline constexpr SoapOperation<GenericResponse(QList<qint32>, QList<qint32>, QList<qint32>, qint32)>
    PlayVoskels{"PlayVoskels", {"voskelIDs", "zoneGroupIDs", "zoneIDs", "announcementClassID"}};
inline constexpr SoapOperation<GenericResponse(QString)> SetSystemType{"SetSystemType", {"systemType"}};
inline constexpr SoapOperation<GenericResponse()> DeleteConfigFiles{"DeleteConfigFiles", {}};
inline constexpr SoapOperation<GenericResponse(bool)> EnableDante{"EnableDante", {"enabled"}};
inline constexpr SoapOperation<QueryResultOfDeviceLevel(QString, Types::DeviceTypes, QList<QString>, qint32, QList<QString>)>
    GetLevels{"GetLevels", {"ip", "deviceType", "deviceLevels", "zoneNumber", "zoneLevels"}};
inline constexpr SoapOperation<GenericResponse(QString, qint32, Types::DeviceTypes, QString, qint32, qint32, std::optional<qint32>)>
    SetLevel{"SetLevel", {"ip", "deviceID", "deviceType", "name", "zoneId", "level", "nightTimeOffset"}};
inline constexpr SoapOperation<GenericResponse(UserPermissions)> SetUserPermissions{"SetUserPermissions", {"permissions"}};
inline constexpr SoapOperation<GenericResponse(User)> AddUser{"AddUser", {"newUser"}};
inline constexpr SoapOperation<User(QString)> GetUser{"GetUser", {"userName"}};
inline constexpr SoapOperation<GenericResponse(User)> EditUser{"EditUser", {"user"}};
inline constexpr SoapOperation<GenericResponse(QString)> DeleteUser{"DeleteUser", {"userName"}};
inline constexpr SoapOperation<std::optional<QString>()> GetSystemTime{"GetSystemTime", {}};
inline constexpr SoapOperation<GenericResponse(QString)> SetSystemTime{"SetSystemTime", {"invariantTime"}};
inline constexpr SoapOperation<GenericResponse(QString)> RunSpecialCommand{"RunSpecialCommand", {"command"}};
inline constexpr SoapOperation<GenericResponse(XElement, XElement)> SaveComparedFiles{"SaveComparedFiles", {"current", "loaded"}};
inline constexpr SoapOperation<GenericResponse(QString, QString)> SaveUserLogAction{"SaveUserLogAction", {"user", "message"}};
inline constexpr SoapOperation<GenericResponse(bool, std::optional<qint32>, std::optional<qint32>, std::optional<qint32>, QString)>
    LogFaultSuppression{"LogFaultSuppression", {"isSuppressed", "deviceId", "faultType", "faultNumber", "description"}};
inline constexpr SoapOperation<QList<LogEntry>(QString)> GetLog{"GetLog", {"logName"}};
inline constexpr SoapOperation<GenericResponse(QString, QString, QString, QString)>
    SetNetworkProperties{"SetNetworkProperties", {"newIpAddress", "netMask", "gateway", "oldIpAddress"}};
inline constexpr SoapOperation<GenericResponse()> RebootSystem{"RebootSystem", {}};
inline constexpr SoapOperation<ApplicationSettings()> GetApplicationSettings{"GetApplicationSettings", {}};
inline constexpr SoapOperation<std::optional<XElement>()> GetGroups{"GetGroups", {}};
inline constexpr SoapOperation<std::optional<XElement>()> GetMicPasswords{"GetMicPasswords", {}};
inline constexpr SoapOperation<GenericResponse()> BeginLargeFileUpload{"BeginLargeFileUpload", {}};
inline constexpr SoapOperation<GenericResponse(QByteArray, qint32)> UploadLargeFileBytes{"UploadLargeFileBytes", {"bytes", "count"}};
inline constexpr SoapOperation<GenericResponse(QList<qint32>, ArrayOfXElement, ArrayOfXElement)>
    PackageTouchMicFiles{"PackageTouchMicFiles", {"templateIds", "templateXml", "verticalXml"}};
inline constexpr SoapOperation<GenericResponse(qint32)> EndMicTemplateImageUpload{"EndMicTemplateImageUpload", {"micTemplateId"}};
inline constexpr SoapOperation<GenericResponse(qint32)>
    EndMicTemplateVerticalImageUpload{"EndMicTemplateVerticalImageUpload", {"micTemplateId"}};
inline constexpr SoapOperation<QByteArray(qint32)> GetMicTemplateImage{"GetMicTemplateImage", {"micTemplateId"}};
inline constexpr SoapOperation<QByteArray(qint32)> GetMicTemplateVerticalImage{"GetMicTemplateVerticalImage", {"micTemplateId"}};
inline constexpr SoapOperation<QByteArray(QString)> GetHostedImage{"GetHostedImage", {"fileName"}};
inline constexpr SoapOperation<GenericResponse(qint32, QString, Types::TakeTypes)>
    EndTakeFileUpload{"EndTakeFileUpload", {"systemNumber", "fileName", "takeType"}};
inline constexpr SoapOperation<double(QString)> GetTakeFileDuration{"GetTakeFileDuration", {"fileName"}};
inline constexpr SoapOperation<GenericResponse(QString, Types::TakeTypes)>
    BeginTakeFileDownload{"BeginTakeFileDownload", {"fileName", "takeType"}};
inline constexpr SoapOperation<GenericResponse(QString)> BeginImageFileDownload{"BeginImageFileDownload", {"fileName"}};
inline constexpr SoapOperation<QByteArray(qint32)> DownloadLargeFile{"DownloadLargeFile", {"offset"}};
inline constexpr SoapOperation<GenericResponse(QString)> RestartService{"RestartService", {"serviceName"}};
inline constexpr SoapOperation<GenericResponse(QString, float)> AdjustTakeFileVolume{"AdjustTakeFileVolume", {"fileName", "scaleFactor"}};
inline constexpr SoapOperation<GenericResponse(qint32)> PushAllTakes{"PushAllTakes", {"systemNumber"}};
inline constexpr SoapOperation<GenericResponse(QString)> EndAlertImageUpload{"EndAlertImageUpload", {"fileName"}};
inline constexpr SoapOperation<GenericResponse(QList<qint32>, QList<qint32>, QList<qint32>)>
    ClearOrphanedSecondaryXml{"ClearOrphanedSecondaryXml", {"monTestDevices", "eqDevices", "ambientDevices"}};
inline constexpr SoapOperation<GenericResponse(qint32, XElement)> SaveMonTestXml{"SaveMonTestXml", {"devID", "xml"}};
inline constexpr SoapOperation<GenericResponse(qint32, qint32, XElement)> SaveEqXml{"SaveEqXml", {"devID", "zoneID", "xml"}};
inline constexpr SoapOperation<GenericResponse(qint32, qint32, XElement)> SaveSoundMaskXml{"SaveSoundMaskXml", {"devID", "zoneID", "xml"}};
inline constexpr SoapOperation<GenericResponse(qint32, qint32, XElement)> SaveAmbientXml{"SaveAmbientXml", {"devID", "zoneID", "xml"}};
inline constexpr SoapOperation<GenericResponse(qint32, XElement)> SaveMicTemplateXml{"SaveMicTemplateXml", {"templateID", "el"}};
inline constexpr SoapOperation<QList<GenericResponse>(ArrayOfXElement, bool)>
    SendToDeviceConfigServiceMultiple{"SendToDeviceConfigServiceMultiple", {"nodes", "waitForResponse"}};
inline constexpr SoapOperation<QList<DiscoveredDevice>()> GetOnlineDevices{"GetOnlineDevices", {}};
inline constexpr SoapOperation<GenericResponse(XElement, bool)>
    SendToDeviceConfigService{"SendToDeviceConfigService", {"node", "waitForResponse"}};
inline constexpr SoapOperation<GenericResponse(qint32, qint32, QString)>
    SaveEqIfEmpty{"SaveEqIfEmpty", {"deviceID", "zoneID", "defaultXml"}};
inline constexpr SoapOperation<GenericResponse()> DeleteFreeswitchConfiguration{"DeleteFreeswitchConfiguration", {}};
inline constexpr SoapOperation<GenericResponse(XElement, QString)> UpdateFreeswitch{"UpdateFreeswitch", {"systemXml", "localIpv4"}, true};
inline constexpr SoapOperation<std::optional<XElement>()> GetSystemSupervisionConfigXml{"GetSystemSupervisionConfigXml", {}};
inline constexpr SoapOperation<std::optional<XElement>()> GetToneScheduleXml{"GetToneScheduleXml", {}};
inline constexpr SoapOperation<GenericResponse(XElement)> SaveSystemSupervisionConfigXml{"SaveSystemSupervisionConfigXml", {"el"}};
inline constexpr SoapOperation<GenericResponse(qint32, XElement)> SaveLookupTableXml{"SaveLookupTableXml", {"tableNumber", "el"}};

} // namespace DomainServices::Morv::Operations
