#include "services/contexts/ConnectedMorvContext.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/IModelParser.h"
#include "core/Messages.h"
#include "core/RelayCommand.h"
#include "core/helpers/DialogExtensions.h"
#include "logging/Logger.h"
#include "model/records/Device.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/IScreenSaverInhibitor.h"
#include "services/contexts/ChangeMessages.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/InstallerSignIn.h"
#include "services/contexts/LocalMediaUpload.h"
#include "services/contexts/SoftwareUpdate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace Repositories {

using ConfigurationObjects::Extensions::AsyncExtensions;
using Logging::Logger;

namespace {

const QString LocalHost = QStringLiteral("127.0.0.1");

/// "host", "host:port" or "[v6]:port" as an address; a bare IPv6 address has no port.
Helpers::ControllerAddress addressOf(const QString& text)
{
    static const QRegularExpression withPort(QStringLiteral(R"(^\[?([^\[\]]+?)\]?:(\d{1,5})$)"));
    if (text.count(u':') == 1 || text.startsWith(u'[')) {
        const auto match = withPort.match(text);
        if (match.hasMatch()) {
            const uint port = match.captured(2).toUInt();
            if (port > 0 && port <= 65535)
                return Helpers::ControllerAddress(match.captured(1), quint16(port));
        }
    }
    return Helpers::ControllerAddress(text);
}

/// The data service's manager. A manager that goes deletes its unfinished replies without a word,
/// and a request waiting on one would wait for ever, keeping what its coroutine holds (a document
/// still coming keeps the objects it would fill). This one ends them first: each request returns
/// as cancelled and frees its frame. It goes as a child of the context, after the context's own
/// guards already read it as gone, so nothing that returns takes the context for a live one.
class DataServiceNetwork final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    ~DataServiceNetwork() override
    {
        const QList<QNetworkReply*> replies = findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        for (const QPointer<QNetworkReply>& reply : QList<QPointer<QNetworkReply>>(replies.begin(), replies.end())) {
            if (!reply)
                continue;
            reply->abort();
            // A wait on a reply hears of its end on a later turn of the event loop, and the reply
            // goes with this manager before that turn: it hears now.
            QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
        }
    }
};

} // namespace

ConnectedMorvContext::ConnectedMorvContext(RootPtr configSystem)
    : InMemoryMorvContext(std::move(configSystem)), m_http(new DataServiceNetwork(this))
{
    buildClients();
    SetState(ControllerState::Online);

    m_rebootCommand = std::make_unique<GUI::RelayCommand>([this] { AsyncExtensions::Forget(rebootAsync()); },
                                                         [this] { return State() == ControllerState::Online; });
    m_restartServicesCommand = std::make_unique<GUI::RelayCommand>([this] {
        AsyncExtensions::Forget(runReportingAsync([this] { return RestartServicesAsync(); }, QStringLiteral("Error restarting services")));
    });
    m_updateSoftwareCommand = std::make_unique<GUI::RelayCommand>([this] {
        AsyncExtensions::Forget(runReportingAsync([this] { return UpdateSoftwareAsync(); }, QStringLiteral("Error updating software")));
    });

    m_skerritWait.setSingleShot(true);
    connect(&m_skerritWait, &QTimer::timeout, this, &ConnectedMorvContext::finishSkerritCheck);
}

ConnectedMorvContext::~ConnectedMorvContext() { Dispose(); }

void ConnectedMorvContext::buildClients()
{
    QString host = m_ipAddress;
    if (host.isEmpty()) {
        const auto local = ConfigSystem()->LocalSystem();
        const std::optional<QString> ip = local ? local->IP() : std::nullopt;
        host = ip && !ip->isEmpty() ? *ip : LocalHost;
    }
    try {
        m_address = addressOf(host);
    } catch (const std::invalid_argument& error) {
        Logger::Warning("The controller address {Address} cannot be used ({Problem}); the clients stay on {Old}", host,
                        QString::fromUtf8(error.what()), m_address.Host());
        if (m_morv)
            return;
    }
    m_morv = std::make_shared<MorvClient>(MorvClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap, m_address);
    m_authentication = std::make_shared<AuthenticationClient>(
        AuthenticationClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap, m_address);
    m_lurmet = std::make_shared<LurmetClient>(LurmetClient::EndpointConfiguration::BasicHttpBinding_LurmetServicesoap, m_address);
}

void ConnectedMorvContext::SetIpAddress(const QString& value)
{
    if (value == m_ipAddress)
        return;
    m_ipAddress = value;
    // What was read came from the controller before: another one must be read before a save posts.
    m_mayPostConfiguration = false;
    emit PropertyChanged(QStringLiteral("IpAddress"));
    buildClients();
}

DomainServices::GenericResponse ConnectedMorvContext::Fail(const QString& message, const std::optional<QString>& value)
{
    GenericResponse response;
    response.Success = false;
    response.Message = message;
    response.Value = value;
    return response;
}

// ---- versions ----

std::optional<double> ConnectedMorvContext::ParseVersion(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList parts = text.split(u'.');
    const QString number = parts.size() == 1 ? parts[0] : parts[0] + u'.' + parts[1];
    // Digits only, as the controller sends them: no sign, exponent, blanks or letters.
    static const QRegularExpression digits(QStringLiteral(R"(^\d+(\.\d+)?$)"));
    if (!digits.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void ConnectedMorvContext::SetVersion(const QString& value)
{
    if (value == m_version)
        return;
    m_version = value;
    m_typedVersion = ParseVersion(value);
    emit PropertyChanged(QStringLiteral("Version"));
}

void ConnectedMorvContext::SetOrnVersion(const QString& value)
{
    if (value == m_ornVersion)
        return;
    m_ornVersion = value;
    emit PropertyChanged(QStringLiteral("OrnVersion"));
}

void ConnectedMorvContext::SetTechSupport(const QString& value)
{
    if (value == m_techSupport)
        return;
    m_techSupport = value;
    emit PropertyChanged(QStringLiteral("TechSupport"));
}

// ---- reachability ----

void ConnectedMorvContext::SetIsOnline(std::optional<bool> value)
{
    if (value == m_isOnline)
        return;
    m_isOnline = value;
    QMetaObject::invokeMethod(this, [this] { OnOnlineStatusChanged(m_isOnline); }, Qt::QueuedConnection);
}

bool ConnectedMorvContext::isOutage(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Helpers::CommunicationError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ConnectedMorvContext::recordOutcome(const std::exception_ptr& failure, bool setIsOnline, bool sendMessage)
{
    const bool outage = failure && isOutage(failure);
    SetState(outage ? ControllerState::Offline : ControllerState::Online);
    if (setIsOnline)
        SetIsOnline(!outage);
    if (outage && sendMessage)
        sendOfflineMessage();
}

void ConnectedMorvContext::sendOfflineMessage()
{
    // Before a load has named the system, the controller goes by its address.
    const QString name = DisplayString().isEmpty() ? m_ipAddress : DisplayString();
    GUI::Messages::SendError(QStringLiteral("Controller: ") + name
                             + QStringLiteral(" is offline.  Changes will be saved on this client only until the device recovers."));
}

QCoro::Task<void> ConnectedMorvContext::CallServiceAsync(std::function<QCoro::Task<void>()> call)
{
    const QPointer<ConnectedMorvContext> self(this);
    std::exception_ptr failure;
    try {
        co_await call();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        recordOutcome(failure, false, true);
    if (failure)
        std::rethrow_exception(failure);
}

// ---- mode and stand-by ----

void ConnectedMorvContext::SetCurrentMode(MorvSystemMode value)
{
    if (value == m_mode)
        return;
    m_mode = value;
    const bool standby = value == MorvSystemMode::smSkerritActive || value == MorvSystemMode::smSkerritMonitoring;
    if (standby && !SkerritedSystem())
        SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    else if (!standby && SkerritedSystem())
        SetSkerritedSystem(nullptr);
    const auto local = ConfigSystem()->LocalSystem();
    emit m_events.SystemModeChanged(SystemModeChangedEventArgs{local ? local->SystemNumber() : 1, value});
}

void ConnectedMorvContext::RefreshLiveDataFeed()
{
    if (m_feed) {
        m_skerritSubscription.reset();
        retireFeed(std::move(m_feed));
    }
    m_feed = std::make_shared<LiveFeed::LiveDataFeed>();
    m_feed->SetAddress(m_ipAddress.isEmpty() ? Helpers::ControllerAddress(LocalHost) : m_address);
    m_feed->SkerritReceived().Add(this, [this](const QObject*, const LiveFeed::SkerritMessageReceivedEventArgs& e) {
        const auto& message = e.Message().Message();
        const auto partner = SkerritedSystem();
        if (!partner || message.SystemNumber != partner->SystemNumber())
            return;
        const std::optional<bool> reported = message.MorvActive;
        QMetaObject::invokeMethod(this, [this, reported] {
            const auto partner = SkerritedSystem();
            if (!partner)
                return;
            const bool active = reported.value_or(partner->MorvActive());
            SetCurrentMode(active ? MorvSystemMode::smSkerritActive : MorvSystemMode::smSkerritMonitoring);
            if (const auto still = SkerritedSystem())
                still->SetMorvActive(active);
        }, Qt::QueuedConnection);
    });
}

void ConnectedMorvContext::retireFeed(std::shared_ptr<LiveFeed::LiveDataFeed> feed)
{
    // Kept until every connection has closed, one still starting included: a feed must not go
    // while a start is under way.
    const auto retire = [](std::shared_ptr<LiveFeed::LiveDataFeed> retired) -> QCoro::Task<> {
        co_await retired->DisposeAsync();
        // Let go once the feed's own signal that ended the wait has returned.
        QTimer::singleShot(0, [retired] {});
    };
    AsyncExtensions::Forget(retire(std::move(feed)));
}

void ConnectedMorvContext::SendSkerritMessage()
{
    try {
        // A message that came for an earlier check says nothing about this one.
        m_skerritReceived = false;
        m_skerritAnswered = false;
        if (m_feed && m_skerritSubscription)
            m_feed->SkerritReceived().Remove(*m_skerritSubscription);
        m_skerritSubscription.reset();
        if (m_feed) {
            m_skerritSubscription = m_feed->SkerritReceived().Add(this, [this](const QObject*, const LiveFeed::SkerritMessageReceivedEventArgs&) {
                m_skerritReceived = true;
                if (m_skerritWait.isActive()) {
                    m_skerritWait.stop();
                    QMetaObject::invokeMethod(this, &ConnectedMorvContext::finishSkerritCheck, Qt::QueuedConnection);
                }
            });
        }
        m_skerritWait.start(m_timing.SkerritWait);
        AsyncExtensions::Forget(sendSkerritCommandAsync(m_morv));
    } catch (...) {
        Logger::Warning(std::current_exception(), "The stand-by check could not start");
        SetIsOnline(false);
    }
}

QCoro::Task<> ConnectedMorvContext::sendSkerritCommandAsync(std::shared_ptr<MorvClient> client)
{
    // Sent on the client directly: the check's outcome is the stand-by message, or that the
    // controller answered at all.
    const QPointer<ConnectedMorvContext> self(this);
    try {
        co_await client->RunSpecialCommandAsync(QStringLiteral("<SendSkerrit />"));
        if (self)
            m_skerritAnswered = true;
    } catch (...) {
        Logger::Debug("The stand-by status command failed; the check waits for the message all the same");
    }
}

void ConnectedMorvContext::finishSkerritCheck()
{
    m_skerritWait.stop();
    if (m_feed && m_skerritSubscription)
        m_feed->SkerritReceived().Remove(*m_skerritSubscription);
    m_skerritSubscription.reset();
    // No stand-by message only says that this controller is no stand-by system: one that answered
    // the command is online all the same.
    SetIsOnline(m_skerritReceived || !ConfigSystem()->LocalSystem() || m_skerritAnswered);
}

QCoro::Task<> ConnectedMorvContext::ForceSkerritAsync(qint32 systemNumber)
{
    co_await callMorv(&MorvClient::ForceSkerritAsync, systemNumber);
}

// ---- announcements ----

void ConnectedMorvContext::AddAnnouncement(AnnouncementPtr annc)
{
    if (!m_announcements.contains(annc))
        m_announcements.Append(annc);
}

void ConnectedMorvContext::RemoveAnnouncement(AnnouncementPtr curAnnc) { m_announcements.Remove(curAnnc); }

void ConnectedMorvContext::ClearAnnouncementList()
{
    if (!m_announcements.isEmpty())
        m_announcements.Clear();
}

// ---- sign-in ----

void ConnectedMorvContext::SetCurrentUser(const std::optional<DomainServices::ApplicationUser>& value)
{
    if (value == m_currentUser)
        return;
    m_currentUser = value;
    emit PropertyChanged(QStringLiteral("CurrentUser"));
}

QCoro::Task<ConnectedMorvContext::QueryResultOfApplicationUser> ConnectedMorvContext::LoginAsync(QString userName, QString password,
                                                                                                bool isPersistent, QString customData)
{
    // The password goes to the service and nowhere else: not logged, not kept.
    auto client = m_authentication;
    std::function<QCoro::Task<QueryResultOfApplicationUser>()> call =
        [client, userName, password = std::move(password), isPersistent, customData]() mutable {
            return client->LoginAsync(userName, std::move(password), isPersistent, customData);
        };
    const QueryResultOfApplicationUser result = co_await CallServiceAsync<QueryResultOfApplicationUser>(std::move(call));
    if (result.RootResults && !result.RootResults->isEmpty()) {
        SetCurrentUser(result.RootResults->first());
        OnLoggedIn();
    }
    co_return result;
}

QCoro::Task<ConnectedMorvContext::QueryResultOfApplicationUser> ConnectedMorvContext::LogoutAsync()
{
    auto client = m_authentication;
    std::function<QCoro::Task<QueryResultOfApplicationUser>()> call = [this, client] {
        auto request = client->LogoutAsync();
        // Signed out here as soon as the request is out, whatever the controller answers.
        OnLoggedOut();
        return request;
    };
    co_return co_await CallServiceAsync<QueryResultOfApplicationUser>(std::move(call));
}

void ConnectedMorvContext::Logout()
{
    QMetaObject::invokeMethod(this, [this] { AsyncExtensions::Forget(logoutQueuedAsync()); }, Qt::QueuedConnection);
}

QCoro::Task<> ConnectedMorvContext::logoutQueuedAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    try {
        co_await LogoutAsync();
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error logging out"));
    }
    if (!self)
        co_return;
    SetCurrentUser(std::nullopt);
    OnLoggedOut();
}

bool ConnectedMorvContext::UserHasRole(const QString& roleName)
{
    return m_currentUser && m_currentUser->Roles && m_currentUser->Roles->contains(roleName);
}

void ConnectedMorvContext::OnLoggedIn()
{
    if (m_gotRoleMap && !UserHasRole(QLatin1String(Authorization::WQRAdvanced)) && !UserHasRole(QLatin1String(Authorization::WQRInstaller))
        && !UserHasRole(QLatin1String(Authorization::WQRUser))) {
        GUI::Messages::SendStatus(QStringLiteral("Current user has no defined permissions.  Logging out."));
        Logout();
    }
    emit m_events.LoggedIn();
    ResetLogoutTimer();
}

void ConnectedMorvContext::OnLoggedOut()
{
    m_confirmTimer.reset();
    m_question.reset();
    SetCurrentUser(std::nullopt);
    m_logoutTimer.reset();
    emit m_events.LoggedOut();
}

void ConnectedMorvContext::ResetLogoutTimer()
{
    if (!m_currentUser)
        return;
    if (!m_logoutTimer) {
        m_logoutTimer = std::make_unique<QTimer>();
        connect(m_logoutTimer.get(), &QTimer::timeout, this, &ConnectedMorvContext::onLogoutTick);
    }
    m_logoutTimer->start(m_timing.Logout);
}

void ConnectedMorvContext::onLogoutTick()
{
    m_logoutTimer->setInterval(m_timing.LogoutRepeat);
    if (!m_currentUser || !MainWindow())
        return;
    AsyncExtensions::Forget(askToStayAsync());
    if (!m_confirmTimer) {
        m_confirmTimer = std::make_unique<QTimer>();
        connect(m_confirmTimer.get(), &QTimer::timeout, this, &ConnectedMorvContext::onConfirmTick);
    }
    m_confirmTimer->start(m_timing.Confirm);
}

QCoro::Task<> ConnectedMorvContext::askToStayAsync()
{
    const auto host = GUI::Messages::DialogHost();
    if (!host)
        co_return;
    const quint64 question = m_nextQuestion++;
    m_question = question;
    const QPointer<ConnectedMorvContext> self(this);
    const Platform::ContentDialogResult answer = co_await Helpers::DialogExtensions::ShowSingleAsync(
        *host, Platform::ContentDialogRequest{QStringLiteral("Timeout Expired"),
                                              QStringLiteral("User will be logged out in 30 seconds.  No changes will be lost.  Remain logged in?"),
                                              QStringLiteral("Yes"), QStringLiteral("No"), QString(), Platform::ContentDialogButton::Primary});
    if (!self || m_question != question)
        co_return;
    m_question.reset();
    if (answer == Platform::ContentDialogResult::Primary)
        ResetLogoutTimer();
    else
        Logout();
}

void ConnectedMorvContext::onConfirmTick()
{
    m_confirmTimer->setInterval(m_timing.ConfirmRepeat);
    if (!m_question)
        return;
    // Deleted once this tick has returned.
    m_confirmTimer.release()->deleteLater();
    if (const auto host = GUI::Messages::DialogHost())
        host->Hide();
}

// ---- commands ----

QCoro::Task<std::optional<DomainServices::User>> ConnectedMorvContext::GetUserAsync(QString userName)
{
    co_return co_await callMorv(&MorvClient::GetUserAsync, std::move(userName));
}

QDateTime ConnectedMorvContext::CurrentSystemTime() { return ConfigSystem()->CurrentSystemTime(); }

QCoro::Task<QString> ConnectedMorvContext::BackupConfigAsync()
{
    const QString sysType = QString::fromLatin1(QMetaEnum::fromType<MorvSystemMode>().valueToKey(int(CurrentMode())));
    co_return (co_await callMorv(&MorvClient::BackupConfigAsync, sysType)).value_or(QString());
}

QCoro::Task<QString> ConnectedMorvContext::GetSystemTimeAsync()
{
    co_return (co_await callMorv(&MorvClient::GetSystemTimeAsync)).value_or(QString());
}

QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> ConnectedMorvContext::GetNetworkPropertiesAsync()
{
    co_return co_await callMorv(&MorvClient::GetNetworkPropertiesAsync);
}

QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> ConnectedMorvContext::GetLogAsync(QString logName)
{
    co_return co_await callMorv(&MorvClient::GetLogAsync, std::move(logName));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SetNetworkPropertiesAsync(QString newIp, QString netmask,
                                                                                            QString gateway, QString oldIp)
{
    const QPointer<ConnectedMorvContext> self(this);
    GenericResponse response = co_await callMorv(&MorvClient::SetNetworkPropertiesAsync, std::move(newIp), std::move(netmask),
                                                 std::move(gateway), std::move(oldIp));
    if (self)
        SetNetworkPropertiesCallback(response);
    co_return response;
}

void ConnectedMorvContext::SetNetworkPropertiesCallback(const GenericResponse& response)
{
    QMetaObject::invokeMethod(this, [this, response] {
        if (response.Success)
            GUI::Messages::SendStatus(QStringLiteral("Local IP Address changed.  A reboot will occur shortly.  Please reload the Orn when "
                                                     "the device finishes rebooting"));
        else
            GUI::Messages::SendError(QStringLiteral("Error setting local IP Address: ") + response.Message.value_or(QString()));
        if (!IsWaiting())
            GUI::Messages::SendStatus(QStringLiteral("Done."));
    }, Qt::QueuedConnection);
}

void ConnectedMorvContext::SendToDeviceConfigCallback(const GenericResponse& response, const QVariant& userState)
{
    if (!response.Success) {
        GUI::Messages::SendError(QStringLiteral("Error sending to Device Config: ") + response.Message.value_or(QString()));
        return;
    }
    const auto device = userState.value<DevicePtr>();
    const QString message = response.Message.value_or(QString());
    if (!device || message.isEmpty())
        return;
    QString text = QString(40, u'*') + QStringLiteral("\r\nThere was an error applying configuration for device: ") + device->DisplayString()
                   + QStringLiteral("\r\n\r\n") + message;
    // At most 16 line feeds: the rest would run off the message bar.
    while (text.count(u'\n') >= 17)
        text.truncate(text.lastIndexOf(u'\n'));
    GUI::Messages::SendError(text);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SendDeviceConfigMessageAsync(DevicePtr device, bool forcedUpdate,
                                                                                               bool waitForResponse,
                                                                                               DeviceConfigCallback callback,
                                                                                               QVariant userState)
{
    co_return co_await deviceConfigMessageAsync(std::move(device), forcedUpdate, waitForResponse, std::move(callback), std::move(userState),
                                                false);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::deviceConfigMessageAsync(DevicePtr device, bool forcedUpdate,
                                                                                           bool waitForResponse,
                                                                                           DeviceConfigCallback callback,
                                                                                           QVariant userState, bool passFailures)
{
    if (!device)
        co_return Fail(QStringLiteral("No device to send"));
    if (device->Disabled()) {
        GUI::Messages::SendStatus(QStringLiteral("Device Disabled.  Update Skipped."));
        GenericResponse skipped;
        skipped.Success = true;
        co_return skipped;
    }
    if (device->Type() == Types::DeviceTypes::USB_1)
        GUI::Messages::SendError(QStringLiteral("If you are changing the Dante Soundcard IP Address, it must be manually set in Dante "
                                                "Controller.\nThen the controller and soundcard must be power cycled."));
    std::optional<GenericResponse> result;
    try {
        // Not inside a wrapper of its own: the state after this call is that of the two calls below.
        result = co_await sendDeviceConfigAsync(device, forcedUpdate, waitForResponse, std::move(callback), std::move(userState));
    } catch (...) {
        Logger::Warning(std::current_exception(), "Sending a device's configuration failed");
        GUI::Messages::SendError(QStringLiteral("Error sending to device config service"));
        if (passFailures)
            throw;
    }
    co_return result ? *result : Fail(QStringLiteral("No response from device config service"));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::sendDeviceConfigAsync(DevicePtr device, bool forcedUpdate,
                                                                                        bool waitForResponse,
                                                                                        DeviceConfigCallback callback,
                                                                                        QVariant userState)
{
    if (!device)
        throw std::invalid_argument("no device to send");
    Model::Devices::Device record;
    device->ApplyToModel(record);
    pugi::xml_document built = Model::Serialization::Devices::DeviceXmlSerializer(record).BuildXml(true);
    pugi::xml_node element = built.document_element();

    co_await RunSpecialCommandAsync(ChangeMessages::Wrapped("UpdateData", element));

    element.append_attribute("ForcedUpdate").set_value(forcedUpdate ? "true" : "false");
    // A backup amplifier is configured as its main type.
    pugi::xml_attribute type = element.child("Type").attribute("value");
    if (QLatin1String(type.value()) == QLatin1String("BackupPelkoAmpA"))
        type.set_value("PelkoAmpA");
    else if (QLatin1String(type.value()) == QLatin1String("BackupPelkoAmpB"))
        type.set_value("PelkoAmpB");

    GenericResponse response = co_await SendToDeviceConfigServiceAsync(DomainServices::XElement(element), waitForResponse);
    if (callback)
        callback(response, userState);
    co_return response;
}

QCoro::Task<> ConnectedMorvContext::rebootAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const QString name = ConfigSystem()->DisplayString();
    if (!co_await GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you wish to reboot ") + name + u'?',
                                                 Platform::ContentDialogButton::Secondary))
        co_return;
    if (!self)
        co_return;
    if (MainWindow() && HasUnsavedChanges()) {
        if (co_await GUI::Messages::UserVerifyAsync(QStringLiteral("Would you like to save changes?"), Platform::ContentDialogButton::None)) {
            if (!self)
                co_return;
            co_await PerformSaveAsync();
        }
    }
    if (!self)
        co_return;
    co_await RebootSystemAsync();
    if (self && m_exitApplication)
        m_exitApplication();
}

QCoro::Task<> ConnectedMorvContext::runReportingAsync(std::function<QCoro::Task<>()> run, QString failureText)
{
    try {
        co_await run();
    } catch (...) {
        Logger::Warning(std::current_exception(), "{Command} failed", failureText);
        GUI::Messages::SendError(failureText);
    }
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::RebootSystemAsync()
{
    co_return co_await callMorv(&MorvClient::RebootSystemAsync);
}

QCoro::Task<> ConnectedMorvContext::RestartServicesAsync() { co_await SoftwareUpdate::RestartServicesAsync(m_morv); }

QCoro::Task<> ConnectedMorvContext::UpdateSoftwareAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const std::shared_ptr<const ContextShell> shell = Shell();
    const bool installer = co_await InstallerSignIn::EnsureAsync(*this, shell ? shell->SignIn.get() : nullptr,
                                                                  shell ? shell->SignInPause : InstallerSignIn::DefaultPause);
    if (!installer || !self)
        co_return;
    const std::shared_ptr<IFilePickers> pickers = shell ? shell->Pickers : nullptr;
    if (!pickers)
        throw std::runtime_error("There is no file picker to choose the package with");
    const std::optional<QString> file = co_await pickers->PickOpenFileAsync(SoftwareUpdate::PackageTypes(), IFilePickers::StartFolder::Downloads);
    if (!file || !self)
        co_return;
    if (!m_isUpdating) {
        m_isUpdating = true;
        emit PropertyChanged(QStringLiteral("IsUpdating"));
    }
    auto setProgress = [self](qint32 percent) {
        if (self && self->m_softwareUpdateProgress != percent) {
            self->m_softwareUpdateProgress = percent;
            emit self->PropertyChanged(QStringLiteral("SoftwareUpdateProgress"));
        }
    };
    setProgress(0);
    if (!SoftwareUpdate::IsPackageName(*file)) {
        OnLoggedOut();
        RefreshLiveDataFeed();
        co_return;
    }
    try {
        QFile package(*file);
        if (!package.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1 cannot be read: %2").arg(QFileInfo(*file).fileName(), package.errorString()).toStdString());
        // The desktop stays awake while the package travels; it never gets keys typed into it.
        const auto hold = shell && shell->ScreenSaver
                              ? shell->ScreenSaver->Inhibit(QStringLiteral("Sending a software package to ") + DisplayString())
                              : nullptr;
        co_await SoftwareUpdate::SendPackageAsync(m_morv, package, setProgress);
    } catch (const std::exception& error) {
        Logger::Warning("The software package was not sent whole: {Reason}", QString::fromUtf8(error.what()));
        GUI::Messages::SendError(QStringLiteral("Error updating software: ") + QString::fromUtf8(error.what()));
    }
    if (self)
        RefreshLiveDataFeed();
}

QCoro::Task<> ConnectedMorvContext::ReplaceSystemAsync(IMorvContext& system)
{
    const auto root = system.ConfigSystem();
    if (auto* local = dynamic_cast<InMemoryMorvContext*>(&system)) {
        const bool sent = co_await LocalMediaUpload::SendAsync(*this, *local, root);
        if (!sent)
            co_return;
    }
    // Replacing the controller's configuration is what the operator asked for here (an upload, a
    // file opened over a known system): the save may post it without having read the controller's.
    m_mayPostConfiguration = true;
    // The backgrounds are on the controller now: the save need not send them again.
    for (const auto& item : root->TouchMicTemplates()) {
        if (const auto touch = std::dynamic_pointer_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>(item)) {
            touch->HorizontalImageSaved();
            touch->VerticalImageSaved();
        }
    }
    co_await InMemoryMorvContext::ReplaceSystemAsync(system);
}

void ConnectedMorvContext::Dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_secondary->End();
    m_skerritWait.stop();
    m_confirmTimer.reset();
    m_logoutTimer.reset();
    if (m_feed) {
        m_skerritSubscription.reset();
        retireFeed(std::move(m_feed));
    }
    AsyncExtensions::Forget(m_morv->CloseAsync());
    AsyncExtensions::Forget(m_authentication->CloseAsync());
}

} // namespace Repositories
