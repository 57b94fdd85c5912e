#include "app/startpage/AddOnlineSystemViewModel.h"

#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IMorvRepository.h"

#include <QHostAddress>

#include <exception>

namespace ViewModels {

AddOnlineSystemViewModel::AddOnlineSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo,
                                                   std::shared_ptr<Shell::ContextFactory> contexts)
    : m_repo(std::move(repo))
    , m_contexts(std::move(contexts))
    , m_confirm(std::make_unique<GUI::AsyncCommand>([this] { return confirmAsync(); }, [this] { return IsAddress(m_newSystemIp); }))
{
}

AddOnlineSystemViewModel::~AddOnlineSystemViewModel() = default;

bool AddOnlineSystemViewModel::IsAddress(const QString& text)
{
    return !text.isEmpty() && !QHostAddress(text).isNull();
}

void AddOnlineSystemViewModel::SetNewSystemIp(const QString& value)
{
    if (m_newSystemIp == value)
        return;
    m_newSystemIp = value;
    emit PropertyChanged(QStringLiteral("NewSystemIp"));
    m_confirm->RaiseCanExecuteChanged();
}

void AddOnlineSystemViewModel::setLoading(bool value)
{
    if (m_loading == value)
        return;
    m_loading = value;
    emit PropertyChanged(QStringLiteral("Loading"));
}

QCoro::Task<> AddOnlineSystemViewModel::confirmAsync()
{
    // The dialog may be gone before the controller has answered.
    const auto keep = shared_from_this();
    setLoading(true);
    m_loadingProgress = 0;
    emit PropertyChanged(QStringLiteral("LoadingProgress"));
    const QString address = m_newSystemIp;
    try {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get()));
        if (!address.isEmpty()) {
            if (const auto local = root->LocalSystem())
                local->SetIP(address);
        }
        auto context = m_contexts->MakeOnline(root, address);
        co_await context->LoadBaseDataAsync();
        co_await m_repo->AddMorvAsync(context);
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "Could not load controller at {IpAddress}", address);
        GUI::Messages::SendError(QStringLiteral("Could not load controller at ") + address);
    }
    setLoading(false);
}

} // namespace ViewModels
