#pragma once
// The view model of the dialog that adds a system by the address of a controller that can be
// reached now. Confirming builds a root with a local controller at that address and an online
// context over it, makes the first contact and adds the context to the repository (the start
// page lists it among the online systems); any failure is reported as "Could not load controller
// at " + the address, and nothing is added.
//
// Held by a shared pointer: a confirmed run keeps its view model alive after the dialog has gone.
// UI thread only; changes raise PropertyChanged with the member's name.

#include "app/entry/ContextFactory.h"
#include "core/AsyncCommand.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

namespace Repositories {
class IMorvRepository;
}

namespace ViewModels {

class AddOnlineSystemViewModel : public QObject, public std::enable_shared_from_this<AddOnlineSystemViewModel> {
    Q_OBJECT

public:
    AddOnlineSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo, std::shared_ptr<Shell::ContextFactory> contexts);
    ~AddOnlineSystemViewModel() override;

    Repositories::IMorvRepository& Repo() const { return *m_repo; }
    /// The address as typed.
    QString NewSystemIp() const { return m_newSystemIp; }
    void SetNewSystemIp(const QString& value);
    /// Executable while the address is an IPv4 or IPv6 address (and no run is going).
    GUI::AsyncCommand& ConfirmSystemCommand() { return *m_confirm; }
    bool Loading() const { return m_loading; }
    qint32 LoadingProgress() const { return m_loadingProgress; }

    /// Whether `text` is an address the dialog takes.
    static bool IsAddress(const QString& text);

signals:
    void PropertyChanged(const QString& name);

private:
    QCoro::Task<> confirmAsync();
    void setLoading(bool value);

    std::shared_ptr<Repositories::IMorvRepository> m_repo;
    std::shared_ptr<Shell::ContextFactory> m_contexts;
    QString m_newSystemIp;
    bool m_loading = false;
    qint32 m_loadingProgress = 0;
    std::unique_ptr<GUI::AsyncCommand> m_confirm;
};

} // namespace ViewModels
