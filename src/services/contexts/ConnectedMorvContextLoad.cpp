// The online context's load: the settings, the configuration and its documents, the versions.
#include "services/contexts/ConnectedMorvContext.h"

#include "logging/Logger.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "services/contexts/DeviceDocumentPaths.h"
#include "services/http/HttpError.h"
#include "services/http/QivRequests.h"

#include <QNetworkAccessManager>

#include <stdexcept>

namespace Repositories {

using Logging::Logger;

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

template <class Record> QCoro::Task<std::optional<Record>> ConnectedMorvContext::loadDocumentAsync(QStringList segments)
{
    QUrl url;
    try {
        url = m_address.DataServiceDocument(segments);
    } catch (const std::invalid_argument& error) {
        // Nothing is asked for: the path would name another document.
        Logger::Warning("No request for the document {Path}: {Problem}", segments.join(u'/'), QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
    std::function<QCoro::Task<Record>()> call = [http = m_http.get(), url] { return Helpers::QivGetAsync<Record>(*http, url); };
    co_return co_await CallServiceSafeAsync<Record>(std::move(call));
}

template <class Record, class Serializer>
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::saveDocumentAsync(QStringList segments, Record record,
                                                                                    DocumentFallback fallback)
{
    QUrl url;
    try {
        url = m_address.DataServiceDocument(segments);
    } catch (const std::invalid_argument& error) {
        co_return Fail(QString::fromUtf8(error.what()));
    }
    const QPointer<ConnectedMorvContext> self(this);
    std::function<QCoro::Task<Helpers::HttpResponse>()> post = [http = m_http.get(), url, record] {
        return Helpers::QivPostAsync(*http, url, record);
    };
    bool notFound = false;
    try {
        co_await CallServiceAsync<Helpers::HttpResponse>(std::move(post));
        co_return response(true);
    } catch (const Helpers::HttpError& error) {
        if (error.Status() != 404)
            co_return Fail(QString::fromUtf8(error.what()));
        notFound = true;
    } catch (const std::exception& error) {
        co_return Fail(QString::fromUtf8(error.what()));
    }
    Q_ASSERT(notFound);
    if (!self)
        co_return Fail(QStringLiteral("The context was closed"));
    // A data service without this path: the older SOAP operation takes the same record as XML.
    DomainServices::XElement element(Serializer(record).BuildXml());
    co_return co_await fallback(std::move(element));
}

QCoro::Task<std::optional<Model::EQ>> ConnectedMorvContext::LoadEqAsync(qint32 deviceId, QString tag, qint32 zoneId)
{
    co_return co_await loadDocumentAsync<Model::EQ>(
        DeviceDocumentPaths::Eq(deviceId, zoneId, tag.isEmpty() ? std::nullopt : std::optional<QString>(tag)));
}

QCoro::Task<std::optional<Model::SoundMaskEQ>> ConnectedMorvContext::LoadSoundMaskAsync(qint32 deviceId, qint32 zoneId)
{
    co_return co_await loadDocumentAsync<Model::SoundMaskEQ>(DeviceDocumentPaths::SoundMask(deviceId, zoneId));
}

QCoro::Task<std::optional<Model::Devices::Ambient>> ConnectedMorvContext::LoadAmbientAsync(qint32 deviceId, qint32 zoneId)
{
    co_return co_await loadDocumentAsync<Model::Devices::Ambient>(DeviceDocumentPaths::Ambient(deviceId, zoneId));
}

QCoro::Task<std::optional<Model::Devices::MonitorTest>> ConnectedMorvContext::LoadMonTestAsync(qint32 deviceId)
{
    co_return co_await loadDocumentAsync<Model::Devices::MonitorTest>(DeviceDocumentPaths::MonitorTest(deviceId));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveEqAsync(qint32 deviceId, qint32 zoneId, Model::EQ el)
{
    QStringList path = DeviceDocumentPaths::Eq(deviceId, zoneId, el.Tag);
    DocumentFallback soap = [this, deviceId, zoneId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveEqXmlAsync, deviceId, zoneId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::EQ, Model::Serialization::EQXmlSerializer>(std::move(path), std::move(el), std::move(soap));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveSoundMaskAsync(qint32 deviceId, qint32 zoneId, Model::SoundMaskEQ el)
{
    QStringList path = DeviceDocumentPaths::SoundMask(deviceId, zoneId);
    DocumentFallback soap = [this, deviceId, zoneId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveSoundMaskXmlAsync, deviceId, zoneId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::SoundMaskEQ, Model::Serialization::SoundMaskEQXmlSerializer>(std::move(path), std::move(el),
                                                                                                          std::move(soap));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveAmbientAsync(qint32 deviceId, qint32 zoneId, Model::Devices::Ambient ambient)
{
    QStringList path = DeviceDocumentPaths::Ambient(deviceId, zoneId);
    DocumentFallback soap = [this, deviceId, zoneId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveAmbientXmlAsync, deviceId, zoneId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::Devices::Ambient, Model::Serialization::Devices::AmbientXmlSerializer>(std::move(path), std::move(ambient),
                                                                                                            std::move(soap));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveMonTestAsync(qint32 deviceId, Model::Devices::MonitorTest monTest)
{
    QStringList path = DeviceDocumentPaths::MonitorTest(deviceId);
    DocumentFallback soap = [this, deviceId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveMonTestXmlAsync, deviceId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::Devices::MonitorTest, Model::Serialization::Devices::MonitorTestXmlSerializer>(
        std::move(path), std::move(monTest), std::move(soap));
}

// ---- playlists ----

QCoro::Task<> ConnectedMorvContext::RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice>)
{
    throw std::logic_error(notYet("RefreshGlimsyPlaylists").toStdString());
    co_return;
}

} // namespace Repositories
