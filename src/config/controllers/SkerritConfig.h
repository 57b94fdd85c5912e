#pragma once
// The systems one stand-by controller watches, as one editable object with add and remove
// commands. The page that edits a stand-by controller's list makes one and fills it from its
// record; no other configuration object owns it.

#include "config/controllers/ISkerritConfig.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/SkerritConfig.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace ConfigurationObjects {

class SkerritConfig : public GUI::QivViewModelBase,
                      public virtual Interfaces::ISkerritConfig,
                      public Interfaces::IModelParser<Model::SkerritConfig> {
    Q_OBJECT
    QIV_CHILD_LIST_CONST_VIEW_OVERRIDE(ConfigurationObjects::Interfaces::IRemoteMorvSystem, RemoteSystem, RemoteSystems, m_remoteSystems)
    /// "Skerrit Config".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Interfaces::IRemoteMorvSystem>> RemoteSystems READ RemoteSystemItems)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IRemoteMorvSystem> CurrentlySelectedRemoteSystem READ
                   CurrentlySelectedRemoteSystem WRITE SetCurrentlySelectedRemoteSystem)

public:
    SkerritConfig();

    QList<SystemPtr> RemoteSystemItems() const { return m_remoteSystems.items(); }
    SystemPtr CurrentlySelectedRemoteSystem() override { return m_selected; }
    /// A selection: raised, never a change of the configuration.
    void SetCurrentlySelectedRemoteSystem(const SystemPtr& value) override;

    /// Adds a system with the defaults and selects it; enabled only while the list is empty.
    GUI::RelayCommand& AddRemoteSystemCommand() override { return m_addCommand; }
    /// Asks, removes the selected system and selects the one now at its place (or the last one);
    /// enabled while a system is selected.
    GUI::RelayCommand& RemoveRemoteSystemCommand() override { return m_removeCommand; }
    QCoro::Task<void> RemoveRemoteSystemAsync();

    /// The remote systems.
    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_remoteSystems); }

    /// An absent list leaves the systems as they are.
    void ParseModel(const Model::SkerritConfig& m) override;
    void ApplyToModel(Model::SkerritConfig& m) override;

private:
    static const GUI::RecordBinding<SkerritConfig, Model::SkerritConfig> recordBinding;
    void commandsChanged();

    SystemPtr m_selected;
    GUI::RelayCommand m_addCommand;
    GUI::RelayCommand m_removeCommand;

public:
    QIV_PROPERTY_NAME(RemoteSystems)
};

} // namespace ConfigurationObjects

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IRemoteMorvSystem)
