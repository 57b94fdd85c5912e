#include "app/entry/ControllerUidFetch.h"

#include "app/entry/UriTarget.h"
#include "core/ConsoleSettings.h"
#include "model/records/Morv.h"
#include "services/http/ControllerAddress.h"
#include "services/http/QivRequests.h"

#include <QNetworkAccessManager>

#include <stdexcept>

namespace Shell {

ControllerUidFetch::ControllerUidFetch() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

ControllerUidFetch::~ControllerUidFetch() = default;

QCoro::Task<std::optional<QUuid>> ControllerUidFetch::FetchAsync(QString address)
{
    const UriTarget target = UriTarget::Of(address);
    if (target.TargetKind() != UriTarget::Kind::ControllerAddress)
        throw std::invalid_argument(QStringLiteral("'%1' is no controller address").arg(address).toStdString());
    // The host goes into the URL as a host (an IPv6 address in brackets), never spliced into text.
    const Helpers::ControllerAddress controller(target.Host().toString(), target.Port());
    QUrl url = controller.DataService({}, Helpers::ConsoleSettings::Current().ControllerUsesHttps());
    const Model::Morv record = co_await Helpers::QivGetAsync<Model::Morv>(*m_manager, std::move(url));
    co_return record.UId;
}

} // namespace Shell
