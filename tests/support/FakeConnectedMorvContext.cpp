/*
 * Gives the asynchronous controller operations of the fake context bodies that finish at once,
 * without waiting on anything. QCoro starts a task's body as soon as it is called, so the returned
 * task is already complete and awaiting it needs no turn of the event loop. Apart from
 * LogoutAsync, which goes through SignOut, the bodies neither read nor change the context, and
 * their unnamed arguments are dropped. Where a result is expected, empty braces build the default
 * value of the result type; the one exception is marked below.
 */
#include "support/FakeConnectedMorvContext.h"

// The answers of nothing, compiled once: a coroutine defined in the header was compiled again in
// every test source that includes it.

namespace TestSupport {

// Because the body runs during the call itself, the user is signed out even when the caller drops
// the task without awaiting it.
auto FakeConnectedMorvContext::LogoutAsync() -> QCoro::Task<DomainServices::QueryResultOfApplicationUser>
{
    // Slots connected directly to LoggedOut run inside this call, so they have finished before the
    // task holds its result.
    SignOut();
    co_return {};
}

// The credentials are not looked at and nobody is signed in: the current user and roles stay as
// they were and LoggedIn is not raised. A test that needs a signed-in user calls SignIn.
auto FakeConnectedMorvContext::LoginAsync(QString, QString, bool, QString) -> QCoro::Task<DomainServices::QueryResultOfApplicationUser> { co_return {}; }
// Empty braces make a disengaged optional here, so the caller meets the case of no stored value
// rather than a default-built Ambient.
auto FakeConnectedMorvContext::LoadAmbientAsync(qint32, qint32) -> QCoro::Task<std::optional<Model::Devices::Ambient>> { co_return {}; }
auto FakeConnectedMorvContext::SendQivNetResetAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::LoadMonTestAsync(qint32) -> QCoro::Task<std::optional<Model::Devices::MonitorTest>> { co_return {}; }
auto FakeConnectedMorvContext::GetBackupPathsAsync() -> QCoro::Task<QStringList> { co_return {}; }
// The answer is a null QString, for which both isNull and isEmpty hold.
auto FakeConnectedMorvContext::BackupConfigAsync() -> QCoro::Task<QString> { co_return {}; }
auto FakeConnectedMorvContext::RestoreConfigBackupXmlAsync(DomainServices::XElement) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::SaveMonTestAsync(qint32, Model::Devices::MonitorTest) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::SetNetworkPropertiesAsync(QString, QString, QString, QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::KillAnnouncementAsync(QString, qint32) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::RestoreConfigAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::SaveAmbientAsync(qint32, qint32, Model::Devices::Ambient) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::DeleteFileRelativeAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::GetVersionsAsync() -> QCoro::Task<QList<DomainServices::VersionInfo>> { co_return {}; }
// The bare co_return is what makes this a coroutine. Without it the body would hold no coroutine
// keyword and would run off its end without returning a task.
auto FakeConnectedMorvContext::RefreshVersionsAsync() -> QCoro::Task<> { co_return; }
auto FakeConnectedMorvContext::GetSystemTimeAsync() -> QCoro::Task<QString> { co_return {}; }
auto FakeConnectedMorvContext::SetSystemTimeAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::SendToDeviceConfigServiceAsync(DomainServices::XElement, bool) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::RebootSystemAsync() -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::StartEventAsync(qint32) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::StopEventAsync(qint32) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::LogFaultSuppressionAsync(bool, std::optional<qint32>, std::optional<qint32>, std::optional<qint32>, QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::PushAllTakesAsync(qint32) -> QCoro::Task<GenericResponse> { co_return {}; }
// Answers true in so many words, because empty braces would make a bool false.
auto FakeConnectedMorvContext::SaveAllMicTemplateBackgroundImagesAsync(bool) -> QCoro::Task<bool> { co_return true; }
auto FakeConnectedMorvContext::PlayVoskelsAsync(QList<qint32>, QList<qint32>, QList<qint32>, quint8) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::DeleteFreeswitchConfigurationAsync() -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::SetUserPermissionsAsync(DomainServices::UserPermissions) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::DeleteUserAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
// Whatever name is asked for, no user is found, even right after AddUserAsync or EditUserAsync.
auto FakeConnectedMorvContext::GetUserAsync(QString) -> QCoro::Task<std::optional<DomainServices::User>> { co_return {}; }
auto FakeConnectedMorvContext::EditUserAsync(DomainServices::User) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::AddUserAsync(DomainServices::User) -> QCoro::Task<GenericResponse> { co_return {}; }
// The list is empty whatever is sent, so a caller cannot pair its replies with the elements it
// passed in.
auto FakeConnectedMorvContext::SendToDeviceConfigServiceMultipleAsync(DomainServices::ArrayOfXElement, bool) -> QCoro::Task<QList<GenericResponse>> { co_return {}; }
auto FakeConnectedMorvContext::SetLevelAsync(QString, qint32, Types::DeviceTypes, QString, qint32, qint32, std::optional<qint32>) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::GetLevelsAsync(QString, Types::DeviceTypes, QStringList, qint32, QStringList) -> QCoro::Task<DomainServices::QueryResultOfDeviceLevel> { co_return {}; }
auto FakeConnectedMorvContext::SaveUserLogActionAsync(QString, QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::UploadTakeFileAsync(QString, QByteArray, Types::TakeTypes) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::UploadTemplateImageFileAsync(qint32, QByteArray, bool) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::UploadImageFileAsync(QString, QByteArray) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::GetOnlineDevicesAsync() -> QCoro::Task<QList<DomainServices::DiscoveredDevice>> { co_return {}; }
auto FakeConnectedMorvContext::IdentifyDisplayAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::AdjustTakeFileVolumeAsync(QString, float) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::RunSpecialCommandAsync(QString) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::DeleteConfigFilesAsync() -> QCoro::Task<GenericResponse> { co_return {}; }
// The callback is not invoked. Code that waits for it, and not for the task, hears nothing from
// this context.
auto FakeConnectedMorvContext::SendDeviceConfigMessageAsync(DevicePtr, bool, bool, DeviceConfigCallback, QVariant) -> QCoro::Task<GenericResponse> { co_return {}; }
auto FakeConnectedMorvContext::UpdateSoftwareAsync() -> QCoro::Task<> { co_return; }
auto FakeConnectedMorvContext::RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice>) -> QCoro::Task<> { co_return; }
auto FakeConnectedMorvContext::ForceSkerritAsync(qint32) -> QCoro::Task<> { co_return; }
auto FakeConnectedMorvContext::SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager) -> QCoro::Task<GenericResponse> { co_return {}; }

} // namespace TestSupport
