#pragma once
// The model of the global-actions page: the root's global actions, the selection (the root's
// CurrentlySelectedGlobalAction) and a view model of the selected one, rebuilt at every change of
// selection; selecting another commits the edits of the one before. Removing a global action
// turns every action that activated or deactivated it into an unused one. UI thread only.

#include "config/Forward.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "services/Forward.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>

namespace ViewModels::Configuration {

class GlobalActionViewModel;

class GlobalActionsConfigurationViewModel : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    using GlobalActionPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>;

    explicit GlobalActionsConfigurationViewModel(Repositories::IMorvContext* context);
    ~GlobalActionsConfigurationViewModel() override;

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    std::shared_ptr<ConfigurationObjects::Morv> Root() const;
    GlobalActionPtr CurrentlySelectedAction() const;
    void SetCurrentlySelectedAction(const GlobalActionPtr& value);
    /// Made on the first read while there is a selection.
    std::shared_ptr<GlobalActionViewModel> CurrentlySelectedActionViewModel();

    GUI::RelayCommand& AddGlobalActionCommand() { return m_addCommand; }
    GUI::RelayCommand& RemoveGlobalActionCommand() { return m_removeCommand; }
    void AddGlobalAction();
    QCoro::Task<> RemoveGlobalActionAsync();
    QString DisplayString() override { return QStringLiteral("Global Actions Configuration"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QList<QMetaProperty> EditedProperties() const override { return {}; }

private:
    void setViewModel(std::shared_ptr<GlobalActionViewModel> value);

    QPointer<Repositories::IMorvContext> m_context;
    std::shared_ptr<GlobalActionViewModel> m_viewModel;
    GUI::RelayCommand m_addCommand;
    GUI::RelayCommand m_removeCommand;
};

} // namespace ViewModels::Configuration
