#pragma once
// The context of a system this console keeps locally: it owns the configuration root of one system
// and keeps that system in its folder (SystemFolder: "systems"/<id>/ under the local data folder).
// It is also the base of the online context, which replaces the 26 operations declared `override`
// or `virtual` below (in their slot order) and reuses everything declared `final`.
//
// The folder holds "morv.json" (the configuration record, compact JSON), "settings.json"
// (MorvSettings), "skerritedSystem.json" (the stand-by partner, only while there is one),
// "savedState.txt" (the State's member name), "ip.txt" (online systems), "currentTotal.xml" and
// "loadedTotal.xml" (the compared save), "images" (alert and event images, and "templates" with
// each touch template's <ID>.png and <ID>_vertical.png) and "takes" (recorded messages). Names
// that come from outside (takes, images) must be bare file names: anything else is refused with
// Success false and a message naming it, before anything is touched.
//
// Lives on the UI thread. The whole "morv.json" is parsed and printed on pool threads, and every
// file is read and written there; configuration objects are touched only on the UI thread. One
// upload and one download are open at a time; the pages run one transfer at a time.

#include "core/Forward.h"
#include "model/Forward.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/MorvSettings.h"
#include "services/soap/XElement.h"

#include "model/records/Ambient.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>

namespace Repositories {

class IMorvWindowFactory;
class SystemFolder;
struct ContextShell;

class InMemoryMorvContext : public IMorvContext {
    Q_OBJECT

public:
    using MorvSettings = Repositories::MorvSettings;
    using RootPtr = std::shared_ptr<ConfigurationObjects::Morv>;
    using RemotePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IRemoteMorvSystem>;

    /// The size of one chunk of a local download.
    static constexpr qsizetype DownloadChunkSize = 1'048'576;
    /// The name of a system whose local controller has none.
    static constexpr const char* NewControllerName = "New Morv Controller";

    /// Stores the root and starts Offline (a PropertyChanged for "State").
    explicit InMemoryMorvContext(RootPtr configSystem);
    ~InMemoryMorvContext() override;

    /// The shell's factory of windows, which CreateWindow uses.
    void SetWindowFactory(std::shared_ptr<IMorvWindowFactory> factory) { m_windowFactory = std::move(factory); }
    /// What the commands use of the shell: the repository, the pickers and the questions.
    void SetShell(std::shared_ptr<const ContextShell> shell) { m_shell = std::move(shell); }
    const std::shared_ptr<const ContextShell>& Shell() const { return m_shell; }

    // ---- Properties ----
    RemotePtr SkerritedSystem() final { return m_skerritedSystem; }
    void SetSkerritedSystem(const RemotePtr& value);
    ControllerState State() final { return m_state; }
    void SetState(ControllerState value);
    QString DisplayString() final { return m_displayString; }
    void SetDisplayString(const QString& value) final;
    qint32 SystemNumber() final;
    std::shared_ptr<ConfigurationObjects::Morv> ConfigSystem() final { return m_configSystem; }
    bool IsGuiRestricted() final { return m_isGuiRestricted; }
    void SetIsGuiRestricted(bool value) final { m_isGuiRestricted = value; }
    std::optional<DomainServices::NetworkDescription> SystemNetwork() final { return m_systemNetwork; }
    void SetSystemNetwork(const std::optional<DomainServices::NetworkDescription>& value) final;
    QString ReadmeText() final { return m_readmeText; }
    void SetReadmeText(const QString& value) { m_readmeText = value; }
    IMorvMainWindow* MainWindow() final { return m_mainWindow; }
    void SetMainWindow(IMorvMainWindow* value) final;
    bool Loaded() final { return m_loaded; }
    /// True adds an LIR device to the root unless the local controller owns one; false removes
    /// the local controller's first LIR device.
    bool IsM347() final { return m_isM347; }
    void SetIsM347(bool value) final;
    QUuid Uid() final;
    /// Runs GoOnlineAsync; it can run while State is not Online and it is not running already.
    GUI::RelayCommand& GoOnlineCommand() final { return *m_goOnlineCommand; }
    /// Runs ExportAsync; it can run while it is not running already.
    GUI::RelayCommand& SaveCommand() final { return *m_saveCommand; }
    /// Turns this system into an online one (GoOnlineSequence). Fails when the shell gives no
    /// repository ("Could not get IMorvRepository"); reports everything else itself.
    QCoro::Task<> GoOnlineAsync();
    /// Lets the operator pick a ".wqr" file and exports the system folder into it; a cancelled
    /// picker does nothing. Fails without a repository or when the export fails.
    QCoro::Task<> ExportAsync();

    // ---- The operations the online context replaces, in slot order ----
    MorvSystemMode CurrentMode() override { return m_currentMode; }
    void SetCurrentMode(MorvSystemMode value) override { m_currentMode = value; }
    bool UserHasRole(const QString& roleName) override;
    /// Writes the folder: the template images, "morv.json", "settings.json", the partner file
    /// (removed when there is no partner) and "savedState.txt". Each file is replaced whole; a
    /// failure faults the task and leaves the files not yet written as they were.
    QCoro::Task<GenericResponse> PerformSaveAsync() override;
    /// Takes over `system`'s root, partner and mode, and saves into the new root's folder.
    QCoro::Task<> ReplaceSystemAsync(IMorvContext& system) override;
    /// The base load while not Loaded, then the images of events, alert images and templates.
    QCoro::Task<> LoadAllDataAsync() override;
    /// Rebuilds the root from the folder (the default record when it holds none) and ends clean
    /// (LoadCompletion): a site the console saved loads with nothing to save. Without a stored
    /// sound card the card stays unknown, and a stored card that would drop the devices' Dante
    /// modules keeps them as read (said when the site is opened). A file that does not read faults
    /// the load with a StorageError naming it; Loaded stays false.
    QCoro::Task<> LoadBaseDataAsync() override;
    QCoro::Task<GenericResponse> BeginTakeFileDownloadAsync(QString takeFileName, Types::TakeTypes takeType) override;
    /// The next chunk; the file is closed at its last one, after which the answer is empty.
    QCoro::Task<std::optional<QByteArray>> DownloadLargeFileAsync(qint32 downloadOffset) override;
    QCoro::Task<GenericResponse> BeginLargeFileUploadAsync() override;
    QCoro::Task<GenericResponse> UploadLargeFileBytesAsync(QByteArray sendBytes, qint32 length) override;
    QCoro::Task<GenericResponse> EndTakeFileUploadAsync(qint32 systemNumber, QString fileName, Types::TakeTypes takeType) override;
    virtual QCoro::Task<std::optional<Model::Devices::Ambient>> LoadAmbientAsync(qint32 deviceId, qint32 zoneId);
    QCoro::Task<std::optional<Model::SoundMaskEQ>> LoadSoundMaskAsync(qint32 deviceId, qint32 zoneId) override;
    QCoro::Task<std::optional<Model::EQ>> LoadEqAsync(qint32 deviceId, QString tag, qint32 zoneId) override;
    QCoro::Task<GenericResponse> SaveSoundMaskAsync(qint32 deviceId, qint32 zoneId, Model::SoundMaskEQ el) override;
    QCoro::Task<GenericResponse> SaveEqAsync(qint32 deviceId, qint32 zoneId, Model::EQ el) override;
    /// "images"/<fileName>; a missing one is created empty. None without the folder or for a name
    /// that is no bare file name.
    QCoro::Task<std::optional<QByteArray>> GetHostedImageAsync(QString fileName) override;
    QCoro::Task<GenericResponse> EndAlertImageUploadAsync(QString fileName) override;
    QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> GetNetworkPropertiesAsync() override;
    QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> GetLogAsync(QString logName) override;
    QCoro::Task<GenericResponse> BeginImageFileDownloadAsync(QString filePath) override;
    /// Writes the upload as the template's "images"/"templates"/<ID>.png.
    QCoro::Task<GenericResponse> EndMicTemplateImageUploadAsync(qint32 templateId) override;
    /// Writes the upload as the template's "images"/"templates"/<ID>_vertical.png.
    QCoro::Task<GenericResponse> EndMicTemplateVerticalImageUploadAsync(qint32 templateId) override;
    /// Writes the two documents as "currentTotal.xml" and "loadedTotal.xml".
    virtual QCoro::Task<GenericResponse> SaveComparedFilesAsync(DomainServices::XElement current, DomainServices::XElement total);
    /// The length of "takes"/<fileName> in seconds; 0 without the folder or "takes". A missing take
    /// or one that is no sound file faults the task.
    QCoro::Task<float> GetTakeFileDurationAsync(QString fileName) override;

    // ---- Shared by both contexts ----
    bool HasUnsavedChanges() final;
    QCoro::Task<> ReloadToneSchedulesAsync() final;
    void Navigate(const QMetaObject& type, const QVariantList& parameters) final;
    QCoro::Task<> DeleteLocalFilesAsync() final;
    QCoro::Task<> SaveStateAsync() final;
    /// The bytes of "images"/"templates"/<ID>_vertical.png; a missing file faults the task.
    QCoro::Task<QByteArray> GetVerticalMicTemplateImageAsync(qint32 templateId) final;
    QCoro::Task<QByteArray> GetHorizontalMicTemplateImageAsync(qint32 templateId) final;
    /// Throws std::logic_error without a window factory.
    std::unique_ptr<IMorvMainWindow> CreateWindow() final;
    /// Runs when the window closes: an installer's unsaved changes are asked about (Online with a
    /// window) or saved locally (Offline, NonCommunicative); then the window is let go. True keeps
    /// the window open.
    QCoro::Task<bool> CheckForUnsavedChanges() final;

    // Folder and file operations (a path is given as its entries, the file name last).
    /// The system folder's path; made (user-only) with `create`, else none while it is missing.
    QCoro::Task<std::optional<QString>> GetSystemFolderAsync(bool create);
    /// Writes UTF-8 text (or any bytes) as the file, replacing it whole.
    QCoro::Task<> SaveFileAsync(QByteArray text, QStringList pathEntries);
    /// The file's bytes; a missing file is created empty. None without the system folder or on a
    /// failure.
    QCoro::Task<std::optional<QByteArray>> LoadFileAsync(QStringList pathEntries);
    /// The file's text; none when it or its folder is missing. Text that is not UTF-8, or a file
    /// that cannot be read, faults the task with a StorageError naming it: a damaged file is never
    /// taken for a missing one.
    QCoro::Task<std::optional<QString>> LoadFileTextAsync(QStringList pathEntries);
    static QCoro::Task<GenericResponse> SuccessAsync();

    /// Says that nothing is shown the root, or subscribes to its lists, before the first load has
    /// returned: that load may build the site away from the window into a root of its own and
    /// take it in the root's place. Whoever made the context and keeps it to itself until then
    /// says so.
    void LetFirstLoadReplaceRoot() { m_rootReplaceable = true; }

    /// Whether the system is listed before its stored configuration has loaded: the start-up lists
    /// a stored system from what its folder says and completes the entry when the build ends; the
    /// start page shows it as loading meanwhile and reads nothing of its root but the identifier.
    /// Set by whoever lists it so; raises PropertyChanged("IsLoading").
    bool IsLoading() const { return m_isLoading; }
    void SetIsLoading(bool value);

    /// Raises OnlineStatusChanged; the online context calls it.
    void OnOnlineStatusChanged(std::optional<bool> isOnline) { emit OnlineStatusChanged(isOnline); }

protected:
    /// The offline save (PerformSaveAsync); answers the configuration record it wrote, which the
    /// online save sends on rather than making it again.
    QCoro::Task<std::shared_ptr<const Model::Morv>> saveLocalCopyAsync();
    /// The online load says when the configuration is loaded.
    void SetLoaded(bool value) { m_loaded = value; }
    /// The folder of the root as it is now.
    SystemFolder systemFolder();
    /// The local controller's name, or "New Morv Controller" without one.
    QString localControllerName();
    /// Whether this load may build the site into a root of its own away from the window and take
    /// it in the root's place (adoptRoot): the first load after LetFirstLoadReplaceRoot, over a root
    /// that nothing but this context holds, still without devices or more than one controller.
    /// Asked once per load; the answer is false from then on.
    bool takeUnseenRoot();
    void adoptRoot(RootPtr built) { m_configSystem = std::move(built); }

public:
    /// The name a system goes by: its local controller's description, or "New Morv Controller"
    /// when it has none (a controller's own display text would be its bare number).
    static QString LocalControllerName(ConfigurationObjects::Morv& root);
    static GenericResponse response(bool success, const QString& message = QString());

private:
    /// Stores a changed value and raises PropertyChanged(name); false when it was the same.
    template <class T>
    bool setObservable(T& field, const T& value, const char* name);
    /// The upload as the file the entries name; the answers of the upload ends.
    QCoro::Task<GenericResponse> writeUpload(QStringList entries, const char* noFolderText, const char* noStreamText);
    QCoro::Task<GenericResponse> beginDownload(QStringList entries, const char* failureText);
    void closeDownload();
    QCoro::Task<> loadImagesAsync();
    /// Runs a command's work with its busy flag set; a failure is reported, after `failureText`.
    QCoro::Task<> runCommandAsync(bool InMemoryMorvContext::*busy, QCoro::Task<> (InMemoryMorvContext::*work)(), QString failureText);

    QByteArray m_buffer;
    std::unique_ptr<QFile> m_fileStream;
    bool m_downloadAtEnd = false;
    bool m_isM347 = false;
    std::optional<QByteArray> m_uploadStream;
    std::unique_ptr<GUI::RelayCommand> m_saveCommand;
    std::unique_ptr<GUI::RelayCommand> m_goOnlineCommand;
    RootPtr m_configSystem;
    bool m_rootReplaceable = false;
    bool m_isLoading = false;
    MorvSystemMode m_currentMode = MorvSystemMode::smMORV;
    bool m_isGuiRestricted = false;
    QString m_readmeText;
    bool m_loaded = false;
    /// What the user is told when the site is opened: its stored sound card would drop modules
    /// its devices hold, which are kept as read.
    QString m_soundcardNotice;
    RemotePtr m_skerritedSystem;
    ControllerState m_state = ControllerState::Online;
    QString m_displayString;
    std::optional<DomainServices::NetworkDescription> m_systemNetwork;
    IMorvMainWindow* m_mainWindow = nullptr;
    std::shared_ptr<IMorvWindowFactory> m_windowFactory;
    std::shared_ptr<const ContextShell> m_shell;
    bool m_goingOnline = false;
    bool m_exporting = false;
};

} // namespace Repositories
