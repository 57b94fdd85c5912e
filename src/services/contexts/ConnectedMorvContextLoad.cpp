// The online context's load: the settings, the configuration and its documents, the versions.
#include "services/contexts/ConnectedMorvContext.h"

#include "services/http/QivRequests.h"

#include <QNetworkAccessManager>

#include <stdexcept>

namespace Repositories {

namespace {

const QString WqrProduct = QStringLiteral("WQR");
const QString OrnProduct = QStringLiteral("Orn");

QString notYet(const char* operation) { return QLatin1String(operation) + QStringLiteral(" is not available yet"); }

} // namespace

// ---- versions ----

QCoro::Task<QList<DomainServices::VersionInfo>> ConnectedMorvContext::GetVersionsAsync()
{
    std::function<QCoro::Task<QList<DomainServices::VersionInfo>>()> call = [http = m_http.get(), url = m_address.DataService(u"versions")] {
        return Helpers::QivGetAsync<QList<DomainServices::VersionInfo>>(*http, url);
    };
    co_return co_await CallServiceAsync<QList<DomainServices::VersionInfo>>(std::move(call));
}

QCoro::Task<> ConnectedMorvContext::RefreshVersionsAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const QList<DomainServices::VersionInfo> versions = co_await GetVersionsAsync();
    if (!self)
        co_return;
    auto versionOf = [&versions](const QString& product) {
        for (const DomainServices::VersionInfo& entry : versions)
            if (entry.ProductName == product)
                return entry.Version.value_or(QString());
        return QString();
    };
    SetVersion(versionOf(WqrProduct));
    SetOrnVersion(versionOf(OrnProduct));
}

// ---- per-device documents ----

QCoro::Task<std::optional<Model::EQ>> ConnectedMorvContext::LoadEqAsync(qint32, QString, qint32) { co_return std::nullopt; }
QCoro::Task<std::optional<Model::SoundMaskEQ>> ConnectedMorvContext::LoadSoundMaskAsync(qint32, qint32) { co_return std::nullopt; }
QCoro::Task<std::optional<Model::Devices::Ambient>> ConnectedMorvContext::LoadAmbientAsync(qint32, qint32) { co_return std::nullopt; }
QCoro::Task<std::optional<Model::Devices::MonitorTest>> ConnectedMorvContext::LoadMonTestAsync(qint32) { co_return std::nullopt; }

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveEqAsync(qint32, qint32, Model::EQ)
{
    co_return Fail(notYet("SaveEqAsync"));
}
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveSoundMaskAsync(qint32, qint32, Model::SoundMaskEQ)
{
    co_return Fail(notYet("SaveSoundMaskAsync"));
}
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveAmbientAsync(qint32, qint32, Model::Devices::Ambient)
{
    co_return Fail(notYet("SaveAmbientAsync"));
}
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveMonTestAsync(qint32, Model::Devices::MonitorTest)
{
    co_return Fail(notYet("SaveMonTestAsync"));
}

// ---- playlists ----

QCoro::Task<> ConnectedMorvContext::RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice>)
{
    throw std::logic_error(notYet("RefreshGlimsyPlaylists").toStdString());
    co_return;
}

} // namespace Repositories
