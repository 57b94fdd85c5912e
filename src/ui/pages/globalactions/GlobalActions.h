#pragma once
// The global actions of the open configuration: a list of them, the selected one in DataForm, and
// under it every logic input of the system, device by device, coloured by how it stands to the
// selected global action, with its tooltip; Edit, Swap and Clear act on the chosen input, Device
// Actions opens the chosen device's actions. The page keeps one model over the context
// (GlobalActionsConfigurationViewModel). UI thread only.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Views::Configuration {

class GlobalActions : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit GlobalActions(QWidget* parent = nullptr);
    ~GlobalActions() override;

    void ApplyContext(ContextPtr context) override;

    /// The device row's button: opens the device's actions.
    void ButtonBase_OnClick(const std::shared_ptr<ViewModels::Configuration::GlobalActionDeviceViewModel>& row);

    ViewModels::Configuration::GlobalActionsConfigurationViewModel* Model() const { return m_model.get(); }
    GUI::DataGrid::QivDataGrid* Grid() const { return m_grid; }
    GUI::DataForm::QivDataForm* DataForm() const { return m_form; }
    QTreeWidget* Inputs() const { return m_inputs; }

private:
    void showInputs();
    void showInput(QTreeWidgetItem& item, ViewModels::Configuration::GlobalActionInputViewModel& row);
    std::shared_ptr<ViewModels::Configuration::GlobalActionInputViewModel> chosenInput() const;
    std::shared_ptr<ViewModels::Configuration::GlobalActionDeviceViewModel> chosenDevice() const;
    void updateButtons();

    std::shared_ptr<ViewModels::Configuration::GlobalActionsConfigurationViewModel> m_model;
    GUI::DataGrid::QivDataGrid* m_grid;
    GUI::DataForm::QivDataForm* m_form;
    QTreeWidget* m_inputs;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_edit;
    QPushButton* m_swap;
    QPushButton* m_clear;
    QPushButton* m_deviceActions;
    QMetaObject::Connection m_modelConnection;
};

} // namespace Views::Configuration
