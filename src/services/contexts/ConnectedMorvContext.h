#pragma once
// The context of a system reached through its controller. It keeps the local copy as the offline
// context does and adds the controller: the three SOAP clients on the controller's address, the
// reachability state set by the call wrappers, the mode and the stand-by system it implies, the
// live feed and the stand-by check, the signed-in user with the inactivity logout, and one
// operation per controller command.
//
// Every request to the controller runs in one of the three wrappers:
//   co_await CallServiceAsync<GenericResponse>([client = morv()] { return client->StartEventAsync(3); });
// Only a CommunicationError (no connection, time-out, dropped) counts as an outage: it sets State
// Offline and sends the offline message. A controller that answered, be it with a SOAP fault or an
// error status, stays Online and its error reaches the caller unchanged.
//
// Lives on the UI thread; its timers are QTimers there (see Timing for their periods).

#include "config/Forward.h"
#include "model/Forward.h"
#include "services/Forward.h"
#include "services/contexts/ConnectedMorvContextEvents.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/SecondaryLoad.h"
#include "services/http/CommunicationError.h"
#include "services/http/ControllerAddress.h"
#include "services/soap/AuthenticationServicesoapClient.h"
#include "services/soap/Authorization.h"
#include "services/soap/LurmetServicesoapClient.h"
#include "services/soap/MORVDomainServicesoapClient.h"
#include "services/soap/contracts/ApplicationSettings.h"
#include "services/soap/contracts/ApplicationUser.h"
#include "services/soap/contracts/ArrayOfXElement.h"
#include "services/soap/contracts/DiscoveredDevice.h"
#include "services/soap/contracts/QueryResultOfApplicationUser.h"
#include "services/soap/contracts/QueryResultOfDeviceLevel.h"
#include "services/soap/contracts/User.h"
#include "services/soap/contracts/UserPermissions.h"

#include "LiveFeed/LiveDataFeed.h"
#include "core/ObservableList.h"

#include <QBuffer>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Repositories {

class ConnectedMorvContext : public InMemoryMorvContext, public IConnectedMorvContext {
    Q_OBJECT

public:
    using GenericResponse = DomainServices::GenericResponse;
    using MorvClient = DomainServices::Morv::MORVDomainServicesoapClient;
    using AuthenticationClient = DomainServices::Authentication::AuthenticationServicesoapClient;
    using LurmetClient = DomainService::Lurmet::LurmetServicesoapClient;
    using AnnouncementPtr = std::shared_ptr<ViewModels::DisplayAnnc>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    using DeviceConfigCallback = std::function<void(const GenericResponse& response, const QVariant& userState)>;
    using QueryResultOfApplicationUser = DomainServices::QueryResultOfApplicationUser;

    static constexpr qint64 MaxTakeBytes = 1'048'576;
    /// The lowest controller version (major.minor) the console works with.
    static constexpr double MinimumWqrVersion = 14;

    /// The periods of the context's timers; tests shorten them.
    struct Timing {
        /// How long the stand-by check waits for the controller's stand-by message.
        std::chrono::milliseconds SkerritWait{15'000};
        /// Inactivity before the question, and its period afterwards.
        std::chrono::milliseconds Logout{20 * 60 * 1000};
        std::chrono::milliseconds LogoutRepeat{24 * 3600 * 1000};
        /// How long the question waits for an answer, and the period afterwards.
        std::chrono::milliseconds Confirm{30'000};
        std::chrono::milliseconds ConfirmRepeat{24 * 3600 * 1000};
    };

    /// Builds the clients on the local controller's address ("127.0.0.1" without one) and starts
    /// Online.
    explicit ConnectedMorvContext(RootPtr configSystem);
    ~ConnectedMorvContext() override;

    void SetTiming(const Timing& timing) { m_timing = timing; }

    IConnectedMorvContext* Connected() override { return this; }

    // ---- The controller and its clients ----
    /// The controller's address as text: a host ("10.0.0.5", "fd00::5"), optionally with a port
    /// ("127.0.0.1:40123", "[fd00::5]:8080"). A change rebuilds the clients; the same value
    /// rebuilds nothing.
    QString IpAddress() override { return m_ipAddress; }
    void SetIpAddress(const QString& value) override;
    /// Where the clients are sent now.
    const Helpers::ControllerAddress& ControllerAddress() const { return m_address; }
    MorvClient& MorvContext() { return *m_morv; }
    AuthenticationClient& AuthenticationContext() { return *m_authentication; }
    LurmetClient& LurmetContext() { return *m_lurmet; }
    Authorization& Auth() override { return m_auth; }
    /// A new response with Success false.
    static GenericResponse Fail(const QString& message, const std::optional<QString>& value = std::nullopt);

    // ---- Versions ----
    QString Version() override { return m_version; }
    void SetVersion(const QString& value) override;
    QString OrnVersion() override { return m_ornVersion; }
    void SetOrnVersion(const QString& value);
    QString TechSupport() const { return m_techSupport; }
    void SetTechSupport(const QString& value);
    /// Version as major.minor; none for an empty text or one that is not a number.
    std::optional<double> TypedVersion() override { return m_typedVersion; }
    bool CanConnect() override { return m_typedVersion && *m_typedVersion >= MinimumWqrVersion; }
    static std::optional<double> ParseVersion(const QString& text);

    // ---- Reachability ----
    /// As last seen by a wrapper or the stand-by check; none before either ran. A change raises
    /// OnlineStatusChanged, queued on the UI thread.
    std::optional<bool> IsOnline() const { return m_isOnline; }
    void SetIsOnline(std::optional<bool> value);

    template <class T> QCoro::Task<T> CallServiceAsync(std::function<QCoro::Task<T>()> call);
    QCoro::Task<void> CallServiceAsync(std::function<QCoro::Task<void>()> call);
    /// Failures give none and no message.
    template <class T> QCoro::Task<std::optional<T>> CallServiceSafeAsync(std::function<QCoro::Task<T>()> call);

    // ---- Mode and stand-by ----
    MorvSystemMode CurrentMode() override { return m_mode; }
    /// Raises SystemModeChanged with the local controller's system number (1 without one); the
    /// two stand-by modes keep a stand-by system, the others none.
    void SetCurrentMode(MorvSystemMode value) override;
    ConnectedMorvContextEvents& Events() override { return m_events; }
    /// The live-feed client; none before the first refresh.
    std::shared_ptr<LiveFeed::LiveDataFeed> LiveDataFeed() override { return m_feed; }
    /// Replaces the live-feed client by a new one on the controller's address.
    void RefreshLiveDataFeed();
    /// Asks the controller for its stand-by status; IsOnline follows whether the stand-by message
    /// comes within the wait (always true without a local controller).
    void SendSkerritMessage() override;
    /// Whether a stand-by check is waiting.
    bool IsCheckingSkerrit() const { return m_skerritWait.isActive(); }

    // ---- Announcements ----
    const GUI::ReadOnlyObservableList<AnnouncementPtr>& AnnouncementList() override { return m_announcementView; }
    void AddAnnouncement(AnnouncementPtr annc) override;
    void RemoveAnnouncement(AnnouncementPtr curAnnc) override;
    void ClearAnnouncementList() override;

    // ---- Sign-in ----
    std::optional<DomainServices::ApplicationUser> CurrentUser() override { return m_currentUser; }
    void SetCurrentUser(const std::optional<DomainServices::ApplicationUser>& value) override;
    /// The controller's settings were read: only then is a user without any role signed out.
    void SetGotRoleMap(bool value) { m_gotRoleMap = value; }
    QCoro::Task<QueryResultOfApplicationUser> LoginAsync(QString userName, QString password, bool isPersistent, QString customData) override;
    QCoro::Task<QueryResultOfApplicationUser> LogoutAsync() override;
    /// Signs out from code that must not wait (queued on the UI thread).
    void Logout();
    bool UserHasRole(const QString& roleName) override;
    void ResetLogoutTimer() override;
    void OnLoggedIn();
    void OnLoggedOut();
    /// Whether the inactivity question is shown, and the timers armed.
    bool IsAskingToStay() const { return m_question.has_value(); }
    bool IsLogoutTimerArmed() const { return m_logoutTimer && m_logoutTimer->isActive(); }
    bool IsConfirmTimerArmed() const { return m_confirmTimer && m_confirmTimer->isActive(); }

    // ---- Controller commands ----
    // (ConnectedMorvContextCommands.cpp: GCC 12 compiles every coroutine a header instantiates in
    // each source that includes it.)
    QCoro::Task<GenericResponse> SendQivNetResetAsync(QString ip) override;
    QCoro::Task<GenericResponse> KillAnnouncementAsync(QString ipAddress, qint32 anncId) override;
    QCoro::Task<QStringList> GetBackupPathsAsync() override;
    /// Backs up under the current mode's member name ("smMORV", "smSkerritMonitoring", ...).
    QCoro::Task<QString> BackupConfigAsync() override;
    QCoro::Task<GenericResponse> RestoreConfigBackupXmlAsync(DomainServices::XElement configEl) override;
    QCoro::Task<GenericResponse> RestoreConfigAsync(QString path) override;
    /// Changes the controller's address and reports the outcome (SetNetworkPropertiesCallback).
    QCoro::Task<GenericResponse> SetNetworkPropertiesAsync(QString newIp, QString netmask, QString gateway, QString oldIp) override;
    QCoro::Task<QString> GetSystemTimeAsync() override;
    QCoro::Task<GenericResponse> SetSystemTimeAsync(QString time) override;
    QCoro::Task<GenericResponse> SendToDeviceConfigServiceAsync(DomainServices::XElement msgEl, bool waitForResponse) override;
    QCoro::Task<QList<GenericResponse>> SendToDeviceConfigServiceMultipleAsync(DomainServices::ArrayOfXElement arr, bool waitOnResponse) override;
    QCoro::Task<GenericResponse> StartEventAsync(qint32 eventId) override;
    QCoro::Task<GenericResponse> StopEventAsync(qint32 eventId) override;
    QCoro::Task<GenericResponse> LogFaultSuppressionAsync(bool suppressed, std::optional<qint32> deviceId, std::optional<qint32> faultType,
                                                          std::optional<qint32> faultNumber, QString description) override;
    QCoro::Task<GenericResponse> PlayVoskelsAsync(QList<qint32> takeIds, QList<qint32> zoneGroupIds, QList<qint32> zoneIds, quint8 anncClass) override;
    QCoro::Task<GenericResponse> DeleteFreeswitchConfigurationAsync() override;
    QCoro::Task<GenericResponse> SetUserPermissionsAsync(DomainServices::UserPermissions perm) override;
    /// `roleName` is the user's name.
    QCoro::Task<GenericResponse> DeleteUserAsync(QString roleName) override;
    QCoro::Task<std::optional<DomainServices::User>> GetUserAsync(QString userName) override;
    QCoro::Task<GenericResponse> EditUserAsync(DomainServices::User user) override;
    QCoro::Task<GenericResponse> AddUserAsync(DomainServices::User user) override;
    QCoro::Task<GenericResponse> SetLevelAsync(QString ip, qint32 id, Types::DeviceTypes deviceType, QString levelName, qint32 zoneId,
                                               qint32 value, std::optional<qint32> nightTimeOffset) override;
    QCoro::Task<DomainServices::QueryResultOfDeviceLevel> GetLevelsAsync(QString ip, Types::DeviceTypes deviceType, QStringList deviceLevels,
                                                                         qint32 zoneNumber, QStringList zoneLevels) override;
    QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> GetNetworkPropertiesAsync() override;
    QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> GetLogAsync(QString logName) override;
    QCoro::Task<GenericResponse> IdentifyDisplayAsync(QString ip) override;
    QCoro::Task<GenericResponse> RunSpecialCommandAsync(QString command) override;
    QCoro::Task<QList<DomainServices::DiscoveredDevice>> GetOnlineDevicesAsync() override;
    /// The stand-by controller takes over; the answer is dropped.
    QCoro::Task<> ForceSkerritAsync(qint32 systemNumber) override;

    /// Sends one device's whole configuration: first as an "UpdateData" command, then to the
    /// device-configuration service. Never fails for the controller's sake: a failure is reported
    /// and gives Success false with "No response from device config service"; the state is that
    /// of the inner calls.
    QCoro::Task<GenericResponse> SendDeviceConfigMessageAsync(DevicePtr device, bool forcedUpdate, bool waitForResponse,
                                                              DeviceConfigCallback callback, QVariant userState) override;
    /// The answer handler the save road passes to SendDeviceConfigMessageAsync.
    void SendToDeviceConfigCallback(const GenericResponse& response, const QVariant& userState);
    /// Reports a change of the controller's address (queued on the UI thread).
    void SetNetworkPropertiesCallback(const GenericResponse& response);
    /// Template uploads or an address change are under way.
    bool IsWaiting() const { return m_waitingTemplates > 0 || m_waitingOnNetworkReset; }

    GUI::RelayCommand& RebootCommand() override { return *m_rebootCommand; }
    GUI::RelayCommand& RestartServicesCommand() override { return *m_restartServicesCommand; }
    GUI::RelayCommand& UpdateSoftwareCommand() override { return *m_updateSoftwareCommand; }
    /// What the reboot command runs last when this context is the application's own (it exits).
    void SetExitApplication(std::function<void()> exit) { m_exitApplication = std::move(exit); }
    void ExitApplication() override
    {
        if (m_exitApplication)
            m_exitApplication();
    }

    /// Ends the timers and the stand-by check, closes the clients and disposes the live feed.
    void Dispose();

    // ---- The controller's clock and address ----
    /// The configuration root's clock.
    QDateTime CurrentSystemTime() override;
    bool ResetLocalIp() override { return m_resetLocalIp; }
    void SetResetLocalIp(bool value) override { m_resetLocalIp = value; }

    // ---- Load (ConnectedMorvContextLoad.cpp) ----
    /// Opening the system's window: the settings, then by mode the stand-by document or the
    /// configuration with its side and per-device documents, images, template backgrounds and
    /// sound cards, the defaults, the signed-in user, the playlists and a new live feed. Returns
    /// with the tree marked clean; the documents still coming are counted by SecondaryLoad(). A
    /// configuration read that fails (no answer, an error status, JSON that does not convert),
    /// like a failed settings read before it, is reported, and the system's last local copy is
    /// opened instead, offline (its own folder's, or the newest one whose address file names this
    /// controller); without one the load ends with an exception that says so, and LoadFailed()
    /// refuses every save. Only an answer that holds no record starts the empty system. Loads
    /// never post, restart or delete anything.
    QCoro::Task<> LoadAllDataAsync() override;
    /// The last load failed and no local copy could be shown: whatever the root holds is no
    /// system, and no save, local or online, writes it.
    bool LoadFailed() const { return m_loadFailed; }
    /// First contact: the settings, the configuration's identity, name and address, the versions.
    /// A controller without a configuration is reported, never given one; the folder of another
    /// system stays. Failures reach the caller.
    QCoro::Task<> LoadBaseDataAsync() override;
    /// The last load read this controller's configuration (or the controller holds none, or the
    /// mode reads none): only then may a save post the configuration over the controller's. False
    /// at first, after a failed read and after a change of address.
    bool MayPostConfiguration() const { return m_mayPostConfiguration; }
    /// The controller holds no configuration of its own, as the last load found.
    bool ControllerHasNoConfiguration() const { return m_controllerHasNoConfiguration; }
    /// The configuration record the controller answered with just before this context was made
    /// (the shell read it to learn the system's identifier; null when the controller holds none):
    /// the next read of the configuration takes it instead of asking for it again.
    void TakeConfigurationAnswer(std::shared_ptr<Model::Morv> record) { m_configurationAnswer = std::move(record); }
    /// The documents the last load left running: wait for them, or end them.
    SecondaryLoad& SecondaryRequests() { return *m_secondary; }
    /// "http://" + IpAddress + "/data/", as text.
    QString DataServicePath() { return QStringLiteral("http://") + m_ipAddress + QStringLiteral("/data/"); }
    /// The configuration JSON carried a side or per-device document: the save then sends them
    /// inside it rather than on their own.
    bool IsNewDataService() const { return m_isNewDataService; }
    void SetIsNewDataService(bool value) { m_isNewDataService = value; }
    QCoro::Task<QList<DomainServices::VersionInfo>> GetVersionsAsync() override;
    QCoro::Task<> RefreshVersionsAsync() override;
    // The per-device documents on the data service; a save answered 404 goes to the SOAP operation.
    QCoro::Task<std::optional<Model::EQ>> LoadEqAsync(qint32 deviceId, QString tag, qint32 zoneId) override;
    QCoro::Task<std::optional<Model::SoundMaskEQ>> LoadSoundMaskAsync(qint32 deviceId, qint32 zoneId) override;
    QCoro::Task<std::optional<Model::Devices::Ambient>> LoadAmbientAsync(qint32 deviceId, qint32 zoneId) override;
    QCoro::Task<std::optional<Model::Devices::MonitorTest>> LoadMonTestAsync(qint32 deviceId) override;
    QCoro::Task<GenericResponse> SaveEqAsync(qint32 deviceId, qint32 zoneId, Model::EQ el) override;
    QCoro::Task<GenericResponse> SaveSoundMaskAsync(qint32 deviceId, qint32 zoneId, Model::SoundMaskEQ el) override;
    QCoro::Task<GenericResponse> SaveAmbientAsync(qint32 deviceId, qint32 zoneId, Model::Devices::Ambient ambient) override;
    QCoro::Task<GenericResponse> SaveMonTestAsync(qint32 deviceId, Model::Devices::MonitorTest monTest) override;
    QCoro::Task<> RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice> glimsy) override;

    // ---- Software update, restart and reboot (SoftwareUpdate) ----
    /// True from the first package picked on, for the context's life.
    bool IsUpdating() override { return m_isUpdating; }
    /// The share of the package sent, 0 to 100; 0 at the start of each send.
    qint32 SoftwareUpdateProgress() override { return m_softwareUpdateProgress; }
    /// "RebootSystem", through CallServiceAsync.
    QCoro::Task<GenericResponse> RebootSystemAsync() override;
    /// Asks for an installer (the sign-in dialog) and a package file, then sends the package while
    /// the desktop is kept awake. A refusal or failure of the controller stops the send before the
    /// package is completed and is reported ("Error updating software: ..."). A picked file that is
    /// no package signs the user out here.
    QCoro::Task<> UpdateSoftwareAsync() override;
    /// Stops and starts the controller's services (the restart command and an upload run it).
    virtual QCoro::Task<> RestartServicesAsync();

    /// Sends the other system's local media to the controller (LocalMediaUpload), then takes its
    /// configuration over and saves it. A system without a folder changes nothing.
    QCoro::Task<> ReplaceSystemAsync(IMorvContext& system) override;

private:
    std::shared_ptr<MorvClient> morv() const { return m_morv; }
    /// One domain operation inside CallServiceAsync<T>, with its arguments in the operation's order.
    template <class T, class... Params, class... Args>
    QCoro::Task<T> callMorv(QCoro::Task<T> (MorvClient::*operation)(Params...), Args... args)
    {
        // Made before the co_await: a temporary inside one is destroyed twice by this compiler.
        // The values are moved in: a whole site's document is not copied on the way.
        std::function<QCoro::Task<T>()> call = [client = m_morv, operation, ... args = std::move(args)]() mutable {
            return ((*client).*operation)(std::move(args)...);
        };
        co_return co_await CallServiceAsync<T>(std::move(call));
    }
    // The load (ConnectedMorvContextLoad.cpp).
    struct ConfigurationRead;
    using DevicePart = std::shared_ptr<ConfigurationObjects::Devices::Device>;
    using TouchTemplatePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>;
    QCoro::Task<> LoadSettingsAsync();
    QCoro::Task<ConfigurationRead> readConfigurationAsync();
    /// Requests of the load not started yet: they start a few hundred per turn of the event loop.
    using RequestStarts = QList<std::function<void()>>;
    QCoro::Task<> startInTurnsAsync(RequestStarts starts);
    /// The steps of the load that the configuration's build took on (a build away from the
    /// window completes the site there).
    struct BuiltAhead {
        bool Soundcards = false;
        bool Completed = false;
    };
    /// Reads the controller's configuration and builds it: away from the window into a root of its
    /// own when nothing is shown the root yet (takeUnseenRoot), else in place.
    QCoro::Task<BuiltAhead> loadConfigurationAsync(SecondaryLoad::Generation load, RequestStarts& starts);
    QCoro::Task<> loadSkerritAsync();
    /// Asks for the root's side documents the record does not carry.
    void loadSideDocuments(SecondaryLoad::Generation load, const Model::Morv& model);
    /// Asks for the documents of `devices` (those the record held) that the record does not carry.
    void loadDeviceDocuments(SecondaryLoad::Generation load, const Model::Morv& model,
                             const QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>>& devices, RequestStarts& starts);
    void loadLineOutEqs(SecondaryLoad::Generation load, RequestStarts& starts);
    void loadImages(SecondaryLoad::Generation load, RequestStarts& starts);
    /// One document the load does not wait for: `apply` runs only while the load is current;
    /// a failure is reported as `errorText` (with the exception's message after it when
    /// `withMessage`).
    template <class Answer>
    QCoro::Task<> lateDocumentAsync(SecondaryLoad::Generation load, std::function<QCoro::Task<std::optional<Answer>>()> request,
                                    std::function<void(const Answer&)> apply, QString errorText, bool withMessage);
    QCoro::Task<> templateBackgroundsAsync(SecondaryLoad::Generation load, TouchTemplatePtr item);
    /// The controller's sound cards; none, with the error said, when they could not be read.
    QCoro::Task<std::optional<DomainServices::LocalSoundCard>> fetchSoundcardsAsync();
    QCoro::Task<> loadSoundcardsAsync();
    /// After a failed load: reads the system's last local copy into the root, offline; false
    /// when there is none (LoadFailed() is then true).
    QCoro::Task<bool> openLocalCopyAsync();
    QCoro::Task<> loadCurrentUserAsync();
    void refreshPlaylistsOfLoad();
    void sendEnableDante();
    QCoro::Task<> refreshPlaylistsAsync(DevicePart device, bool keepClean);
    // The per-device documents (ConnectedMorvContextLoad.cpp).
    using DocumentFallback = std::function<QCoro::Task<GenericResponse>(DomainServices::XElement)>;
    template <class Record> QCoro::Task<std::optional<Record>> loadDocumentAsync(QStringList segments);
    template <class Record, class Serializer>
    QCoro::Task<GenericResponse> saveDocumentAsync(QStringList segments, Record record, DocumentFallback fallback);
    template <class T> struct CallOutcome {
        std::optional<T> Result;
        std::exception_ptr Failure;
    };
    template <class T> static QCoro::Task<CallOutcome<T>> runCallAsync(std::function<QCoro::Task<T>()> call);
    /// Whether the failure means the controller could not be reached.
    static bool isOutage(const std::exception_ptr& failure);
    /// After a call: Online when the controller answered, Offline with the offline message when
    /// it could not be reached.
    void recordOutcome(const std::exception_ptr& failure, bool setIsOnline, bool sendMessage);
    void buildClients();
    void sendOfflineMessage();
    void finishSkerritCheck();
    static void retireFeed(std::shared_ptr<LiveFeed::LiveDataFeed> feed);
    void onLogoutTick();
    void onConfirmTick();
    QCoro::Task<> askToStayAsync();
    QCoro::Task<> logoutQueuedAsync();
    QCoro::Task<> sendSkerritCommandAsync(std::shared_ptr<MorvClient> client);
    QCoro::Task<> rebootAsync();
    QCoro::Task<> runReportingAsync(std::function<QCoro::Task<>()> run, QString failureText);
    QCoro::Task<GenericResponse> sendDeviceConfigAsync(DevicePtr device, bool forcedUpdate, bool waitForResponse,
                                                       DeviceConfigCallback callback, QVariant userState);

    Timing m_timing;
    GUI::ObservableList<AnnouncementPtr> m_announcements;
    GUI::ReadOnlyObservableList<AnnouncementPtr> m_announcementView{m_announcements};
    Authorization m_auth;
    QString m_ipAddress;
    Helpers::ControllerAddress m_address{QStringLiteral("127.0.0.1")};
    std::shared_ptr<MorvClient> m_morv;
    std::shared_ptr<AuthenticationClient> m_authentication;
    std::shared_ptr<LurmetClient> m_lurmet;
    /// The data service's requests. A QObject child of the context, which ends what it still carries
    /// when it goes (DataServiceNetwork).
    QNetworkAccessManager* m_http;
    QString m_version;
    QString m_ornVersion;
    QString m_techSupport;
    std::optional<double> m_typedVersion;
    std::optional<bool> m_isOnline;
    MorvSystemMode m_mode = MorvSystemMode::smMORV;
    ConnectedMorvContextEvents m_events;
    std::shared_ptr<LiveFeed::LiveDataFeed> m_feed;
    std::optional<LiveFeed::LiveDataFeed::Subscription> m_skerritSubscription;
    QTimer m_skerritWait;
    bool m_skerritReceived = false;
    /// The controller answered the stand-by check's command.
    bool m_skerritAnswered = false;
    std::optional<DomainServices::ApplicationUser> m_currentUser;
    bool m_gotRoleMap = false;
    std::unique_ptr<QTimer> m_logoutTimer;
    std::unique_ptr<QTimer> m_confirmTimer;
    /// The inactivity question while it is shown: its number, so that a closing of an older one
    /// is told apart.
    std::optional<quint64> m_question;
    quint64 m_nextQuestion = 1;
    bool m_waitingOnNetworkReset = false;
    qint32 m_waitingTemplates = 0;
    std::unique_ptr<GUI::RelayCommand> m_rebootCommand;
    std::unique_ptr<GUI::RelayCommand> m_restartServicesCommand;
    std::unique_ptr<GUI::RelayCommand> m_updateSoftwareCommand;
    std::function<void()> m_exitApplication;
    bool m_disposed = false;
    bool m_resetLocalIp = false;
    bool m_isNewDataService = false;
    bool m_isUpdating = false;
    qint32 m_softwareUpdateProgress = 0;
    bool m_mayPostConfiguration = false;
    // What the last settings gave the root, for a root built afresh for the configuration.
    std::optional<DomainServices::ApplicationSettings> m_rootSettings;
    bool m_controllerHasNoConfiguration = false;
    bool m_loadFailed = false;
    std::optional<std::shared_ptr<Model::Morv>> m_configurationAnswer;
    std::unique_ptr<SecondaryLoad> m_secondary = std::make_unique<SecondaryLoad>();

    // ==== File transfers, template backgrounds and the online save ====
    // (ConnectedMorvContextTransfers.cpp, ConnectedMorvContextTemplateImages.cpp,
    // ConnectedMorvContextSave.cpp)
public:
    /// The chunk size of the template-background uploads.
    static constexpr qsizetype TemplateImageChunkBytes = 262'144;
    /// The delays of the save's follow-up work; tests shorten them. Both run on the UI thread.
    struct SaveTiming {
        /// From the change messages to the background-music reinitialisation.
        std::chrono::milliseconds BackgroundMusic{2'000};
        /// From the touch-template package to the station update commands.
        std::chrono::milliseconds StationUpdate{5'000};
    };
    void SetSaveTiming(const SaveTiming& timing) { m_saveTiming = timing; }

    // ---- Transfers ----
    // Names of takes and images reach the controller only as bare file names: any other is refused
    // with Success false (none, or an exception, where the answer is no response) before anything
    // is sent. Where the offline context keeps a local copy (the upload's opening, its chunks and
    // the closing of a take or an alert image) its operation runs first; its answer is not read.
    QCoro::Task<GenericResponse> BeginLargeFileUploadAsync() override;
    QCoro::Task<GenericResponse> UploadLargeFileBytesAsync(QByteArray sendBytes, qint32 length) override;
    QCoro::Task<GenericResponse> EndTakeFileUploadAsync(qint32 systemNumber, QString fileName, Types::TakeTypes takeType) override;
    QCoro::Task<GenericResponse> EndAlertImageUploadAsync(QString fileName) override;
    QCoro::Task<GenericResponse> EndMicTemplateImageUploadAsync(qint32 templateId) override;
    QCoro::Task<GenericResponse> EndMicTemplateVerticalImageUploadAsync(qint32 templateId) override;
    /// Whole-file uploads: open, chunks of MaxTakeBytes through one buffer, the closing that fits.
    /// An answer with Success false ends the upload there and is returned (the controller's
    /// transfer stays open). A take closes with the local controller's system number (1 without).
    QCoro::Task<GenericResponse> UploadTakeFileAsync(QString fileName, QByteArray bytes, Types::TakeTypes type) override;
    QCoro::Task<GenericResponse> UploadImageFileAsync(QString fileName, QByteArray bytes) override;
    QCoro::Task<GenericResponse> UploadTemplateImageFileAsync(qint32 templateId, QByteArray bytes, bool isHorizontal) override;
    QCoro::Task<GenericResponse> BeginTakeFileDownloadAsync(QString takeFileName, Types::TakeTypes takeType) override;
    QCoro::Task<GenericResponse> BeginImageFileDownloadAsync(QString filePath) override;
    /// The bytes from `downloadOffset` on, one chunk; empty at the end; none when the controller
    /// answers without data.
    QCoro::Task<std::optional<QByteArray>> DownloadLargeFileAsync(qint32 downloadOffset) override;
    QCoro::Task<std::optional<QByteArray>> GetHostedImageAsync(QString fileName) override;
    /// The controller's length of the take, narrowed to single precision.
    QCoro::Task<float> GetTakeFileDurationAsync(QString fileName) override;
    QCoro::Task<GenericResponse> AdjustTakeFileVolumeAsync(QString takeFileName, float scaleFactor) override;
    QCoro::Task<GenericResponse> PushAllTakesAsync(qint32 localSystemNumber) override;
    /// `path` as the controller's backup list gives it.
    QCoro::Task<GenericResponse> DeleteFileRelativeAsync(QString path) override;

    // ---- Touch-template backgrounds ----
    /// One image still to upload.
    struct TemplateBackground {
        bool IsHorizontal = true;
        std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate> Template;
    };
    /// Queues the backgrounds (all horizontal ones, then the vertical ones, in the root's order;
    /// with `forceAll` false only the altered ones; never one without bytes) and runs the chain.
    QCoro::Task<bool> SaveAllMicTemplateBackgroundImagesAsync(bool forceAll) override;
    /// Uploads the queued images one after the other, then packages the templates and, after the
    /// StationUpdate delay, tells the touch stations to update. An answer with Success false is
    /// reported and stops the chain, its entry left queued and its image still marked altered;
    /// a failed call faults the task. One chain at a time. True when the images, the package and
    /// the update commands all succeeded.
    QCoro::Task<bool> ProcessMicTemplatePersistenceAsync();
    /// Sends the open image's chunks and closes its upload; false when the controller refused.
    QCoro::Task<bool> ProcessMemoryStreamChunkAsync(TemplateBackground entry);
    const QList<TemplateBackground>& TemplateBackgroundList() const { return m_templateBackgroundList; }

    // ---- The online save (ConnectedMorvContextSave.cpp) ----
    /// The local copy and "ip.txt", then the controller; the result is the configuration's (or the
    /// stand-by document's). Only a save whose every step reached the controller marks the
    /// configuration clean.
    QCoro::Task<GenericResponse> PerformSaveAsync() override;
    /// The local copy and "ip.txt" alone.
    QCoro::Task<> SaveLocallyAsync();
    QCoro::Task<GenericResponse> SaveComparedFilesAsync(DomainServices::XElement current, DomainServices::XElement total) override;
    /// The controller's answer, which the faults page reads.
    QCoro::Task<GenericResponse> SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager faults) override;
    /// Tells the controller which devices still own monitor-test, EQ and ambient documents.
    QCoro::Task<GenericResponse> ClearOrphanedSecondaryXmlAsync(QList<qint32> monTestDevices, QList<qint32> eqDevices,
                                                                QList<qint32> ambientDevices);
    QCoro::Task<GenericResponse> DeleteConfigFilesAsync() override;
    QCoro::Task<GenericResponse> SaveUserLogActionAsync(QString userName, QString message) override;
    /// After the configuration went out (`io` says how): the change messages and notices, the
    /// user-log entry, the clean mark and the address change. A failed `io` sends nothing more and
    /// leaves every change pending; a failure part way ends it with "Error in save process".
    QCoro::Task<> SaveDoneAsync(GenericResponse io);
    /// Resends the configuration of every enabled telephone interface.
    QCoro::Task<> NotifyTelDevicesAsync();

private:
    /// What the save reads of the device list before it sends anything.
    struct SavedDeviceLists {
        QList<qint32> MonitorTest;
        QList<qint32> Ambient;
        QList<qint32> Eq;
        bool AnyLir = false;
        bool AnyAccessCode = false;
        bool AnyIntercomGroup = false;
    };
    /// In turns, as the save's other walks of the whole site.
    QCoro::Task<SavedDeviceLists> savedDeviceListsAsync();
    /// SaveLocallyAsync; answers the configuration record of the local copy.
    QCoro::Task<std::shared_ptr<const Model::Morv>> saveLocallyAsync();
    DomainServices::XElement skerritDocument();
    /// Every device's changed documents; false when one device's did not get through.
    QCoro::Task<bool> saveDeviceDocumentsAsync();
    QCoro::Task<bool> saveDocumentsOfAsync(DevicePtr device);
    QCoro::Task<> postConfigurationAsync(QByteArray json);
    /// `model`: the configuration record the save posted, when it has one.
    QCoro::Task<> saveDoneAsync(GenericResponse io, bool documentsStored, std::shared_ptr<const Model::Morv> model);
    QCoro::Task<> sendChangeMessagesAsync(std::shared_ptr<const Model::Morv> model);
    QCoro::Task<> micTemplateJobAsync(qint32 templateId, DomainServices::XElement element);
    /// Reinitialises the background music after the BackgroundMusic delay, on its own.
    void reinitializeBackgroundMusicLater(bool restartSources);
    /// SendDeviceConfigMessageAsync; with `passFailures` a failed call also fails the task.
    QCoro::Task<GenericResponse> deviceConfigMessageAsync(DevicePtr device, bool forcedUpdate, bool waitForResponse,
                                                          DeviceConfigCallback callback, QVariant userState, bool passFailures);
    /// A whole-file upload: `close` ends it once every chunk is out.
    QCoro::Task<GenericResponse> uploadWholeFileAsync(QString status, QByteArray bytes,
                                                     std::function<QCoro::Task<GenericResponse>()> close);
    /// The package request and the station update commands; false when one was refused or the
    /// context went.
    QCoro::Task<bool> packageMicTemplatesAsync();
    /// Waits on the UI thread; false when the context went in the meantime.
    QCoro::Task<bool> waitOnUiThreadAsync(std::chrono::milliseconds delay);

    SaveTiming m_saveTiming;
    QList<TemplateBackground> m_templateBackgroundList;
    /// The image being uploaded, read from its start.
    std::unique_ptr<QBuffer> m_micTemplateMemoryStream;
    QByteArray m_templateBuffer{TemplateImageChunkBytes, '\0'};
};

template <class T> QCoro::Task<ConnectedMorvContext::CallOutcome<T>> ConnectedMorvContext::runCallAsync(std::function<QCoro::Task<T>()> call)
{
    CallOutcome<T> outcome;
    try {
        outcome.Result = co_await call();
    } catch (...) {
        outcome.Failure = std::current_exception();
    }
    co_return outcome;
}

template <class T> QCoro::Task<T> ConnectedMorvContext::CallServiceAsync(std::function<QCoro::Task<T>()> call)
{
    const QPointer<ConnectedMorvContext> self(this);
    CallOutcome<T> outcome = co_await runCallAsync<T>(std::move(call));
    if (self)
        recordOutcome(outcome.Failure, true, true);
    if (outcome.Failure)
        std::rethrow_exception(outcome.Failure);
    co_return std::move(*outcome.Result);
}

template <class T> QCoro::Task<std::optional<T>> ConnectedMorvContext::CallServiceSafeAsync(std::function<QCoro::Task<T>()> call)
{
    const QPointer<ConnectedMorvContext> self(this);
    CallOutcome<T> outcome = co_await runCallAsync<T>(std::move(call));
    if (self)
        recordOutcome(outcome.Failure, false, false);
    co_return std::move(outcome.Result);
}

} // namespace Repositories
