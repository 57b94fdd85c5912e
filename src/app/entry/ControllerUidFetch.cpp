#include "app/entry/ControllerUidFetch.h"

#include "app/entry/ControllerProbe.h"
#include "app/entry/UriTarget.h"
#include "core/ConsoleSettings.h"
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "services/contexts/PoolWork.h"
#include "services/http/ControllerAddress.h"
#include "services/http/QivRequests.h"

#include <QCoro/QCoroFuture>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace Shell {

ControllerUidFetch::ControllerUidFetch() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

ControllerUidFetch::~ControllerUidFetch() = default;

void ControllerUidFetch::Abort()
{
    for (QNetworkReply* reply : m_manager->findChildren<QNetworkReply*>())
        reply->abort();
}

QCoro::Task<std::optional<QUuid>> ControllerUidFetch::FetchAsync(QString address)
{
    const UriTarget target = UriTarget::Of(address);
    if (target.TargetKind() != UriTarget::Kind::ControllerAddress)
        throw std::invalid_argument(QStringLiteral("'%1' is no controller address").arg(address).toStdString());
    co_await ControllerProbe::ReachAsync(*m_manager, address);
    // The host goes into the URL as a host (an IPv6 address in brackets), never spliced into text.
    const Helpers::ControllerAddress controller(target.Host().toString(), target.Port());
    QUrl url = controller.DataService({}, Helpers::ConsoleSettings::Current().ControllerUsesHttps());
    const Helpers::HttpResponse response = co_await Helpers::detail::getAsync(*m_manager, std::move(url));
    const QByteArray body = response.Body.trimmed();
    std::shared_ptr<Model::Morv> record;
    // The controller's own way of saying it holds no configuration, as the load reads it.
    if (!body.isEmpty() && body != "null") {
        struct Parsed {
            std::shared_ptr<Model::Morv> Record;
            std::string Failure;
        };
        // A large site's text would hold the connecting window up: read on a pool thread.
        const auto parse = [body]() -> Parsed {
            try {
                return {std::make_shared<Model::Morv>(Model::Json::Read<Model::Morv>(body)), {}};
            } catch (const std::exception& error) {
                return {nullptr, error.what()};
            }
        };
        Parsed parsed = co_await Repositories::takeResultAsync(QtConcurrent::run(parse));
        if (!parsed.Record)
            throw std::runtime_error(parsed.Failure);
        record = std::move(parsed.Record);
    }
    m_answer = ConfigurationAnswer{target.AddressText(), record};
    co_return record ? record->UId : std::nullopt;
}

} // namespace Shell
