#pragma once
// One logic input of the system against the global action the page edits: how it stands to it
// (State), its tooltip, and the commands that claim it (Edit on an empty input), swap its two
// actions or release it. While the row exists the off-action mirrors the destinations of the
// on-action, so that it always deactivates what the on-action activates. UI thread only.

#include "config/Forward.h"
#include "config/devices/LogicInput.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/types/ActionEnumerations.h"
#include "ui/editors/actions/IGlobalActionInputViewModel.h"
#include "ui/framework/converters/GlobalActionInputState.h"
#include "ui/pages/globalactions/LogicInputSlotViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace ViewModels::Configuration {

class GlobalActionInputViewModel : public GUI::QivViewModelBase, public Controls::IGlobalActionInputViewModel {
    Q_OBJECT

public:
    using GlobalActionPtr = std::shared_ptr<ConfigurationObjects::GlobalAction>;
    using InputPtr = std::shared_ptr<ConfigurationObjects::Devices::LogicInput>;

    /// Throws std::invalid_argument "On and off action required" (parameter "input") when the
    /// input lacks either action.
    GlobalActionInputViewModel(GlobalActionPtr globalAction, InputPtr input);
    ~GlobalActionInputViewModel() override;

    const GlobalActionPtr& GlobalAction() const { return m_globalAction; }
    const InputPtr& Input() const { return m_input; }
    LogicInputSlotViewModel& On() { return m_on; }
    LogicInputSlotViewModel& Off() { return m_off; }

    GlobalActionInputState State();
    bool CanEdit();
    QString FlyoverText();
    QString InputDisplayString();
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    GUI::RelayCommand& SwapCommand() { return m_swapCommand; }
    GUI::RelayCommand& EditCommand() { return m_editCommand; }
    GUI::RelayCommand& ClearCommand() { return m_clearCommand; }

    /// Claims an empty input for the global action, then shows the input dialog over this row.
    QCoro::Task<> EditAsync();
    /// Exchanges the types of the two actions (the input then fires on the other state).
    void Swap();
    /// Releases the input: both actions unused; SlotClear follows.
    void Clear();

    void BeginEdit() override;
    void EndEdit() override;
    void CancelEdit() override;
    QList<GUI::DataAnnotations::ValidationResultPtr> ValidateObject() override;
    QMetaObject::Connection SubscribeSlotClear(QObject* context, std::function<void()> handler) override;

signals:
    void SlotClear();

private:
    struct Snapshot {
        QList<qint32> ZoneNumbers;
        QList<qint32> ZoneGroupIDs;
        Types::ActionTypes OnType;
        Types::ActionTypes OffType;
        std::optional<Types::ActionDestinationTypes> DestinationType;
    };
    void mirrorZones();
    void mirrorZoneGroups();
    void raiseStateChanged();

    GlobalActionPtr m_globalAction;
    InputPtr m_input;
    LogicInputSlotViewModel m_on;
    LogicInputSlotViewModel m_off;
    std::optional<Snapshot> m_snapshot;
    GUI::ListSubscription m_zonesSubscription;
    GUI::ListSubscription m_groupsSubscription;
    GUI::RelayCommand m_swapCommand;
    GUI::RelayCommand m_editCommand;
    GUI::RelayCommand m_clearCommand;
};

} // namespace ViewModels::Configuration
