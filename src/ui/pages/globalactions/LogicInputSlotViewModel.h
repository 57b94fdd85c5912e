#pragma once
// The on- or off-action of one logic input, as a row of the global-actions page shows it.
// UI thread only.

#include "config/Forward.h"
#include "core/QivViewModelBase.h"

#include <memory>

namespace ViewModels::Configuration {

class GlobalActionInputViewModel;

class LogicInputSlotViewModel : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    LogicInputSlotViewModel() = default;

    /// Non-owning: the input row owns its two slots.
    GlobalActionInputViewModel* Owner = nullptr;
    std::shared_ptr<ConfigurationObjects::MorvAction> Action;

    QString StateString() const;
    QString TriggerString() const;
    QString DestinationString() const;
    /// The input's device, " - " and the trigger.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }
};

} // namespace ViewModels::Configuration
