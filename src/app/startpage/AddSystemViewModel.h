#pragma once
// What the two add-system view models share: the repository they add to, the confirm command and
// its busy flag. A confirmed run keeps its view model alive (held by a shared pointer) after the
// dialog has gone, sets Loading while it works and LoadingProgress to 0 when it starts; what it
// builds, and how it reports a failure, is the derived model's ConfirmAsync.
//
// UI thread only; changes raise PropertyChanged with the member's name.

#include "app/entry/ContextFactory.h"
#include "core/AsyncCommand.h"
#include "services/Forward.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ViewModels {

class AddSystemViewModel : public QObject, public std::enable_shared_from_this<AddSystemViewModel> {
    Q_OBJECT

public:
    ~AddSystemViewModel() override;

    Repositories::IMorvRepository& Repo() const { return *m_repo; }
    /// Builds the system and adds it; executable while the derived model's rule holds and no run
    /// is going.
    GUI::AsyncCommand& ConfirmSystemCommand() { return *m_confirm; }
    bool Loading() const { return m_loading; }
    qint32 LoadingProgress() const { return m_loadingProgress; }

signals:
    void PropertyChanged(const QString& name);

protected:
    AddSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo, std::shared_ptr<Shell::ContextFactory> contexts,
                       std::function<bool()> canConfirm);

    /// The confirmed work; it reports its own failures.
    virtual QCoro::Task<> ConfirmAsync() = 0;
    Shell::ContextFactory& Contexts() const { return *m_contexts; }
    /// Stores a changed value and raises PropertyChanged(name); false when it was the same.
    template <class T>
    bool setObservable(T& field, const T& value, const char* name)
    {
        if (field == value)
            return false;
        field = value;
        emit PropertyChanged(QString::fromLatin1(name));
        return true;
    }

private:
    QCoro::Task<> runAsync();

    std::shared_ptr<Repositories::IMorvRepository> m_repo;
    std::shared_ptr<Shell::ContextFactory> m_contexts;
    bool m_loading = false;
    qint32 m_loadingProgress = 0;
    std::unique_ptr<GUI::AsyncCommand> m_confirm;
};

} // namespace ViewModels
