#pragma once
// One global action as the page's form shows it: its description (written through), its own
// action, and every device with logic inputs, rebuilt from the devices as they are when the
// global action is selected. Ending or cancelling its edit ends or cancels the rows'. UI thread
// only.

#include "config/Forward.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "services/Forward.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

namespace ViewModels::Configuration {

class GlobalActionDeviceViewModel;

class GlobalActionViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)

public:
    using GlobalActionPtr = std::shared_ptr<ConfigurationObjects::GlobalAction>;
    using DeviceRow = std::shared_ptr<GlobalActionDeviceViewModel>;

    GlobalActionViewModel(Repositories::IMorvContext* context, GlobalActionPtr globalAction);
    ~GlobalActionViewModel() override;

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    const GlobalActionPtr& GlobalAction() const { return m_globalAction; }
    std::optional<QString> Description() const;
    void SetDescription(const std::optional<QString>& value);
    std::shared_ptr<ConfigurationObjects::MorvAction> OwnedAction() const;
    const QList<DeviceRow>& LogicInputDevices() const { return m_devices; }
    void SetLogicInputDevices(const QList<DeviceRow>& rows);
    /// The devices of the root with at least one logic input, by mic number.
    void RefreshContributingInputs();
    /// The description, or "Unnamed".
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }
    GUI::RelayCommand& EditActionCommand() { return m_editActionCommand; }
    /// Opens the action editor on the global action's own action.
    void EditAction();

    /// Commits the pending edit of every input row (a swap or a claim left open).
    void EndInputEdits();

    void BeginEdit() override;
    void EndEdit() override;
    void CancelEdit() override;
    QList<QMetaProperty> EditedProperties() const override { return {}; }

private:
    QPointer<Repositories::IMorvContext> m_context;
    GlobalActionPtr m_globalAction;
    QList<DeviceRow> m_devices;
    std::optional<std::optional<QString>> m_descriptionSnapshot;
    GUI::RelayCommand m_editActionCommand;
};

} // namespace ViewModels::Configuration
