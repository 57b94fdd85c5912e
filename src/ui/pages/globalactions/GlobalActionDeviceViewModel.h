#pragma once
// One device with logic inputs, against the global action the page edits: a row per input, in
// the device's order. An input the row cannot stand for (one without both actions) is left out
// with a warning in the log, so that the other rows still show. UI thread only.

#include "config/Forward.h"
#include "core/QivViewModelBase.h"

#include <QList>

#include <memory>

namespace ViewModels::Configuration {

class GlobalActionInputViewModel;

class GlobalActionDeviceViewModel : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    using GlobalActionPtr = std::shared_ptr<ConfigurationObjects::GlobalAction>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
    using InputRow = std::shared_ptr<GlobalActionInputViewModel>;

    /// Lets the device build its action slots first, so that every input has both actions.
    GlobalActionDeviceViewModel(GlobalActionPtr globalAction, DevicePtr device);
    ~GlobalActionDeviceViewModel() override;

    const GlobalActionPtr& GlobalAction() const { return m_globalAction; }
    const DevicePtr& Device() const { return m_device; }
    const QList<InputRow>& Inputs() const { return m_inputs; }
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void BeginEdit() override;
    /// Only while this row is editing: ends, respectively cancels, every input row's edit.
    void EndEdit() override;
    void CancelEdit() override;

private:
    GlobalActionPtr m_globalAction;
    DevicePtr m_device;
    QList<InputRow> m_inputs;
};

} // namespace ViewModels::Configuration
