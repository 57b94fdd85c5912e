#pragma once
// A repository of known systems for tests of the shell: its two lists and the look-up behave as the
// real one's (an online context, one that answers Connected(), goes to the online list; a context
// with a known Uid replaces the known one), and everything that would read folders or archives
// answers what the test put in: Stored systems by GUID, Archives by path, the systems the initial
// load lists. Each call is counted; a load or a state save can be told to fail or to hang.

#include "services/contexts/IMorvRepository.h"

#include <QCoro/QCoroSignal>
#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <stdexcept>

namespace TestSupport {

class RepositoryGate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

class ScriptedMorvRepository : public Repositories::IMorvRepository {
public:
    using ContextPtr = Repositories::IMorvRepository::ContextPtr;
    using ConnectedPtr = Repositories::IMorvRepository::ConnectedPtr;

    /// What LoadAllSystemsAsync adds to the lists (in this order, each as AddMorvAsync would).
    QList<ContextPtr> AtStartUp;
    /// What LoadSystemAsync(id) gives; a missing id gives none.
    QHash<QUuid, ContextPtr> Stored;
    /// What LoadSystemFileAsync(path) gives; a missing path gives none.
    QHash<QString, ContextPtr> Archives;
    bool FailLoadAll = false;
    /// SaveStateAsync waits until Release() (the quit's bound is what ends the wait then).
    bool HoldSaveState = false;

    int LoadAllCalls = 0;
    int SaveStateCalls = 0;
    QList<ContextPtr> Added;
    QList<ContextPtr> Removed;

    /// Lets a held SaveStateAsync finish.
    void Release() { emit m_gate->opened(); }

    QCoro::Task<std::shared_ptr<Repositories::IMorvContext>> GetMorvAsync(QUuid id) override
    {
        for (const ConnectedPtr& online : m_online) {
            if (auto context = std::dynamic_pointer_cast<Repositories::IMorvContext>(online); context && context->Uid() == id)
                co_return context;
        }
        for (const ContextPtr& offline : m_offline) {
            if (offline->Uid() == id)
                co_return offline;
        }
        co_return ContextPtr();
    }
    QCoro::Task<> AddMorvAsync(ContextPtr system) override
    {
        Added.append(system);
        add(system);
        co_return;
    }
    QCoro::Task<> LoadAllSystemsAsync() override
    {
        ++LoadAllCalls;
        if (FailLoadAll)
            throw std::runtime_error("the folder of the known systems cannot be read");
        // The systems added before stay listed, as their folders do.
        for (const ContextPtr& system : AtStartUp)
            add(system);
        co_return;
    }
    const GUI::ReadOnlyObservableList<ContextPtr>& OfflineSystemList() override { return m_offlineView; }
    const GUI::ReadOnlyObservableList<ConnectedPtr>& OnlineSystemList() override { return m_onlineView; }
    QCoro::Task<> RemoveSystemAsync(ContextPtr system) override
    {
        Removed.append(system);
        m_offline.Remove(system);
        if (auto* online = system->Connected())
            m_online.Remove(std::shared_ptr<Repositories::IConnectedMorvContext>(system, online));
        co_return;
    }
    QCoro::Task<> SaveStateAsync() override
    {
        ++SaveStateCalls;
        if (HoldSaveState) {
            const auto gate = m_gate;
            co_await qCoro(gate.get(), &RepositoryGate::opened);
        }
    }
    QCoro::Task<ContextPtr> LoadSystemAsync(QUuid id) override { co_return Stored.value(id); }
    QCoro::Task<ContextPtr> LoadSystemFileAsync(QString filePath) override { co_return Archives.value(filePath); }
    QCoro::Task<> SaveSystemAsync(QUuid, QString) override { co_return; }

private:
    void add(const ContextPtr& system)
    {
        const QUuid id = system->Uid();
        const QList<ConnectedPtr> knownOnline = m_online.items();
        for (const ConnectedPtr& online : knownOnline) {
            if (std::dynamic_pointer_cast<Repositories::IMorvContext>(online)->Uid() == id)
                m_online.Remove(online);
        }
        const QList<ContextPtr> knownOffline = m_offline.items();
        for (const ContextPtr& offline : knownOffline) {
            if (offline->Uid() == id)
                m_offline.Remove(offline);
        }
        if (Repositories::IConnectedMorvContext* online = system->Connected())
            m_online.Append(std::shared_ptr<Repositories::IConnectedMorvContext>(system, online));
        else
            m_offline.Append(system);
    }

    GUI::ObservableList<ConnectedPtr> m_online;
    GUI::ObservableList<ContextPtr> m_offline;
    GUI::ReadOnlyObservableList<ConnectedPtr> m_onlineView{m_online};
    GUI::ReadOnlyObservableList<ContextPtr> m_offlineView{m_offline};
    std::shared_ptr<RepositoryGate> m_gate = std::make_shared<RepositoryGate>();
};

} // namespace TestSupport
