/*
 * Runs a derived model's ConfirmAsync as a command and keeps the busy state around it.
 */
#include "app/startpage/AddSystemViewModel.h"

#include "services/contexts/IMorvRepository.h"

namespace ViewModels {

AddSystemViewModel::AddSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo, std::shared_ptr<Shell::ContextFactory> contexts,
                                       std::function<bool()> canConfirm)
    : m_repo(std::move(repo))
    , m_contexts(std::move(contexts))
    , m_confirm(std::make_unique<GUI::AsyncCommand>([this] { return runAsync(); }, std::move(canConfirm)))
{
}

AddSystemViewModel::~AddSystemViewModel() = default;

QCoro::Task<> AddSystemViewModel::runAsync()
{
    // The dialog may be gone before the work has ended.
    const auto keep = shared_from_this();
    setObservable(m_loading, true, "Loading");
    m_loadingProgress = 0;
    // Raised directly, because setObservable would stay silent when the value is already 0.
    emit PropertyChanged(QStringLiteral("LoadingProgress"));
    try {
        co_await ConfirmAsync();
    } catch (...) {
        // The busy flag is cleared before the exception goes on to the command, so a failed run
        // does not leave Loading set.
        setObservable(m_loading, false, "Loading");
        throw;
    }
    setObservable(m_loading, false, "Loading");
}

} // namespace ViewModels
