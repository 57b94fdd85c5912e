#pragma once
// The controllers page: the controllers of the open configuration, the local one first, one at a
// time in a data form with the local controller's devices, voices, RTP transmitters and audio-bus
// entries. From it the operator opens a device in its forms, resets a controller and deletes the
// controller's configuration data. It is also where a page that needs a live controller sends an
// offline system.
//
// Reset and deletion ask first (No the default) and need what a reset needs: an online system, a
// signed-in user and the installer role. They run queued, as tasks that report their own
// failures. UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QPushButton;

namespace Views::Configuration {

class Controllers : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using ControllerPtr = std::shared_ptr<ConfigurationObjects::Controllers::IController>;

    explicit Controllers(QWidget* parent = nullptr);
    ~Controllers() override;

    void ApplyContext(ContextPtr context) override;

    GUI::Controls::QivListBox* LstControllers() const { return m_list; }
    GUI::DataForm::QivDataForm* ControllerForm() const { return m_form; }
    QPushButton* ResetButton() const { return m_reset; }

    /// The root's controllers, the local one first, the others in list order.
    static QList<ControllerPtr> OrderControllers(QList<ControllerPtr> controllers);
    /// Lists the controllers again; the selection is not kept.
    void RefreshList();

    // Handlers.
    void LstControllers_OnSelectionChanged();
    void GrdDevices_DoubleTapped();
    void btnEditSysDevice_Click(const GUI::DataGrid::SourceItem& device);
    void btnEditSysDevice_ActionsClick(const GUI::DataGrid::SourceItem& device);
    static void GenderComboBox_OnSelectionChanged(ConfigurationObjects::Controllers::ITtsVoice& voice,
                                                  const GUI::DataGrid::SourceItem& selected);
    static void LanguageComboBox_OnSelectionChanged(ConfigurationObjects::Controllers::ITtsVoice& voice,
                                                    const GUI::DataGrid::SourceItem& selected);
    /// Resets the controller the form shows.
    void btnSendSystemReset_Click();
    void btnSendSystemReset_Click(const ControllerPtr& controller);
    void DeleteConfig_Click();

    /// The text of a refused reset, deletion or take-over.
    static const QString& InstallersOnlyText();
    /// Whether `context` allows a reset, a deletion or a take-over: online, somebody signed in, the
    /// installer role.
    static bool MayReset(Repositories::IMorvContext* context);

signals:
    /// A queued command has run to its end (done, refused or failed).
    void CommandFinished();

private:
    std::shared_ptr<ConfigurationObjects::Morv> root() const;
    void addPropertyTemplates();
    QCoro::Task<> resetAsync(ControllerPtr controller);
    QCoro::Task<> deleteConfigAsync();

    GUI::Controls::QivListBox* m_list;
    GUI::DataForm::QivDataForm* m_form;
    QPushButton* m_reset;
    QPushButton* m_deleteConfig;
    GUI::ListSubscription m_controllersWatch;
    QMetaObject::Connection m_rootWatch;
};

} // namespace Views::Configuration
