/*
 * Keeps a small session in memory and serves it through the online context's interface. SignIn and
 * SignOut change the user and the roles together and then raise the matching event, while
 * UserHasRole and CurrentUser read the same two members. Code that holds only the offline side
 * reaches the online side through Connected, which hands back this very object. Events, the
 * announcement list and the commands are handed out as references to members, so they are valid
 * only as long as the context lives.
 */
#pragma once
// An online context for tests of pages and the shell: an offline context over a new root that also
// answers as IConnectedMorvContext. Sign-in and sign-out are set by the test (SignIn, SignOut),
// which raise the events as the online context does; the roles of the signed-in user decide
// UserHasRole. The announcement rows are kept as the online context keeps them, and the clock is
// the root's. Every controller operation answers with an empty value and talks to nobody.

#include "config/root/Morv.h"
#include "core/RelayCommand.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"

#include <QStringList>

#include <memory>

namespace TestSupport {

// The configuration side comes from InMemoryMorvContext and runs its real code over the given
// root; what this class adds is the session, the announcement rows and the fixed answers.
class FakeConnectedMorvContext : public Repositories::InMemoryMorvContext, public Repositories::IConnectedMorvContext {
public:
    using GenericResponse = DomainServices::GenericResponse;

    // A new context has no user and no roles, so UserHasRole is false for every name until the
    // test signs somebody in.
    explicit FakeConnectedMorvContext(std::shared_ptr<ConfigurationObjects::Morv> root)
        : InMemoryMorvContext(std::move(root))
    {
    }

    /// Signs a user with `roles` in and raises LoggedIn.
    void SignIn(const QString& userName, QStringList roles)
    {
        // Only the name is filled in; the other fields of the user keep their defaults. The roles
        // are not written to this object but kept beside it in m_roles.
        DomainServices::ApplicationUser user;
        user.Name = userName;
        // User and roles are stored before the event goes out, so a slot that asks CurrentUser or
        // UserHasRole during LoggedIn sees the new session. A second SignIn replaces both and
        // raises LoggedIn again, with no LoggedOut in between.
        m_user = user;
        m_roles = std::move(roles);
        emit m_events.LoggedIn();
    }
    /// Signs the user out and raises LoggedOut.
    void SignOut()
    {
        // Cleared before the event for the same reason as in SignIn. LoggedOut is raised even when
        // nobody was signed in.
        m_user.reset();
        m_roles.clear();
        emit m_events.LoggedOut();
    }
    // Counts the calls of ResetLogoutTimer since construction. It is public so that a test can
    // read it or set it back to zero.
    int LogoutTimerResets = 0;

    // ---- What pages use ----
    Repositories::IConnectedMorvContext* Connected() override { return this; }
    // Both halves are needed, because SetCurrentUser can take the user away and leave the roles
    // behind. The name is compared with case: a user given "Admin" does not have "admin".
    bool UserHasRole(const QString& roleName) override { return m_user && m_roles.contains(roleName); }
    void ResetLogoutTimer() override { ++LogoutTimerResets; }
    Repositories::ConnectedMorvContextEvents& Events() override { return m_events; }
    std::optional<DomainServices::ApplicationUser> CurrentUser() override { return m_user; }
    // Changes the user alone: no event is raised and m_roles stays. After SignIn with role "A",
    // setting an empty user makes UserHasRole("A") false, and setting another user makes it true
    // again.
    void SetCurrentUser(const std::optional<DomainServices::ApplicationUser>& value) override { m_user = value; }
    ::Authorization& Auth() override { return m_auth; }
    // Callers get the read-only view; the rows change through the three methods below.
    const GUI::ReadOnlyObservableList<AnnouncementPtr>& AnnouncementList() override { return m_announcementView; }
    void AddAnnouncement(AnnouncementPtr row) override
    {
        // A row already in the list is not added again, so one RemoveAnnouncement is enough to
        // take it out however often it was added.
        if (!m_announcements.contains(row))
            m_announcements.Append(row);
    }
    void RemoveAnnouncement(AnnouncementPtr row) override { m_announcements.Remove(row); }
    void ClearAnnouncementList() override { m_announcements.Clear(); }
    QDateTime CurrentSystemTime() override { return ConfigSystem()->CurrentSystemTime(); }
    // These three commands are one and the same object with an empty action, so running one has no
    // effect and a test cannot tell from the command which of them was run.
    GUI::RelayCommand& RebootCommand() override { return m_noCommand; }
    GUI::RelayCommand& RestartServicesCommand() override { return m_noCommand; }
    GUI::RelayCommand& UpdateSoftwareCommand() override { return m_noCommand; }
    QCoro::Task<DomainServices::QueryResultOfApplicationUser> LoginAsync(QString, QString, bool, QString) override;
    /// Signs the user out (SignOut) and answers with nothing.
    QCoro::Task<DomainServices::QueryResultOfApplicationUser> LogoutAsync() override;

    // ---- The rest answers with nothing ----
    QCoro::Task<std::optional<Model::Devices::Ambient>> LoadAmbientAsync(qint32, qint32) override;
    QString Version() override { return {}; }
    // The setters in this group discard their value: Version stays empty after SetVersion, and
    // ResetLocalIp stays false after SetResetLocalIp(true).
    void SetVersion(const QString&) override {}
    std::optional<double> TypedVersion() override { return {}; }
    bool ResetLocalIp() override { return {}; }
    void SetResetLocalIp(bool) override {}
    // The pointer is null, so code under test has to cope with a context that has no live feed.
    std::shared_ptr<LiveFeed::LiveDataFeed> LiveDataFeed() override { return {}; }
    bool IsUpdating() override { return {}; }
    qint32 SoftwareUpdateProgress() override { return {}; }
    QCoro::Task<GenericResponse> SendQivNetResetAsync(QString) override;
    QString IpAddress() override { return {}; }
    void SetIpAddress(const QString&) override {}
    QString OrnVersion() override { return {}; }
    // False although Connected returns an object: the two answers are independent here.
    bool CanConnect() override { return {}; }
    QCoro::Task<std::optional<Model::Devices::MonitorTest>> LoadMonTestAsync(qint32) override;
    QCoro::Task<QStringList> GetBackupPathsAsync() override;
    QCoro::Task<QString> BackupConfigAsync() override;
    QCoro::Task<GenericResponse> RestoreConfigBackupXmlAsync(DomainServices::XElement) override;
    QCoro::Task<GenericResponse> SaveMonTestAsync(qint32, Model::Devices::MonitorTest) override;
    QCoro::Task<GenericResponse> SetNetworkPropertiesAsync(QString, QString, QString, QString) override;
    QCoro::Task<GenericResponse> KillAnnouncementAsync(QString, qint32) override;
    QCoro::Task<GenericResponse> RestoreConfigAsync(QString) override;
    QCoro::Task<GenericResponse> SaveAmbientAsync(qint32, qint32, Model::Devices::Ambient) override;
    QCoro::Task<GenericResponse> DeleteFileRelativeAsync(QString) override;
    QCoro::Task<QList<DomainServices::VersionInfo>> GetVersionsAsync() override;
    QCoro::Task<> RefreshVersionsAsync() override;
    QCoro::Task<QString> GetSystemTimeAsync() override;
    QCoro::Task<GenericResponse> SetSystemTimeAsync(QString) override;
    QCoro::Task<GenericResponse> SendToDeviceConfigServiceAsync(DomainServices::XElement, bool) override;
    QCoro::Task<GenericResponse> RebootSystemAsync() override;
    QCoro::Task<GenericResponse> StartEventAsync(qint32) override;
    QCoro::Task<GenericResponse> StopEventAsync(qint32) override;
    QCoro::Task<GenericResponse> LogFaultSuppressionAsync(bool, std::optional<qint32>, std::optional<qint32>, std::optional<qint32>, QString) override;
    QCoro::Task<GenericResponse> PushAllTakesAsync(qint32) override;
    QCoro::Task<bool> SaveAllMicTemplateBackgroundImagesAsync(bool) override;
    QCoro::Task<GenericResponse> PlayVoskelsAsync(QList<qint32>, QList<qint32>, QList<qint32>, quint8) override;
    QCoro::Task<GenericResponse> DeleteFreeswitchConfigurationAsync() override;
    QCoro::Task<GenericResponse> SetUserPermissionsAsync(DomainServices::UserPermissions) override;
    QCoro::Task<GenericResponse> DeleteUserAsync(QString) override;
    QCoro::Task<std::optional<DomainServices::User>> GetUserAsync(QString) override;
    QCoro::Task<GenericResponse> EditUserAsync(DomainServices::User) override;
    QCoro::Task<GenericResponse> AddUserAsync(DomainServices::User) override;
    QCoro::Task<QList<GenericResponse>> SendToDeviceConfigServiceMultipleAsync(DomainServices::ArrayOfXElement, bool) override;
    QCoro::Task<GenericResponse> SetLevelAsync(QString, qint32, Types::DeviceTypes, QString, qint32, qint32, std::optional<qint32>) override;
    QCoro::Task<DomainServices::QueryResultOfDeviceLevel> GetLevelsAsync(QString, Types::DeviceTypes, QStringList, qint32, QStringList) override;
    void SendSkerritMessage() override {}
    QCoro::Task<GenericResponse> SaveUserLogActionAsync(QString, QString) override;
    QCoro::Task<GenericResponse> UploadTakeFileAsync(QString, QByteArray, Types::TakeTypes) override;
    QCoro::Task<GenericResponse> UploadTemplateImageFileAsync(qint32, QByteArray, bool) override;
    QCoro::Task<GenericResponse> UploadImageFileAsync(QString, QByteArray) override;
    QCoro::Task<QList<DomainServices::DiscoveredDevice>> GetOnlineDevicesAsync() override;
    QCoro::Task<GenericResponse> IdentifyDisplayAsync(QString) override;
    QCoro::Task<GenericResponse> AdjustTakeFileVolumeAsync(QString, float) override;
    QCoro::Task<GenericResponse> RunSpecialCommandAsync(QString) override;
    QCoro::Task<GenericResponse> DeleteConfigFilesAsync() override;
    QCoro::Task<GenericResponse> SendDeviceConfigMessageAsync(DevicePtr, bool, bool, DeviceConfigCallback, QVariant) override;
    QCoro::Task<> UpdateSoftwareAsync() override;
    QCoro::Task<> RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice>) override;
    QCoro::Task<> ForceSkerritAsync(qint32) override;
    QCoro::Task<GenericResponse> SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager) override;

private:
    Repositories::ConnectedMorvContextEvents m_events;
    std::optional<DomainServices::ApplicationUser> m_user;
    // Held apart from m_user, which is why the roles outlast a call of SetCurrentUser.
    QStringList m_roles;
    ::Authorization m_auth;
    GUI::ObservableList<AnnouncementPtr> m_announcements;
    // Must stay declared after m_announcements, which its initialiser uses: members are built in
    // the order of declaration and destroyed in reverse.
    GUI::ReadOnlyObservableList<AnnouncementPtr> m_announcementView{m_announcements};
    GUI::RelayCommand m_noCommand{[] {}};
};

} // namespace TestSupport
