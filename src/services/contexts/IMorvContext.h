#pragma once
// One open system, online or offline, as the shell, the pages, the editors and the printer reach
// it: its configuration root, name, mode and window, roles, load and save, the file transfers that
// also work on the local folder, and navigation. The offline context (InMemoryMorvContext)
// implements it; the online one adds IConnectedMorvContext, which a page asks for with
// Connected() before it offers anything that needs the controller.
//
// Every member is called on the UI thread and every signal is raised there. Members stand in their
// declared order.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/EQ.h"
#include "model/records/SoundMaskEQ.h"
#include "services/contexts/ControllerState.h"
#include "services/soap/contracts/GenericResponse.h"
#include "services/soap/contracts/LogEntry.h"
#include "services/soap/contracts/NetworkDescription.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <memory>
#include <optional>

namespace Repositories {

class IConnectedMorvContext;
class IMorvMainWindow;

class IMorvContext : public QObject {
    Q_OBJECT

public:
    using GenericResponse = DomainServices::GenericResponse;

    ~IMorvContext() override = default;

    /// The remote system this system stands by for; null when it stands by for none.
    virtual std::shared_ptr<ConfigurationObjects::Interfaces::IRemoteMorvSystem> SkerritedSystem() = 0;
    /// Reachability of the controller as last seen.
    virtual ControllerState State() = 0;
    /// Display name of the system (lists, window title, the offline message).
    virtual QString DisplayString() = 0;
    virtual void SetDisplayString(const QString& value) = 0;
    /// The system number of the local controller; 1 without one.
    virtual qint32 SystemNumber() = 0;
    /// The configuration root of the open system; the context owns it.
    virtual std::shared_ptr<ConfigurationObjects::Morv> ConfigSystem() = 0;
    virtual MorvSystemMode CurrentMode() = 0;
    virtual void SetCurrentMode(MorvSystemMode value) = 0;
    /// The controller's settings restrict the user interface.
    virtual bool IsGuiRestricted() = 0;
    virtual void SetIsGuiRestricted(bool value) = 0;
    /// The network on which the controller was last used.
    virtual std::optional<DomainServices::NetworkDescription> SystemNetwork() = 0;
    virtual void SetSystemNetwork(const std::optional<DomainServices::NetworkDescription>& value) = 0;
    /// Readme text from the controller's settings.
    virtual QString ReadmeText() = 0;
    /// The window that shows this system (not owned); null while none does.
    virtual IMorvMainWindow* MainWindow() = 0;
    virtual void SetMainWindow(IMorvMainWindow* value) = 0;
    /// The configuration has been loaded.
    virtual bool Loaded() = 0;
    /// The controller is of the M347 variant.
    virtual bool IsM347() = 0;
    virtual void SetIsM347(bool value) = 0;
    /// Identifier of the system: its folder name and its instance key.
    virtual QUuid Uid() = 0;
    /// Turns an offline system into an online one.
    virtual GUI::RelayCommand& GoOnlineCommand() = 0;
    /// Exports the system.
    virtual GUI::RelayCommand& SaveCommand() = 0;
    /// Whether the signed-in user may act in a role; offline every role is granted.
    virtual bool UserHasRole(const QString& roleName) = 0;
    virtual bool HasUnsavedChanges() = 0;
    virtual QCoro::Task<GenericResponse> PerformSaveAsync() = 0;
    /// Loads the whole configuration.
    virtual QCoro::Task<> LoadAllDataAsync() = 0;
    /// First contact: the base data of the system.
    virtual QCoro::Task<> LoadBaseDataAsync() = 0;
    // OnlineStatusChanged: a signal, below.
    /// Runs LoadAllDataAsync again.
    virtual QCoro::Task<> ReloadToneSchedulesAsync() = 0;
    /// Opens a chunked download of a recorded message.
    virtual QCoro::Task<GenericResponse> BeginTakeFileDownloadAsync(QString takeFileName, Types::TakeTypes takeType) = 0;
    /// The next chunk of the open download: shorter near the end, empty at the end; none without
    /// an open download.
    virtual QCoro::Task<std::optional<QByteArray>> DownloadLargeFileAsync(qint32 downloadOffset) = 0;
    virtual QCoro::Task<GenericResponse> BeginLargeFileUploadAsync() = 0;
    /// Sends the first `length` bytes of `sendBytes` as the next chunk of the open upload.
    virtual QCoro::Task<GenericResponse> UploadLargeFileBytesAsync(QByteArray sendBytes, qint32 length) = 0;
    /// Closes the upload as a recorded message.
    virtual QCoro::Task<GenericResponse> EndTakeFileUploadAsync(qint32 systemNumber, QString fileName, Types::TakeTypes takeType) = 0;
    virtual QCoro::Task<std::optional<Model::SoundMaskEQ>> LoadSoundMaskAsync(qint32 deviceId, qint32 zoneId) = 0;
    virtual QCoro::Task<std::optional<Model::EQ>> LoadEqAsync(qint32 deviceId, QString tag, qint32 zoneId) = 0;
    virtual QCoro::Task<GenericResponse> SaveSoundMaskAsync(qint32 deviceId, qint32 zoneId, Model::SoundMaskEQ el) = 0;
    virtual QCoro::Task<GenericResponse> SaveEqAsync(qint32 deviceId, qint32 zoneId, Model::EQ el) = 0;
    /// An image file kept by the controller; none when it cannot be had.
    virtual QCoro::Task<std::optional<QByteArray>> GetHostedImageAsync(QString fileName) = 0;
    /// Closes the upload as an alert image.
    virtual QCoro::Task<GenericResponse> EndAlertImageUploadAsync(QString fileName) = 0;
    /// The controller's network adapters.
    virtual QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> GetNetworkPropertiesAsync() = 0;
    /// The lines of one controller log; none offline.
    virtual QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> GetLogAsync(QString logName) = 0;
    /// Length of a recorded message in seconds.
    virtual QCoro::Task<float> GetTakeFileDurationAsync(QString fileName) = 0;
    /// Opens a chunked download of an image.
    virtual QCoro::Task<GenericResponse> BeginImageFileDownloadAsync(QString filePath) = 0;
    /// Closes the upload as the horizontal background of a touch-screen template.
    virtual QCoro::Task<GenericResponse> EndMicTemplateImageUploadAsync(qint32 templateId) = 0;
    /// Shows a page of the given type in the main window.
    virtual void Navigate(const QMetaObject& type, const QVariantList& parameters) = 0;
    /// Deletes the system's local folder.
    virtual QCoro::Task<> DeleteLocalFilesAsync() = 0;
    /// Writes the reachability state into the system folder.
    virtual QCoro::Task<> SaveStateAsync() = 0;
    /// Replaces the configuration by another system's and saves it.
    virtual QCoro::Task<> ReplaceSystemAsync(IMorvContext& system) = 0;
    virtual QCoro::Task<QByteArray> GetVerticalMicTemplateImageAsync(qint32 templateId) = 0;
    virtual QCoro::Task<QByteArray> GetHorizontalMicTemplateImageAsync(qint32 templateId) = 0;
    /// Builds the window for this system (through the shell's window factory).
    virtual std::unique_ptr<IMorvMainWindow> CreateWindow() = 0;
    /// Whether a window with unsaved changes stays open (true) when asked to close.
    virtual QCoro::Task<bool> CheckForUnsavedChanges() = 0;
    /// Closes the upload as the vertical background of a touch-screen template.
    virtual QCoro::Task<GenericResponse> EndMicTemplateVerticalImageUploadAsync(qint32 templateId) = 0;

    /// The same object as an online context; null for a context that is only offline.
    virtual IConnectedMorvContext* Connected() { return nullptr; }

signals:
    /// The controller's reachability changed; the value is the new online flag.
    void OnlineStatusChanged(std::optional<bool> isOnline);
    /// One of the observable properties changed (SkerritedSystem, State, DisplayString,
    /// SystemNetwork, MainWindow).
    void PropertyChanged(const QString& name);
};

} // namespace Repositories
