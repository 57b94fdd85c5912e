#pragma once
// The view model of the dialog that adds a system by the address of a controller that can be
// reached now. Confirming builds a root with a local controller at that address and an online
// context over it, makes the first contact and adds the context to the repository (the start
// page lists it among the online systems); any failure is reported as "Could not load controller
// at " + the address, and nothing is added.

#include "app/startpage/AddSystemViewModel.h"

namespace ViewModels {

class AddOnlineSystemViewModel : public AddSystemViewModel {
    Q_OBJECT

public:
    /// Confirming is possible while the address is an IPv4 or IPv6 address.
    AddOnlineSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo, std::shared_ptr<Shell::ContextFactory> contexts);

    /// The address as typed.
    QString NewSystemIp() const { return m_newSystemIp; }
    void SetNewSystemIp(const QString& value);

    /// Whether `text` is an address the dialog takes.
    static bool IsAddress(const QString& text);

protected:
    QCoro::Task<> ConfirmAsync() override;

private:
    QString m_newSystemIp;
};

} // namespace ViewModels
