/*
 * Checks a typed address and, on confirmation, contacts the controller there before listing it.
 * Each change of the address re-evaluates the confirm command through IsAddress.
 */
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
    : AddSystemViewModel(std::move(repo), std::move(contexts), [this] { return IsAddress(m_newSystemIp); })
{
}

// QHostAddress only parses and makes no name lookup, so a host name gives a null address and is
// refused.
bool AddOnlineSystemViewModel::IsAddress(const QString& text) { return !text.isEmpty() && !QHostAddress(text).isNull(); }

void AddOnlineSystemViewModel::SetNewSystemIp(const QString& value)
{
    if (setObservable(m_newSystemIp, value, "NewSystemIp"))
        ConfirmSystemCommand().RaiseCanExecuteChanged();
}

QCoro::Task<> AddOnlineSystemViewModel::ConfirmAsync()
{
    // Copied before the first suspension, so the messages below name the address that was really
    // tried, even if the field changes meanwhile.
    const QString address = m_newSystemIp;
    try {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        // The controller is added first because LocalSystem() below looks for it in the root.
        root->AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get()));
        if (!address.isEmpty()) {
            if (const auto local = root->LocalSystem())
                local->SetIP(address);
        }
        auto context = Contexts().MakeOnline(root, address);
        // The first contact comes before the repository is touched: if it throws, AddMorvAsync is
        // not reached.
        co_await context->LoadBaseDataAsync();
        co_await Repo().AddMorvAsync(context);
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "Could not load controller at {IpAddress}", address);
        GUI::Messages::SendError(QStringLiteral("Could not load controller at ") + address);
    }
}

} // namespace ViewModels
