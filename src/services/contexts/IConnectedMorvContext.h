#pragma once
// What a system reached online adds to IMorvContext: controller address and versions, the signed-in
// user with its events, the live feed, the running announcements, users and permissions, levels,
// device-configuration messages, backups and restores, events, reboot and software update. The
// online context implements both interfaces in one object; a page reaches this one through
// IMorvContext::Connected().
//
// Called on the UI thread; the events are the signals of Events(), raised there. An operation that
// talks to the controller runs in one of the online context's call wrappers: unless it says
// otherwise, a failed call reports the offline message, sets State to Offline and fails the task.
// Members stand in their declared order.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/ObservableList.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/Ambient.h"
#include "model/records/FaultDescriptionManager.h"
#include "model/records/MonitorTest.h"
#include "services/Forward.h"
#include "services/contexts/ConnectedMorvContextEvents.h"
#include "services/soap/Authorization.h"
#include "services/soap/XElement.h"
#include "services/soap/contracts/ApplicationUser.h"
#include "services/soap/contracts/ArrayOfXElement.h"
#include "services/soap/contracts/DiscoveredDevice.h"
#include "services/soap/contracts/GenericResponse.h"
#include "services/soap/contracts/QueryResultOfApplicationUser.h"
#include "services/soap/contracts/QueryResultOfDeviceLevel.h"
#include "services/soap/contracts/User.h"
#include "services/soap/contracts/UserPermissions.h"
#include "services/soap/contracts/VersionInfo.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace ViewModels {
/// One running announcement as the shell shows it.
class DisplayAnnc;
} // namespace ViewModels

namespace Repositories {

class IConnectedMorvContext {
public:
    using GenericResponse = DomainServices::GenericResponse;
    using AnnouncementPtr = std::shared_ptr<ViewModels::DisplayAnnc>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    /// Told the answer of SendDeviceConfigMessageAsync with the caller's state.
    using DeviceConfigCallback = std::function<void(const GenericResponse& response, const QVariant& userState)>;

    virtual ~IConnectedMorvContext() = default;

    /// The controller's software version text.
    virtual QString Version() = 0;
    virtual void SetVersion(const QString& value) = 0;
    /// Version as a number (major.minor).
    virtual std::optional<double> TypedVersion() = 0;
    /// The signed-in user; none while nobody is signed in.
    virtual std::optional<DomainServices::ApplicationUser> CurrentUser() = 0;
    virtual void SetCurrentUser(const std::optional<DomainServices::ApplicationUser>& value) = 0;
    /// The controller clock as last read.
    virtual QDateTime CurrentSystemTime() = 0;
    /// The controller's own address was edited and must be sent on save.
    virtual bool ResetLocalIp() = 0;
    virtual void SetResetLocalIp(bool value) = 0;
    /// The live-feed client of this controller; replaced after each load and software update.
    virtual std::shared_ptr<LiveFeed::LiveDataFeed> LiveDataFeed() = 0;
    /// The running announcements.
    virtual const GUI::ReadOnlyObservableList<AnnouncementPtr>& AnnouncementList() = 0;
    /// Users, groups and permissions of the controller.
    virtual Authorization& Auth() = 0;
    /// Asks, saves if wanted, and reboots the controller.
    virtual GUI::RelayCommand& RebootCommand() = 0;
    virtual GUI::RelayCommand& RestartServicesCommand() = 0;
    virtual GUI::RelayCommand& UpdateSoftwareCommand() = 0;
    /// A software update is running.
    virtual bool IsUpdating() = 0;
    virtual qint32 SoftwareUpdateProgress() = 0;
    /// Sends the network reset command for an address.
    virtual QCoro::Task<GenericResponse> SendQivNetResetAsync(QString ip) = 0;
    virtual QCoro::Task<DomainServices::QueryResultOfApplicationUser> LogoutAsync() = 0;
    /// Re-arms the inactivity timer.
    virtual void ResetLogoutTimer() = 0;
    /// The controller's IP address.
    virtual QString IpAddress() = 0;
    virtual void SetIpAddress(const QString& value) = 0;
    /// The console version that the controller offers.
    virtual QString OrnVersion() = 0;
    /// The controller's version is one that the console can work with.
    virtual bool CanConnect() = 0;
    /// LoggedIn, LoggedOut and SystemModeChanged.
    virtual ConnectedMorvContextEvents& Events() = 0;
    /// A device's monitor-test settings.
    virtual QCoro::Task<std::optional<Model::Devices::MonitorTest>> LoadMonTestAsync(qint32 deviceId) = 0;
    /// The backup files kept on the controller.
    virtual QCoro::Task<QStringList> GetBackupPathsAsync() = 0;
    /// Makes a configuration backup on the controller.
    virtual QCoro::Task<QString> BackupConfigAsync() = 0;
    virtual QCoro::Task<GenericResponse> RestoreConfigBackupXmlAsync(DomainServices::XElement configEl) = 0;
    virtual QCoro::Task<GenericResponse> SaveMonTestAsync(qint32 deviceId, Model::Devices::MonitorTest monTest) = 0;
    virtual QCoro::Task<DomainServices::QueryResultOfApplicationUser> LoginAsync(QString userName, QString password,
                                                                                 bool isPersistent, QString customData) = 0;
    /// Changes the controller's own address.
    virtual QCoro::Task<GenericResponse> SetNetworkPropertiesAsync(QString newIp, QString netmask, QString gateway, QString oldIp) = 0;
    /// Stops a running announcement.
    virtual QCoro::Task<GenericResponse> KillAnnouncementAsync(QString ipAddress, qint32 anncId) = 0;
    /// Restores a backup file kept on the controller.
    virtual QCoro::Task<GenericResponse> RestoreConfigAsync(QString path) = 0;
    /// A zone's ambient-noise settings.
    virtual QCoro::Task<std::optional<Model::Devices::Ambient>> LoadAmbientAsync(qint32 deviceId, qint32 zoneId) = 0;
    virtual QCoro::Task<GenericResponse> SaveAmbientAsync(qint32 deviceId, qint32 zoneId, Model::Devices::Ambient ambient) = 0;
    /// Deletes a file below the controller's file root.
    virtual QCoro::Task<GenericResponse> DeleteFileRelativeAsync(QString path) = 0;
    /// The software versions installed on the controller.
    virtual QCoro::Task<QList<DomainServices::VersionInfo>> GetVersionsAsync() = 0;
    /// Re-reads the versions into Version and OrnVersion.
    virtual QCoro::Task<> RefreshVersionsAsync() = 0;
    /// The controller clock.
    virtual QCoro::Task<QString> GetSystemTimeAsync() = 0;
    virtual QCoro::Task<GenericResponse> SetSystemTimeAsync(QString time) = 0;
    /// One message to the controller's device-configuration service.
    virtual QCoro::Task<GenericResponse> SendToDeviceConfigServiceAsync(DomainServices::XElement msgEl, bool waitForResponse) = 0;
    virtual QCoro::Task<GenericResponse> RebootSystemAsync() = 0;
    /// Starts a configured event.
    virtual QCoro::Task<GenericResponse> StartEventAsync(qint32 eventId) = 0;
    virtual QCoro::Task<GenericResponse> StopEventAsync(qint32 eventId) = 0;
    /// Records that a fault was suppressed or restored.
    virtual QCoro::Task<GenericResponse> LogFaultSuppressionAsync(bool suppressed, std::optional<qint32> deviceId,
                                                                  std::optional<qint32> faultType,
                                                                  std::optional<qint32> faultNumber, QString description) = 0;
    /// Distributes all recorded messages.
    virtual QCoro::Task<GenericResponse> PushAllTakesAsync(qint32 localSystemNumber) = 0;
    /// Uploads the touch-screen template backgrounds, packages the station files and tells the
    /// stations to update; true when every step succeeded (a failed step is reported as it fails).
    virtual QCoro::Task<bool> SaveAllMicTemplateBackgroundImagesAsync(bool forceAll) = 0;
    /// Plays recorded messages into zone groups and zones.
    virtual QCoro::Task<GenericResponse> PlayVoskelsAsync(QList<qint32> takeIds, QList<qint32> zoneGroupIds,
                                                          QList<qint32> zoneIds, quint8 anncClass) = 0;
    /// Clears the controller's telephony-server configuration.
    virtual QCoro::Task<GenericResponse> DeleteFreeswitchConfigurationAsync() = 0;
    /// Writes the user and group permissions.
    virtual QCoro::Task<GenericResponse> SetUserPermissionsAsync(DomainServices::UserPermissions perm) = 0;
    virtual QCoro::Task<GenericResponse> DeleteUserAsync(QString roleName) = 0;
    virtual QCoro::Task<std::optional<DomainServices::User>> GetUserAsync(QString userName) = 0;
    virtual QCoro::Task<GenericResponse> EditUserAsync(DomainServices::User user) = 0;
    virtual QCoro::Task<GenericResponse> AddUserAsync(DomainServices::User user) = 0;
    /// Several messages to the device-configuration service.
    virtual QCoro::Task<QList<GenericResponse>> SendToDeviceConfigServiceMultipleAsync(DomainServices::ArrayOfXElement arr,
                                                                                       bool waitOnResponse) = 0;
    /// Sets one level of a device.
    virtual QCoro::Task<GenericResponse> SetLevelAsync(QString ip, qint32 id, Types::DeviceTypes deviceType, QString levelName,
                                                       qint32 zoneId, qint32 value, std::optional<qint32> nightTimeOffset) = 0;
    /// Reads levels of a device.
    virtual QCoro::Task<DomainServices::QueryResultOfDeviceLevel> GetLevelsAsync(QString ip, Types::DeviceTypes deviceType,
                                                                                 QStringList deviceLevels, qint32 zoneNumber,
                                                                                 QStringList zoneLevels) = 0;
    /// Asks the controller for its stand-by status and checks the answer.
    virtual void SendSkerritMessage() = 0;
    /// One line of the controller's user log.
    virtual QCoro::Task<GenericResponse> SaveUserLogActionAsync(QString userName, QString message) = 0;
    virtual QCoro::Task<GenericResponse> UploadTakeFileAsync(QString fileName, QByteArray bytes, Types::TakeTypes type) = 0;
    virtual QCoro::Task<GenericResponse> UploadTemplateImageFileAsync(qint32 templateId, QByteArray bytes, bool isHorizontal) = 0;
    /// Uploads an alert image.
    virtual QCoro::Task<GenericResponse> UploadImageFileAsync(QString fileName, QByteArray bytes) = 0;
    /// The devices that the controller finds on the network.
    virtual QCoro::Task<QList<DomainServices::DiscoveredDevice>> GetOnlineDevicesAsync() = 0;
    /// Makes a display identify itself.
    virtual QCoro::Task<GenericResponse> IdentifyDisplayAsync(QString ip) = 0;
    /// Scales the volume of a recorded message.
    virtual QCoro::Task<GenericResponse> AdjustTakeFileVolumeAsync(QString takeFileName, float scaleFactor) = 0;
    /// One command text for the controller.
    virtual QCoro::Task<GenericResponse> RunSpecialCommandAsync(QString command) = 0;
    /// Deletes the controller's configuration files.
    virtual QCoro::Task<GenericResponse> DeleteConfigFilesAsync() = 0;
    /// Sends one device's configuration to the controller and its device.
    virtual QCoro::Task<GenericResponse> SendDeviceConfigMessageAsync(DevicePtr device, bool forcedUpdate, bool waitForResponse,
                                                                      DeviceConfigCallback callback, QVariant userState) = 0;
    virtual QCoro::Task<> UpdateSoftwareAsync() = 0;
    /// Reads the playlists of a visual-alert display speaker.
    virtual QCoro::Task<> RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice> glimsy) = 0;
    /// Makes the stand-by controller take over.
    virtual QCoro::Task<> ForceSkerritAsync(qint32 systemNumber) = 0;
    /// Ends the application instance when it shows this system (its exit hook is set); nothing
    /// otherwise.
    virtual void ExitApplication() {}
    virtual void AddAnnouncement(AnnouncementPtr annc) = 0;
    virtual void RemoveAnnouncement(AnnouncementPtr curAnnc) = 0;
    virtual void ClearAnnouncementList() = 0;
    /// Writes the fault-supervision configuration; the controller's answer.
    virtual QCoro::Task<GenericResponse> SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager faults) = 0;
};

} // namespace Repositories
